#pragma once

#include "mainwindow/ZK905Form.h"
#include "tests/mainwindow/support/FakeHotplugMonitor.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QtGlobal>

#include <memory>

// The main window as the program starts it (built, then shown), on the
// simulated amplifier, with the model's timers set like those of
// SimulatedDeviceFixture: no reader pause, keep-alive and status poll one
// minute apart, and only a reply that never comes times out. Hot-plug
// notifications come from the test (hotplug()). Whatever cannot be set up
// stops the test program with a message.
class MainWindowFixture
{
public:
    enum class Amplifier { Plugged, Absent };

    explicit MainWindowFixture(Amplifier amplifier = Amplifier::Plugged);
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    ZK905Form& window();
    ZrVirtualDeviceZK905& device();
    SimulatedAmplifier& amp() { return m_amp; }
    FakeHotplugMonitor& hotplug();

    // The window's widget of that object name and class.
    template <typename T>
    T* widget(const QString& name)
    {
        T* found = window().findChild<T*>(name);
        if (!found)
            qFatal("MainWindowFixture: the window has no %s named %s", T::staticMetaObject.className(),
                   qPrintable(name));
        return found;
    }

    // The parentless windows of a class, the window's dialogs among them.
    template <typename T>
    static QList<T*> topLevels()
    {
        QList<T*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (T* typed = qobject_cast<T*>(widget))
                found.append(typed);
        }
        return found;
    }

    // Connects as the user does: picks the amplifier's entry in the device
    // list as it stands and clicks the connect button, then waits for the
    // whole read-out; false, with the reason on the test log, when it does not
    // end connected.
    bool connectAmplifier();
    // The same up to the click, without waiting: false, with the reason on
    // the test log, when the amplifier is not listed or cannot be chosen.
    bool clickConnect();
    // Clicks the disconnect button and waits until the link has ended.
    bool disconnectAmplifier();
    // Waits until the engine has nothing in flight or queued.
    bool waitForIdle(int timeoutMs = 5000);
    // The frames the amplifier received at one wire address, in order.
    QList<SimulatedFrame> framesAt(int group, int index) const;
    // Destroys the window as the end of the program does.
    void destroyWindow();

    // Gives the test program a version block of one Chinese translation and
    // the product name N27, so that a window built next starts with its texts
    // as written in the program. clearVersionBlocks() takes it away.
    static void registerChineseStart();

private:

    SimulatedAmplifier m_amp;
    QPointer<FakeHotplugMonitor> m_hotplug;
    std::unique_ptr<ZK905Form> m_window;
};
