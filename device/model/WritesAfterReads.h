#pragma once

#include <QHash>
#include <QVariant>
#include <QVector>

#include <deque>
#include <optional>

// The writes posted while reads were on their way. The device takes requests
// in the order they are posted, so the reply to a read tells what it held
// before every write posted after that read: such a write must not be undone
// by the reply. Requests are numbered in posting order; a parameter's writes
// are kept only while a read posted before them is unanswered.
class WritesAfterReads
{
public:
    // A read being posted; its number.
    quint64 mNoteRead();
    // A write of the parameter being posted, which changed it from `before`
    // to `written`; its number.
    quint64 mNoteWrite(quint16 id, const QVariant& before, const QVariant& written);
    // The reply to that read has come: it and every read posted before it
    // are answered, or were dropped unanswered.
    void mNoteAnswered(quint64 read);
    // The link has ended: no reply is on its way any more.
    void mForget();

    bool mIsWrittenAfter(quint16 id, quint64 read) const;
    // What a parameter written after the read holds once the read's reply
    // has come: a point or filter takes the fields written after the read
    // from `current` and the others as they `arrived`; none when that is the
    // current value, and for any other value, which keeps what was written.
    std::optional<QVariant> mSettled(quint16 id, quint64 read, const QVariant& current,
                                     const QVariant& arrived) const;

private:
    struct Write
    {
        quint64 number;
        int fields;  // the fields it changed
    };
    int mFieldsWrittenAfter(quint16 id, quint64 read) const;

    quint64 m_lastNumber = 0;
    std::deque<quint64> m_unansweredReads;  // in posting order
    QHash<quint16, QVector<Write>> m_writes;
};
