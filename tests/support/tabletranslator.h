#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>
#include <QVariantMap>

// Translates the texts of its table, whatever their context; the others
// stay as they are.
class TableTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    void setTexts(const QVariantMap &texts)
    {
        m_texts.clear();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            m_texts.insert(it.key(), it.value().toString());
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return m_texts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};
