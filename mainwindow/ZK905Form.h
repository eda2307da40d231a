#pragma once

#include "controls/values/ZrWSSList.h"
#include "controls/values/ZrWidgetSynchronizerRadioButton.h"
#include "controls/widgets/PropertyChanger.h"
#include "controls/widgets/ZrButtonGroup.h"
#include "controls/widgets/ZrWidget.h"
#include "device/model/ZrExeResult.h"
#include "device/model/ZrVirtualDeviceZK905.h"
#include "device/parameters/FreeLinkBit8Channel.h"
#include "dialogs/FirewareUpdateForm.h"
#include "dialogs/FormNoiseGateThreshold.h"
#include "dialogs/FormVersion.h"
#include "dialogs/FreeJointRelations.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ResetEQDialog.h"
#include "dialogs/SystemParam.h"
#include "dialogs/ZrSaveLoadDialog.h"
#include "mainwindow/ChannelPoints.h"
#include "platform/HidInterfaceInfo.h"
#include "platform/HotplugMonitor.h"

#include <QButtonGroup>
#include <QList>
#include <QString>
#include <QTranslator>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class GraphicsEQPoint;
class QAbstractButton;
class QAction;
class QActionGroup;
class QCheckBox;
class QKeyEvent;
class QMenu;
class QRadioButton;
class Ui_ZK905Form;
class ZrCheckBox;
class ZrCombinationWidgetCH;
class ZrCombinationWidgetEQParams;
class ZrFocusSwitchMatrix;

// The program's one window: the tuning surface of the amplifier. The class is
// whole, but its methods live in one source file per concern: ZK905Form.cpp
// (construction and end), ZK905FormScaling, ZK905FormGraph, ZK905FormBindings,
// ZK905FormLinking, ZK905FormConnection, ZK905FormMenus, ZK905FormScenes,
// ZK905FormCommands and ZK905FormLanguage.
class ZK905Form : public ZrWidget
{
    Q_OBJECT

public:
    explicit ZK905Form(QWidget* parent = nullptr);
    ~ZK905Form() override;

    // For tests: the device model the window drives.
    ZrVirtualDeviceZK905* mGetDevice() const { return m_device.get(); }
    // For tests: how many of mConnectSignals' connections were made.
    int mSignalConnectionCount() const { return m_signalConnections; }

    // The rules the window's style sheet adds to the form's at a height of
    // factor x its start height.
    static QString mScaledRules(double factor);
    // The window's sheet (the form's own and the scaled rules) set on a
    // window built from the form: at its start height before it is first
    // shown, and at factor x that height once it has changed. The plain form
    // of the benchmarks is styled by the same two.
    static void mApplyStartStyleSheet(QWidget* window, const QString& formSheet);
    static void mApplyScaledStyleSheet(QWidget* window, const QString& formSheet, double factor);

