/*
 * Finds which parameters, and which of their fields, were written after a given read was posted,
 * so that its reply does not undo them. Reads and writes draw numbers from one counter, so
 * comparing two numbers tells which was posted first. Ask mIsWrittenAfter and mSettled about a
 * read before passing it to mNoteAnswered, which may drop the very writes they look for.
 */
#include "device/model/WritesAfterReads.h"

#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "device/parameters/SameValue.h"

#include <algorithm>
#include <iterator>

namespace {

// Single bits, so the changes of several writes can be joined: gain and q give 4 | 8 = 12. Points
// and filters reuse the same bits, so a mask means something only beside the kind of its value.
enum PointField { PointType = 1, PointFrequency = 2, PointGain = 4, PointQ = 8 };
enum FilterField { FilterFrequency = 1, FilterSlope = 2, FilterFamily = 4 };
// Every bit set, so it covers the fields of either kind.
constexpr int AllFields = ~0;

bool isPoint(const QVariant& value)
{
    return value.userType() == qMetaTypeId<EQPointValue>();
}

bool isFilter(const QVariant& value)
{
    return value.userType() == qMetaTypeId<EQPointValueSlope>();
}

int fieldIf(bool changed, int field)
{
    return changed ? field : 0;
}

// A value of another kind counts as changed whole.
int changedFields(const QVariant& before, const QVariant& written)
{
    if (isPoint(before) && isPoint(written)) {
        const auto a = before.value<EQPointValue>();
        const auto b = written.value<EQPointValue>();
        return fieldIf(a.type != b.type, PointType) | fieldIf(!zrSameFloat(a.frequency, b.frequency), PointFrequency)
            | fieldIf(!zrSameFloat(a.gain, b.gain), PointGain) | fieldIf(!zrSameFloat(a.q, b.q), PointQ);
    }
    if (isFilter(before) && isFilter(written)) {
        const auto a = before.value<EQPointValueSlope>();
        const auto b = written.value<EQPointValueSlope>();
        return fieldIf(!zrSameFloat(a.frequency, b.frequency), FilterFrequency)
            | fieldIf(a.slope != b.slope, FilterSlope) | fieldIf(a.family != b.family, FilterFamily);
    }
    return AllFields;
}

// With fields = 12 the result has the type and frequency that arrived and the gain and q that were
// kept.
EQPointValue mergedPoint(EQPointValue arrived, const EQPointValue& kept, int fields)
{
    if (fields & PointType)
        arrived.type = kept.type;
    if (fields & PointFrequency)
        arrived.frequency = kept.frequency;
    if (fields & PointGain)
        arrived.gain = kept.gain;
    if (fields & PointQ)
        arrived.q = kept.q;
    return arrived;
}

EQPointValueSlope mergedFilter(EQPointValueSlope arrived, const EQPointValueSlope& kept, int fields)
{
    if (fields & FilterFrequency)
        arrived.frequency = kept.frequency;
    if (fields & FilterSlope)
        arrived.slope = kept.slope;
    if (fields & FilterFamily)
        arrived.family = kept.family;
    return arrived;
}

template <typename T>
std::optional<QVariant> unlessSame(const T& merged, const QVariant& current)
{
    if (merged == current.value<T>())
        return std::nullopt;
    return QVariant::fromValue(merged);
}

} // namespace

quint64 WritesAfterReads::mNoteRead()
{
    m_unansweredReads.push_back(++m_lastNumber);
    return m_lastNumber;
}

// Writes after the same unanswered reads are kept as one.
quint64 WritesAfterReads::mNoteWrite(quint16 id, const QVariant& before, const QVariant& written)
{
    const quint64 number = ++m_lastNumber;
    // With no read on its way no reply can undo this write, so only its number is used up.
    if (m_unansweredReads.empty())
        return number;
    QVector<Write>& writes = m_writes[id];
    const int fields = changedFields(before, written);
    // After read 1, write 2 (gain) and write 3 (q) become one entry {3, 12}. Write 5 after read 4
    // needs its own entry: joined to the first, it would make gain and q look written after read 4
    // too.
    if (!writes.isEmpty() && writes.last().number > m_unansweredReads.back())
        writes.last() = {number, writes.last().fields | fields};
    else
        writes.append({number, fields});
    return number;
}

// A read is never moved in the queue, so whatever was posted before it has
// been answered or dropped when its reply comes. A write posted before every
// unanswered read can no longer be undone.
void WritesAfterReads::mNoteAnswered(quint64 read)
{
    // Reads posted earlier go as well: with 3, 5 and 8 waiting, an answer to 5 leaves only 8.
    while (!m_unansweredReads.empty() && m_unansweredReads.front() <= read)
        m_unansweredReads.pop_front();
    if (m_unansweredReads.empty()) {
        m_writes.clear();
        return;
    }
    const quint64 oldest = m_unansweredReads.front();
    for (auto it = m_writes.begin(); it != m_writes.end();) {
        QVector<Write>& writes = it.value();
        // If 8 is the oldest read left, write 6 goes, since the reply to 8 already reflects it,
        // and write 9 stays.
        const auto beforeEveryRead = [oldest](const Write& write) { return write.number < oldest; };
        writes.erase(std::remove_if(writes.begin(), writes.end(), beforeEveryRead), writes.end());
        // An emptied entry is removed whole; erase gives the next position, so the loop must not
        // advance again.
        it = writes.isEmpty() ? m_writes.erase(it) : std::next(it);
    }
}

void WritesAfterReads::mForget()
{
    m_unansweredReads.clear();
    m_writes.clear();
}

bool WritesAfterReads::mIsWrittenAfter(quint16 id, quint64 read) const
{
    const QVector<Write> writes = m_writes.value(id);
    // Entries are in rising order, so the last one answers for all of them.
    return !writes.isEmpty() && writes.last().number > read;
}

int WritesAfterReads::mFieldsWrittenAfter(quint16 id, quint64 read) const
{
    int fields = 0;
    for (const Write& write : m_writes.value(id)) {
        if (write.number > read)
            fields |= write.fields;
    }
    return fields;
}

std::optional<QVariant> WritesAfterReads::mSettled(quint16 id, quint64 read, const QVariant& current,
                                                   const QVariant& arrived) const
{
    // With no later write the mask is 0 and a point or filter is taken as it arrived. Other kinds
    // give no value in either case, so mIsWrittenAfter has to tell the two apart.
    const int fields = mFieldsWrittenAfter(id, read);
    if (isPoint(current) && isPoint(arrived))
        return unlessSame(mergedPoint(arrived.value<EQPointValue>(), current.value<EQPointValue>(), fields), current);
    if (isFilter(current) && isFilter(arrived))
        return unlessSame(mergedFilter(arrived.value<EQPointValueSlope>(), current.value<EQPointValueSlope>(), fields),
                          current);
    return std::nullopt;
}
