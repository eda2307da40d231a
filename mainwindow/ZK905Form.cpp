#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "controls/widgets/ZrFocusSwitchMatrix.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/protocol/CommunicationRule.h"
#include "device/protocol/ReplayResult.h"
#include "mainwindow/ResourceCenter.h"
#include "mainwindow/ZK905FormUi.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

namespace {

// Shown as the software version until the version block is read.
const QString FixedVersionText = QStringLiteral(ZK905_PRODUCT_VERSION);
const QString DefaultScene = QStringLiteral(":/Resource/defualt.sce");

// Captions that lie over buttons let the clicks through to them.
void letClicksThrough(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->hide();
}

// A popup list view lets the style sheet reach the items of a combo box.
void addItems(QComboBox* box, const QStringList& items)
{
    box->addItems(items);
    box->setView(new QListView);
}

} // namespace

ZK905Form::ZK905Form(QWidget* parent)
    : ZrWidget(parent)
    , m_ui(std::make_unique<Ui_ZK905Form>())
{
    // The result is not checked: without the file English shows the Chinese texts.
    m_englishTranslator.load(QStringLiteral(":/Resource/Globalization/cn.qm"), QString(), QString(), QString());
    mCreateMenus();
    // Frameless: the title strip carries the window buttons. Set before the
    // form exists, as changing the flags of a built window restyles all of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ZK905FormUi::setupUi(*m_ui, this);
    mShowLogo();
    m_softwareVersionDialog.mGetTextLabel()->setText(FixedVersionText);

    letClicksThrough({m_ui->main_label_resetOutput, m_ui->main_label_outputJA, m_ui->eqParams_label_pass,
                      m_ui->eqParams_label_reset, m_ui->title_label_mode, m_ui->label_12});
    hideAll({m_ui->title_combo_mode, m_ui->title_label_modeSelect});
    letClicksThrough({m_ui->label_5, m_ui->label_3, m_ui->label_4, m_ui->title_label_emptyUSB});

    resize(1200, 700);
    m_ui->eqParams_label_dspSwitch->hide();
    letClicksThrough({m_ui->eqParams_label_dspSwitch, m_ui->title_label_deq, m_ui->title_label_peq,
                      m_ui->ais_label_off});

    // The sound-mode slot runs with false at start, whatever the box showed.
    connect(m_ui->title_ck_mode, &QCheckBox::toggled, this, &ZK905Form::mDealSoundModeChange);
    m_ui->title_ck_mode->setChecked(false);
    emit m_ui->title_ck_mode->toggled(false);

    m_ui->main_widget_LFilter->mFreqEdit()->mSetSpecialValueText(20600, QStringLiteral("OFF"));
    m_baseStyleSheet = styleSheet();
    mApplyStartStyleSheet(this, m_baseStyleSheet);

    mSetupDialogs();
    mSetupChannelButtons();
    m_highPriorityActionDialog.mSetText(QStringLiteral("%"));

    m_device = std::make_unique<ZrVirtualDeviceZK905>();
    m_noiseGateDialog.mSetDevice(m_device.get());

    m_factoryResetDialog.mSetUpText(QStringLiteral(" "));
    m_factoryResetDialog.mSet2FUpText(tr("警告！"));
    m_factoryResetDialog.mSet2FBottomText(tr("该操作将会恢复到出厂时的状态"));

    m_presetGroup = new QActionGroup(this);
    m_sourceGroup = new QActionGroup(this);
    m_emptyGroup = new QActionGroup(this);

    // Only makes the three sensitivity choices exclusive; nothing reads them.
    auto* sensitivityGroup = new QButtonGroup(this);
    sensitivityGroup->addButton(m_ui->ais_rbtn_0p775);
    sensitivityGroup->addButton(m_ui->ais_rbtn_1);
    sensitivityGroup->addButton(m_ui->ais_rbtn_1p4);

    m_deqBandGroup.addButton(m_ui->ais_rbtn_a1, 0);
    m_deqBandGroup.addButton(m_ui->ais_rbtn_a2, 1);
    m_deqBandGroup.addButton(m_ui->ais_rbtn_a3, 2);
    for (int channel = 0; channel < 6; ++channel)
        m_deqBandGroup.mAddStateValue(m_ui->ais_rbtn_a1);
    letClicksThrough({m_ui->ais_label_a1, m_ui->ais_label_a2, m_ui->ais_label_a3});
    connect(&m_deqBandGroup, &QButtonGroup::idToggled, this, &ZK905Form::mDealEQPointIndex);

    letClicksThrough({m_ui->eqParams_label_ch1, m_ui->eqParams_label_ch2, m_ui->eqParams_label_ch3,
                      m_ui->eqParams_label_ch4, m_ui->eqParams_label_ch5, m_ui->eqParams_label_ch6,
                      m_ui->ais_label_0p775, m_ui->ais_label_1, m_ui->ais_label_1p4, m_ui->ais_label_below,
                      m_ui->ais_label_above});
    connect(m_ui->main_checkbox_outputJA, &QCheckBox::toggled, this, &ZK905Form::mDealJointAdjustment);

    mSetupEQGraph();

    m_ui->mainVolume_vslider_mainVolume->setRange(-600, 60);
    m_ui->mainVolume_lineedit_gain->mSetRange(-60, 6);
    m_ui->mainVolume_lineedit_gain->mSetSpecialValueText(-60, QStringLiteral("关闭"));
    connect(m_ui->mainVolume_vslider_mainVolume, &QSlider::valueChanged, this, &ZK905Form::mDealMainValueBySlider);
    connect(m_ui->mainVolume_lineedit_gain, &ZrLineEdit::mValueChanged, this, &ZK905Form::mDealMainValueByEdit);

    // Made before the device bindings, so a click changes the look before the command starts.
    connect(m_ui->title_btn_connect, &QPushButton::clicked, this, &ZK905Form::mConnectWidgetDeal);
    connect(m_ui->title_btn_disconnect, &QPushButton::clicked, this, &ZK905Form::mConnectWidgetDeal);
    connect(&m_delayUnitGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &ZK905Form::mDealDelayUint);

    m_ui->eqParams_btn_m1->setParent(m_ui->main_widget_eqParams);
    m_ui->eqParams_label_m1->setParent(m_ui->main_widget_eqParams);
    m_ui->eqParams_btn_m1->move(1134, 305);
    m_ui->eqParams_label_m1->move(1134, 347);
    hideAll({m_ui->eqParams_btn_m1, m_ui->eqParams_label_m1});
    letClicksThrough({m_ui->eqParam_label_eqpass});

    connect(m_device.get(), &ZrVirtualDevice::mDealResult, this, &ZK905Form::mDeviceDealResult);
    for (ZrCombinationWidgetCH* strip : mChannelStrips())
        connect(strip->mChannelButton(), &QAbstractButton::toggled, this, &ZK905Form::mChangeChannel);

    const auto bands = mBandEditors();
    for (int band = 0; band < int(bands.size()); ++band)
        bands[band]->mBindEQPoint(m_editablePoints[band]);
    m_ui->deq1->mBindEQPoint(m_editablePoints[33]);
    m_ui->deq2->mBindEQPoint(m_editablePoints[34]);
    m_ui->deq3->mBindEQPoint(m_editablePoints[35]);
    m_ui->main_widget_LFilter->mBindEQPoint(m_editablePoints[31], 0);
    m_ui->main_widget_HFilter->mBindEQPoint(m_editablePoints[32], 1);

    m_ui->main_widget_title->mSetMaxButton(m_ui->title_btn_max);
    m_ui->main_widget_title->mSetMinButton(m_ui->title_btn_min);
    m_ui->main_widget_title->mSetNormalButton(m_ui->title_btn_normal);
    connect(m_ui->title_btn_close, &QPushButton::clicked, this, &ZK905Form::mDealClose);
    connect(m_ui->eqParams_checkbox_pass, &QCheckBox::toggled, this, &ZK905Form::mEQPass);

    m_ui->main_widget_LFilter->mTitleLabel()->setText(tr("低通滤波器"));

    mCreateStateValues();

    // The channel names are the same in both languages.
    const auto strips = mChannelStrips();
    const auto curveBoxes = mCurveCheckBoxes();
    for (int channel = 1; channel <= 8; ++channel) {
        strips[channel - 1]->mSetChannelName(QStringLiteral("CH%1").arg(channel));
        curveBoxes[channel - 1]->mSetText(QStringLiteral("CH%1").arg(channel));
    }
    for (int band = 1; band <= int(bands.size()); ++band)
        bands[band - 1]->mNumberLabel()->setText(QStringLiteral("%1").arg(band, 2, 10, QLatin1Char('0')));
    m_ui->deq1->mNumberLabel()->setText(QStringLiteral("01"));
    m_ui->deq2->mNumberLabel()->setText(QStringLiteral("02"));
    m_ui->deq3->mNumberLabel()->setText(QStringLiteral("03"));
    letClicksThrough({m_ui->eqs_label_lsL, m_ui->eqs_label_peqL, m_ui->eqs_label_lsH, m_ui->eqs_label_peqH});
    hideAll({m_ui->eqs_label_lsL, m_ui->eqs_label_peqL, m_ui->eqs_label_lsH, m_ui->eqs_label_peqH,
             m_ui->eqs_rbtn_lsL, m_ui->eqs_rbtn_peqL, m_ui->eqs_rbtn_lsH, m_ui->eqs_rbtn_peqH,
             m_ui->main_label_line9});

    mBuildMenus();
    m_mainMenu->setStyleSheet(
        QStringLiteral("QMenu{border-color:#8CC10b;}QMenu::item:selected{background-color:#8CC10b;}"));
    m_ui->title_btn_option->setMenu(m_mainMenu);
    m_ui->title_btn_scenes->setMenu(m_fileMenu);

    m_ui->eqsParams_widget_ais->setParent(m_ui->main_widget_eqParams);
    m_ui->eqsParams_widget_ais->setGeometry(748, 7, 364, 159);
    m_ui->eqsParams_widget_deqParams->setParent(m_ui->main_widget_eqParams);
    m_ui->eqsParams_widget_deqParams->setGeometry(748, 175, 364, 217);
    hideAll({m_ui->eqsParams_widget_ais, m_ui->eqsParams_widget_deqParams, m_ui->main_label_lineH});

    mBindControlsToDevice();
    mBindDeviceToControls();
    mBuildLinkSynchronizers();
    mSetupTabOrder();
    mConnectSignals();
    mBuildFocusMatrices();
    mBuildLayoutSets();
    mBindChannelCurves();

    for (ZrCheckBox* box : curveBoxes)
        connect(box, &QCheckBox::toggled, this, &ZK905Form::mDealCurveCH);
    connect(m_ui->title_rbtn_deq, &QRadioButton::toggled, this, &ZK905Form::mDealPEQAndDEQChange);
    connect(m_ui->title_rbtn_peq, &QRadioButton::toggled, this, &ZK905Form::mDealPEQAndDEQChange);
    m_ui->title_btn_disconnect->hide();
    mOfferDeviceCommands(false);

    // Start states, set through the controls so their slots and bindings run.
    m_ui->main_widget_ch1->mChannelButton()->setChecked(true);
    m_ui->main_checkbox_outputJA->setChecked(true);
    m_ui->main_checkbox_outputJA->setChecked(false);
    m_ui->main_widget_ch1->mChannelButton()->setChecked(true);
    m_ui->main_checkbox_ms->setChecked(true);
    m_ui->eqParams_checkbox_pass->setChecked(true);

    // The default scene reaches the controls through the bindings; only the
    // user's changes count as unsaved.
    m_device->mLoadFile(DefaultScene);
    m_device->mClearModified();
    m_ui->title_btn_flush->click();

    // Dynamic EQ stays off and out of sight.
    m_ui->title_rbtn_peq->setChecked(true);
    m_actionActivateDEQ->setChecked(true);
    m_currentChannelButton = m_ui->eqParams_rbtn_ch1;
    m_actionActivateDEQ->setChecked(false);
    m_actionActivateDEQ->setVisible(false);
    hideAll({m_ui->title_label_peq, m_ui->title_label_deq, m_ui->title_rbtn_peq, m_ui->title_rbtn_deq});
    m_ui->title_label_text->setText(tr("ZK905汽车DSP功放"));

    mFillSourceCombos();
    mSetupControls();
    for (QCheckBox* box : mLinkCheckBoxes())
        connect(box, &QCheckBox::clicked, this, &ZK905Form::mDealFreelinkCheckBox);

    m_ui->main_checkbox_delayCustomMode->setChecked(true);
    m_ui->main_checkbox_delayCustomMode->setChecked(false);
    m_ui->main_widget_ch1->mChannelButton()->click();
    m_ui->main_checkbox_configLock->setChecked(true);

    m_device->mGetAttribute(AttributeID_ZK905_FreeLink)->mSetValue(FreeLinkBit8Channel());

    // Like a choice of the user: channel 1's high-pass family changes from the
    // scene's, so closing right away asks whether to save.
    m_ui->main_widget_HFilter->mCurverTypeComboBox()->setCurrentIndex(0);
    m_ui->main_widget_LFilter->mCurverTypeComboBox()->setCurrentIndex(1);

    mApplyVersionInfo();
}

