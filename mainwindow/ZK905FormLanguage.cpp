/*
 * Switches the window between Chinese and English while it runs, then writes the texts again
 * through tr(), which looks words up at the moment of the call. Control runs from the translator
 * to the form's generated texts, then to the editors and dialogs, and last to the window's own
 * texts, so that later steps overwrite the general words of earlier ones. Labels that follow a
 * state are worked out again from their check box or the connection look, by the same functions
 * the toggle slots use.
 */
#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "mainwindow/ZK905FormUi.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Sets the texts of the items a combo box has; the count and the current
// index stay as they are.
void setItemTexts(QComboBox* box, const QStringList& texts)
{
    // Stops at the shorter of the two: with five texts and a box of three items, the first three
    // are set and the rest dropped. Clearing and refilling the box instead would move the current
    // index and emit its change signals.
    for (int i = 0; i < texts.size() && i < box->count(); ++i)
        box->setItemText(i, texts.at(i));
}

} // namespace

// Chinese is the program's own language; English is its translator
// installed. Every text is set again explicitly after a switch: the form's,
// the editors' and dialogs', then the window's own.
void ZK905Form::mChangeLanguage()
{
    // The pointer doubles as the language state: null means Chinese is shown, so each call
    // switches to the other language.
    if (m_installedTranslator) {
        QCoreApplication::removeTranslator(m_installedTranslator);
        m_installedTranslator = nullptr;
        m_ui->main_checkbox_outputJA->mSetChineseLayout();
    } else {
        // Must come before the first tr() below. Qt does not take ownership, so the translator has
        // to outlive its installation, as a member does.
        QCoreApplication::installTranslator(&m_englishTranslator);
        m_installedTranslator = &m_englishTranslator;
        m_ui->main_checkbox_outputJA->mSetEnglishLayout();
    }
    // Goes first because it overwrites labels that later calls correct, such as the low-pass title
    // and the lock texts.
    ZK905FormUi::retranslateUi(*m_ui, this);
    m_ui->main_widget_HFilter->mRetranslateUi();
    m_ui->main_widget_LFilter->mRetranslateUi();
    for (ZrCombinationWidgetCH* strip : mChannelStrips())
        strip->mRetranslateUi();
    // Before mRetranslateUi(), which gives the factory reset dialog its final words over the
    // dialog's own.
    mRetranslateDialogs();
    // The filter panels' own texts give both the high-pass title.
    m_ui->main_widget_LFilter->mTitleLabel()->setText(tr("低通滤波器"));
    mRetranslateUi();
    setWindowTitle(m_productName
                   + (mIsEnglish() ? QStringLiteral(" Tuning software") : QStringLiteral(" 调音软件")));
    // Fixed words, not the translation's "EQ PASS".
    m_ui->eqParams_label_pass->setText(mIsEnglish() ? QStringLiteral("Pass") : QStringLiteral("直通"));
}

void ZK905Form::mRetranslateDialogs()
{
    m_noiseGateDialog.mRetranslateUi();
    m_firmwareVersionDialog.mRetranslateUi();
    // The argument is true for Chinese, the reverse of mIsEnglish().
    m_firmwareUpdateForm.mRetranslateUi(!mIsEnglish());
    m_factoryResetDialog.mRetranslateUi();
    m_ui->main_checkbox_outputJA->mRetranslateUi();
    m_ui->eqParams_btn_reset->mRetranslateUi();
    m_ui->main_btn_resetOutput->mRetranslateUi();
}

// The window's own texts, and those the form's retranslation set back to the
// form's words although they follow a state.
void ZK905Form::mRetranslateUi()
{
    mShowConfigLockText();
    m_freeLinkDialog.mRetranslateUi();
    mRetranslateCombos();
    mRetranslateActions();

    const auto strips = mChannelStrips();
    // Names count from 1 and strips from 0, so strips[0] becomes CH1.
    for (int channel = 1; channel <= int(strips.size()); ++channel)
        strips[channel - 1]->mSetChannelName(QStringLiteral("CH%1").arg(channel));
    // The delay items of channels 1 to 5 and 8; the second centre and sub keep their names.
    ZrCombinationWidgetSC* delays = m_ui->main_widget_chcontrol;
    delays->mItem(0)->mSetName(tr("前左"));
    delays->mItem(1)->mSetName(tr("前右"));
    delays->mItem(2)->mSetName(tr("后左"));
    delays->mItem(3)->mSetName(tr("后右"));
    delays->mItem(4)->mSetName(tr("中置"));
    delays->mItem(7)->mSetName(tr("超低"));

    QLabelDSPSwitch* dspSwitch = m_ui->eqParams_label_dspSwitch;
    dspSwitch->mSetOffText(tr("DSP音效已关闭"));
    dspSwitch->mSetOnText(tr("DSP音效已开启"));
    dspSwitch->mRefreshText();

    m_factoryResetDialog.mSetUpText(QStringLiteral(" "));
    m_factoryResetDialog.mSet2FUpText(tr("警告！"));
    m_factoryResetDialog.mSet2FBottomText(tr("该操作将会恢复到出厂时的状态"));

    m_bluetoothGainDialog.mSetTitle(tr("蓝牙信号增益"));
    m_usbGainDialog.mSetTitle(tr("USB声卡增益"));
    m_highPriorityActionDialog.mSetTitle(tr("高优先音源输入时动作"));
    m_highLevelGainDialog.mSetTitle(tr("高电平信号增益"));

    // mSetupControls() gives the save chooser the same four texts at start; a change of wording
    // belongs in both places.
    m_sceneSaveDialog.mSetTexts(tr("保存"), tr("保存为内置音效:"), tr("保存电脑文件:"), tr("导出"));
    m_sceneLoadDialog.mSetTexts(tr("调用"), tr("调用内置音效:"), tr("调用电脑文件:"), tr("导入"));
    m_softwareVersionDialog.mRetranslateUi();
    m_ui->title_label_text->setText(tr("ZK905汽车DSP功放"));

    mShowLockText();
    mShowDelayModeText();
    mShowSoundModeText();
    // A switch made while disconnecting would otherwise leave "已连接" on the button instead of
    // "断开中...".
    mShowConnectionLookTexts();
}

