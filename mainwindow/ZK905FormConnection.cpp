#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "device/model/ZrExeResult.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/parameters/ZrDeviceAttributeMode.h"
#include "device/transport/QHID.h"
#include "firmware/FirmwareUpdater.h"

#include <QAction>
#include <QActionGroup>
#include <QMessageBox>
#include <QPushButton>

void ZK905Form::mSetupControls()
{
    m_ui->main_combo_link->addItems({tr("自由联调"), tr("左右联调")});
    m_ui->main_combo_jaOverall1->addItems({tr("关"), tr("以前左为基准"), tr("以前右为基准")});
    m_ui->main_combo_jaOverall2->addItems({tr("关"), tr("以后左为基准"), tr("以后右为基准")});
    m_ui->main_combo_jaOverall3->addItems({tr("关"), tr("以中置为基准"), tr("以超低为基准")});
    m_ui->main_combo_jaOverall4->addItems(
        {tr("关"), tr("以前左为基准"), tr("以前右为基准"), tr("以后左为基准"), tr("以后右为基准")});
    m_ui->title_combo_ReleaseTime->addItems({"2Atk", "4Atk", "6Atk", "8Atk", "16Atk"});
    m_sceneSaveDialog.mSetTexts(tr("保存"), tr("保存为内置音效:"), tr("保存电脑文件:"), tr("导出"));
    m_ui->title_edit_LimitingLevel->mSetRange(-30, 6);
    m_ui->title_edit_ResponseTime->mSetRange(0.3f, 100);

    // Exactly one channel is selected: the strips' buttons are one exclusive group.
    for (ZrCombinationWidgetCH* strip : mChannelStrips())
        m_channelButtonGroup.addButton(strip->mChannelButton());

    // For as long as the window lives; without notifications the refresh
    // button still lists what is plugged in.
    m_hotplugMonitor = createHotplugMonitor();
    connect(m_hotplugMonitor.get(), &HotplugMonitor::arrived, this, &ZK905Form::hidInsert);
    connect(m_hotplugMonitor.get(), &HotplugMonitor::removed, this, &ZK905Form::hidRemove);
    m_hotplugMonitor->start();

    // Whatever changes the link, the user or the model itself, the window shows it.
    connect(m_device.get(), &ZrVirtualDevice::mConnectStateChanged, this, &ZK905Form::mShowDeviceConnectState);
    // The preset menu shows the preset the amplifier reports, as the load
    // chooser does, not only one taken here.
    auto* mode = qobject_cast<ZrDeviceAttributeMode*>(m_device->mGetAttribute(AttributeID_ZK905_Mode));
    connect(mode, &ZrDeviceAttributeMode::mModeChanged, this, &ZK905Form::mDealCurrentMode);
}

// Both act as a click on the refresh button, so they change nothing while it
// is disabled: while connecting, connected or disconnecting the transport is
// busy with the chosen device. The list is refreshed when the link ends.
void ZK905Form::hidInsert()
{
    m_ui->title_btn_flush->click();
}

void ZK905Form::hidRemove()
{
    m_ui->title_btn_flush->click();
}

// Whatever was plugged in or out, the amplifier chosen stays chosen while it
// is there (the same device path); without it, the first is.
void ZK905Form::on_title_btn_flush_clicked()
{
    const QString chosen = m_devicePaths.value(m_ui->comboBox->currentIndex()).path;
    m_devicePaths = m_device->mGetHID()->mFindDevices(FirmwareUpdater::AmplifierVendorId,
                                                      FirmwareUpdater::AmplifierProductId);
    // Clearing passes through index -1, which chooses nothing; the first
    // item added chooses the first device.
    m_ui->comboBox->clear();
    for (int i = 0; i < m_devicePaths.size(); ++i)
        m_ui->comboBox->addItem(QString::asprintf("USB%d", i + 1));
    for (int i = 0; i < m_devicePaths.size(); ++i) {
        if (m_devicePaths.at(i).path == chosen)
            m_ui->comboBox->setCurrentIndex(i);
    }
    m_ui->title_btn_connect->setEnabled(!m_devicePaths.isEmpty());
    m_ui->title_label_emptyUSB->setVisible(m_devicePaths.isEmpty());
}

void ZK905Form::on_comboBox_currentIndexChanged(int index)
{
    if (index < 0 || m_devicePaths.isEmpty())
        return;
    m_device->mSelectDevice(m_devicePaths.at(index < m_devicePaths.size() ? index : 0));
}

// Runs before the button's command reaches the device model, so the look
// changes first; the model's result brings the next one.
void ZK905Form::mConnectWidgetDeal()
{
    mShowConnectionLook(sender() == m_ui->title_btn_connect ? ConnectionLook::Connecting
                                                             : ConnectionLook::Disconnecting);
}

