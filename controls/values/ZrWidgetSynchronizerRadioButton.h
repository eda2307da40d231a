/*
 * Ties the toggled signals of its member buttons to one slot that gives them all the same state.
 */
#pragma once

#include "controls/values/ZrWidgetSynchronizer.h"

class QAbstractButton;

// Keeps the checked state of buttons in different panels equal.
class ZrWidgetSynchronizerRadioButton : public ZrWidgetSynchronizer
{
    Q_OBJECT

public:
    explicit ZrWidgetSynchronizerRadioButton(QObject* parent = nullptr);

    virtual void mAddButton(QAbstractButton* button);
    virtual void mRemoveButton(QAbstractButton* button);
    virtual bool mIsAnyChecked() const;

    void mSetAllChecked(bool checked);
    void mDisconnectAll();
    void mConnectAll();
    void mPauseSync();
    void mResumeSync();
    bool mIsSyncing() const;

public slots:
    void mSelected(bool bChekcked);

private:
    QList<QAbstractButton*> mButtons() const;

    // Starts true, so buttons are connected as they are added; mDisconnectAll and mConnectAll keep
    // it in step.
    bool m_connected = true;
};
