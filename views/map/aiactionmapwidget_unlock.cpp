#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"

#include <QQmlContext>
#include <QQmlEngine>

// Unlocking protection levels from the authorize picker. The passwords are
// kept by the preferences object as salted digests; the controller only asks
// it, level by level, and never keeps the password. No task is given a
// level that no password opens: it would vanish without a way back.

namespace {
const int kLibraryLevelDelayMs = 50;
// Higher levels first: a password set on several levels opens the highest.
const int kLevelsToTry[] = {99, 5, 4, 3, 2, 1, 0};
}

QString AIActionMapWidget::authorizeButtonPressed(const QString &password)
{
    int opened = -1;
    if (!password.isEmpty()) {
        for (int level : kLevelsToTry) {
            if (passwordOpensLevel(password, level)) {
                opened = level;
                break;
            }
        }
    }
    if (opened < 0)
        return tr("Password does not match any Authentication Level. Please verify.");
    // Level 0 is applied too: a later unlock replaces the level, also with a
    // lower one.
    emit authenticationLevelChanged(opened);
    return QString();
}

void AIActionMapWidget::deauthorizeButtonPressed()
{
    emit authenticationLevelChanged(0);
}

void AIActionMapWidget::setLibraryAuthenticationLevel(int level)
{
    _libraryAuthenticationLevel = level;
    deferToTwin(kLibraryLevelDelayMs, &AIActionMapWidget::_setLibraryAuthenticationLevel);
}

void AIActionMapWidget::_setLibraryAuthenticationLevel()
{
    updateInboxCounter();
    for (ProjectListModel *tree : {_focusModel, _projectModel, _contextModel}) {
        if (tree)
            tree->setAuthenticationLevel(_libraryAuthenticationLevel, true);
    }
}

QObject *AIActionMapWidget::preferencesObject() const
{
    return _engine ? _engine->rootContext()->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>()
                   : nullptr;
}

bool AIActionMapWidget::levelCanBeUnlocked(int level) const
{
    QObject *preferences = preferencesObject();
    bool unlockable = true;
    if (preferences)
        QMetaObject::invokeMethod(preferences, "levelCanBeUnlocked", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, unlockable), Q_ARG(int, level));
    return unlockable;
}

void AIActionMapWidget::_tellLevelWithoutPassword()
{
    const QString level
        = QStringLiteral("L%1: %2").arg(_levelWithoutPassword).arg(KDHelper::displayNameForProtectionLevel(_levelWithoutPassword));
    const int answer = askQuestion(
        tr("No password for this level"), tr("No password unlocks %1").arg(level),
        tr("A task at this level is hidden from every list and count until a password of the level, of a higher "
           "one or the Universal password is given in Authorize. Set a password in the Security settings first; "
           "until then the task keeps the level it has."),
        QString(), QString(), tr("Cancel"), tr("Security Settings"), DialogBadge::Warning);
    if (answer == DialogService::Confirm)
        showPreferences(QStringLiteral("SECURITY"));
}

bool AIActionMapWidget::passwordOpensLevel(const QString &password, int level) const
{
    QObject *preferences = preferencesObject();
    bool opens = false;
    if (preferences)
        QMetaObject::invokeMethod(preferences, "authenticatePasswordForLevel", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, opens), Q_ARG(QString, password), Q_ARG(int, level));
    return opens;
}
