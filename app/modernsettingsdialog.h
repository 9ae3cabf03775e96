#pragma once

#include <QQuickView>
#include <QSize>
#include <QString>

// The separate settings window: a Qt Quick view of AIModernSettingsDialog.qml,
// which shows the settings panel of one section at a time, chosen by name
// from here. Created on first use and kept; closing it only hides it.
class ModernSettingsDialog : public QQuickView
{
    Q_OBJECT

public:
    explicit ModernSettingsDialog(QWindow *parent = nullptr);
    ~ModernSettingsDialog() override;

    // Published to the document as QtHandler and QtPreferencesHandler.
    void setMapWidget(QObject *sceneController) { m_sceneController = sceneController; }
    void setPreferencesHandler(QObject *preferences) { m_preferences = preferences; }
    void setupContextProperties();
    // Size and limits, the document, then "GENERAL" and the title.
    void setupUI();

    // At scale s, cut to whole pixels.
    static QSize initialSize(double scale);
    static QSize minimumSizeFor(double scale);
    static QSize maximumSizeFor(double scale);

public slots:
    void setCurrentSection(const QString &section);
    void selectSection(const QString &section);
    void toolbarDialogSelectedGeneric();
    void toolbarDialogSelectedDisplay();
    void toolbarDialogSelectedStyle();
    void toolbarDialogSelectedIntegration();
    void toolbarDialogSelectedReview();
    void toolbarDialogSelectedStorage();
    void toolbarDialogSelectedNetwork();
    void toolbarDialogSelectedWiFi();
    void toolbarDialogSelectedSecurity();

private:
    bool m_settingUp = true;
    QObject *m_sceneController = nullptr;
    QObject *m_preferences = nullptr;
};
