/*
 * Drives one firmware update: it looks over the HID interfaces, sends an amplifier in normal
 * operation the restart command and, where a boot loader is present, parses the file and transfers
 * it. A transfer is a header record, whose reply says which parts are wanted, then the code and
 * the constant data in 4096-byte blocks, then a closing record with the verdict. The block
 * counters and the lost-link flag belong to one transfer: mTransfer resets them before its first
 * record, and the records all go out through mSendRecord, which keeps the flag.
 */
#include "firmware/FirmwareUpdater.h"

#include "firmware/FirmwareFile.h"

#include <QDebug>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace {
// Report ID 0 and the restart command of the amplifier's normal interface.
const QByteArray BootLoaderSwitchCommand("\x00\x55", 2);
// The block size has to be a multiple of the record size, or the division would drop the tail of
// each block.
constexpr int RecordsPerBlock = FirmwareUpdater::FirmwareBlockSize / HidBackend::ReportDataSize;
// After the header record, reply byte 8 answers for the code and byte 9 for the constant data;
// after a block only byte 8 is looked at.
constexpr int ReplyCodeByte = 8;
constexpr int ReplyConstByte = 9;
const char CodeCopyFileName[] = "code.bin";

bool isAmplifierInNormalOperation(const HidInterfaceInfo& info)
{
    return info.vendorId == FirmwareUpdater::AmplifierVendorId
           && info.productId == FirmwareUpdater::AmplifierProductId
           && info.usagePage == RawHidPort::HidUsagePage_Vendor
           && info.usage == FirmwareUpdater::HidUsage_Normal;
}

// Matches on the usage alone, without vendor or product ID. RawHidPort::mFindBootLoader makes the
// same test, and the two have to agree, or mStartUpdate would begin runs that find no device.
bool isBootLoader(const HidInterfaceInfo& info)
{
    return info.usagePage == RawHidPort::HidUsagePage_Vendor
           && info.usage == RawHidPort::HidUsage_BootLoader;
}

void printDevicePath(const QString& path)
{
    const QByteArray line = path.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

// An interface that cannot be opened is passed over without a message, and mStartUpdate goes on to
// the next one.
void restartIntoBootLoader(HidBackend* backend, const HidInterfaceInfo& info)
{
    qDebug().noquote() << QString::asprintf("UsagePage:%04X %04X", info.usagePage, info.usage);
    const HidBackend::Handle handle = backend->open(info.path, true);
    if (handle == HidBackend::InvalidHandle)
        return;
    backend->setFeature(handle, BootLoaderSwitchCommand);
    backend->close(handle);
}

// The tag goes in without its terminator and the rest of the record stays zero. Tags have at most
// eight bytes, because the fields of the header and closing records begin at byte 8.
FirmwareReport tagRecord(const char* tag)
{
    FirmwareReport record{};
    std::memcpy(record.data(), tag, std::strlen(tag));
    return record;
}

FirmwareReport headerRecord(const FirmwareFile& file)
{
    FirmwareReport record = tagRecord("cxxx");
    // Little-endian on any host: an image of 0x12345 bytes puts 45 23 01 00 into bytes 8 to 11.
    qToLittleEndian<quint32>(quint32(file.mImage().size()), record.data() + 8);
    qToLittleEndian<quint32>(quint32(file.mConstData().size()), record.data() + 12);
    qToLittleEndian<quint32>(file.mConstWord(), record.data() + 16);
    record[20] = file.mBootRegionByte();
    return record;
}

FirmwareReport closingRecord(bool ok)
{
    FirmwareReport record = tagRecord("upinfo");
    std::memcpy(record.data() + 8, ok ? "ok" : "er", 2);
    return record;
}
} // namespace

FirmwareUpdater::FirmwareUpdater(QObject* parent)
    : QObject(parent)
    , m_pause([](int ms) { QThread::msleep(ulong(ms)); })
{
}

// The function has to be callable: an empty one would throw when mTransfer reaches its pause.
void FirmwareUpdater::mSetPause(PauseFunction pause)
{
    m_pause = std::move(pause);
}

void FirmwareUpdater::mStartUpdate(const QString& fileName)
{
    HidBackend* backend = hidBackend();
    if (!backend)
        return;
    // Judged from this one enumeration, so an amplifier restarted below is not transferred to on
    // that account; that takes another call once its boot loader shows up.
    bool bootLoaderPresent = false;
    for (const HidInterfaceInfo& info : backend->enumerate()) {
        printDevicePath(info.path);
        if (isAmplifierInNormalOperation(info))
            restartIntoBootLoader(backend, info);
        bootLoaderPresent = bootLoaderPresent || isBootLoader(info);
    }
    if (bootLoaderPresent)
        mRunUpdate(fileName);
}

bool FirmwareUpdater::mRunUpdate(const QString& fileName)
{
    // No percentage equals -1, so the 0 that follows is emitted even if the last run also stopped
    // at 0.
    m_progress = -1;
    mSetProgress(0);
    emit mStatusChanged(Status::Started);
    const bool ok = mTransferFile(fileName);
    emit mStatusChanged(ok ? Status::Completed : Status::Failed);
    return ok;
}

