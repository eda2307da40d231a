#pragma once

#include "platform/HidBackend.h"
#include "tests/support/SimulatedHidInterface.h"

#include <QSet>
#include <QStringList>

// The amplifier's boot loader as one HID interface (usage page 0xFF00, usage
// 0xAA55): takes a header record, accepts or refuses the code and the
// constant-data part, answers every 4096-byte block, records every record in
// its log and keeps the image it received. Records travel raw: report ID 0
// and the record.
class SimulatedBootLoaderInterface : public SimulatedHidInterface
{
public:
    static constexpr quint16 UsagePage = 0xFF00;
    static constexpr quint16 Usage = 0xAA55;
    static constexpr int RecordSize = HidBackend::ReportDataSize;
    static constexpr int BlockSize = 4096;

    explicit SimulatedBootLoaderInterface(
        const QString& path = QStringLiteral("/dev/hidraw-zk905-boot"));

    HidInterfaceInfo info() const override;
    QByteArray answer(const QByteArray& outputData) override;
    bool feature(const QByteArray& report) override;
    QByteArray inputReport(const QByteArray& answer) const override;
    void noteBusEvent(const QString& event) override { mNote(event); }

    // Set-up
    void mSetAcceptCode(bool accept) { m_acceptCode = accept; }
    void mSetAcceptConst(bool accept) { m_acceptConst = accept; }
    // By default a part the header announces as empty is refused.
    void mSetAcceptEmptyParts(bool accept) { m_acceptEmptyParts = accept; }
    // Blocks are counted from 0 over both parts.
    void mRefuseBlock(int block) { m_refusedBlocks.insert(block); }
    void mSilenceBlock(int block) { m_silentBlocks.insert(block); }

    // What happened: "cxxx", "codedata", "constdat", "data", "upinfo ok" or
    // "upinfo er", "bad header", "part refused", "stray record", plus notes.
    QStringList mLog() const { return m_log; }
    void mNote(const QString& entry) { m_log << entry; }
    QList<QByteArray> mRecords() const { return m_records; }
    QByteArray mHeader() const { return m_header; }
    QByteArray mCodeImage() const;
    QByteArray mConstImage() const;
    int mBlockCount() const { return m_blockCount; }
    QByteArray mClosingResult() const { return m_closingResult; }

private:
    enum class Part { None, Code, Const };

    QByteArray mTakeTag(const QByteArray& record);
    QByteArray mTakeHeader(const QByteArray& record);
    void mStartPart(Part part, bool accepted);
    QByteArray mTakeData(const QByteArray& record);
    QByteArray mFinishBlock();
    quint32 mAnnouncedLength(int offset) const;
    bool mAccepts(bool accept, quint32 length) const;

    QString m_path;
    bool m_acceptCode = true;
    bool m_acceptConst = true;
    bool m_acceptEmptyParts = false;
    QSet<int> m_refusedBlocks;
    QSet<int> m_silentBlocks;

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
    QByteArray m_closingResult;
};
