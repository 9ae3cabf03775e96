#pragma once

#include <QQuickView>
#include <QVariantMap>

class QmlWarningGuard;
class RecordingPopOverHandler;

// A frameless window of its own that shows one stand-alone pop-over of the
// program's resources, as such a pop-over's host would: it publishes the
// scale, the pointer's settings, the focus flag ("0" at first, then "1" or
// "0" on each activation change), the values the document names and a
// recording QtHandler whose hide() hides the window; then it sets the
// document's root properties and calls its onPresetValuesCompleted().
class PopOverHost : public QQuickView
{
    Q_OBJECT
public:
    struct Options
    {
        double pixelScaleFactor = 1;
        bool showHandle = false;
        int direction = 3;
        // Further context values (qtScopeModel, invitationModel ...).
        QVariantMap context;
        // The root properties set before onPresetValuesCompleted().
        QVariantMap properties;
    };

    explicit PopOverHost(const QString &document, const Options &options, QWindow *parent = nullptr);
    ~PopOverHost() override;

    RecordingPopOverHandler *handler() const { return m_handler; }
    // The QML warnings since the window was made.
    QStringList warnings() const;
    // The item of that object name under the root; null if there is none.
    QQuickItem *part(const QString &objectName) const;

private:
    void activationChanged();

    RecordingPopOverHandler *m_handler;
    QmlWarningGuard *m_warnings;
};
