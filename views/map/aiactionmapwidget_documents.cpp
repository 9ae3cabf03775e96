#include "views/map/aiactionmapwidget.h"

#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQuickItem>

using namespace MapDocuments;

// Reaching the documents by object name, the one way of asking the user,
// and the write guard.

namespace {
const int kMaxArguments = 8;

// Compared as they are: no conversion, no list or object.
bool isPlainValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

QString describe(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Invalid for no item and for an undeclared name, which is traced.
QMetaProperty declaredProperty(MemberIndexCache &members, const QObject *item, const char *property)
{
    if (!item)
        return QMetaProperty();
    const int index = members.property(item->metaObject(), property);
    if (index < 0) {
        qCDebug(lcScene) << "no property" << property << "on" << describe(item);
        return QMetaProperty();
    }
    return item->metaObject()->property(index);
}

// A found item still answers to its name while it lives, keeps the name
// and hangs in the scene below root; a retired node has left the scene.
bool stillFoundBy(const QQuickItem *item, const QString &name, const QObject *root)
{
    if (!item || !item->parentItem() || item->objectName() != name)
        return false;
    for (const QObject *above = item->parent(); above; above = above->parent()) {
        if (above == root)
            return true;
    }
    return false;
}
}

// Searching the scene tree by name costs a walk over every node; the
// documents' parts are asked for all the time, so a found one is kept.
QQuickItem *AIActionMapWidget::namedItem(const QString &name) const
{
    if (name == MapExtContainer::kObject)
        return _sceneRoot ? _sceneRoot : (_rootObject ? _rootObject->findChild<QQuickItem *>(name) : nullptr);
    if (!_sceneRoot)
        return nullptr;
    QQuickItem *item = m_namedItems.value(name);
    if (!stillFoundBy(item, name, _sceneRoot)) {
        item = _sceneRoot->findChild<QQuickItem *>(name);
        if (!item && madePanelFor(name))
            item = _sceneRoot->findChild<QQuickItem *>(name);
        m_namedItems.insert(name, item);
    }
    return item;
}

// A container made while its window is hidden makes its panels after the
// first frame; a controller asking for one before then has them made.
bool AIActionMapWidget::madePanelFor(const QString &name) const
{
    if (name != Panels::kCloudLoginPicker && name != Panels::kCloudSharePicker)
        return false;
    if (!KDQMLHelper::hasFunction(_sceneRoot, MapExtContainer::kMakePanels))
        return false;
    invokeOnItem(_sceneRoot, MapExtContainer::kMakePanels);
    return true;
}

QQuickItem *AIActionMapWidget::itemWithName(const QString &name) const
{
    QQuickItem *item = namedItem(name);
    if (!item)
        qCDebug(lcScene) << "no item" << name;
    return item;
}

QVariant AIActionMapWidget::invokeOnItem(QObject *item, const char *function, const QVariantList &args) const
{
    if (!item)
        return QVariant();
    const int index = args.size() > kMaxArguments ? -1 : m_members.method(item->metaObject(), function, args.size());
    if (index < 0) {
        if (!KDQMLHelper::hasFunction(item, function) || args.size() > kMaxArguments)
            qCDebug(lcScene) << "no function" << function << "on" << describe(item);
        else
            qCDebug(lcScene) << "no function" << function << "with" << args.size() << "arguments on" << describe(item);
        return QVariant();
    }
    const QMetaMethod method = item->metaObject()->method(index);
    // Each argument converted to the parameter's type: a document
    // function takes variants, a C++ slot its own types.
    QVariantList values = args;
    QGenericArgument generic[kMaxArguments];
    for (int i = 0; i < values.size(); ++i) {
        const int type = method.parameterType(i);
        if (type != QMetaType::QVariant) {
            values[i].convert(type);
            generic[i] = QGenericArgument(QMetaType::typeName(type), values[i].constData());
        } else {
            generic[i] = QGenericArgument("QVariant", &values[i]);
        }
    }
    QVariant result;
    const bool returnsVariant = method.returnType() == QMetaType::QVariant;
    const QGenericReturnArgument returned = returnsVariant ? Q_RETURN_ARG(QVariant, result)
                                                           : QGenericReturnArgument();
    method.invoke(item, Qt::DirectConnection, returned, generic[0], generic[1], generic[2], generic[3],
                  generic[4], generic[5], generic[6], generic[7]);
    return result;
}

QVariant AIActionMapWidget::invokeOnItem(const QString &itemName, const char *function,
                                         const QVariantList &args) const
{
    return invokeOnItem(itemWithName(itemName), function, args);
}

void AIActionMapWidget::setOnItem(QObject *item, const char *property, const QVariant &value) const
{
    const QMetaProperty declared = declaredProperty(m_members, item, property);
    if (declared.isValid())
        declared.write(item, value);
}

void AIActionMapWidget::loadOnItem(QObject *item, const char *property, const QVariant &value) const
{
    const QMetaProperty declared = declaredProperty(m_members, item, property);
    if (!declared.isValid())
        return;
    if (isPlainValue(value) && declared.userType() == value.userType() && declared.read(item) == value)
        return;
    declared.write(item, value);
}

QVariant AIActionMapWidget::readOnItem(const QObject *item, const char *property) const
{
    if (!item)
        return QVariant();
    const int index = m_members.property(item->metaObject(), property);
    // Undeclared names may still be dynamic properties.
    return index < 0 ? item->property(property) : item->metaObject()->property(index).read(item);
}

void AIActionMapWidget::setOnItem(const QString &itemName, const char *property, const QVariant &value) const
{
    setOnItem(itemWithName(itemName), property, value);
}

int AIActionMapWidget::askQuestion(const QString &title, const QString &text, const QString &informativeText,
                                   const QString &detailedText, const QString &infoButton,
                                   const QString &cancelButton, const QString &confirmButton,
                                   DialogBadge badge) const
{
    MessageDialogRequest request;
    request.windowTitle = title;
    request.text = text;
    request.informativeText = informativeText;
    request.detailedText = detailedText;
    request.infoButton = infoButton;
    request.cancelButton = cancelButton;
    request.confirmButton = confirmButton;
    request.badge = badge;
    return DialogService::instance()->execMessageDialog(request);
}

bool AIActionMapWidget::refusedAsBlank(const QString &text, const QString &title, const QString &hint) const
{
    if (!text.trimmed().isEmpty())
        return false;
    showWarning(title, title, hint);
    return true;
}

void AIActionMapWidget::showWarning(const QString &title, const QString &text, const QString &reason) const
{
    askQuestion(title, text, reason, QString(), QString(), QString(), tr("Close"), DialogBadge::Warning);
}

void AIActionMapWidget::showDone(const QString &title, const QString &text, const QString &message) const
{
    askQuestion(title, text, message, QString(), QString(), QString(), tr("Close"), DialogBadge::Done);
}

bool AIActionMapWidget::taskIsWritable(const QString &taskUID) const
{
    return !KDHelper::isTaskReadOnly(activeModel(), taskUID);
}
