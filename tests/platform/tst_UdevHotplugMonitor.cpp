#include "platform/UdevHotplugMonitor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// What a test installs in place of udev.
class QuietMonitor : public HotplugMonitor
{
public:
    bool start() override { return true; }
};

} // namespace

// The machine running the tests may have no HID device and no udev daemon:
// the monitor must still be made and start, and stay quiet.
class tst_UdevHotplugMonitor : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutAnyHidDevice()
    {
        UdevHotplugMonitor monitor;
        QVERIFY(!monitor.isWatching());
        QVERIFY(monitor.start());
        QVERIFY(monitor.isWatching());
        QVERIFY(monitor.start()); // a second start keeps the one watch
        QVERIFY(monitor.isWatching());

        QSignalSpy arrived(&monitor, &HotplugMonitor::arrived);
        QSignalSpy removed(&monitor, &HotplugMonitor::removed);
        QTest::qWait(100);
        QCOMPARE(arrived.size() + removed.size(), 0);
    }

    // Only an interface that comes or goes changes the list.
    void onlyAddAndRemoveCount_data()
    {
        QTest::addColumn<QByteArray>("action"); // null: an event without one
        QTest::addColumn<int>("change");
        const auto row = [](const char* action, UdevHotplugMonitor::Change change) {
            QTest::newRow(!action ? "(none)" : *action ? action : "(empty)") << QByteArray(action) << int(change);
        };
        row("add", UdevHotplugMonitor::Change::Arrival);
        row("remove", UdevHotplugMonitor::Change::Removal);
        const char* const others[] = {"change", "bind", "unbind", "move", "online", "offline", "", "added", nullptr};
        for (const char* other : others)
            row(other, UdevHotplugMonitor::Change::None);
    }
    void onlyAddAndRemoveCount()
    {
        QFETCH(QByteArray, action);
        QFETCH(int, change);
        QCOMPARE(int(UdevHotplugMonitor::mChangeOf(action.isNull() ? nullptr : action.constData())), change);
    }

    void udevUnlessAnotherIsInstalled()
    {
        setHotplugMonitorFactory(nullptr);
        QVERIFY(dynamic_cast<UdevHotplugMonitor*>(createHotplugMonitor().get()));
        setHotplugMonitorFactory([] { return std::make_unique<QuietMonitor>(); });
        QVERIFY(dynamic_cast<QuietMonitor*>(createHotplugMonitor().get()));
        setHotplugMonitorFactory(nullptr);
        QVERIFY(dynamic_cast<UdevHotplugMonitor*>(createHotplugMonitor().get()));
    }
};

QTEST_MAIN(tst_UdevHotplugMonitor)
#include "tst_UdevHotplugMonitor.moc"
