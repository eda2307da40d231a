/*
 * Runs the real main window on a simulated amplifier and works it with mouse clicks. The
 * constructor puts the fake HID backend and hot-plug factory in place before it builds the window,
 * and the destructor takes them away once the window is gone. Connecting and disconnecting click a
 * title button, pump events in waitForIdle() until the engine is idle, and then check the state
 * reached.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"

#include "device/protocol/CommunicationRuleZK905.h"
#include "device/transport/QHID.h"
#include "platform/VersionBlock.h"
#include "tests/support/LossOnlyTimeouts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QtTest>

MainWindowFixture::MainWindowFixture(Amplifier amplifier)
{
    // Done before the window exists, so an absent amplifier is missing from the very first look at
    // the bus.
    if (amplifier == Amplifier::Absent)
        m_amp.unplug();
    setHidBackend(&m_amp);
    // The window's side owns the monitor; m_hotplug only watches it. Being a QPointer it turns
    // null when the monitor is deleted, which hotplug() checks for.
    setHotplugMonitorFactory([this] {
        auto monitor = std::make_unique<FakeHotplugMonitor>();
        m_hotplug = monitor.get();
        return monitor;
    });
    m_window = std::make_unique<ZK905Form>();
    ZrVirtualDeviceZK905& model = device();
    model.mGetHID()->mSetReadPause(0);
    model.mGetRuleZK905()->mSetKeepAliveInterval(60000);
    model.mSetStatusInterval(60000);
    LossOnlyTimeouts::watch(m_amp, *model.mGetCommunicationRule());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("MainWindowFixture: the window was never exposed");
}

MainWindowFixture::~MainWindowFixture()
{
    // The window must go first, while the simulated bus and the loss watch it works with are still
    // there. After a test's own destroyWindow() this does nothing.
    destroyWindow();
    LossOnlyTimeouts::unwatch(m_amp);
    setHotplugMonitorFactory(nullptr);
    setHidBackend(nullptr);
}

ZK905Form& MainWindowFixture::window()
{
    if (!m_window)
        qFatal("MainWindowFixture: the window is already destroyed");
    return *m_window;
}

ZrVirtualDeviceZK905& MainWindowFixture::device()
{
    return *window().mGetDevice();
}

FakeHotplugMonitor& MainWindowFixture::hotplug()
{
    if (!m_hotplug)
        qFatal("MainWindowFixture: the window has no hot-plug monitor");
    return *m_hotplug;
}

bool MainWindowFixture::clickConnect()
{
    auto* list = widget<QComboBox>("comboBox");
    auto* connect = widget<QPushButton>("title_btn_connect");
    // The list as the user finds it: the refresh button lies below the
    // window's visible part. It holds the amplifiers' interfaces in the order
    // of the bus.
    int entry = 0;
    // The list index is the number of matching interfaces ahead of the amplifier's own. With one
    // foreign device and one matching interface before it, only the second counts and entry is 1.
    for (const HidInterfaceInfo& info : m_amp.enumerate()) {
        if (info.path == m_amp.normal().info().path)
            break;
        if (info.vendorId == SimulatedZK905Interface::VendorId && info.productId == SimulatedZK905Interface::ProductId)
            ++entry;
    }
    // An unplugged amplifier never ends the loop early, so entry counts all the matching
    // interfaces and falls past the list. An empty list fails too, as 0 >= 0.
    if (entry >= list->count()) {
        qWarning("MainWindowFixture: the amplifier is not in the device list (%d entries)", list->count());
        return false;
    }
    list->setCurrentIndex(entry);
    if (!connect->isVisible() || !connect->isEnabled()) {
        qWarning("MainWindowFixture: the connect button cannot be clicked");
        return false;
    }
    QTest::mouseClick(connect, Qt::LeftButton);
    return true;
}

bool MainWindowFixture::connectAmplifier()
{
    if (!clickConnect() || !waitForIdle())
        return false;
    // Idle alone proves nothing, since a connect that failed leaves the engine idle as well.
    if (device().mGetConnectState() != ConnectState_Connected) {
        qWarning("MainWindowFixture: the connect ended in state %d", device().mGetConnectState());
        return false;
    }
    return true;
}

bool MainWindowFixture::disconnectAmplifier()
{
    auto* disconnect = widget<QPushButton>("title_btn_disconnect");
    if (!disconnect->isVisible() || !disconnect->isEnabled()) {
        qWarning("MainWindowFixture: the disconnect button cannot be clicked");
        return false;
    }
    QTest::mouseClick(disconnect, Qt::LeftButton);
    if (!waitForIdle())
        return false;
    if (device().mGetConnectState() != ConnectState_Disconnected) {
        qWarning("MainWindowFixture: the disconnect ended in state %d", device().mGetConnectState());
        return false;
    }
    return true;
}

bool MainWindowFixture::waitForIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // An engine that is idle already returns at once, without handling an event. The deadline is
    // looked at only between events, so the wait can last a little longer than timeoutMs.
    while (!device().mGetCommunicationRule()->mIsIdle()) {
        if (deadline.hasExpired()) {
            qWarning("MainWindowFixture: the engine is still busy after %d ms", timeoutMs);
            return false;
        }
        // While busy the reply timer runs, so an event always comes.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QList<SimulatedFrame> MainWindowFixture::framesAt(int group, int index) const
{
    return SimulatedFrame::framesAt(m_amp.frames(), group, index);
}

void MainWindowFixture::destroyWindow()
{
    m_window.reset();
}

void MainWindowFixture::registerChineseStart()
{
    VersionBlock block;
    block.addTranslation(0x0804, 0x04B0);
    // The key is the translation above in hex, language 0804 and then code page 04B0, so the two
    // lines must change together.
    block.setString("080404B0", "ProductName", "N27");
    registerVersionBlock(QCoreApplication::applicationFilePath(), block);
}