ZK905Form::~ZK905Form()
{
    qApp->removeEventFilter(this);
    // The link may still end below, and the model outlives the widgets: the
    // window on its way out shows no state.
    disconnect(m_device.get(), &ZrVirtualDevice::mConnectStateChanged, this, nullptr);
    mEndLinkBeforeExit();
}

// The amplifier stays linked until it is told otherwise, so the link must end
// before the model and its transport go. A connect under way is waited for,
// and the link it brings up ended; a disconnect under way is waited for, not
// sent twice. The disconnect is queued behind what the user did last (a scene
// upload may be long): wait as long as replies keep coming, until the link
// has ended or is found lost, and give up after one reply time-out without a
// reply.
void ZK905Form::mEndLinkBeforeExit()
{
    const int state = m_device->mGetConnectState();
    const bool underWay = !m_device->mGetCommunicationRule()->mIsIdle();
    if (state == ConnectState_Disconnected || (state != ConnectState_Connected && !underWay))
        return;
    // From here the results only tell how far the link has come; the window,
    // on its way out, shows none of them.
    disconnect(m_device.get(), &ZrVirtualDevice::mDealResult, this, &ZK905Form::mDeviceDealResult);
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);

    QEventLoop loop;
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(CommunicationRule::DefaultTimeoutMs);
    connect(&silence, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_device->mGetCommunicationRule(), &CommunicationRule::mDistributtionReplayResult, &silence,
            qOverload<>(&QTimer::start));
    const auto endLink = [this, &loop] {
        if (m_device->mGetConnectState() == ConnectState_Connected)
            m_device->mSlotDisConnect();
        else if (m_device->mGetConnectState() == ConnectState_Disconnected)
            loop.quit();
    };
    connect(m_device.get(), &ZrVirtualDevice::mDealResult, &loop, [endLink](ZrExeResult* r) {
        delete r;
        endLink();
    });
    silence.start();
    endLink();
    if (m_device->mGetConnectState() != ConnectState_Disconnected)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// However the window is closed (its close button, the window manager), the
