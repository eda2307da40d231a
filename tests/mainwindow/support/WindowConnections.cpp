/*
 * Connects the window's menus, a dialog, reset buttons, graph points and device parameters to the
 * slots that handle them. Menu entries are found by position, the rest by object name, type or
 * attribute id. The menus, the factory-reset dialog and the graph's points must exist by then.
 * Calling it twice on one window adds no second delivery.
 */
#include "tests/mainwindow/support/WindowConnections.h"

#include "tests/mainwindow/support/MainWindowFixture.h"

#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/QLabelDSPSwitch.h"
#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "dialogs/ResetEQDialog.h"
#include "dialogs/ZrEQReset.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// Qt can recognise a repeated connection between member functions, but not one to a lambda or a
// free function. The slots used with this flag therefore have to stay member functions.
constexpr Qt::ConnectionType Once = Qt::UniqueConnection;

// The scene menu: "调用" (the preset menu), "保存" (the save menu), a
// separator, "导入", "导出"; the main menu's third entry is the factory reset.
void connectMenus(MainWindowFixture& fix)
{
    ZK905Form* window = &fix.window();
    // The separator is an action too and takes index 2, which puts import at 3 and export at 4. An
    // entry added above them would shift these numbers.
    const QList<QAction*> scenes = fix.widget<QPushButton>("title_btn_scenes")->menu()->actions();
    QObject::connect(scenes.at(3), &QAction::triggered, window, &ZK905Form::mDealLoadFile, Once);
    QObject::connect(scenes.at(4), &QAction::triggered, window, &ZK905Form::mDealSaveFile, Once);
    // The entries of both submenus lead to the same slot; separators are left out.
    for (QMenu* presets : {scenes.at(0)->menu(), scenes.at(1)->menu()}) {
        for (QAction* preset : presets->actions()) {
            if (!preset->isSeparator())
                QObject::connect(preset, &QAction::triggered, window, &ZK905Form::mDealMode, Once);
        }
    }
    QAction* factoryReset = fix.widget<QPushButton>("title_btn_option")->menu()->actions().at(2);
    const QList<ResetEQDialog*> resetDialogs = MainWindowFixture::topLevels<ResetEQDialog>();
    // The dialog is sought among all top-level widgets, so exactly one may exist. With a second
    // one, say from another window still alive, it would be unclear which belongs to this window.
    if (resetDialogs.size() != 1)
        qFatal("connectSceneAndCommandSlots: %d factory-reset dialogs", resetDialogs.size());
    // The menu entry runs the dialog, and the reset hangs on the dialog's own mResetAll signal, so
    // triggering the entry does not reset by itself.
    QObject::connect(factoryReset, &QAction::triggered, resetDialogs.first(), &QDialog::exec, Once);
    QObject::connect(resetDialogs.first(), &ResetEQDialog::mResetAll, window, &ZK905Form::mDealReset, Once);
}

void connectParameters(MainWindowFixture& fix)
{
    ZK905Form* window = &fix.window();
    ZrVirtualDeviceZK905& device = fix.device();
    // mValueChanged is overloaded by argument type, so each connection names the version that fits
    // its slot: int for the mode and the delay unit, bool for the switch.
    QObject::connect(device.mGetAttribute(AttributeID_ZK905_Mode), qOverload<int>(&ZrDeviceAttribute::mValueChanged),
                     window, &ZK905Form::mDealCurrentMode, Once);
    ZrDeviceAttribute* dsp = device.mGetAttribute(AttributeID_ZK905_SystemEQPass);
    // Direct connections run in the order they were made. Where both are made here, the switch
    // shows the new state before the window's slot handles it.
    QObject::connect(dsp, qOverload<bool>(&ZrDeviceAttribute::mValueChanged),
                     fix.widget<QLabelDSPSwitch>("eqParams_label_dspSwitch"),
                     qOverload<bool>(&QLabelDSPSwitch::mSetSwtich), Once);
    QObject::connect(dsp, qOverload<bool>(&ZrDeviceAttribute::mValueChanged), window,
                     &ZK905Form::mDealSystemEQPassStateChanged, Once);
    QObject::connect(device.mGetAttribute(AttributeID_ZK905_DelayUnit),
                     qOverload<int>(&ZrDeviceAttribute::mValueChanged), window,
                     &ZK905Form::mDealDaleyUintLoadWidget, Once);
    // This one runs the other way, from the edit to the device parameter.
    QObject::connect(fix.widget<ZrLineEdit>("mainVolume_lineedit_gain"), &ZrLineEdit::mValueChanged,
                     device.mGetAttribute(AttributeID_ZK905_MainVolume), qOverload<float>(&ZrDeviceAttribute::mSetValue),
                     Once);
    QObject::connect(&device, &ZrVirtualDeviceZK905::mPlaySourceTypeChanged, window,
                     &ZK905Form::mDealPlaySourceChanged, Once);
}

} // namespace

void connectSceneAndCommandSlots(MainWindowFixture& fix)
{
    ZK905Form* window = &fix.window();
    connectMenus(fix);
    connectParameters(fix);
    for (const char* name : {"eqParams_btn_reset", "eqParams_btn_m1"})
        QObject::connect(fix.widget<ZrEQReset>(name), &ZrEQReset::mResetAll, window, &ZK905Form::mDealEQParamsReset,
                         Once);
    // Both points come from the panel's first point set, which must be filled up to index 32 when
    // this runs.
    CoordinateSerialGraphicsPoint* editable = fix.widget<EQPanel>("eqParams_eqpannel_pannel")->mPointSets().at(0);
    QObject::connect(editable->mPoint(31), &GraphicsEQPoint::mValueChangedFreq, window, &ZK905Form::mDealLPF, Once);
    QObject::connect(editable->mPoint(32), &GraphicsEQPoint::mValueChangedFreq, window, &ZK905Form::mDealHPF, Once);
}