    // Asks for a scene file name (parent, caption, directory, filter); empty
    // when cancelled. QFileDialog asks unless a test answers instead.
    using FileNameQuestion =
        std::function<QString(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)>;
    void mSetFileNameQuestions(FileNameQuestion askSave, FileNameQuestion askOpen);

public slots:
    void mReset();
    void mConnectWidgetDeal();
    void mEQPass(bool bChecked);
    void mChangeChannel(bool bChecked);
    void mDeviceDealResult(ZrExeResult* r);
    void mDealDelayUint(QAbstractButton* pab, bool bChecked);
    void mDealMainValueBySlider(int nValue);
    void mDealMainValueByEdit(float fValue);
    void mDealJointAdjustment(bool bChecked);
    void mDealEQParamsReset(bool bResetAll);
    void mDealADDeviceToWidget(int nValue);
    void mDealSaveFile();
    void mDealLoadFile();
    void mDealClose();
    void mDealMode();
    void mDealCurrentMode(int nValue);
    void mDealReset(bool bReset);
    void mChangeLanguage();
    void mDealActionSoundSourceInput();
    void mDealActionSourcePreference();
    void mDealActionSoundSourceInputFromDevice(int nValue);
    void mDealActionSourcePreferenceFromDevice(int nValue);
    void mDealNoiseGateThreshold();
    void mDealPEQAndDEQChange(bool bChecked);
    void mDealAIS(bool bChecked);
    void mDealDEQMode(bool bChecked);
    void mDealDaleyUintLoadWidget(int nID);
    void mDealDEQEQPointStateChanged(int nIndex);
    void mDealActivationDEQ(bool bChecked);
    void mDealEQPointIndex(int nID);
    void mDealDeviceTypeChanged(ZrVirtualDeviceZK905::DeviceType dt);
    void mDealFreelinkCheckBox(bool bToggled);
    void mDealFreeLinkChanged(FreeJointRelations* r);
    void mDealFreeLinkChanged(FreeLinkBit8Channel r);
    void mDealSoundModeChange(bool bChecked);
    void mDealSystemEQPassStateChanged(bool bEabled);
    void mDealChannelBtnClick(bool bChecked);
    void mDealCurveCH(bool bChecked);
    void mDealLinkMode(int nMode);
    void mDealPlaySourceChanged(int nSource);
    void mDealOnLRLink(bool bLRLink);
    void mDealHPF(float fFreq);
    void mDealLPF(float fFreq);

    // Hot-plug: an interface arrived or went away.
    virtual void hidInsert();
    virtual void hidRemove();

    // Connected by name from the form.
    void on_comboBox_currentIndexChanged(int index);
    void on_ais_btn_question_clicked();
    void on_title_btn_flush_clicked();
    void on_main_combo_jaOverall1_currentIndexChanged(int index);
    void on_main_combo_jaOverall2_currentIndexChanged(int index);
    void on_main_combo_jaOverall3_currentIndexChanged(int index);
    void on_main_combo_jaOverall4_currentIndexChanged(int index);
    void on_main_checkbox_delayCustomMode_toggled(bool checked);
    void on_eqs_checkBox_lockfq_toggled(bool checked);
    void on_main_checkbox_configLock_toggled(bool checked);
    void on_main_checkbox_lrLink_toggled(bool checked);

protected slots:
    void resizeEvent(QResizeEvent* event) override;

protected:
    // Key presses of the whole application, watched for the arrow-key
    // navigation, Tab held and the version shortcut (ZK905FormScaling.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Set-up, each run once by the constructor, in this order.
    void mSetupEQGraph();
    void mCreateStateValues();
    void mBuildMenus();
    void mBindControlsToDevice();
    void mBindDeviceToControls();
    void mBuildLinkSynchronizers();
    void mSetupTabOrder();
    void mConnectSignals();
    void mBuildFocusMatrices();
    void mBuildLayoutSets();
    void mBindChannelCurves();
    void mSetupControls();

    // Steps of the start and of the end too long to stand in the constructor
    // and destructor (ZK905Form.cpp).
    void mCreateMenus();
    void mShowLogo();
    void mSetupDialogs();
    void mSetupChannelButtons();
    void mFillSourceCombos();
    void mApplyVersionInfo();
    void mEndLinkBeforeExit();

    // The window's widgets by number (ZK905Form.cpp).
    std::array<ZrCombinationWidgetEQParams*, ChannelPoints::BandCount> mBandEditors() const;
    std::array<ZrCombinationWidgetCH*, 8> mChannelStrips() const;
    std::array<ZrCheckBox*, 8> mCurveCheckBoxes() const;
    std::array<QCheckBox*, 8> mLinkCheckBoxes() const;

    // The translated name of a built-in effect, slots 8 to 15 (ZK905FormMenus.cpp).
    static QString mEffectName(int slot);

    // Channel selection (ZK905FormGraph.cpp).
    void mSelectChannel();
    int mSelectedChannel() const;