// user is asked first about unsaved changes.
void ZK905Form::closeEvent(QCloseEvent* event)
{
    if (mMayClose())
        ZrWidget::closeEvent(event);
    else
        event->ignore();
}

void ZK905Form::mCreateMenus()
{
    m_mainMenu = new QMenu(this);
    m_fileMenu = new QMenu(this);
    m_saveMenu = new QMenu(this);
    m_presetMenu = new QMenu(this);
    m_sourceMenu = new QMenu(this);
    m_priorityMenu = new QMenu(this);
}

// The program carries no logo; a build that does shows it in the title bar.
void ZK905Form::mShowLogo()
{
    const QByteArray logo = resourceCenter().GetResourceFile(QStringLiteral("LOGO"), QStringLiteral("DEFAULT"));
    if (logo.isEmpty())
        return;
    QImage image;
    image.loadFromData(logo);
    m_ui->title_label_img->setPixmap(QPixmap::fromImage(image));
}

void ZK905Form::mSetupDialogs()
{
    m_highLevelGainDialog.mSetRange(-60, 6, 0.1f);
    m_bluetoothGainDialog.mSetRange(-60, 0, 0.1f);
    m_usbGainDialog.mSetRange(-60, 0, 0.1f);
    m_highPriorityActionDialog.mSetRange(0, 100, 1);
    m_bluetoothGainDialog.mSetTitle(tr("蓝牙信号增益"));
    m_usbGainDialog.mSetTitle(tr("USB声卡增益"));
    m_highPriorityActionDialog.mSetTitle(tr("高优先音源输入时动作"));
}