bool FirmwareUpdater::mTransferFile(const QString& fileName)
{
    QFile input(fileName);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // Parsed before a port is looked for, so a refused file sends nothing to a device.
    const FirmwareFile file = FirmwareFile::mParse(input.readAll());
    input.close();
    qDebug() << "cccccccccccccccc";
    if (!file.mIsValid())
        return false;

    qDebug() << "hid start \n";
    RawHidPort port;
    if (!port.mFindBootLoader()) {
        qDebug() << "HID_FindDevices error\n";
        return false;
    }
    if (!port.mOpen()) {
        qDebug() << "HID OPEN error\n";
        return false;
    }
    qDebug() << "HID OPEN OK\n";
    const bool ok = mTransfer(port, file);
    port.mClose();
    return ok;
}

bool FirmwareUpdater::mTransfer(RawHidPort& port, const FirmwareFile& file)
{
    m_unacknowledgedBlocks = 0;
    m_partsSent = 0;
    m_linkLost = false;

    mSendRecord(port, headerRecord(file));
    qDebug().noquote() << QString::asprintf("cxxx >>:%08X %08X %08X %02X", quint32(file.mImage().size()),
                                            quint32(file.mConstData().size()), file.mConstWord(),
                                            file.mBootRegionByte());
    FirmwareReport reply;
    // The result need not be checked: a failed read leaves zeros, both parts are then skipped, and
    // with no part sent the run fails.
    port.mReadReport(reply);
    qDebug().noquote() << QString::asprintf("cxxx <<:%02X %02X", reply[ReplyCodeByte],
                                            reply[ReplyConstByte]);

    if (reply[ReplyCodeByte] == FirmwareAck && !m_linkLost) {
        QFile copy(CodeCopyFileName);
        // The copy is optional: if the file cannot be opened, the code is sent without it.
        const bool copying = copy.open(QIODevice::WriteOnly | QIODevice::Truncate);
        mSendPart(port, "codedata", file.mImage(), copying ? &copy : nullptr);
        qDebug() << "CODE END";
    }
    m_pause(PauseBeforeConstMs);
    if (reply[ReplyConstByte] == FirmwareAck && !m_linkLost) {
        mSendPart(port, "constdat", file.mConstData(), nullptr);
        qDebug() << "const END";
    }

    // Success needs some data sent, every block acknowledged, and the closing
    // record delivered: without it the amplifier stays in its boot loader.
    const bool allAcknowledged = m_partsSent > 0 && m_unacknowledgedBlocks == 0 && !m_linkLost;
    // "er" goes out as well, as long as the link holds. After a lost link nothing is written and
    // this is false.
    const bool closed = mSendRecord(port, closingRecord(allAcknowledged));
    return allAcknowledged && closed;
}

// No reply is read to the start tag. Data of 10000 bytes makes two full blocks and a rest of 1808,
// which 2288 zeros fill up to a third block; the true length stands only in the header record.
void FirmwareUpdater::mSendPart(RawHidPort& port, const char* startTag, const QByteArray& data,
                                QFile* copy)
{
    if (!mSendRecord(port, tagRecord(startTag)))
        return;
    // An empty part carries nothing: it does not make a run a success.
    if (!data.isEmpty())
        ++m_partsSent;
    mSetProgress(0);
    const int fullBlocks = data.size() / FirmwareBlockSize;
    for (int k = 0; k < fullBlocks; ++k) {
        if (!mSendBlock(port, data.mid(k * FirmwareBlockSize, FirmwareBlockSize), copy))
            return;
        // Counts the blocks before this one: four full blocks report 0, 25, 50 and 75, and 100
        // follows only once the rest is sent.
        mSetProgress(100 * k / fullBlocks);
    }
    const QByteArray rest = data.mid(fullBlocks * FirmwareBlockSize);
    if (!rest.isEmpty() && !mSendBlock(port, rest.leftJustified(FirmwareBlockSize, '\0'), copy))
        return;
    mSetProgress(100);
}

// The block has to hold all 4096 bytes, since the records are copied out of it without a length
// check.
bool FirmwareUpdater::mSendBlock(RawHidPort& port, const QByteArray& block, QFile* copy)
{
    for (int r = 0; r < RecordsPerBlock; ++r) {
        FirmwareReport record;
        std::memcpy(record.data(), block.constData() + r * int(record.size()), record.size());
        if (!mSendRecord(port, record))
            return false;
        if (copy)
            copy->write(reinterpret_cast<const char*>(record.data()), qint64(record.size()));
    }
    // One reply is read per block, after its last record. A missing acknowledgement does not stop
    // the part or repeat the block; it is counted, and the count fails the run at the end.
    FirmwareReport reply;
    port.mReadReport(reply);
    qDebug().noquote() << QString::asprintf("%02X", reply[ReplyCodeByte]);
    if (reply[ReplyCodeByte] != FirmwareAck)
        ++m_unacknowledgedBlocks;
    return true;
}

bool FirmwareUpdater::mSendRecord(RawHidPort& port, const FirmwareReport& record)
{
    // A failed write means the boot loader is gone; nothing more is sent after it.
    m_linkLost = m_linkLost || !port.mWriteReport(record);
    return !m_linkLost;
}

void FirmwareUpdater::mSetProgress(int percent)
{
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit mProgressChanged(percent);
}