    // Scene files and closing (ZK905FormScenes.cpp).
    static QString mAskSaveFileNameByDialog(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter);
    static QString mAskOpenFileNameByDialog(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter);
    bool mMayClose();
    bool mSaveSceneToFile();
    QString mAskSceneFileNameToSave();
    bool mConfirmReplace(const QString& fileName);
    QString mSceneLoadError(const QString& path) const;
    static QString mSceneRefusalText(const SceneRefusal& refusal);
    static QString mSceneValueName(const SceneRefusal& refusal);
    void mShowSceneMessage(const QString& text);
    void mShowSceneNotTaken();

    // Commands (ZK905FormCommands.cpp).
    void mFillDelayFocusMatrix();
    void mShowDynamicEQHolder(int index);

    // Linking (ZK905FormLinking.cpp).
    void mLinkChannels(const int* channels, int count);
    void mRebuildFreeLinks(const FreeLinkBit8Channel& masks, bool newLinks);
    void mHoldLinks(bool arriving);
    void mDealJointLink(ZrWSSList& list, const QVector<int>& channels, bool wholeCar, int index);
    void mShowLinkFlags(const FreeLinkBit8Channel& masks);
    FreeLinkBit8Channel mFreeLinkMasks() const;

    // Bindings (ZK905FormBindings.cpp): the connections each direction made.
    int m_controlBindings = 0;
    int m_deviceBindings = 0;
    friend class tst_MainWindowBindings;

    // Scaling and keys (ZK905FormScaling.cpp).
    bool mDealNavigationKey(QKeyEvent* event);
    bool mMoveFocus(ZrFocusSwitchMatrix* matrix, int key, Qt::KeyboardModifiers modifiers);
    void mTrackTabKey(QKeyEvent* event);
    bool mIsKeyForThisWindow(QObject* watched) const;

    // Language (ZK905FormLanguage.cpp).
    void mRetranslateUi();
    void mRetranslateActions();
    void mRetranslateCombos();
    void mRetranslateDialogs();
    bool mIsEnglish() const { return m_installedTranslator != nullptr; }
    // Texts that follow a state, shown from the state whatever the language.
    void mShowConfigLockText();
    void mShowLockText();
    void mShowDelayModeText();
    void mShowSoundModeText();
    // The connection buttons' texts for the present connection look
    // (ZK905FormConnection.cpp); run after every language switch.
    void mShowConnectionLookTexts();

    // Connection (ZK905FormConnection.cpp): what the five connection widgets
    // show, one of four looks.
    enum class ConnectionLook { Disconnected, Connecting, Connected, Disconnecting };
    void mShowConnectionLook(ConnectionLook look);
    // The look of the model's connection state.
    void mShowDeviceConnectState();
    void mOfferDeviceCommands(bool connected);
    void mForgetDeviceMarks();
    void mCloseDeviceDialogs();
    void mShowUnrecognizedDevice();
    void mShowDeviceNotOpened();
    void mShowLinkMessage(const QString& text);

    // Play source, delay unit and speaker buttons; the four band and mode groups.
    QButtonGroup m_playSourceGroup;
    QButtonGroup m_delayUnitGroup;
    QButtonGroup m_speakerGroup;
    ZrButtonGroup m_deqBandGroup;
    ZrButtonGroup m_highBandTypeGroup;
    ZrButtonGroup m_lowBandTypeGroup;
    ZrButtonGroup m_deqWorkModeGroup;

    // Graph points: the 33 editable ones (31 bands, "LPF", "HPF") and the three
    // dynamic-EQ bands; and per channel the 33 points that draw its curve.
    QVector<GraphicsEQPoint*> m_editablePoints;
    std::array<QVector<GraphicsEQPoint*>, 8> m_displayPoints;

    // Synchroniser k keeps speaker button k and strip k's channel button equal.
    std::array<ZrWidgetSynchronizerRadioButton, 8> m_channelButtonSyncs;
    QButtonGroup m_channelButtonGroup;

