#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"

#include <QQmlContext>
#include <QQmlEngine>

// Unlocking protection levels from the authorize picker. The passwords are
// kept by the preferences object as salted digests; the controller only asks
// it, level by level, and never keeps the password.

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

bool AIActionMapWidget::passwordOpensLevel(const QString &password, int level) const
{
    QObject *preferences =
        _engine ? _engine->rootContext()->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>()
                : nullptr;
    bool opens = false;
    if (preferences)
        QMetaObject::invokeMethod(preferences, "authenticatePasswordForLevel", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, opens), Q_ARG(QString, password), Q_ARG(int, level));
    return opens;
}
