#pragma once

// Searches that ignore the case of A-Z: texts that tell such a comparison
// from one folding other letters too, the searches to try on them, and the
// comparison the searches once made, upper-casing both sides of it. On
// SQLite, whose LIKE ignores the case of A-Z by itself, a search upper-cases
// no row's text.

#include "data/db/sqldialect.h"
#include "tests/data/sqlitehandle.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace Caseless {

// Letters beyond A-Z in one case per text, so that a comparison folding
// them too would find more; LIKE's own characters and the escape character.
inline const QStringList &texts()
{
    static const QStringList texts = {
        QStringLiteral("Éclair"),   QStringLiteral("écrin"),  QStringLiteral("STRASSE"),  QStringLiteral("straße"),
        QStringLiteral("ÄPFEL"),    QStringLiteral("äpfel"),  QStringLiteral("İstanbul"), QStringLiteral("ıi"),
        QStringLiteral("MiXeD 42"), QStringLiteral("ǅungla"), QStringLiteral("Ωmega"),    QStringLiteral("ωmega"),
        QStringLiteral("a_b 50% c\\d")};
    return texts;
}

inline const QStringList &searches()
{
    static const QStringList searches = [] {
        QStringList list;
        for (const char *literal : {"é", "É", "ÉCLAIR", "eclair", "cri", "ss", "ß", "STRAßE", "ä", "Ä", "i", "I", "İ",
                                    "ı", "mixed", "42", "ǅ", "ǆ", "Ω", "ω", "_", "%", "\\", "A_B 50% C\\D"})
            list << QString::fromUtf8(literal);
        return list;
    }();
    return searches;
}

// Counts the upper() calls of a SQLite connection while it lives, giving
// what the built-in gives (A-Z only); counts nothing on another engine.
class UpperCalls
{
public:
    explicit UpperCalls(const QSqlDatabase &db)
        : m_handle(sqliteHandleOf(db))
    {
        install(&m_calls);
    }
    // The function stays, counting nothing: taking it out would leave the
    // connection without the built-in.
    ~UpperCalls() { install(nullptr); }
    UpperCalls(const UpperCalls &) = delete;
    UpperCalls &operator=(const UpperCalls &) = delete;

    int count() const { return m_calls; }

private:
    void install(int *calls)
    {
        if (m_handle)
            sqlite3_create_function_v2(m_handle, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, calls, upper,
                                       nullptr, nullptr, nullptr);
    }

    static void upper(sqlite3_context *context, int, sqlite3_value **arguments)
    {
        if (auto *calls = static_cast<int *>(sqlite3_user_data(context)))
            ++*calls;
        if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        QByteArray text(reinterpret_cast<const char *>(sqlite3_value_text(arguments[0])),
                        sqlite3_value_bytes(arguments[0]));
        for (char &c : text) {
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        }
        sqlite3_result_text(context, text.constData(), text.size(), SQLITE_TRANSIENT);
    }

    sqlite3 *const m_handle;
    int m_calls = 0;
};

// For every search: found(search) gives the uids that former gives, a
// statement whose first column is the uid, with each "?" a LIKE pattern in
// upper(column) like upper(?) escape '\'; and on SQLite
// found upper-cases nothing. The number of uids found over all searches,
// so that a caller can tell rows were compared and not empty lists.
inline int compareWithUpperCasedComparison(const QSqlDatabase &db, const QString &former,
                                           const std::function<QStringList(const QString &)> &found)
{
    const UpperCalls calls(db);
    int total = 0;
    for (const QString &search : searches()) {
        const QVariant pattern = QLatin1Char('%') + SqlDialect::escapeLikePattern(search) + QLatin1Char('%');
        QSqlQuery query(db);
        if (!query.prepare(former)) {
            qWarning() << query.lastError().text();
            return -1;
        }
        for (int i = 0; i < former.count(QLatin1Char('?')); ++i)
            query.addBindValue(pattern);
        if (!query.exec()) {
            qWarning() << query.lastError().text();
            return -1;
        }
        QStringList expected;
        while (query.next())
            expected << query.value(0).toString();
        std::sort(expected.begin(), expected.end());
        const int callsBefore = calls.count();
        QStringList got = found(search);
        std::sort(got.begin(), got.end());
        const int upperCased = calls.count() - callsBefore;
        if (got != expected || upperCased != 0) {
            qWarning() << "search" << search << "found" << got << "instead of" << expected << "with" << upperCased
                       << "upper() calls";
            return -1;
        }
        total += expected.size();
    }
    return total;
}

}
