/*
 * Fills the form's menus with their actions, then wires these actions, the channel buttons and
 * several device and dialog signals to slots. mConnectSignals connects actions that mBuildMenus
 * creates, so mBuildMenus has to run first, and the menus, action groups and device must exist
 * before either. Preset and save entries are not connected here: each carries its slot code as
 * action data and is collected in a list.
 */
#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "controls/editors/ZrDelayRegulatorItem.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "device/parameters/ZrDeviceAttributeMode.h"

#include <QActionGroup>
#include <QMenu>

namespace {

// Or-ed into a slot number, this turns a recall code into a save code.
constexpr int SaveFlag = ZrDeviceAttributeMode::SaveFlag;

// The device's built-in effects, slots 8 to 15.
const char* const EffectNames[] = {QT_TR_NOOP("大厅"), QT_TR_NOOP("古典"), QT_TR_NOOP("流行"), QT_TR_NOOP("派对"),
                                   QT_TR_NOOP("瑞格"), QT_TR_NOOP("舞曲"), QT_TR_NOOP("现场"), QT_TR_NOOP("摇滚")};

} // namespace

// The slot must be one of the effect slots, as the index is not range-checked. The text is
// translated at the call, so a name fetched earlier does not follow a later language change.
QString ZK905Form::mEffectName(int slot)
{
    // Slot 8 reads entry 0 and slot 15 entry 7.
    return tr(EffectNames[slot - ZrDeviceAttributeMode::FirstEffectSlot]);
}

// The main menu (settings, reset, language, versions, firmware) and the scene
// menu with its preset and save submenus. The entries for sources, gains and
// the second reset exist but are hidden.
void ZK905Form::mBuildMenus()
{
    // Each menu owns the actions it creates, and the order of the calls is the order of the
    // entries.
    m_actionEnglish = m_mainMenu->addAction(tr("English"));
    m_actionPreset = m_mainMenu->addAction(tr("预设"));
    m_actionPreset->setMenu(m_presetMenu);
    m_actionPreset->setVisible(false);
    m_actionFactoryReset = m_mainMenu->addAction(tr("恢复出厂设置"));
    m_actionSourceSelect = m_mainMenu->addAction(tr("音源选择"));
    m_actionSourceSelect->setMenu(m_sourceMenu);
    m_actionSourceSelect->setVisible(false);
    m_actionSourceHighLevel = m_sourceMenu->addAction(tr("高电平"));
    m_actionSourceUSB = m_sourceMenu->addAction(tr("USB"));
    m_actionHighLevelGain = m_mainMenu->addAction(tr("高电平信号增益"));
    m_actionBluetoothGain = m_mainMenu->addAction(tr("蓝牙信号增益"));
    m_actionUSBGain = m_mainMenu->addAction(tr("USB声卡增益"));
    for (QAction* gain : {m_actionHighLevelGain, m_actionBluetoothGain, m_actionUSBGain})
        gain->setVisible(false);
    m_actionNoiseGate = m_mainMenu->addAction(tr("噪声门阈值"));
    // Texted "音源优先选择" by the retranslation.
    m_actionSourcePreference = m_mainMenu->addAction(tr("音源选择"));
    m_actionSourcePreference->setMenu(m_priorityMenu);
    m_actionSourcePreference->setVisible(false);
    m_actionPriorityHighLevel = m_priorityMenu->addAction(tr("高电平"));
    m_actionPriorityBluetooth = m_priorityMenu->addAction(tr("Bluetooth"));
    m_actionPriorityUSB = m_priorityMenu->addAction(tr("USB"));
    m_actionHighPriorityAction = m_mainMenu->addAction(tr("高优先音源输入时动作"));
    m_actionHighPriorityAction->setVisible(false);
    m_actionActivateDEQ = m_mainMenu->addAction(tr("激活DEQ"));
    // Without this the action would never emit toggled, the signal mConnectSignals listens to.
    m_actionActivateDEQ->setCheckable(true);
    m_actionFirmwareVersion = m_mainMenu->addAction(tr("查看固件版本号"));
    m_actionSoftwareVersion = m_mainMenu->addAction(tr("查看软件版本号"));
    m_actionFirmwareUpdate = m_mainMenu->addAction(tr("固件更新"));

    m_actionLoad = m_fileMenu->addAction(tr("调用"));
    m_actionSave = m_fileMenu->addAction(tr("保存"));
    m_fileMenu->addSeparator();
    m_actionImport = m_fileMenu->addAction(tr("导入"));
    m_actionExport = m_fileMenu->addAction(tr("导出"));

    for (QAction* source : {m_actionSourceHighLevel, m_actionSourceUSB}) {
        source->setCheckable(true);
        // Sharing a group lets ticking one source untick the other, as long as the group keeps
        // Qt's exclusive default.
        m_sourceGroup->addAction(source);
    }
    for (QAction* priority : {m_actionPriorityHighLevel, m_actionPriorityBluetooth, m_actionPriorityUSB})
        priority->setCheckable(true);

    // Recalling takes the slot number, storing the same with the top bit set
    // (as a signed byte); the user slots are hidden, the effects shown.
    for (int slot = 1; slot <= ZrDeviceAttributeMode::LastEffectSlot; ++slot) {
        // The number right after the user slots gets no entry in either menu.
        if (slot == ZrDeviceAttributeMode::UserSlots + 1)
            continue;
        const bool effect = slot >= ZrDeviceAttributeMode::FirstEffectSlot;
        QAction* recall = m_presetMenu->addAction(effect ? mEffectName(slot) : QString::number(slot));
        recall->setCheckable(true);
        recall->setData(slot);
        // Hidden rather than left out: the user slots' recall actions stay in the group and in
        // m_recallActions.
        recall->setVisible(effect);
        m_presetGroup->addAction(recall);
        m_recallActions.append(recall);
        // Placed once, after the last user slot. While those entries are hidden it leads the menu,
        // where Qt's default collapsing of separators keeps it from showing.
        if (slot == ZrDeviceAttributeMode::UserSlots)
            m_presetMenu->addSeparator();
        if (!effect) {
            QAction* save = m_saveMenu->addAction(QString::number(slot));
            // With slot 3 the byte is 0x83, which qint8 turns into -125; without the cast the data
            // would be 131.
            save->setData(int(qint8(slot | SaveFlag)));
            m_saveActions.append(save);
        }
    }
    // The same menu object also hangs on the hidden m_actionPreset, so a change to its entries
    // shows under both.
    m_actionLoad->setMenu(m_presetMenu);
    m_actionSave->setMenu(m_saveMenu);
    m_firmwareUpdateForm.mSetDevice(m_device.get());
}

