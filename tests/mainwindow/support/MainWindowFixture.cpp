#include "tests/mainwindow/support/MainWindowFixture.h"

#include "device/protocol/CommunicationRuleZK905.h"
#include "device/transport/QHID.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtTest>

MainWindowFixture::MainWindowFixture(Amplifier amplifier)
{
    if (amplifier == Amplifier::Absent)
        m_amp.unplug();
    setHidBackend(&m_amp);
    m_window = std::make_unique<ZK905Form>();
    ZrVirtualDeviceZK905& model = device();
    model.mGetHID()->mSetReadPause(0);
    model.mGetRuleZK905()->mSetKeepAliveInterval(60000);
    model.mSetStatusInterval(60000);
    model.mGetCommunicationRule()->mSetDefaultTimeout(300);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("MainWindowFixture: the window was never exposed");
}

MainWindowFixture::~MainWindowFixture()
{
    destroyWindow();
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

bool MainWindowFixture::connectAmplifier()
{
    if (m_amp.enumerate().isEmpty()) {
        qWarning("MainWindowFixture: no amplifier is plugged in");
        return false;
    }
    device().mSelectDevice(m_amp.normal().info());
    device().mSlotConnect();
    if (!waitForIdle())
        return false;
    if (device().mGetConnectState() != ConnectState_Connected) {
        qWarning("MainWindowFixture: the connect ended in state %d", device().mGetConnectState());
        return false;
    }
    return true;
}

bool MainWindowFixture::waitForIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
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
    QList<SimulatedFrame> found;
    for (const SimulatedFrame& frame : m_amp.frames()) {
        if (frame.isAt(group, index))
            found.append(frame);
    }
    return found;
}

void MainWindowFixture::destroyWindow()
{
    m_window.reset();
}
