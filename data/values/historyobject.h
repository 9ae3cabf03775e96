/*
 * Declares a history entry as a QObject whose values are readable, writable and notifying
 * properties. An entry is built complete, since the constructor has no defaults for the values,
 * and can be changed afterwards one property at a time.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// The values needed to bring a list view back when navigating the history.
class HistoryObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectionUID READ selectionUID WRITE setSelectionUID NOTIFY selectionUIDChanged)
    Q_PROPERTY(int loadflag READ loadflag WRITE setLoadflag NOTIFY loadflagChanged)
    Q_PROPERTY(int aidfilterPreset READ aidfilterPreset WRITE setAidfilterPreset NOTIFY aidfilterPresetChanged)
    Q_PROPERTY(int order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(int durationStart READ durationStart WRITE setDurationStart NOTIFY durationStartChanged)
    Q_PROPERTY(int durationEnd READ durationEnd WRITE setDurationEnd NOTIFY durationEndChanged)

public:
    // The integer members have no initializers of their own, so a new constructor would have to
    // set every one of them. Only the parent is optional; without one, the creator has to manage
    // the object's lifetime.
    HistoryObject(const QString &selectionUID, int loadflag, int aidfilterPreset, int order,
                  const QDateTime &start, const QDateTime &end, int durationStart,
                  int durationEnd, QObject *parent = nullptr);

    QString selectionUID() const { return m_selectionUID; }
    int loadflag() const { return m_loadflag; }
    int aidfilterPreset() const { return m_aidfilterPreset; }
    int order() const { return m_order; }
    // Date-times are returned by value, so changing the returned copy leaves the entry as it was;
    // use setStart or setEnd.
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    int durationStart() const { return m_durationStart; }
    int durationEnd() const { return m_durationEnd; }

    void setSelectionUID(const QString &value);
    void setLoadflag(int value);
    void setAidfilterPreset(int value);
    void setOrder(int value);
    void setStart(const QDateTime &value);
    void setEnd(const QDateTime &value);
    void setDurationStart(int value);
    void setDurationEnd(int value);

signals:
    // The signals carry no value; a listener reads the new one through the getter.
    void selectionUIDChanged();
    void loadflagChanged();
    void aidfilterPresetChanged();
    void orderChanged();
    void startChanged();
    void endChanged();
    void durationStartChanged();
    void durationEndChanged();

private:
    QString m_selectionUID;
    int m_loadflag;
    int m_aidfilterPreset;
    int m_order;
    QDateTime m_start;
    QDateTime m_end;
    // Kept separately from m_start and m_end; nothing here derives one pair from the other or
    // checks their order.
    int m_durationStart;
    int m_durationEnd;
};
