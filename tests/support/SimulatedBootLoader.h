#pragma once

#include "platform/HidBackend.h"

#include <QSet>
#include <QStringList>

// The amplifier's boot loader as a HID backend: one interface with usage page
// 0xFF00 and usage 0xAA55 that takes a header record, accepts or refuses the
// code and constant-data parts, answers every 4096-byte block, records every
// exchange and keeps the image it received. Used on one thread only.
class SimulatedBootLoader : public HidBackend
{
public:
    static constexpr quint16 UsagePage = 0xFF00;
    static constexpr quint16 Usage = 0xAA55;
    static constexpr int RecordSize = 256;
    static constexpr int BlockSize = 4096;

    explicit SimulatedBootLoader(const QString& path = QStringLiteral("/dev/hidraw-zk905-boot"));

    // Set-up
    void mSetPresent(bool present);
    bool mIsPresent() const { return m_present; }
    // Interfaces of other devices, listed before the boot loader; they cannot be opened.
    void mSetOtherInterfaces(const QList<HidInterfaceInfo>& interfaces);
    void mSetAcceptCode(bool accept) { m_acceptCode = accept; }
    void mSetAcceptConst(bool accept) { m_acceptConst = accept; }
    // By default a part the header announces as empty is refused.
    void mSetAcceptEmptyParts(bool accept) { m_acceptEmptyParts = accept; }
    // Blocks are counted from 0 over both parts.
    void mRefuseBlock(int block) { m_refusedBlocks.insert(block); }
    void mSilenceBlock(int block) { m_silentBlocks.insert(block); }
    // The device disappears after this many output reports.
    void mUnplugAfterWrites(int writes) { m_writesBeforeUnplug = writes; }

    // What happened: "open", "close", "cxxx", "codedata", "constdat", "data",
    // "upinfo ok"/"upinfo er", "read", "read (none)", plus notes of the test.
    QStringList mLog() const { return m_log; }
    void mNote(const QString& entry) { m_log << entry; }
    QList<QByteArray> mRecords() const { return m_records; }
    QByteArray mHeader() const { return m_header; }
    QByteArray mCodeImage() const;
    QByteArray mConstImage() const;
    int mBlockCount() const { return m_blockCount; }
    QByteArray mClosingResult() const { return m_closingResult; }
    bool mIsOpen() const { return m_openHandle != InvalidHandle; }

    HidInterfaceInfo mInterface() const;
    bool mOwnsHandle(Handle handle) const { return handle != InvalidHandle && handle == m_openHandle; }

    QList<HidInterfaceInfo> enumerate() override;
    Handle open(const QString& path, bool readWrite) override;
    bool setOutputReport(Handle handle, const QByteArray& report) override;
    bool getInputReport(Handle handle, QByteArray* report) override;
    bool setFeature(Handle handle, const QByteArray& report) override;
    void cancel(Handle handle) override;
    void close(Handle handle) override;

private:
    enum class Part { None, Code, Const };

    void mTakeRecord(const QByteArray& record);
    void mTakeTag(const QByteArray& record);
    void mTakeHeader(const QByteArray& record);
    void mStartPart(Part part, bool accepted);
    void mTakeData(const QByteArray& record);
    void mFinishBlock();
    quint32 mAnnouncedLength(int offset) const;
    bool mAccepts(bool accept, quint32 length) const;
    void mReply(quint8 byte8, quint8 byte9);

    QString m_path;
    QList<HidInterfaceInfo> m_otherInterfaces;
    bool m_present = true;
    bool m_acceptCode = true;
    bool m_acceptConst = true;
    bool m_acceptEmptyParts = false;
    QSet<int> m_refusedBlocks;
    QSet<int> m_silentBlocks;
    int m_writesBeforeUnplug = -1;

    Handle m_openHandle = InvalidHandle;
    Handle m_nextHandle = 0x5000;
    QStringList m_log;
    QList<QByteArray> m_records;
    QByteArray m_header;
    bool m_codeAccepted = false;
    bool m_constAccepted = false;
    Part m_part = Part::None;
    qint64 m_dataRecordsLeft = 0;
    QByteArray m_block;
    QByteArray m_code;
    QByteArray m_const;
    int m_blockCount = 0;
    QByteArray m_reply;
    QByteArray m_closingResult;
};
