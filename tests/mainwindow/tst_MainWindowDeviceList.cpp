#include "tests/mainwindow/support/ComboItems.h"
#include "tests/mainwindow/support/ConnectionLook.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/ThreeAmplifiers.h"
#include "tests/mainwindow/support/WindowLanguage.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

using ComboItems::itemsOf;
using ConnectionLook::lookOf;
using ConnectionLook::looksIn;
using WindowLanguage::chooseLanguage;

} // namespace

// The device list: what it shows as amplifiers come and go and links end,
// which amplifier a connect takes, and how hot-plug refreshes it.
class tst_MainWindowDeviceList : public QObject
{
    Q_OBJECT

private slots:
    // The notification of its removal changes nothing while the link is up;
    // the next request times out and ends the link. Then the list shows that
    // the amplifier is gone, without a refresh the user cannot reach.
    void amplifierPulledWhileConnected()
    {
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        QVERIFY(fix.connectAmplifier());
        fix.amp().unplug();
        fix.hotplug().announceRemoval();
        QCOMPARE(lookOf(fix), looksIn("English").connected);
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList{"USB1"});

        QTRY_COMPARE_WITH_TIMEOUT(fix.device().mGetConnectState(), int(ConnectState_Disconnected), 5000);
        QCOMPARE(lookOf(fix), QString("Disconnect (off) | - | list"));
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList());
        QVERIFY(fix.widget<QLabel>("title_label_emptyUSB")->isVisible());
        QCOMPARE(fix.amp().openHandles(), 0);
    }

    // An arrival while a link is being made or is up is not lost: whatever
    // ends the link, the list then shows the interfaces present.
    void listShowsWhatIsPresentWhenTheLinkEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("disconnect clicked") << "disconnect";
        QTest::newRow("reply lost") << "lost reply";
        QTest::newRow("unrecognised device") << "unrecognised";
    }
    void listShowsWhatIsPresentWhenTheLinkEnds()
    {
        QFETCH(QString, end);
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        if (end == "unrecognised")
            fix.amp().state().modelString = QStringLiteral("B274-C-KM616");
        auto* list = fix.widget<QComboBox>("comboBox");
        ModalAnswerer answer([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(fix.clickConnect());
        fix.amp().addInterface(std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-b"));
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), QStringList{"USB1"});
        QVERIFY(fix.waitForIdle());

        if (end == "disconnect")
            QVERIFY(fix.disconnectAmplifier());
        if (end == "lost reply")
            fix.amp().dropReply();
        QTRY_COMPARE_WITH_TIMEOUT(fix.device().mGetConnectState(), int(ConnectState_Disconnected), 5000);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(answer.answered(), end == "unrecognised");
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2"}));
        QCOMPARE(lookOf(fix), looksIn("English").disconnected);
    }

    // A device listed but gone when the transport opens: nothing goes on the
    // wire, the user is told, and the window is disconnected again with the
    // list as it now is.
    void transportThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Chinese") << "Chinese" << "无法打开设备，请检查连接 [确定]";
        QTest::newRow("English") << "English" << "Cannot open the device. Please check the connection. [OK]";
    }
    void transportThatCannotBeOpened()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        MainWindowFixture fix;
        chooseLanguage(fix, language);
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList{"USB1"});
        fix.amp().unplug();
        QString shown;
        QString lookWhileShown;
        ModalAnswerer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            shown = box->text() + " [" + box->button(QMessageBox::Ok)->text() + "]";
            lookWhileShown = lookOf(fix);
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(fix.widget<QPushButton>("title_btn_connect"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 5000);
        QVERIFY2(answer.answered(), qPrintable(answer.failure()));
        QCOMPARE(shown, message);
        QString notConnectable = looksIn(language).disconnected;
        notConnectable.replace(" | -", " (off) | -");
        QCOMPARE(lookWhileShown, notConnectable);
        QCOMPARE(lookOf(fix), notConnectable);
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList());
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Disconnected));
        QVERIFY(fix.amp().frames().isEmpty());
    }

    // Interfaces of the amplifier's IDs are listed in the order of the bus;
    // others are not. The first is chosen; choosing another connects that one.
    void listOfThreeInterfaces_data()
    {
        QTest::addColumn<int>("chosen"); // -1: left as the refresh chose
        QTest::addColumn<int>("connected");
        QTest::newRow("as refreshed") << -1 << 0;
        QTest::newRow("USB2") << 1 << 1;
        QTest::newRow("USB3") << 2 << 2;
    }
    void listOfThreeInterfaces()
    {
        QFETCH(int, chosen);
        QFETCH(int, connected);
        MainWindowFixture fix;
        const ThreeAmplifiers interfaces(fix);
        HidInterfaceInfo keyboard;
        keyboard.path = QStringLiteral("/dev/sim-keyboard");
        keyboard.vendorId = 0x046d;
        fix.amp().setForeignInterfaces({keyboard});

        auto* list = fix.widget<QComboBox>("comboBox");
        fix.widget<QPushButton>("title_btn_flush")->click();
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2", "USB3"}));
        QCOMPARE(list->currentIndex(), 0);
        if (chosen >= 0)
            list->setCurrentIndex(chosen);
        QTest::mouseClick(fix.widget<QPushButton>("title_btn_connect"), Qt::LeftButton);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(lookOf(fix), looksIn("English").connected);

        for (int i = 0; i < 3; ++i)
            QCOMPARE(interfaces.at(i).frames().isEmpty(), i != connected);

        // The list refreshed at the link's end keeps the device of the link.
        QVERIFY(fix.disconnectAmplifier());
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2", "USB3"}));
        QCOMPARE(list->currentIndex(), connected);
        QTest::mouseClick(fix.widget<QPushButton>("title_btn_connect"), Qt::LeftButton);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(lookOf(fix), looksIn("English").connected);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(interfaces.at(i).frames().isEmpty(), i != connected);
    }

    // Arrival and removal act as the refresh button: only while it can be
    // clicked, that is while disconnected.
    void hotplugRefreshesOnlyWhileDisconnected()
    {
        MainWindowFixture fix;
        QVERIFY(fix.hotplug().isStarted());
        auto* list = fix.widget<QComboBox>("comboBox");
        auto* connect = fix.widget<QPushButton>("title_btn_connect");
        auto* notReady = fix.widget<QLabel>("title_label_emptyUSB");

        fix.amp().unplug();
        fix.hotplug().announceRemoval();
        QCOMPARE(itemsOf(list), QStringList());
        QVERIFY(!connect->isEnabled());
        QVERIFY(notReady->isVisible());
        QCOMPARE(notReady->text(), QString("Device not ready"));

        fix.amp().plugIn();
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), QStringList{"USB1"});
        QVERIFY(connect->isEnabled());
        QVERIFY(!notReady->isVisible());

        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        fix.amp().addInterface(std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-b"));
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), QStringList{"USB1"});
        QCOMPARE(lookOf(fix), looksIn("English").connected);
        QVERIFY(fix.amp().isOpen(&fix.amp().normal()));

        QVERIFY(fix.disconnectAmplifier());
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2"}));
    }
};

QTEST_MAIN(tst_MainWindowDeviceList)
#include "tst_MainWindowDeviceList.moc"
