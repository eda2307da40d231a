#include "tests/support/SimulatedBootLoader.h"

#include <QtEndian>

namespace {
constexpr int WireReportSize = 1 + SimulatedBootLoader::RecordSize;
constexpr quint8 Accept = 0x55;
constexpr int RecordsPerBlock = SimulatedBootLoader::BlockSize / SimulatedBootLoader::RecordSize;

bool isValidHeader(const QByteArray& record)
{
    // "cxxx", four zero bytes, the four fields up to byte 20, zeros after.
    const QByteArray rest = record.mid(21);
    return record.startsWith("cxxx") && record.mid(4, 4) == QByteArray(4, '\0')
           && rest == QByteArray(rest.size(), '\0');
}

qint64 recordsFor(quint32 length)
{
    const qint64 blocks = (qint64(length) + SimulatedBootLoader::BlockSize - 1) / SimulatedBootLoader::BlockSize;
    return blocks * RecordsPerBlock;
}
} // namespace

SimulatedBootLoader::SimulatedBootLoader(const QString& path)
    : m_path(path)
{
}

void SimulatedBootLoader::mSetPresent(bool present)
{
    m_present = present;
    if (!present)
        m_openHandle = InvalidHandle;
}

void SimulatedBootLoader::mSetOtherInterfaces(const QList<HidInterfaceInfo>& interfaces)
{
    m_otherInterfaces = interfaces;
}

QByteArray SimulatedBootLoader::mCodeImage() const
{
    return m_code.left(int(mAnnouncedLength(8)));
}

QByteArray SimulatedBootLoader::mConstImage() const
{
    return m_const.left(int(mAnnouncedLength(12)));
}

HidInterfaceInfo SimulatedBootLoader::mInterface() const
{
    HidInterfaceInfo info;
    info.path = m_path;
    info.usagePage = UsagePage;
    info.usage = Usage;
    return info;
}

QList<HidInterfaceInfo> SimulatedBootLoader::enumerate()
{
    QList<HidInterfaceInfo> interfaces = m_otherInterfaces;
    if (m_present)
        interfaces << mInterface();
    return interfaces;
}

HidBackend::Handle SimulatedBootLoader::open(const QString& path, bool)
{
    if (!m_present || path != m_path)
        return InvalidHandle;
    m_log << "open";
    m_openHandle = m_nextHandle++;
    return m_openHandle;
}

bool SimulatedBootLoader::setOutputReport(Handle handle, const QByteArray& report)
{
    if (!mOwnsHandle(handle) || report.size() != WireReportSize || report.at(0) != 0)
        return false;
    if (m_writesBeforeUnplug == 0) {
        m_log << "unplugged";
        mSetPresent(false);
        return false;
    }
    if (m_writesBeforeUnplug > 0)
        --m_writesBeforeUnplug;
    const QByteArray record = report.mid(1);
    m_records << record;
    mTakeRecord(record);
    return true;
}

bool SimulatedBootLoader::getInputReport(Handle handle, QByteArray* report)
{
    if (!mOwnsHandle(handle))
        return false;
    if (m_reply.isEmpty()) {
        m_log << "read (none)";
        return false;
    }
    m_log << "read";
    *report = m_reply;
    m_reply.clear();
    return true;
}

bool SimulatedBootLoader::setFeature(Handle, const QByteArray& report)
{
    m_log << "feature " + report.toHex();
    return false;
}

void SimulatedBootLoader::cancel(Handle)
{
}

void SimulatedBootLoader::close(Handle handle)
{
    if (!mOwnsHandle(handle))
        return;
    m_log << "close";
    m_openHandle = InvalidHandle;
}

void SimulatedBootLoader::mTakeRecord(const QByteArray& record)
{
    // Within a part the boot loader knows from the header how many data records follow.
    if (m_dataRecordsLeft > 0)
        mTakeData(record);
    else
        mTakeTag(record);
}

void SimulatedBootLoader::mTakeTag(const QByteArray& record)
{
    if (record.startsWith("cxxx")) {
        mTakeHeader(record);
    } else if (record.startsWith("codedata")) {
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
}

void SimulatedBootLoader::mTakeHeader(const QByteArray& record)
{
    m_log << "cxxx";
    if (!isValidHeader(record)) {
        m_log << "bad header";
        mReply(0, 0);
        return;
    }
    m_header = record;
    m_codeAccepted = mAccepts(m_acceptCode, mAnnouncedLength(8));
    m_constAccepted = mAccepts(m_acceptConst, mAnnouncedLength(12));
    mReply(m_codeAccepted ? Accept : 0, m_constAccepted ? Accept : 0);
}

void SimulatedBootLoader::mStartPart(Part part, bool accepted)
{
    if (!accepted) {
        m_log << "part refused";
        return;
    }
    m_part = part;
    m_block.clear();
    m_dataRecordsLeft = recordsFor(mAnnouncedLength(part == Part::Code ? 8 : 12));
}

void SimulatedBootLoader::mTakeData(const QByteArray& record)
{
    m_log << "data";
    m_block += record;
    --m_dataRecordsLeft;
    if (m_block.size() == BlockSize)
        mFinishBlock();
}

void SimulatedBootLoader::mFinishBlock()
{
    (m_part == Part::Code ? m_code : m_const) += m_block;
    m_block.clear();
    const int block = m_blockCount++;
    if (m_silentBlocks.contains(block))
        return;
    mReply(m_refusedBlocks.contains(block) ? 0 : Accept, 0);
}

quint32 SimulatedBootLoader::mAnnouncedLength(int offset) const
{
    if (m_header.size() < offset + 4)
        return 0;
    return qFromLittleEndian<quint32>(m_header.constData() + offset);
}

bool SimulatedBootLoader::mAccepts(bool accept, quint32 length) const
{
    return accept && (length > 0 || m_acceptEmptyParts);
}

void SimulatedBootLoader::mReply(quint8 byte8, quint8 byte9)
{
    m_reply = QByteArray(WireReportSize, '\0');
    m_reply[1 + 8] = char(byte8);
    m_reply[1 + 9] = char(byte9);
}