// Menu entries, dialogs, channel buttons and a few device signals. Every
// connection is counted, so one left out for a missing object shows.
void ZK905Form::mConnectSignals()
{
    // A connection converts to true only when it was made; a null sender or receiver leaves the
    // count unchanged. Nothing here resets the count or drops old connections, so a second run
    // would double both.
    const auto link = [this](const QMetaObject::Connection& connection) {
        if (connection)
            ++m_signalConnections;
    };
    link(connect(m_actionImport, &QAction::triggered, this, &ZK905Form::mDealLoadFile));
    link(connect(m_actionExport, &QAction::triggered, this, &ZK905Form::mDealSaveFile));
    // As a slot, exec opens the dialog modally and its result is dropped.
    link(connect(m_actionFirmwareUpdate, &QAction::triggered, &m_firmwareUpdateForm, &QDialog::exec));
    link(connect(m_actionFactoryReset, &QAction::triggered, &m_factoryResetDialog, &QDialog::exec));
    // The menu entry only opens the dialog; the reset runs when the dialog emits mResetAll.
    link(connect(&m_factoryResetDialog, &ResetEQDialog::mResetAll, this, &ZK905Form::mDealReset));
    link(connect(m_actionEnglish, &QAction::triggered, this, &ZK905Form::mChangeLanguage));
    link(connect(m_actionHighLevelGain, &QAction::triggered, &m_highLevelGainDialog, &QDialog::exec));
    link(connect(m_actionBluetoothGain, &QAction::triggered, &m_bluetoothGainDialog, &QDialog::exec));
    link(connect(m_actionUSBGain, &QAction::triggered, &m_usbGainDialog, &QDialog::exec));
    link(connect(m_actionNoiseGate, &QAction::triggered, &m_noiseGateDialog, &QDialog::exec));
    link(connect(m_actionHighPriorityAction, &QAction::triggered, &m_highPriorityActionDialog, &QDialog::exec));
    link(connect(m_actionFirmwareVersion, &QAction::triggered, &m_firmwareVersionDialog, &QDialog::exec));
    link(connect(m_actionSoftwareVersion, &QAction::triggered, &m_softwareVersionDialog, &QDialog::exec));
    // Unlike triggered, toggled also fires when code changes the tick.
    link(connect(m_actionActivateDEQ, &QAction::toggled, this, &ZK905Form::mDealActivationDEQ));

    // The channel buttons of the six strips, of the EQ area and of the delay
    // panel's six speakers.
    const auto strips = mChannelStrips();
    const Ui_ZK905Form& ui = *m_ui;
    const ZrCombinationWidgetSC* delays = ui.main_widget_chcontrol;
    QList<QAbstractButton*> channelButtons;
    for (int channel = 0; channel < 6; ++channel)
        channelButtons << strips[channel]->mChannelButton();
    channelButtons << ui.eqParams_rbtn_ch1 << ui.eqParams_rbtn_ch2 << ui.eqParams_rbtn_ch3 << ui.eqParams_rbtn_ch4
                   << ui.eqParams_rbtn_ch5 << ui.eqParams_rbtn_ch6;
    channelButtons << delays->mButtonFL() << delays->mButtonFR() << delays->mButtonRL() << delays->mButtonRR()
                   << delays->mButtonCenter() << delays->mButtonSub();
    // clicked is not emitted by setChecked, so the channel selection in mDealJointLink does not
    // reach mDealChannelBtnClick through these connections.
    for (QAbstractButton* button : qAsConst(channelButtons))
        link(connect(button, &QAbstractButton::clicked, this, &ZK905Form::mDealChannelBtnClick));

    link(connect(&m_deqBandGroup, &ZrButtonGroup::mStateChanged, this, &ZK905Form::mDealDEQEQPointStateChanged));
    // value() gives a null pointer for a missing entry, so a short list costs a count instead of
    // an invalid access.
    link(connect(m_editablePoints.value(31), &GraphicsEQPoint::mValueChangedFreq, this, &ZK905Form::mDealLPF));
    link(connect(m_editablePoints.value(32), &GraphicsEQPoint::mValueChangedFreq, this, &ZK905Form::mDealHPF));
    link(connect(m_device.get(), &ZrVirtualDeviceZK905::mDeviceType, this, &ZK905Form::mDealDeviceTypeChanged));
    // mDealOnLRLink sets main_checkbox_lrLink; if that changes its tick, the box's toggled handler
    // runs as for a user's click and may write masks.
    link(connect(m_device.get(), &ZrVirtualDeviceZK905::mOnLRLink, this, &ZK905Form::mDealOnLRLink));

    // The listening position moves the delays of the four seats for the
    // user: each is written whenever it differs from the delay held, also
    // where its edit already shows it (a delay held beyond the edit's end).
    const ZrDelayRegulator* regulator = ui.main_widget_regulator;
    // The order follows the regulator's items 0 to 3, not the FL, FR, RL, RR order of the buttons
    // above. Item 1 drives mEditRL; swapping entries would send a delay to the wrong edit.
    const std::array<ZrLineEdit*, 4> seatDelays = {delays->mEditFL(), delays->mEditRL(), delays->mEditRR(),
                                                   delays->mEditFR()};
    for (int item = 0; item < int(seatDelays.size()); ++item)
        link(connect(regulator->mItem(item), &ZrDelayRegulatorItem::mValueChanged, seatDelays[item],
                     &ZrLineEdit::mConfirmValue));

    link(connect(&m_sceneSaveDialog, &ZrSaveLoadDialog::mButtonClicked, this, &ZK905Form::mDealSaveFile));
    link(connect(&m_sceneLoadDialog, &ZrSaveLoadDialog::mButtonClicked, this, &ZK905Form::mDealLoadFile));
    link(connect(ui.title_btn_load, &QAbstractButton::clicked, &m_sceneLoadDialog, &QDialog::exec));
    link(connect(ui.title_btn_save, &QAbstractButton::clicked, &m_sceneSaveDialog, &QDialog::exec));
    // mDealFreeLinkChanged has two overloads; this picks the one that turns the dialog's groups
    // into masks and writes them to the device attribute.
    link(connect(&m_freeLinkDialog, &FreeLinkDialog::mRelationChanged, this,
                 qOverload<FreeJointRelations*>(&ZK905Form::mDealFreeLinkChanged)));
    // Index 1 disables the free-link panel and sets the pair masks; another index enables the
    // panel again but leaves the masks as they are.
    link(connect(ui.main_combo_link, qOverload<int>(&QComboBox::currentIndexChanged), this,
                 &ZK905Form::mDealLinkMode));
}
