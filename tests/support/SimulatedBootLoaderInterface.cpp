/*
 * Plays the receiving end of an image transfer as a small state machine over records. While no
 * data is due, a record is read by its leading tag: the header sets the lengths and the accepted
 * parts, and a part tag starts a count of data records. While that count runs, each record is raw
 * data, gathered into blocks. The header must come first, since without it both parts are refused.
 */
#include "tests/support/SimulatedBootLoaderInterface.h"

#include <QtEndian>

namespace {
constexpr quint8 Accept = 0x55;
constexpr int RecordsPerBlock =
    SimulatedBootLoaderInterface::BlockSize / SimulatedBootLoaderInterface::RecordSize;
constexpr int ImageLengthOffset = 8;
constexpr int ConstLengthOffset = 12;

bool isValidHeader(const QByteArray& record)
{
    // "cxxx", four zero bytes, the four fields up to byte 20, zeros after.
    const QByteArray rest = record.mid(21);
    return record.startsWith("cxxx") && record.mid(4, 4) == QByteArray(4, '\0')
           && rest == QByteArray(rest.size(), '\0');
}

// Rounds up to whole blocks, because the last block is filled up too: 4097 bytes make 2 blocks, 0
// bytes make none. The 64-bit sum cannot overflow for any 32-bit length.
qint64 recordsFor(quint32 length)
{
    const qint64 blockSize = SimulatedBootLoaderInterface::BlockSize;
    return (qint64(length) + blockSize - 1) / blockSize * RecordsPerBlock;
}

// After a header, byte 8 answers for the code part and byte 9 for the constant part; after a block
// only byte 8 carries the result.
QByteArray reply(quint8 byte8, quint8 byte9)
{
    QByteArray record(SimulatedBootLoaderInterface::RecordSize, '\0');
    record[8] = char(byte8);
    record[9] = char(byte9);
    return record;
}
} // namespace

SimulatedBootLoaderInterface::SimulatedBootLoaderInterface(const QString& path)
    : m_path(path)
{
}

HidInterfaceInfo SimulatedBootLoaderInterface::info() const
{
    HidInterfaceInfo info;
    info.path = m_path;
    info.usagePage = UsagePage;
    info.usage = Usage;
    return info;
}

QByteArray SimulatedBootLoaderInterface::answer(const QByteArray& outputData)
{
    m_records << outputData;
    // Within a part the boot loader knows from the header how many data records follow.
    return m_dataRecordsLeft > 0 ? mTakeData(outputData) : mTakeTag(outputData);
}

bool SimulatedBootLoaderInterface::feature(const QByteArray& report)
{
    m_log << "feature " + report.toHex();
    return false;
}

QByteArray SimulatedBootLoaderInterface::inputReport(const QByteArray& answer) const
{
    return QByteArray(1, '\0') + answer;
}

QByteArray SimulatedBootLoaderInterface::mCodeImage() const
{
    // The store holds whole blocks, so the filling after the announced length is cut off here.
    return m_code.left(int(mAnnouncedLength(ImageLengthOffset)));
}

QByteArray SimulatedBootLoaderInterface::mConstImage() const
{
    return m_const.left(int(mAnnouncedLength(ConstLengthOffset)));
}

QByteArray SimulatedBootLoaderInterface::mTakeTag(const QByteArray& record)
{
    if (record.startsWith("cxxx"))
        return mTakeHeader(record);
    if (record.startsWith("codedata")) {
        m_log << "codedata";
        mStartPart(Part::Code, m_codeAccepted);
    } else if (record.startsWith("constdat")) {
        m_log << "constdat";
        mStartPart(Part::Const, m_constAccepted);
    } else if (record.startsWith("upinfo")) {
        m_closingResult = record.mid(8, 2);
        m_log << "upinfo " + QString::fromLatin1(m_closingResult);
    } else {
        m_log << "stray record";
    }
    return {};
}

QByteArray SimulatedBootLoaderInterface::mTakeHeader(const QByteArray& record)
{
    m_log << "cxxx";
    // A bad header leaves the earlier one and its acceptance in force.
    if (!isValidHeader(record)) {
        m_log << "bad header";
        return reply(0, 0);
    }
    m_header = record;
    m_codeAccepted = mAccepts(m_acceptCode, mAnnouncedLength(ImageLengthOffset));
    m_constAccepted = mAccepts(m_acceptConst, mAnnouncedLength(ConstLengthOffset));
    return reply(m_codeAccepted ? Accept : 0, m_constAccepted ? Accept : 0);
}

void SimulatedBootLoaderInterface::mStartPart(Part part, bool accepted)
{
    // The record count stays 0 here, so data sent after a refusal is read as tags and normally
    // logged as stray.
    if (!accepted) {
        m_log << "part refused";
        return;
    }
    m_part = part;
    m_block.clear();
    m_dataRecordsLeft =
        recordsFor(mAnnouncedLength(part == Part::Code ? ImageLengthOffset : ConstLengthOffset));
}

QByteArray SimulatedBootLoaderInterface::mTakeData(const QByteArray& record)
{
    m_log << "data";
    m_block += record;
    --m_dataRecordsLeft;
    return m_block.size() == BlockSize ? mFinishBlock() : QByteArray();
}

QByteArray SimulatedBootLoaderInterface::mFinishBlock()
{
    (m_part == Part::Code ? m_code : m_const) += m_block;
    m_block.clear();
    // Numbering runs on over both parts: after two code blocks, 0 and 1, the first constant block
    // is 2. Refused and silent blocks are already stored and counted by now.
    const int block = m_blockCount++;
    if (m_silentBlocks.contains(block))
        return {};
    return reply(m_refusedBlocks.contains(block) ? 0 : Accept, 0);
}

quint32 SimulatedBootLoaderInterface::mAnnouncedLength(int offset) const
{
    // No valid header yet: a length of 0.
    if (m_header.size() < offset + 4)
        return 0;
    return qFromLittleEndian<quint32>(m_header.constData() + offset);
}

bool SimulatedBootLoaderInterface::mAccepts(bool accept, quint32 length) const
{
    return accept && (length > 0 || m_acceptEmptyParts);
}
