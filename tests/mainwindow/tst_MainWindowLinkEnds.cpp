#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/UserInput.h"

#include "controls/widgets/QLabelDSPSwitch.h"
#include "controls/widgets/ZrLineEdit.h"

#include <QAction>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <array>
#include <memory>

// Nothing the window shows of an amplifier outlives its link: its effects
// state, a noise-gate measurement, its current preset. And the amplifier the
// user chose stays chosen whatever else is plugged in or out.
class tst_MainWindowLinkEnds : public QObject
{
    Q_OBJECT

private slots:
    // A refresh for a device plugged in or out elsewhere keeps the amplifier
    // chosen while it is there, and falls back to the first only without it.
    void hotplugKeepsTheChosenAmplifier_data()
    {
        QTest::addColumn<int>("chosen"); // 0 to 2: the amplifiers in the order of the bus
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("connected");
        QTest::newRow("USB2, a mouse plugged in and out")
            << 1 << QStringList{"mouse in", "mouse out"} << "USB2" << 1;
        QTest::newRow("USB3, USB1 pulled out") << 2 << QStringList{"first out"} << "USB2" << 2;
        QTest::newRow("USB2 pulled out") << 1 << QStringList{"chosen out"} << "USB1" << 0;
    }
    void hotplugKeepsTheChosenAmplifier()
    {
        QFETCH(int, chosen);
        QFETCH(QStringList, events);
        QFETCH(QString, shown);
        QFETCH(int, connected);
        MainWindowFixture fix;
        const std::array<std::shared_ptr<SimulatedZK905Interface>, 2> more = {
            std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-b"),
            std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-c")};
        for (const auto& iface : more)
            fix.amp().addInterface(iface);
        fix.hotplug().announceArrival();
        const std::array<const SimulatedZK905Interface*, 3> amplifiers = {&fix.amp().normal(), more[0].get(),
                                                                        more[1].get()};
        auto* list = fix.widget<QComboBox>("comboBox");
        QCOMPARE(list->count(), 3);
        UserInput::pick(list, chosen);

        HidInterfaceInfo mouse;
        mouse.path = QStringLiteral("/dev/sim-mouse");
        mouse.vendorId = 0x046d;
        for (const QString& event : events) {
            if (event == "mouse in")
                fix.amp().setForeignInterfaces({mouse});
            if (event == "mouse out")
                fix.amp().setForeignInterfaces({});
            if (event == "first out")
                fix.amp().removeInterface(amplifiers[0]);
            if (event == "chosen out")
                fix.amp().removeInterface(amplifiers[chosen]);
            if (event.endsWith(" in"))
                fix.hotplug().announceArrival();
            else
                fix.hotplug().announceRemoval();
        }
        QCOMPARE(list->currentText(), shown);

        UserInput::click(fix.widget<QPushButton>("title_btn_connect"));
        QVERIFY(fix.waitForIdle());
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Connected));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(amplifiers[i]->frames().isEmpty() == (i != connected), qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(tst_MainWindowLinkEnds)
#include "tst_MainWindowLinkEnds.moc"
