/*
 * Plays the update button against a simulated amplifier that starts in its normal mode, where the
 * first press must restart it into the boot loader and a second press sends the file. A fresh
 * amplifier and updater are built for each test and joined through the global HID backend, which
 * has to point at the amplifier while the updater runs. The helpers add a second HID device and
 * catch what is printed, to show that the restart command reaches the right device and that paths
 * come out as UTF-8.
 */
#include "firmware/FirmwareUpdater.h"
#include "tests/support/FirmwareFileBuilder.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Another vendor's device with the same usage as the amplifier's normal interface.
class ForeignInterface : public SimulatedHidInterface
{
public:
    explicit ForeignInterface(const QString& path) : m_path(path) {}

    HidInterfaceInfo info() const override
    {
        HidInterfaceInfo info;
        info.path = m_path;
        info.vendorId = 0x8889;
        info.productId = 0x1234;
        info.usagePage = 0xFF00;
        info.usage = 1;
        return info;
    }
    QByteArray answer(const QByteArray&) override { return {}; }
    // Accepts the report and keeps it, so a test can tell that a restart command went to the wrong
    // device.
    bool feature(const QByteArray& report) override
    {
        m_features << report;
        return true;
    }

    QList<QByteArray> m_features;

private:
    QString m_path;
};

// What `run` writes to the process's standard output, without the debug
// lines that the test framework writes there too.
QByteArray standardOutputOf(const std::function<void()>& run)
{
    QTemporaryFile capture;
    if (!capture.open())
        return {};
    // Text buffered before the switch must go to the real output; the flush after run sends what
    // run printed into the capture file before the descriptor is restored.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    run();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    capture.seek(0);
    QByteArray printed;
    for (const QByteArray& line : capture.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith("QDEBUG"))
            printed += line + '\n';
    }
    return printed;
}

QStringList paths(const QList<HidInterfaceInfo>& interfaces)
{
    QStringList result;
    for (const HidInterfaceInfo& info : interfaces)
        result << info.path;
    return result;
}
} // namespace

class tst_FirmwareUpdateRestart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(QDir::setCurrent(m_dir.path()));
        m_amplifier.reset(new SimulatedAmplifier);
        setHidBackend(m_amplifier.get());
        m_updater.reset(new FirmwareUpdater);
        m_updater->mSetPause([](int) {});
        m_image = FirmwareFileBuilder::mPattern(3 * 4096 + 17);
        QVERIFY(FirmwareFileBuilder().mAddCode(m_image).mAddConst(5, "const").mWriteTo("update.fw"));
    }

    void cleanup()
    {
        m_updater.reset();
        // The backend is a plain pointer to the amplifier, so it is cleared before the amplifier
        // is destroyed, and after the updater that uses it is gone.
        setHidBackend(nullptr);
        m_amplifier.reset();
    }

    void firstPressRestartsSecondPressTransfers()
    {
        const QString bootPath = m_amplifier->bootLoader().info().path;

        m_updater->mStartUpdate("update.fw");
        // The explicit size keeps the leading zero byte, which would otherwise end the string.
        QCOMPARE(m_amplifier->normalFeatureReports(), QList<QByteArray>{QByteArray("\x00\x55", 2)});
        QVERIFY(m_amplifier->bootLoader().mLog().isEmpty());
        QCOMPARE(paths(m_amplifier->enumerate()), QStringList{bootPath});

        m_updater->mStartUpdate("update.fw");
        QCOMPARE(m_amplifier->normalFeatureReports().size(), 1);
        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), m_image);
        QCOMPARE(m_amplifier->bootLoader().mConstImage(), QByteArray("const"));
        QCOMPARE(m_amplifier->bootLoader().mClosingResult(), QByteArray("ok"));
        QCOMPARE(m_amplifier->openHandles(), 0);
    }

    void restartGoesToTheAmplifierOnly()
    {
        auto foreign = std::make_shared<ForeignInterface>("/dev/other");
        // The amplifier leaves and comes back around the foreign device's arrival, so the foreign
        // one is there first and an updater that matched on usage alone could send it the restart.
        m_amplifier->unplug();
        m_amplifier->addInterface(foreign);
        m_amplifier->plugIn();

        m_updater->mStartUpdate("update.fw");
        QVERIFY(foreign->m_features.isEmpty());
        QCOMPARE(m_amplifier->normalFeatureReports().size(), 1);
    }

    void printsEveryDevicePathAsUtf8()
    {
        auto foreign = std::make_shared<ForeignInterface>(QString::fromUtf8("/dev/设备-1"));
        m_amplifier->addInterface(foreign);
        const QByteArray printed = standardOutputOf([this] { m_updater->mStartUpdate("update.fw"); });
        QCOMPARE(printed, "/dev/sim-zk905\n" + QString::fromUtf8("/dev/设备-1").toUtf8() + "\n");
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SimulatedAmplifier> m_amplifier;
    std::unique_ptr<FirmwareUpdater> m_updater;
    QByteArray m_image;
};

QTEST_GUILESS_MAIN(tst_FirmwareUpdateRestart)
#include "tst_FirmwareUpdateRestart.moc"
