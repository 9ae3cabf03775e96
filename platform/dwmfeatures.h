#pragma once

#include <QObject>

// The window-composition features of the main window. This platform has no
// glass frame: the margins are kept for the documents that set them, and
// composition is never enabled, so windows paint their own background.
class DwmFeatures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int topGlassMargin READ topGlassMargin WRITE setTopGlassMargin NOTIFY topGlassMarginChanged)
    Q_PROPERTY(int leftGlassMargin READ leftGlassMargin WRITE setLeftGlassMargin NOTIFY leftGlassMarginChanged)
    Q_PROPERTY(int rightGlassMargin READ rightGlassMargin WRITE setRightGlassMargin NOTIFY rightGlassMarginChanged)
    Q_PROPERTY(int bottomGlassMargin READ bottomGlassMargin WRITE setBottomGlassMargin NOTIFY bottomGlassMarginChanged)
    Q_PROPERTY(bool compositionEnabled READ compositionEnabled CONSTANT)

public:
    explicit DwmFeatures(QObject *parent = nullptr);

    int topGlassMargin() const { return m_top; }
    int leftGlassMargin() const { return m_left; }
    int rightGlassMargin() const { return m_right; }
    int bottomGlassMargin() const { return m_bottom; }
    bool compositionEnabled() const { return false; }

    void setTopGlassMargin(int margin);
    void setLeftGlassMargin(int margin);
    void setRightGlassMargin(int margin);
    void setBottomGlassMargin(int margin);

signals:
    void topGlassMarginChanged();
    void leftGlassMarginChanged();
    void rightGlassMarginChanged();
    void bottomGlassMarginChanged();

private:
    int m_top = 0;
    int m_left = 0;
    int m_right = 0;
    int m_bottom = 0;
};