// Every record the model reports is the window's to delete, also those it
// does not act on (upload progress, say).
void ZK905Form::mDeviceDealResult(ZrExeResult* r)
{
    const std::unique_ptr<ZrExeResult> result(r);
    const int id = r->mGetAttribute() ? r->mGetAttribute()->mGetID() : -1;
    if (r->mGetCode() == ExeResultCode_LinkLost) {
        // A device that could not be opened leaves the model disconnected as
        // it was: only the record ends the connecting look.
        mShowDeviceConnectState();
        if (r->mGetValue() == LinkLostReason_NotOpened)
            QMetaObject::invokeMethod(this, &ZK905Form::mShowDeviceNotOpened, Qt::QueuedConnection);
    } else if (id == AttributeID_ZK905_Connection && r->mGetCode() == ExeResultCode_OK) {
        mShowDeviceConnectState();
        // The parameter holds the command acknowledged: 0 connect, else disconnect.
        if (m_device->mGetAttributeValue(AttributeID_ZK905_Connection).toInt() != 0)
            m_device->mEmitLinkEnd();
    }
    // The model disconnects on its own; the acknowledgement comes as a further
    // record. The box waits until this reply's dispatch has returned, so the
    // disconnect goes out now and not once the user has closed the box.
    if (id == AttributeID_ZK905_DeviceInfo && r->mGetCode() == ExeResultCode_Unrecognized)
        QMetaObject::invokeMethod(this, &ZK905Form::mShowUnrecognizedDevice, Qt::QueuedConnection);
    if (id == AttributeID_ZK905_PresetData && r->mGetCode() == ExeResultCode_NotTaken)
        QMetaObject::invokeMethod(this, &ZK905Form::mShowSceneNotTaken, Qt::QueuedConnection);
}

void ZK905Form::mShowUnrecognizedDevice()
{
    mShowLinkMessage(tr("不能识别的设备！"));
}

void ZK905Form::mShowDeviceNotOpened()
{
    mShowLinkMessage(tr("无法打开设备，请检查连接"));
}

void ZK905Form::mShowLinkMessage(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(tr("确定"));
    box.exec();
}

void ZK905Form::mShowDeviceConnectState()
{
    switch (m_device->mGetConnectState()) {
    case ConnectState_Connecting:
        mShowConnectionLook(ConnectionLook::Connecting);
        break;
    case ConnectState_Connected:
        mShowConnectionLook(ConnectionLook::Connected);
        break;
    case ConnectState_Disconnecting:
        mShowConnectionLook(ConnectionLook::Disconnecting);
        break;
    default:
        mShowConnectionLook(ConnectionLook::Disconnected);
        break;
    }
}

// Only a device in the list can be connected; only a link that is up can be
// ended. The list stays as it is while a link is made or up; when it ends, its
// dialogs close, its marks go and the list is refreshed.
void ZK905Form::mShowConnectionLook(ConnectionLook look)
{
    const bool linkEnds = look == ConnectionLook::Disconnected && m_connectionLook != look;
    m_connectionLook = look;
    const bool offline = look == ConnectionLook::Disconnected || look == ConnectionLook::Connecting;
    m_ui->title_btn_connect->setVisible(offline);
    m_ui->title_btn_connect->setEnabled(look == ConnectionLook::Disconnected && !m_devicePaths.isEmpty());
    m_ui->title_btn_disconnect->setVisible(!offline);
    m_ui->title_btn_disconnect->setEnabled(look == ConnectionLook::Connected);
    m_ui->comboBox->setEnabled(look == ConnectionLook::Disconnected);
    m_ui->title_btn_flush->setEnabled(look == ConnectionLook::Disconnected);
    mShowConnectionLookTexts();
    mOfferDeviceCommands(look == ConnectionLook::Connected);
    // The list shows what is present once the link has ended, whatever ended
    // it: an arrival or removal while the link was up went unheard.
    if (linkEnds) {
        mCloseDeviceDialogs();
        mForgetDeviceMarks();
        on_title_btn_flush_clicked();
    }
}

// What the window showed of the amplifier's own state goes with its link:
// the preset marked as current and the label of its effects switch. The
// model has forgotten both, so the next amplifier's reports show again.
void ZK905Form::mForgetDeviceMarks()
{
    if (QAction* current = m_presetGroup->checkedAction())
        current->setChecked(false);
    m_sceneLoadDialog.mClearMode();
    m_ui->eqParams_label_dspSwitch->hide();
}

// A dialog opened for the device must not act once its link has ended: its
// yes would change the window only, and the user would take it as done.
void ZK905Form::mCloseDeviceDialogs()
{
    for (QDialog* dialog : {static_cast<QDialog*>(&m_factoryResetDialog), static_cast<QDialog*>(&m_noiseGateDialog)})
        dialog->reject();
    if (m_freeLinkDialog.isVisible())
        m_freeLinkDialog.mDealCancel();
    m_ui->eqParams_btn_reset->mCloseQuestions();
    m_ui->eqParams_btn_m1->mCloseQuestions();
    m_ui->main_btn_resetOutput->mCloseQuestion();
}

// Presets and the factory reset are carried out by the device alone: offered
// only while it is connected, so that nothing shows as done that it did not do.
void ZK905Form::mOfferDeviceCommands(bool connected)
{
    for (QAction* preset : m_recallActions + m_saveActions)
        preset->setEnabled(connected);
    m_actionFactoryReset->setEnabled(connected);
    m_sceneSaveDialog.mSetSlotsEnabled(connected);
    m_sceneLoadDialog.mSetSlotsEnabled(connected);
}

// The form's retranslation sets both buttons back to "未连接" and "已连接"
// whatever the look.
void ZK905Form::mShowConnectionLookTexts()
{
    switch (m_connectionLook) {
    case ConnectionLook::Disconnected:
        m_ui->title_btn_connect->setText(tr("未连接"));
        break;
    case ConnectionLook::Connecting:
        m_ui->title_btn_connect->setText(tr("连接中..."));
        break;
    case ConnectionLook::Connected:
        m_ui->title_btn_disconnect->setText(tr("已连接"));
        break;
    case ConnectionLook::Disconnecting:
        m_ui->title_btn_disconnect->setText(tr("断开中..."));
        break;
    }
}