// The play-source buttons only show what the device reports. Choosing a
// speaker in the delay panel selects the same channel's strip, and back.
void ZK905Form::mSetupChannelButtons()
{
    m_playSourceGroup.addButton(m_ui->title_rbtn_hs, 0);
    m_playSourceGroup.addButton(m_ui->title_rbtn_ls, 1);
    m_ui->title_rbtn_hs->setEnabled(false);
    m_ui->title_rbtn_ls->setEnabled(false);

    ZrCombinationWidgetSC* delays = m_ui->main_widget_chcontrol;
    const std::array<QAbstractButton*, 8> speakers = {
        delays->mButtonFL(),     delays->mButtonFR(),  delays->mButtonRL(),      delays->mButtonRR(),
        delays->mButtonCenter(), delays->mButtonSub(), delays->mButtonCenter2(), delays->mButtonSub2()};
    for (QAbstractButton* speaker : speakers)
        m_speakerGroup.addButton(speaker);

    const auto strips = mChannelStrips();
    for (int channel = 0; channel < 8; ++channel) {
        m_channelButtonSyncs[channel].mAddButton(speakers[channel]);
        m_channelButtonSyncs[channel].mAddButton(strips[channel]->mChannelButton());
    }
    for (ZrWidgetSynchronizerRadioButton& sync : m_channelButtonSyncs)
        sync.mResumeSync();
}