// Texts are matched to items by position, so each list must keep the order in which its box was
// filled; for the link and joint-adjustment boxes that is mSetupControls().
void ZK905Form::mRetranslateCombos()
{
    setItemTexts(m_ui->main_combo_link, {tr("自由联调"), tr("左右联调")});
    setItemTexts(m_ui->title_combo_mode, {tr("高电平"), tr("低电平"), tr("蓝牙"), tr("光纤"), tr("USB声卡")});
    setItemTexts(m_ui->main_combo_jaOverall1, {tr("关"), tr("以前左为基准"), tr("以前右为基准")});
    setItemTexts(m_ui->main_combo_jaOverall2, {tr("关"), tr("以后左为基准"), tr("以后右为基准")});
    setItemTexts(m_ui->main_combo_jaOverall3, {tr("关"), tr("以中置为基准"), tr("以超低为基准")});
    setItemTexts(m_ui->main_combo_jaOverall4,
                 {tr("关"), tr("以前左为基准"), tr("以前右为基准"), tr("以后左为基准"), tr("以后右为基准")});
    setItemTexts(m_ui->title_combo_ss, {tr("蓝牙"), tr("U盘")});
    setItemTexts(m_ui->title_combo_level, {tr("高电平"), tr("低电平"), tr("光纤"), tr("USB声卡")});
}

void ZK905Form::mRetranslateActions()
{
    m_actionEnglish->setText(tr("English"));
    m_actionPreset->setText(tr("预设"));
    m_actionFirmwareUpdate->setText(tr("固件更新"));
    m_actionFactoryReset->setText(tr("恢复出厂设置"));
    m_actionLoad->setText(tr("调用"));
    m_actionSave->setText(tr("保存"));
    m_actionImport->setText(tr("导入"));
    m_actionExport->setText(tr("导出"));

    m_actionSourceSelect->setText(tr("音源选择"));
    m_actionSourceHighLevel->setText(tr("高电平"));
    m_actionSourceUSB->setText(tr("USB"));
    m_actionHighLevelGain->setText(tr("高电平信号增益"));
    m_actionBluetoothGain->setText(tr("蓝牙信号增益"));
    m_actionUSBGain->setText(tr("USB声卡增益"));
    m_actionNoiseGate->setText(tr("噪声门阈值"));
    m_actionSourcePreference->setText(tr("音源优先选择"));
    m_actionPriorityHighLevel->setText(tr("高电平"));
    m_actionPriorityBluetooth->setText(tr("Bluetooth"));
    m_actionPriorityUSB->setText(tr("USB"));
    m_actionHighPriorityAction->setText(tr("高优先音源输入时动作"));
    m_actionActivateDEQ->setText(tr("激活DEQ"));
    m_actionFirmwareVersion->setText(tr("查看固件版本号"));
    m_actionSoftwareVersion->setText(tr("查看软件版本号"));

    // The slot number travels in the action's data. Slots from 8 up take their name from
    // mEffectName(); lower ones keep the text they have.
    for (QAction* recall : qAsConst(m_recallActions)) {
        const int slot = recall->data().toInt();
        if (slot >= 8)
            recall->setText(mEffectName(slot));
    }
}

// Reads the box rather than a slot's argument, so it also works after a language switch, when no
// toggle has happened. Checked means the lock is open and the position boxes are enabled.
void ZK905Form::mShowConfigLockText()
{
    m_ui->label_5->setText(m_ui->main_checkbox_configLock->isChecked() ? tr("配置开锁") : tr("配置关锁"));
}

// Checked stands for the graphic EQ, where only gains move; unchecked for the parametric one.
void ZK905Form::mShowLockText()
{
    m_ui->label_4->setText(m_ui->eqs_checkBox_lockfq->isChecked() ? tr("图示\n均衡") : tr("参量\n均衡"));
}

void ZK905Form::mShowDelayModeText()
{
    m_ui->label_3->setText(m_ui->main_checkbox_delayCustomMode->isChecked() ? tr("延时扬声器") : tr("延时自定义"));
}

void ZK905Form::mShowSoundModeText()
{
    m_ui->title_label_mode->setText(m_ui->title_ck_mode->isChecked() ? tr("混音模式") : tr("切换模式"));
}