    QMenu* m_mainMenu = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_saveMenu = nullptr;
    QMenu* m_presetMenu = nullptr;
    QMenu* m_sourceMenu = nullptr;
    QMenu* m_priorityMenu = nullptr;
    QAction* m_actionEnglish = nullptr;
    QAction* m_actionPreset = nullptr;
    QAction* m_actionFactoryReset = nullptr;
    QAction* m_actionSourceSelect = nullptr;
    QAction* m_actionSourceHighLevel = nullptr;
    QAction* m_actionSourceUSB = nullptr;
    QAction* m_actionHighLevelGain = nullptr;
    QAction* m_actionBluetoothGain = nullptr;
    QAction* m_actionUSBGain = nullptr;
    QAction* m_actionNoiseGate = nullptr;
    QAction* m_actionSourcePreference = nullptr;
    QAction* m_actionPriorityHighLevel = nullptr;
    QAction* m_actionPriorityBluetooth = nullptr;
    QAction* m_actionPriorityUSB = nullptr;
    QAction* m_actionHighPriorityAction = nullptr;
    QAction* m_actionActivateDEQ = nullptr;
    QAction* m_actionFirmwareVersion = nullptr;
    QAction* m_actionSoftwareVersion = nullptr;
    QAction* m_actionFirmwareUpdate = nullptr;
    QAction* m_actionLoad = nullptr;
    QAction* m_actionSave = nullptr;
    QAction* m_actionImport = nullptr;
    QAction* m_actionExport = nullptr;
    QVector<QAction*> m_recallActions; // slots 1 to 6, then the effects 8 to 15
    QVector<QAction*> m_saveActions;   // slots 1 to 6
    QActionGroup* m_presetGroup = nullptr;
    QActionGroup* m_sourceGroup = nullptr;
    QActionGroup* m_emptyGroup = nullptr; // the menus' third group, which holds no entry
    int m_signalConnections = 0;

    // Deleted by the destructor only once its disconnect has gone out.
    std::unique_ptr<ZrVirtualDeviceZK905> m_device;

    FirewareUpdateForm m_firmwareUpdateForm;
    ResetEQDialog m_factoryResetDialog;
    SystemParam m_highLevelGainDialog;
    SystemParam m_bluetoothGainDialog;
    SystemParam m_usbGainDialog;
    SystemParam m_highPriorityActionDialog;
    FormNoiseGateThreshold m_noiseGateDialog;
    FormVersion m_firmwareVersionDialog;
    FormVersion m_softwareVersionDialog;

    QTranslator* m_installedTranslator = nullptr; // null while Chinese is shown
    QTranslator m_englishTranslator;

    QList<HidInterfaceInfo> m_devicePaths;
    ConnectionLook m_connectionLook = ConnectionLook::Disconnected;
    std::unique_ptr<HotplugMonitor> m_hotplugMonitor;

    std::unique_ptr<ZrFocusSwitchMatrix> m_eqFocusMatrix;
    std::unique_ptr<ZrFocusSwitchMatrix> m_delayFocusMatrix;
    bool m_tabHeld = false;

    QString m_baseStyleSheet;

    PropertyChanger m_layoutSetTargets;
    PropertyChanger m_layoutSetOriginals;

    QRadioButton* m_currentChannelButton = nullptr;

    ZrWSSList m_frontJointList;
    ZrWSSList m_rearJointList;
    ZrWSSList m_centreSubJointList;
    ZrWSSList m_wholeCarJointList;
    ZrWSSList m_freeLinkList;
    // The link lists paused while values arrive, to be resumed after.
    QVector<ZrWSSList*> m_heldLinks;
    ZrWSSList m_channelCurveList;

    ZrSaveLoadDialog m_sceneSaveDialog;
    ZrSaveLoadDialog m_sceneLoadDialog;
    FileNameQuestion m_askSaveFileName = &ZK905Form::mAskSaveFileNameByDialog;
    FileNameQuestion m_askOpenFileName = &ZK905Form::mAskOpenFileNameByDialog;
    FreeLinkDialog m_freeLinkDialog;

    std::unique_ptr<Ui_ZK905Form> m_ui;

    QString m_productName;
};
