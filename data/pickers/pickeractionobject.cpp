/*
 * Keeps the three texts of a picker entry; each setter hands its field, the new value and the
 * matching change signal to assignProperty, so storing and signalling follow one shared rule for
 * all three.
 */
#include "data/pickers/pickeractionobject.h"

#include "platform/assignproperty.h"

PickerActionObject::PickerActionObject(QObject *parent)
    : QObject(parent)
{
}

PickerActionObject::PickerActionObject(const QString &label, const QString &action, const QString &option,
                                       QObject *parent)
    : QObject(parent)
    , m_label(label)
    , m_action(action)
    , m_option(option)
{
}

void PickerActionObject::setLabel(const QString &value) { assignProperty(this, m_label, value, &PickerActionObject::labelChanged); }
void PickerActionObject::setAction(const QString &value) { assignProperty(this, m_action, value, &PickerActionObject::actionChanged); }
void PickerActionObject::setOption(const QString &value) { assignProperty(this, m_option, value, &PickerActionObject::optionChanged); }