void ZK905Form::mFillSourceCombos()
{
    m_ui->comboBox->setView(new QListView);
    addItems(m_ui->title_combo_level, {tr("高电平"), tr("低电平"), tr("光纤"), tr("USB声卡")});
    addItems(m_ui->title_combo_ss, {tr("蓝牙"), tr("U盘")});
    addItems(m_ui->title_combo_mode, {tr("高电平"), tr("低电平"), tr("蓝牙"), tr("光纤"), tr("USB声卡")});
}

// Product name and version come from the version block; so does the start-up
// language. Without a block the window keeps the fixed version and Chinese.
void ZK905Form::mApplyVersionInfo()
{
    const std::unique_ptr<ApplicationInfo> info =
        resourceCenter().GetApplicationInfo(QCoreApplication::applicationFilePath());
    if (info) {
        m_softwareVersionDialog.mGetTextLabel()->setText(info->productVersion);
        m_productName = info->productName;
    }
    setWindowTitle(m_productName + QStringLiteral(" 调音软件"));
    if (info && info->languageName == QLatin1String("U.S. English"))
        mChangeLanguage();
}

std::array<ZrCombinationWidgetEQParams*, ChannelPoints::BandCount> ZK905Form::mBandEditors() const
{
    const Ui_ZK905Form& ui = *m_ui;
    return {ui.eq1,  ui.eq2,  ui.eq3,  ui.eq4,  ui.eq5,  ui.eq6,  ui.eq7,  ui.eq8,  ui.eq9,  ui.eq10, ui.eq11,
            ui.eq12, ui.eq13, ui.eq14, ui.eq15, ui.eq16, ui.eq17, ui.eq18, ui.eq19, ui.eq20, ui.eq21, ui.eq22,
            ui.eq23, ui.eq24, ui.eq25, ui.eq26, ui.eq27, ui.eq28, ui.eq29, ui.eq30, ui.eq31};
}

std::array<ZrCombinationWidgetCH*, 8> ZK905Form::mChannelStrips() const
{
    const Ui_ZK905Form& ui = *m_ui;
    return {ui.main_widget_ch1, ui.main_widget_ch2, ui.main_widget_ch3, ui.main_widget_ch4,
            ui.main_widget_ch5, ui.main_widget_ch6, ui.main_widget_ch7, ui.main_widget_ch8};
}

std::array<ZrCheckBox*, 8> ZK905Form::mCurveCheckBoxes() const
{
    const Ui_ZK905Form& ui = *m_ui;
    return {ui.pp_ck_curveCH1, ui.pp_ck_curveCH2, ui.pp_ck_curveCH3, ui.pp_ck_curveCH4,
            ui.pp_ck_curveCH5, ui.pp_ck_curveCH6, ui.pp_ck_curveCH7, ui.pp_ck_curveCH8};
}

std::array<QCheckBox*, 8> ZK905Form::mLinkCheckBoxes() const
{
    const Ui_ZK905Form& ui = *m_ui;
    return {ui.main_checkbox_linkch1, ui.main_checkbox_linkch2, ui.main_checkbox_linkch3,
            ui.main_checkbox_linkch4, ui.main_checkbox_linkch5, ui.main_checkbox_linkch6,
            ui.main_checkbox_linkch7, ui.main_checkbox_linkch8};
}
