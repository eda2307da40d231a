#include "platform/HidrawBackend.h"

#include <QtTest>

// The machine running the tests may have no HID devices at all: only what
// holds everywhere is checked here.
class tst_HidrawBackend : public QObject
{
    Q_OBJECT

private slots:
    void isTheBackendWhenNoneIsInstalled()
    {
        setHidBackend(nullptr);
        QVERIFY(dynamic_cast<HidrawBackend*>(hidBackend()));
    }

    void enumeratesHidrawNodes()
    {
        for (const HidInterfaceInfo& info : HidrawBackend().enumerate())
            QVERIFY2(info.path.startsWith("/dev/"), qPrintable(info.path));
    }

    void failuresAreReportedNotThrown()
    {
        HidrawBackend backend;
        QCOMPARE(backend.open("/dev/no-such-hidraw", true), HidBackend::InvalidHandle);
        QVERIFY(!backend.setOutputReport(HidBackend::InvalidHandle, QByteArray(257, '\0')));
        QByteArray report;
        QVERIFY(!backend.getInputReport(HidBackend::InvalidHandle, &report));
        QVERIFY(!backend.setFeature(HidBackend::InvalidHandle, QByteArray::fromHex("0055")));
        backend.close(HidBackend::InvalidHandle);
    }
};

QTEST_GUILESS_MAIN(tst_HidrawBackend)
#include "tst_HidrawBackend.moc"
