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

    // /dev/null refuses the report requests as a hidraw node of a kernel
    // before 5.11 does: the device can still be probed, but not opened for
    // reports, and the reason goes to standard error.
    void aNodeRefusingReportRequestsIsNotOpenedForReports()
    {
        HidrawBackend backend;
        const HidBackend::Handle probe = backend.open("/dev/null", false);
        QVERIFY(probe != HidBackend::InvalidHandle);
        backend.close(probe);

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^/dev/null: the kernel \\(.+\\) refuses the hidraw report requests "
                                                "HIDIOCSOUTPUT and HIDIOCGINPUT; .*Linux 5\\.11 or later"));
        QCOMPARE(backend.open("/dev/null", true), HidBackend::InvalidHandle);
    }
};

QTEST_GUILESS_MAIN(tst_HidrawBackend)
#include "tst_HidrawBackend.moc"
