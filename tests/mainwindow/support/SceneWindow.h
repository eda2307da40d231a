#pragma once

#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QMenu;
class ZrCombinationWidgetFilter;
class ZrDeviceAttribute;

// The window started in Chinese (its texts as written in the program) on the
// simulated amplifier, with a temporary folder for scene files and its file
// dialogs answered by the test. An answer of "-" (the one given at first)
// warns, which fails the test, when that dialog is asked. A test function
// makes one for its row.
class SceneWindow
{
public:
    SceneWindow();
    ~SceneWindow();

    // The blocks read back after the whole device has changed: the channels,
    // or the system block and the channels.
    static const QList<int> ChannelBlocks;
    static const QList<int> AllBlocks;

    MainWindowFixture& fix() { return *m_fix; }
    ZK905Form& form() { return m_fix->window(); }
    ZrVirtualDeviceZK905& device() { return m_fix->device(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }

    // The window as the program starts it, in place of the one before (and
    // on an amplifier of its own); the answers stay.
    void startWindow();
    void answerSave(const QString& answer) { m_saveAnswer = answer; }
    void answerOpen(const QString& answer) { m_openAnswer = answer; }
    // The filters of the file dialogs asked, in order.
    QStringList dialogFilters() const { return m_dialogFilters; }

    QMenu* sceneMenu();
    QAction* importAction();
    QAction* exportAction();
    // The entry of the recall (0) or store (1) menu whose data is given.
    QAction* presetAction(int menu, int data);
    QStringList checkedPresets();
    QAbstractButton* channelButton(int channel);
    ZrCombinationWidgetFilter* filterPanel(bool highPass);

    // What a control of the shown channel (or channel n's strip) shows; the
    // dynamic-EQ band 2 is chosen first, as the user does.
    QString shownText(const QString& control);

    // "disconnected", "connecting", "connected" or "disconnecting", as the
    // title bar's buttons tell it.
    QString connectionLook();
    // The blocks the amplifier was asked for, in order.
    QList<int> blockReads();
    QList<QVariant> parameterValues();

    static ZrDeviceAttribute* gainOfChannel2(ZrVirtualDeviceZK905& device);
    // A change of the user's, as the bound gain edit of strip 2 makes it.
    void changeSomething();
    // A folder no file can be written into.
    QString unwritableFolder();
    // A scene as another tuning left it: channel 2's gain at -6 dB.
    QString otherScene();

    // Loads the scene file of that name through the scene menu, no dialog
    // coming; once the window is idle the amplifier, when connected, holds
    // the file as it is, checkShown() checks what the window shows, and the
    // scene saved again is the file byte for byte. A check that fails fails
    // the test (QTest::currentTestFailed()).
    void checkLoadsBack(const QString& name, bool connected, const std::function<void()>& checkShown);

private:
    ZK905Form::FileNameQuestion fileDialog(const QString* answer);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindowFixture> m_fix;
    QString m_saveAnswer = QStringLiteral("-");
    QString m_openAnswer = QStringLiteral("-");
    QStringList m_dialogFilters;
};
