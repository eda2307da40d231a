/*
 * Runs whole updates against a simulated amplifier that is already in its boot loader and checks
 * the sequence of records, reads and pauses, the progress values and the status changes. The boot
 * loader keeps a log, and the pause callback writes into the same log, so one list shows the order
 * of events. Each test gets a new directory, amplifier and updater, while two signal handlers
 * collect into lists cleared at the start. A full run sends header, code blocks, constant-data
 * blocks and a closing record; the failure tests refuse, silence or cut off a step and check how
 * the run ends.
 */
#include "firmware/FirmwareUpdater.h"
#include "tests/support/FirmwareFileBuilder.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using Status = FirmwareUpdater::Status;

namespace {
// Log entries for a number of blocks: 16 data records of 256 bytes make one block of 4096, then
// one read fetches the answer. blocks(2) therefore has 34 entries.
QStringList blocks(int count)
{
    QStringList entries;
    for (int b = 0; b < count; ++b) {
        for (int r = 0; r < 16; ++r)
            entries << "data";
        entries << "read";
    }
    return entries;
}

quint32 headerField(const QByteArray& header, int offset)
{
    return qFromLittleEndian<quint32>(header.constData() + offset);
}

// A 256-byte record that starts with these bytes and is zero after them.
QByteArray record(const QByteArray& start)
{
    return start + QByteArray(256 - start.size(), '\0');
}

// The boot loader is listed, but its node cannot be opened for reports (the
// user has no access to it).
class LockedBootLoader : public SimulatedAmplifier
{
public:
    Handle open(const QString& path, bool readWrite) override
    {
        // Only the boot loader's path is refused; enumeration is inherited, so the updater still
        // finds the device and gets as far as opening it.
        return path == bootLoader().info().path ? InvalidHandle : SimulatedAmplifier::open(path, readWrite);
    }
};

QByteArray codeCopy()
{
    // Relative to the directory that init made current. A missing file gives an empty array, just
    // as an empty file would, so a test for absence has to use QFile::exists.
    QFile file("code.bin");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_FirmwareUpdater : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new directory per test keeps a code.bin left by one test from being seen by the next,
        // which refusedCodePartSkipsToConstantData depends on.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(QDir::setCurrent(m_dir->path()));
        m_amplifier.reset(new SimulatedAmplifier);
        m_amplifier->restartIntoBootLoader();
        setHidBackend(m_amplifier.get());
        m_updater.reset(new FirmwareUpdater);
        // Pauses are noted in the boot loader's log instead of being waited for, which makes their
        // place among the records testable. The amplifier is looked up at call time.
        m_updater->mSetPause([this](int ms) { m_amplifier->bootLoader().mNote(QString("pause %1").arg(ms)); });
        m_progress.clear();
        m_statuses.clear();
        connect(m_updater.get(), &FirmwareUpdater::mProgressChanged, this,
                [this](int percent) { m_progress << percent; });
        connect(m_updater.get(), &FirmwareUpdater::mStatusChanged, this,
                [this](Status status) { m_statuses << status; });
    }

    void cleanup()
    {
        m_updater.reset();
        setHidBackend(nullptr);
        m_amplifier.reset();
        // Leave the directory before it is deleted, since some systems refuse to remove the
        // current one.
        QDir::setCurrent(QDir::tempPath());
        m_dir.reset();
    }

