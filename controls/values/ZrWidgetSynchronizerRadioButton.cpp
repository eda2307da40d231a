/*
 * Copies the state of whichever member button was toggled to all the others. The work hangs on the
 * toggled connections, and m_connected records whether they are in place; mSelected and the pause
 * and resume calls switch them off and on.
 */
#include "controls/values/ZrWidgetSynchronizerRadioButton.h"

#include <QAbstractButton>

ZrWidgetSynchronizerRadioButton::ZrWidgetSynchronizerRadioButton(QObject* parent)
    : ZrWidgetSynchronizer(parent)
{
}

void ZrWidgetSynchronizerRadioButton::mAddButton(QAbstractButton* button)
{
    mAppendWidget(button);
    // The new button is already a member, so its state counts: one checked button joining two
    // unchecked ones checks all three.
    mSetAllChecked(mIsAnyChecked());
    if (m_connected)
        connect(button, &QAbstractButton::toggled, this, &ZrWidgetSynchronizerRadioButton::mSelected);
}

// The button keeps its checked state. While paused there is no connection to drop, and the
// disconnect does nothing.
void ZrWidgetSynchronizerRadioButton::mRemoveButton(QAbstractButton* button)
{
    mRemoveWidget(button);
    disconnect(button, &QAbstractButton::toggled, this, &ZrWidgetSynchronizerRadioButton::mSelected);
}

bool ZrWidgetSynchronizerRadioButton::mIsAnyChecked() const
{
    for (QAbstractButton* button : mButtons()) {
        if (button->isChecked())
            return true;
    }
    return false;
}

void ZrWidgetSynchronizerRadioButton::mSetAllChecked(bool checked)
{
    for (QAbstractButton* button : mButtons())
        button->setChecked(checked);
}

void ZrWidgetSynchronizerRadioButton::mDisconnectAll()
{
    for (QAbstractButton* button : mButtons())
        disconnect(button, &QAbstractButton::toggled, this, &ZrWidgetSynchronizerRadioButton::mSelected);
    m_connected = false;
}

void ZrWidgetSynchronizerRadioButton::mConnectAll()
{
    for (QAbstractButton* button : mButtons())
        connect(button, &QAbstractButton::toggled, this, &ZrWidgetSynchronizerRadioButton::mSelected);
    m_connected = true;
}

// The test here and in mResumeSync makes repeated calls harmless; a second mConnectAll would
// double the connections. Resuming does not align the buttons: those changed during the pause
// differ until the next toggle.
void ZrWidgetSynchronizerRadioButton::mPauseSync()
{
    if (m_connected)
        mDisconnectAll();
}

void ZrWidgetSynchronizerRadioButton::mResumeSync()
{
    if (!m_connected)
        mConnectAll();
}

bool ZrWidgetSynchronizerRadioButton::mIsSyncing() const
{
    return m_connected;
}

// Copying the state into the others must not come back here: drop our own
// connections while writing, then make them again.
void ZrWidgetSynchronizerRadioButton::mSelected(bool bChekcked)
{
    if (m_connected)
        mDisconnectAll();
    mSetAllChecked(bChekcked);
    if (!m_connected)
        mConnectAll();
}

// Members that are not buttons are left out.
QList<QAbstractButton*> ZrWidgetSynchronizerRadioButton::mButtons() const
{
    QList<QAbstractButton*> buttons;
    for (QObject* member : m_members) {
        if (auto* button = qobject_cast<QAbstractButton*>(member))
            buttons.append(button);
    }
    return buttons;
}