    void sendsAnImageOfTwoBlocks()
    {
        // 4097 bytes need two blocks, the second with one image byte and 4095 zeros, so code.bin
        // has 8192 bytes while the header carries the true length 4097. One full block counts for
        // progress, hence the single step from 0 to 100.
        const QByteArray image = FirmwareFileBuilder::mPattern(4097);
        QVERIFY(m_updater->mRunUpdate(write(FirmwareFileBuilder().mAddCode(image, 0x3C))));

        const QStringList expected = QStringList{"open", "cxxx", "read", "codedata"} + blocks(2)
                                     + QStringList{"pause 500", "upinfo ok", "close"};
        QCOMPARE(m_amplifier->bootLoader().mLog(), expected);
        const QByteArray header = m_amplifier->bootLoader().mHeader();
        QCOMPARE(headerField(header, 8), 4097u);
        QCOMPARE(headerField(header, 12), 0u);
        QCOMPARE(headerField(header, 16), 0u);
        QCOMPARE(quint8(header.at(20)), quint8(0x3C));
        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), image);
        QCOMPARE(codeCopy(), image + QByteArray(4095, '\0'));
        QCOMPARE(m_progress, QList<int>({0, 100}));
        QCOMPARE(m_statuses, QList<Status>({Status::Started, Status::Completed}));
    }

    void recordsAreLaidOutByteForByte_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("expected");

        // A 10-byte image and 5 bytes of constant data: one block each.
        QByteArray header = record("cxxx");
        header[8] = 10;
        header[12] = 5;
        header.replace(16, 4, QByteArray("\x44\x33\x22\x11", 4));
        header[20] = char(0xA5);
        QByteArray closing = record("upinfo");
        closing.replace(8, 2, "ok");
        // Records by index: 0 header, 1 code start, 2 to 17 code data, 18 const start, 19 to 34
        // const data, 35 closing, so 36 in total.
        QTest::newRow("header") << 0 << header;
        QTest::newRow("code start") << 1 << record("codedata");
        QTest::newRow("first code data") << 2 << record(QByteArray("0123456789"));
        QTest::newRow("last code data") << 17 << record({});
        QTest::newRow("const start") << 18 << record("constdat");
        QTest::newRow("first const data") << 19 << record("abcde");
        QTest::newRow("closing") << 35 << closing;
    }

    void recordsAreLaidOutByteForByte()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, expected);

        QVERIFY(m_updater->mRunUpdate(write(
            FirmwareFileBuilder().mAddCode("0123456789", 0xA5).mAddConst(0x11223344, "abcde"))));
        const QList<QByteArray> records = m_amplifier->bootLoader().mRecords();
        QCOMPARE(records.size(), 36);
        QCOMPARE(records.at(index).toHex(), expected.toHex());
    }

    void progressStepsOncePerFullBlock_data()
    {
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<QList<int>>("progress");

        QTest::newRow("three blocks") << 3 * 4096 << QList<int>{0, 33, 66, 100};
        // 12289 bytes go out as four blocks, but the three full ones set the scale: 100 / 3 = 33
        // and 200 / 3 = 66 in whole numbers, then 100.
        QTest::newRow("three blocks and a bit") << 3 * 4096 + 1 << QList<int>{0, 33, 66, 100};
        QTest::newRow("four blocks") << 4 * 4096 << QList<int>{0, 25, 50, 75, 100};
        QTest::newRow("less than a block") << 10 << QList<int>{0, 100};
    }

    void progressStepsOncePerFullBlock()
    {
        QFETCH(int, imageSize);
        QFETCH(QList<int>, progress);

        const QByteArray image = FirmwareFileBuilder::mPattern(imageSize);
        QVERIFY(m_updater->mRunUpdate(write(FirmwareFileBuilder().mAddCode(image))));
        QCOMPARE(m_progress, progress);
        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), image);
        QCOMPARE(m_amplifier->bootLoader().mBlockCount(), (imageSize + 4095) / 4096);
    }

    void sendsCodeThenConstantData()
    {
        const QByteArray image = FirmwareFileBuilder::mPattern(5000, 5);
        const QByteArray constData = FirmwareFileBuilder::mPattern(4096, 11);
        // The const package comes first in the file, yet code is sent first: the order of transfer
        // does not follow the order in the file.
        QVERIFY(m_updater->mRunUpdate(
            write(FirmwareFileBuilder().mAddConst(0xCAFEF00D, constData).mAddCode(image, 9))));

        const QStringList expected = QStringList{"open", "cxxx", "read", "codedata"} + blocks(2)
                                     + QStringList{"pause 500", "constdat"} + blocks(1)
                                     + QStringList{"upinfo ok", "close"};
        QCOMPARE(m_amplifier->bootLoader().mLog(), expected);
        const QByteArray header = m_amplifier->bootLoader().mHeader();
        QCOMPARE(headerField(header, 8), 5000u);
        QCOMPARE(headerField(header, 12), 4096u);
        QCOMPARE(headerField(header, 16), 0xCAFEF00Du);
        QCOMPARE(quint8(header.at(20)), quint8(9));
        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), image);
        QCOMPARE(m_amplifier->bootLoader().mConstImage(), constData);
        QCOMPARE(codeCopy().size(), 8192);
        // Progress runs from 0 to 100 once for each of the two parts, so a listener sees it fall
        // back to 0 in the middle of a run.
        QCOMPARE(m_progress, QList<int>({0, 100, 0, 100}));
    }

    void constOnlyFileSendsAnEmptyCodePart()
    {
        // Lets the boot loader accept a code part of length 0. The updater then sends the code
        // start record with no blocks after it, and the pause still follows before the constant
        // data.
        m_amplifier->bootLoader().mSetAcceptEmptyParts(true);
        const QByteArray constData = FirmwareFileBuilder::mPattern(100);
        QVERIFY(m_updater->mRunUpdate(write(FirmwareFileBuilder().mAddConst(1, constData))));

        const QStringList expected = QStringList{"open", "cxxx", "read", "codedata", "pause 500",
                                                 "constdat"}
                                     + blocks(1) + QStringList{"upinfo ok", "close"};
        QCOMPARE(m_amplifier->bootLoader().mLog(), expected);
        QCOMPARE(headerField(m_amplifier->bootLoader().mHeader(), 8), 0u);
        QCOMPARE(m_amplifier->bootLoader().mConstImage(), constData);
    }

    void onlyAnEmptyPartSentFails()
    {
        m_amplifier->bootLoader().mSetAcceptEmptyParts(true);
        m_amplifier->bootLoader().mSetAcceptConst(false);
        // The empty code part is accepted but carries no block, and the constant data is refused.
        // With no block delivered the run has to close with er, although no block was answered
        // badly.
        QVERIFY(!m_updater->mRunUpdate(
            write(FirmwareFileBuilder().mAddConst(1, FirmwareFileBuilder::mPattern(100)))));

        QCOMPARE(m_amplifier->bootLoader().mLog(),
                 QStringList({"open", "cxxx", "read", "codedata", "pause 500", "upinfo er", "close"}));
        QCOMPARE(m_statuses.last(), Status::Failed);
    }

    void refusedCodePartSkipsToConstantData()
    {
        m_amplifier->bootLoader().mSetAcceptCode(false);
        const QByteArray constData = FirmwareFileBuilder::mPattern(100);
        QVERIFY(m_updater->mRunUpdate(write(
            FirmwareFileBuilder().mAddCode(FirmwareFileBuilder::mPattern(10)).mAddConst(1, constData))));

        // A refused code part drops the codedata record and its blocks, but the pause stays. No
        // code.bin is left behind either.
        const QStringList expected = QStringList{"open", "cxxx", "read", "pause 500", "constdat"}
                                     + blocks(1) + QStringList{"upinfo ok", "close"};
        QCOMPARE(m_amplifier->bootLoader().mLog(), expected);
        QVERIFY(!QFile::exists("code.bin"));
    }

    void headerAcceptingNothingFails()
    {
        m_amplifier->bootLoader().mSetAcceptCode(false);
        m_amplifier->bootLoader().mSetAcceptConst(false);
        QVERIFY(!m_updater->mRunUpdate(write(FirmwareFileBuilder().mAddCode("abc").mAddConst(1, "x"))));

        // The closing record is sent even though no part was, so the boot loader is told er before
        // the handle is closed.
        QCOMPARE(m_amplifier->bootLoader().mLog(),
                 QStringList({"open", "cxxx", "read", "pause 500", "upinfo er", "close"}));
        QCOMPARE(m_statuses, QList<Status>({Status::Started, Status::Failed}));
        QCOMPARE(m_progress, QList<int>({0}));
    }

    void unacknowledgedBlockFailsAfterTheWholeTransfer_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("block");

        // Blocks are numbered from 0 across both parts: 0 to 2 are the code image of 3 * 4096
        // bytes, 3 is the constant data.
        QTest::newRow("first code block refused") << false << 0;
        QTest::newRow("last code block refused") << false << 2;
        QTest::newRow("constant-data block refused") << false << 3;
        QTest::newRow("code block unanswered") << true << 1;
        QTest::newRow("constant-data block unanswered") << true << 3;
    }

    void unacknowledgedBlockFailsAfterTheWholeTransfer()
    {
        QFETCH(bool, silent);
        QFETCH(int, block);

        silent ? m_amplifier->bootLoader().mSilenceBlock(block) : m_amplifier->bootLoader().mRefuseBlock(block);
        const QByteArray image = FirmwareFileBuilder::mPattern(3 * 4096);
        const QByteArray constData = FirmwareFileBuilder::mPattern(10);
        QVERIFY(!m_updater->mRunUpdate(
            write(FirmwareFileBuilder().mAddCode(image).mAddConst(0, constData))));

        // A bad or missing answer does not stop the transfer: the remaining blocks still arrive,
        // and the failure shows in the closing er and the final status.
        QCOMPARE(m_amplifier->bootLoader().mBlockCount(), 4);
        QCOMPARE(m_amplifier->bootLoader().mClosingResult(), QByteArray("er"));
        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), image);
        QCOMPARE(m_amplifier->bootLoader().mConstImage(), constData);
        QCOMPARE(m_statuses, QList<Status>({Status::Started, Status::Failed}));
    }

    void malformedFileSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("file");

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("wrong magic") << QByteArray("KQT\x13\x00", 5);
        QTest::newRow("length past the end")
            << FirmwareFileBuilder().mAddPackage(4, 9, "12345678").mBytes();
        QTest::newRow("const of 3 bytes") << FirmwareFileBuilder().mAddPackage(4, "123").mBytes();
        QTest::newRow("code too short") << FirmwareFileBuilder().mAddPackage(2, "1234").mBytes();
        QTest::newRow("boot code length -1")
            << FirmwareFileBuilder().mAddCode("abc", 0, -1).mBytes();
        QTest::newRow("no image after the boot region") << FirmwareFileBuilder().mAddCode({}).mBytes();
    }

    void malformedFileSendsNothing()
    {
        QFETCH(QByteArray, file);

        QFile out("bad.fw");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        QVERIFY(!m_updater->mRunUpdate("bad.fw"));
        // The log has not even an open entry: a bad file has to be turned down before the device
        // is touched.
        QVERIFY(m_amplifier->bootLoader().mLog().isEmpty());
        QCOMPARE(m_statuses, QList<Status>({Status::Started, Status::Failed}));
    }

    void missingFileOrBootLoaderFails()
    {
        QVERIFY(!m_updater->mRunUpdate("missing.fw"));
        // From here the file is good and the device is absent, so the two failures have separate
        // causes; the status list covers both runs.
        m_amplifier->unplug();
        QVERIFY(!m_updater->mRunUpdate(write(FirmwareFileBuilder().mAddCode("abc"))));
        QVERIFY(m_amplifier->bootLoader().mLog().isEmpty());
        QCOMPARE(m_statuses,
                 QList<Status>({Status::Started, Status::Failed, Status::Started, Status::Failed}));
    }

    void bootLoaderThatCannotBeOpenedFails()
    {
        LockedBootLoader locked;
        locked.restartIntoBootLoader();
        // The backend is swapped after init built the updater, so the test relies on the updater
        // using the backend that is set at the time of the run.
        setHidBackend(&locked);
        QVERIFY(!m_updater->mRunUpdate(write(FirmwareFileBuilder().mAddCode("abc"))));
        QVERIFY(locked.bootLoader().mLog().isEmpty());
        QCOMPARE(locked.openHandles(), 0);
        QCOMPARE(m_progress, QList<int>({0}));
        QCOMPARE(m_statuses, QList<Status>({Status::Started, Status::Failed}));
    }

    void bootLoaderPulledMidTransferFails_data()
    {
        QTest::addColumn<int>("writes");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QList<int>>("progress");

        // Header, code start, the 16 records of the first block and two of the second make 20
        // writes. Progress still stands at 0 then: the step to 33 has not been signalled.
        QTest::newRow("in the code part") << 20 << FirmwareFileBuilder::mPattern(3 * 4096)
                                          << QList<int>{0};
        // Header, code start and one block went through; "upinfo ok" is lost.
        QTest::newRow("before the closing record") << 18 << QByteArray("abc") << QList<int>{0, 100};
    }

    void bootLoaderPulledMidTransferFails()
    {
        QFETCH(int, writes);
        QFETCH(QByteArray, image);
        QFETCH(QList<int>, progress);

        m_amplifier->unplugAfterWrites(writes);
        QVERIFY(!m_updater->mRunUpdate(write(FirmwareFileBuilder().mAddCode(image))));

        QCOMPARE(m_amplifier->bootLoader().mRecords().size(), writes);
        QVERIFY(m_amplifier->bootLoader().mLog().contains("unplugged"));
        QCOMPARE(m_amplifier->bootLoader().mClosingResult(), QByteArray());
        // In the second row 100 is reported although the run fails, so success has to be read from
        // the status, not from progress.
        QCOMPARE(m_progress, progress);
        QCOMPARE(m_statuses, QList<Status>({Status::Started, Status::Failed}));
    }

    void progressStartsAtZeroOnEveryRun()
    {
        const QString file = write(FirmwareFileBuilder().mAddCode("abc"));
        QVERIFY(m_updater->mRunUpdate(file));
        QVERIFY(!m_updater->mRunUpdate("missing.fw"));
        // The last 0 comes from the run whose file is missing, so progress is reset even when
        // there is nothing to send.
        QCOMPARE(m_progress, QList<int>({0, 100, 0}));
    }

    void updateButtonTransfersToAPresentBootLoader()
    {
        const QByteArray image = FirmwareFileBuilder::mPattern(100);
        m_updater->mStartUpdate(write(FirmwareFileBuilder().mAddCode(image)));
        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), image);
        QCOMPARE(m_statuses, QList<Status>({Status::Started, Status::Completed}));
    }

    void updateButtonWithoutBootLoaderSendsNothing()
    {
        HidInterfaceInfo otherVendor;
        otherVendor.path = "other";
        otherVendor.vendorId = 0x1111;
        otherVendor.productId = 0x1234;
        otherVendor.usagePage = 0xFF00;
        otherVendor.usage = 1;
        // This device has the usage values of the amplifier's normal interface and another vendor
        // id, so it must not be taken for an amplifier.
        m_amplifier->setForeignInterfaces({otherVendor});
        m_amplifier->unplug();
        m_updater->mStartUpdate(write(FirmwareFileBuilder().mAddCode("abc")));
        QVERIFY(m_amplifier->bootLoader().mLog().isEmpty());
        // No Started status either: without a boot loader the button does not begin a run, unlike
        // mRunUpdate, which reports Started and then Failed.
        QVERIFY(m_statuses.isEmpty());
    }

private:
    QString write(const FirmwareFileBuilder& builder)
    {
        const QString name = "update.fw";
        return builder.mWriteTo(name) ? name : QString();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SimulatedAmplifier> m_amplifier;  // restarted into its boot loader
    std::unique_ptr<FirmwareUpdater> m_updater;
    QList<int> m_progress;
    QList<Status> m_statuses;
};

QTEST_GUILESS_MAIN(tst_FirmwareUpdater)
#include "tst_FirmwareUpdater.moc"
