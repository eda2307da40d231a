/*
 * Gives the form's controls their start values and ties them to the virtual device's parameters in
 * both directions. mCreateStateValues fills shared controls with indexed value holders;
 * mBindControlsToDevice and mBindDeviceToControls then pair controls and parameter ids row by row,
 * through small functions that turn an index into a control or an id. A control's change goes into
 * its parameter, and a parameter's change goes out to the controls bound to it, so two controls
 * for one setting meet in the parameter. Holders must exist before binding, because the rows fetch
 * them by index. Each direction adds its successful connections to its own counter.
 */
#include "mainwindow/ZK905Form.h"

#include "mainwindow/ChannelPoints.h"
#include "ui_ZK905Form.h"

#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ZrStateValue.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttributeMode.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <functional>
#include <type_traits>

namespace {

constexpr int ChannelCount = 8;
constexpr int DynamicEQChannels = 6;
// 3 bands for each of 6 channels gives 18 holders, numbered 0 to 17. The filling loops, both
// binding tables and ofDynamicEQHolder rely on the same numbering.
constexpr int DynamicEQHolders = 3 * DynamicEQChannels;
using ChannelPoints::BandCount;
using ChannelPoints::FirstDynamicEQIndex;
using ChannelPoints::HighPassIndex;
using ChannelPoints::LowPassIndex;
// The two band-type groups are not part of either binding table, so this count is independent of
// the channel rows.
constexpr int TypeGroupHolders = 6;
constexpr int UserSlots = ZrDeviceAttributeMode::UserSlots;
// Both end slots are included, hence the + 1. In the recall actions the effect slots follow
// directly after the user slots.
constexpr int EffectSlots = ZrDeviceAttributeMode::LastEffectSlot - ZrDeviceAttributeMode::FirstEffectSlot + 1;

EQPointValue bandStart(float frequency)
{
    // Band points hold EQPointValue, which carries gain and q. The value type chosen here has to
    // agree with the type named in the holderChanged and holderSet rows that bind the same points.
    EQPointValue value;
    value.type = NormalEQPointType_PEQ;
    value.frequency = frequency;
    value.gain = 0;
    value.q = 1.0f;
    return value;
}

EQPointValueSlope filterStart(float frequency)
{
    // The two pass filters hold a slope and a family in place of gain and q, so their rows are
    // bound with EQPointValueSlope and cannot share the band loop.
    EQPointValueSlope value;
    value.frequency = frequency;
    value.slope = SlopeType_12dB;
    value.family = CurverType_Linkwitz;
    return value;
}

// A band-type group whose holders all start on the peaking button.
void fillTypeGroup(ZrButtonGroup& group, QAbstractButton* peaking, QAbstractButton* shelf)
{
    // The holders go in first, so that holder 0 exists when mChangeState(0) selects it. The other
    // controls in mCreateStateValues follow the same order.
    for (int holder = 0; holder < TypeGroupHolders; ++holder)
        group.mAddStateValue(peaking);
    group.addButton(peaking);
    group.addButton(shelf);
    group.mChangeState(0);
}

} // namespace

// One value holder per channel behind every control that shows a device
// value (three per channel for the dynamic-EQ bands). The start values stand
// only until the default scene arrives through the bindings.
void ZK905Form::mCreateStateValues()
{
    // Main volume belongs to the whole device, so one holder is enough. The binding tables connect
    // the line edit itself here, not a holder as they do for the per-channel controls.
    m_ui->mainVolume_lineedit_gain->mAddStateValue(0.0f);
    m_ui->mainVolume_lineedit_gain->mChangeState(0);

    // These ids are what idClicked sends to the delay unit parameter: 0, 1 or 2. Renumbering them
    // would change the value the device receives.
    m_delayUnitGroup.addButton(m_ui->main_checkbox_ms, 0);
    m_delayUnitGroup.addButton(m_ui->main_checkbox_cm, 1);
    m_delayUnitGroup.addButton(m_ui->main_checkbox_inch, 2);

    fillTypeGroup(m_lowBandTypeGroup, m_ui->eqs_rbtn_peqL, m_ui->eqs_rbtn_lsL);
    fillTypeGroup(m_highBandTypeGroup, m_ui->eqs_rbtn_peqH, m_ui->eqs_rbtn_lsH);

    // One button group serves all 18 channel and band pairs. Each holder has its own mode
    // parameter in the binding tables, so a missing holder would leave a pair without its partner.
    for (int holder = 0; holder < DynamicEQHolders; ++holder)
        m_deqWorkModeGroup.mAddStateValue(m_ui->ais_rbtn_off);
    m_deqWorkModeGroup.addButton(m_ui->ais_rbtn_above, 2);
    m_deqWorkModeGroup.addButton(m_ui->ais_rbtn_below, 1);
    m_deqWorkModeGroup.addButton(m_ui->ais_rbtn_off, 0);
    m_deqWorkModeGroup.mChangeState(0);

    for (int channel = 0; channel < ChannelCount; ++channel)
        m_ui->eqParams_checkbox_pass->mAddStateValue(false);
    m_ui->eqParams_checkbox_pass->mChangeState(0);

    // The editable points must already be in m_editablePoints, as they are used here without a
    // check. Start frequencies rise by 200 per band: band 0 gets 20 + 200 x 1 = 220, band 1 gets
    // 420. All channels of a band start alike.
    for (int band = 0; band < BandCount; ++band) {
        GraphicsEQPoint* point = m_editablePoints[band];
        for (int channel = 0; channel < ChannelCount; ++channel)
            point->mAddStateValue(bandStart(20.0f + 200.0f * float(band + 1)));
        point->mSetPassType(EQPointPassType_None);
        point->mSetNormalPointType(NormalEQPointType_PEQ);
        point->mChangeState(0);
    }
    // Unlike the level edit and the mode group, each dynamic-EQ band has its own point, so a point
    // needs only 6 holders, one per channel. The three bands start at 220, 420 and 620.
    for (int band = 0; band < 3; ++band) {
        GraphicsEQPoint* point = m_editablePoints[FirstDynamicEQIndex + band];
        for (int channel = 0; channel < DynamicEQChannels; ++channel)
            point->mAddStateValue(bandStart(220.0f + 200.0f * float(band)));
        point->mSetPassType(EQPointPassType_None);
        point->mSetNormalPointType(NormalEQPointType_PEQ);
        point->mChangeState(0);
    }
    // The start frequencies lie just outside 20 Hz to 20 kHz, the low-pass above and the high-pass
    // below. Index, frequency and pass type sit in one row so that a filter cannot be given the
    // other's type.
    const struct
    {
        int index;
        float frequency;
        int passType;
    } filters[] = {{LowPassIndex, 20600.0f, EQPointPassType_LowPass}, {HighPassIndex, 19.3f, EQPointPassType_HighPass}};
    for (const auto& filter : filters) {
        GraphicsEQPoint* point = m_editablePoints[filter.index];
        for (int channel = 0; channel < ChannelCount; ++channel)
            point->mAddStateValue(filterStart(filter.frequency));
        point->mSetPassType(filter.passType);
        point->mChangeState(0);
    }

    ZrLineEdit* level = m_ui->ais_edit_ais;
    // Each holder starts at its own number, so holder 7 starts at 7.0. Three decimals are needed
    // to show the 0.005 step.
    for (int holder = 0; holder < DynamicEQHolders; ++holder)
        level->mAddStateValue(float(holder));
    level->mSetDecimals(3);
    level->mSetStep(0.005f);
    level->mChangeState(0);
    // The band buttons choose among the holders of the channel the band
    // group shows; with none shown they would reach no band at all.
    m_deqBandGroup.mChangeState(0);
}


namespace {

constexpr int LinkSelections = 4; // front, rear, centre/sub, whole car

template <typename T>
using Plain = std::decay_t<T>;

// In Qt 5 currentIndexChanged has an int and a string overload, so its plain address would be
// ambiguous. Naming the int version once also gives disconnect exactly the same signal that
// connect was given.
const auto comboIndexChanged = qOverload<int>(&QComboBox::currentIndexChanged);

// The connections of one direction. Only those that exist are counted: a
// missing control or parameter leaves its table short of its count.
struct Bindings
{
    // Both members are references: `made` is the form's own counter, and it is only added to.
    // Running a binding method twice would therefore double the connections as well as the count.
    ZrVirtualDevice& device;
    int& made;

    ZrDeviceAttribute* parameter(int id) const { return device.mGetAttribute(quint16(id)); }
    // A Connection converts to false when connect was given a null sender or receiver. A missing
    // parameter or control thus costs one count and a Qt warning, and the rest of the table is
    // still bound.
    void count(const QMetaObject::Connection& connection) { made += connection ? 1 : 0; }
};

// A control's change drives the parameter's setter of the same value type.
template <typename Sender, typename Base, typename Value>
void toParameter(Bindings& b, Sender* sender, void (Base::*signal)(Value), int id)
{
    // Base is deduced apart from Sender because a signal may be declared in a base class:
    // &QCheckBox::toggled is really a member of QAbstractButton. Plain strips const and reference
    // from the signal's argument, and the result picks the mSetValue overload, which must take
    // exactly that type by value.
    b.count(QObject::connect(sender, signal, b.parameter(id), qOverload<Plain<Value>>(&ZrDeviceAttribute::mSetValue)));
}

// A parameter's typed change drives the control's setter.
template <typename Receiver, typename Base, typename Value>
void toControl(Bindings& b, int id, Receiver* receiver, void (Base::*slot)(Value))
{
    // The slot's argument type selects the signal. QLabel::setText takes const QString&, Plain
    // makes that QString, and so the QString overload of mValueChanged is connected. A control
    // with overloaded setters needs qOverload at the call, or Value cannot be deduced.
    b.count(QObject::connect(b.parameter(id), qOverload<Plain<Value>>(&ZrDeviceAttribute::mValueChanged), receiver,
                             slot));
}

// The same for a control that also sets the parameter (through `answer`):
// while it shows the parameter's value, its answer is cut, so a value it
// cannot show as it is (beyond its range, between its steps, no entry of its
// list) stays in the parameter as it came from a scene or the device.
template <typename Receiver, typename Base, typename Value, typename Answer>
void toControlUnanswered(Bindings& b, int id, Receiver* receiver, void (Base::*slot)(Value), Answer answer)
{
    ZrDeviceAttribute* parameter = b.parameter(id);
    // The lambda below would call through a null receiver, so both ends are checked first.
    // Returning early leaves the counter one short, the same result as a failed connect.
    if (!parameter || !receiver)
        return;
    // Passing receiver as the context object ends this connection when the control is destroyed,
    // so the captured pointer is not used afterwards. The parameter is the sender, so it exists
    // whenever the lambda runs.
    b.count(QObject::connect(parameter, qOverload<Plain<Value>>(&ZrDeviceAttribute::mValueChanged), receiver,
                             [receiver, slot, answer, parameter](Plain<Value> value) {
                                 const auto set = qOverload<Plain<Value>>(&ZrDeviceAttribute::mSetValue);
                                 // Only this control-to-parameter pair is cut; other listeners of
                                 // the control still hear the change. Take a combo box with three
                                 // entries that receives index 5: it drops to -1 and signals -1,
                                 // which would overwrite the 5 in the parameter. Disconnect needs
                                 // the same signal and overload that toParameter connected,
                                 // otherwise it finds nothing to cut.
                                 const bool answered = QObject::disconnect(receiver, answer, parameter, set);
                                 (receiver->*slot)(value);
                                 // Reconnecting only what was cut keeps a control that had no
                                 // outgoing connection from gaining one. The restored connection
                                 // is not counted again, and it moves behind the control's other
                                 // listeners in call order.
                                 if (answered)
                                     QObject::connect(receiver, answer, parameter, set);
                             }));
}

// Which parameter index i of a row (a channel, or a holder) belongs to.
using IdRule = std::function<int(int)>;

IdRule ofChannel(int k)
{
    // Channel indexes start at 0 here while channelAttributeID is given numbers from 1, so index 0
    // asks for channel 1. The parameter k is captured by value because the rule is called after
    // ofChannel has returned.
    return [k](int channel) { return channelAttributeID(channel + 1, k); };
}

// Dynamic-EQ holder 3 x channel index + band - 1; ks: the parameter of bands 1 to 3.
IdRule ofDynamicEQHolder(std::array<int, 3> ks)
{
    // Holder 7 gives 7 / 3 + 1 = channel 3 and 7 % 3 = 1, the second entry of ks, which is band 2.
    // Holder 17, the last, gives channel 6, band 3.
    return [ks](int holder) { return channelAttributeID(holder / 3 + 1, ks[holder % 3]); };
}

IdRule fromID(int first)
{
    // Suits only parameters whose ids follow one another without a gap, in the order of the
    // controls in the row.
    return [first](int i) { return first + i; };
}

// One row of the tables: count senders, each bound to the parameter its rule names.
template <typename SenderAt, typename Signal>
void rowToParameters(Bindings& b, int count, SenderAt senderAt, Signal signal, const IdRule& idAt)
{
    // The accessor and the rule get the same index, and that alone decides which control meets
    // which parameter. Both must accept every index from 0 to count - 1.
    for (int i = 0; i < count; ++i)
        toParameter(b, senderAt(i), signal, idAt(i));
}

template <typename ReceiverAt, typename Slot>
void rowToControls(Bindings& b, int count, const IdRule& idAt, ReceiverAt receiverAt, Slot slot)
{
    for (int i = 0; i < count; ++i)
        toControl(b, idAt(i), receiverAt(i), slot);
}

template <typename ReceiverAt, typename Slot, typename Answer>
void rowToControlsUnanswered(Bindings& b, int count, const IdRule& idAt, ReceiverAt receiverAt, Slot slot,
                             Answer answer)
{
    // `answer` must be the signal that the opposite table binds for the same controls; with any
    // other signal the control's reply would still reach the parameter.
    for (int i = 0; i < count; ++i)
        toControlUnanswered(b, idAt(i), receiverAt(i), slot, answer);
}

template <typename Value>
auto holderChanged()
{
    // Holders signal changes through one overload per value type, and the caller names the type
    // because nothing in the row would let it be deduced.
    return qOverload<Value>(&ZrStateValue::mValueChanged);
}

template <typename Value>
auto holderSet()
{
    return qOverload<Value>(&ZrStateValue::mSetValue);
}

// Accessors by index: a control's holders, an EQ point's holders, a part of
// each channel strip, the entries of an array.
template <typename Control>
auto holdersOf(const Control* control)
{
    // Binding holders rather than the visible control gives each channel its own link to the
    // device, whichever channel the control is showing.
    return [control](int i) { return control->mGetStateValue(i); };
}

auto holdersOf(const GraphicsEQPoint* point)
{
    // EQ points name their holder accessor differently, so they need this overload. Being no
    // template, it is preferred over the general one when a point is passed.
    return [point](int i) { return point->mStateValue(i); };
}

template <typename Part>
auto ofStrips(const std::array<ZrCombinationWidgetCH*, ChannelCount>& strips,
              Part* (ZrCombinationWidgetCH::*part)() const)
{
    // The array is copied into the lambda, which costs eight pointers and leaves the accessor
    // independent of the caller's array. The same holds in `from`, which is also given temporaries
    // such as the result of delayEdits.
    return [strips, part](int channel) { return (strips[channel]->*part)(); };
}

template <typename T, std::size_t N>
auto from(const std::array<T*, N>& entries)
{
    return [entries](int i) { return entries[i]; };
}

// The millisecond edits, which the other units follow, by channel.
std::array<ZrLineEdit*, ChannelCount> delayEdits(const ZrCombinationWidgetSC* panel)
{
    // Position is the channel index: FL is 0 and meets channel 1, Sub2 is 7 and meets channel 8.
    // Swapping two entries would compile and silently exchange the delays of two speakers in both
    // directions.
    return {panel->mEditFL(),     panel->mEditFR(),  panel->mEditRL(),      panel->mEditRR(),
            panel->mEditCenter(), panel->mEditSub(), panel->mEditCenter2(), panel->mEditSub2()};
}

std::array<QComboBox*, LinkSelections> jointCombos(const Ui_ZK905Form& ui)
{
    // Entry i is paired with the id AttributeID_ZK905_LinkFront + i, so this order has to follow
    // the order of those ids.
    return {ui.main_combo_jaOverall1, ui.main_combo_jaOverall2, ui.main_combo_jaOverall3, ui.main_combo_jaOverall4};
}

const std::array<int, 3> DynamicEQModes = {AttributeID_ZK905_ChDEQ1Mode, AttributeID_ZK905_ChDEQ2Mode,
                                           AttributeID_ZK905_ChDEQ3Mode};
const std::array<int, 3> DynamicEQLevels = {AttributeID_ZK905_ChDEQ1Level, AttributeID_ZK905_ChDEQ2Level,
                                            AttributeID_ZK905_ChDEQ3Level};
const std::array<int, 3> DynamicEQPoints = {AttributeID_ZK905_ChDEQ1Point, AttributeID_ZK905_ChDEQ2Point,
                                            AttributeID_ZK905_ChDEQ3Point};

} // namespace

// Controls to parameters, 420 connections in the order of the binding table.
void ZK905Form::mBindControlsToDevice()
{
    const Ui_ZK905Form& ui = *m_ui;
    Bindings b{*m_device, m_controlBindings};
    // The scene dialogs need slots that exist only on the mode class, hence the cast. If the
    // parameter is missing or of another class the result is null, and the two dialog connections
    // below are not made or counted.
    auto* mode = qobject_cast<ZrDeviceAttributeMode*>(b.parameter(AttributeID_ZK905_Mode));

    // 1 to 28: links, scene slots, dialogs, resets, connection, presets.
    toParameter(b, ui.main_widget_freellink, &ZrFreeLinkWidget::mValueChanged, AttributeID_ZK905_FreeLink);
    b.count(connect(&m_sceneSaveDialog, &ZrSaveLoadDialog::mModesChecked, mode, &ZrDeviceAttributeMode::mSaveMode));
    b.count(connect(&m_sceneLoadDialog, &ZrSaveLoadDialog::mModesChecked, mode, &ZrDeviceAttributeMode::mLoadMode));
    b.count(connect(m_actionNoiseGate, &QAction::triggered, this, &ZK905Form::mDealNoiseGateThreshold));
    for (ZrEQReset* reset : {ui.eqParams_btn_reset, ui.eqParams_btn_m1})
        b.count(connect(reset, &ZrEQReset::mResetAll, this, &ZK905Form::mDealEQParamsReset));
    b.count(connect(ui.title_btn_connect, &QPushButton::clicked, m_device.get(), &ZrVirtualDevice::mSlotConnect));
    b.count(connect(ui.title_btn_disconnect, &QPushButton::clicked, m_device.get(),
                    &ZrVirtualDevice::mSlotDisConnect));
    // value() yields null for an index the list does not have, so a short action list lowers the
    // count instead of reading past its end. For the comment's total of 28 to hold, 2 x UserSlots
    // + EffectSlots must be 20.
    for (int slot = 0; slot < UserSlots; ++slot) {
        for (QAction* preset : {m_recallActions.value(slot), m_saveActions.value(slot)})
            b.count(connect(preset, &QAction::triggered, this, &ZK905Form::mDealMode));
    }
    for (int effect = UserSlots; effect < UserSlots + EffectSlots; ++effect)
        b.count(connect(m_recallActions.value(effect), &QAction::triggered, this, &ZK905Form::mDealMode));

    // 29 to 47: system parameters.
    toParameter(b, ui.title_ck_mode, &QCheckBox::toggled, AttributeID_ZK905_MixMode);
    toParameter(b, ui.title_combo_mode, comboIndexChanged, AttributeID_ZK905_SwitchSource);
    toParameter(b, m_highLevelGainDialog.mGetLineEdit(), &ZrLineEdit::mValueChanged, AttributeID_ZK905_HighLevelGain);
    toParameter(b, m_bluetoothGainDialog.mGetLineEdit(), &ZrLineEdit::mValueChanged, AttributeID_ZK905_BluetoothGain);
    toParameter(b, m_usbGainDialog.mGetLineEdit(), &ZrLineEdit::mValueChanged, AttributeID_ZK905_USBGain);
    toParameter(b, m_highPriorityActionDialog.mGetLineEdit(), &ZrLineEdit::mValueChanged,
                AttributeID_ZK905_HighPrioritySourceAction);
    toParameter(b, m_actionActivateDEQ, &QAction::toggled, AttributeID_ZK905_DEQActive);
    // Each source flag has a menu action and a check box, and both write the same parameter. The
    // opposite table sends its change to both, which is how one follows the other.
    toParameter(b, m_actionPriorityHighLevel, &QAction::toggled, AttributeID_ZK905_SourceHighLevel);
    toParameter(b, m_actionPriorityBluetooth, &QAction::toggled, AttributeID_ZK905_SourceBluetooth);
    toParameter(b, m_actionPriorityUSB, &QAction::toggled, AttributeID_ZK905_SourceUSB);
    toParameter(b, ui.title_rbtn_hl, &QCheckBox::toggled, AttributeID_ZK905_SourceHighLevel);
    toParameter(b, ui.title_rbtn_bt, &QCheckBox::toggled, AttributeID_ZK905_SourceBluetooth);
    toParameter(b, ui.title_rbtn_usb, &QCheckBox::toggled, AttributeID_ZK905_SourceUSB);
    toParameter(b, ui.title_combo_level, comboIndexChanged, AttributeID_ZK905_LevelSelect);
    toParameter(b, ui.title_combo_ss, comboIndexChanged, AttributeID_ZK905_SoundSource);
    toParameter(b, ui.main_btn_resetOutput, &ZrPushButtonResetOutput::mSelectedResult, AttributeID_ZK905_ResetOutput);
    toParameter(b, ui.mainVolume_lineedit_gain, &ZrLineEdit::mValueChanged, AttributeID_ZK905_MainVolume);
    toParameter(b, ui.mainVolume_checkbox_mute, &QCheckBox::toggled, AttributeID_ZK905_MainMute);
    // idClicked reports clicks but not changes made in code, so checking a unit button from the
    // program does not write the parameter back.
    toParameter(b, &m_delayUnitGroup, &QButtonGroup::idClicked, AttributeID_ZK905_DelayUnit);

    // 48 to 413: the channels, by channel index within each row.
    const auto strips = mChannelStrips();
    rowToParameters(b, ChannelCount, from(delayEdits(ui.main_widget_chcontrol)), &ZrLineEdit::mValueChanged,
                    ofChannel(AttributeID_ZK905_ChDelay));
    rowToParameters(b, ChannelCount, holdersOf(ui.eqParams_checkbox_pass), holderChanged<bool>(),
                    ofChannel(AttributeID_ZK905_ChEQPass));
    // The ids from ChPEQ1 onwards must be consecutive, one per band. The 366 connections of this
    // section are 8 rows of 8, 54 for dynamic EQ and 8 per band, so the stated total requires (366
    // - 64 - 54) / 8 = 31 bands.
    for (int band = 0; band < BandCount; ++band) {
        rowToParameters(b, ChannelCount, holdersOf(m_editablePoints[band]), holderChanged<EQPointValue>(),
                        ofChannel(AttributeID_ZK905_ChPEQ1 + band));
    }
    rowToParameters(b, ChannelCount, holdersOf(m_editablePoints[LowPassIndex]), holderChanged<EQPointValueSlope>(),
                    ofChannel(AttributeID_ZK905_ChLowPass));
    rowToParameters(b, ChannelCount, holdersOf(m_editablePoints[HighPassIndex]), holderChanged<EQPointValueSlope>(),
                    ofChannel(AttributeID_ZK905_ChHighPass));
    rowToParameters(b, ChannelCount, ofStrips(strips, &ZrCombinationWidgetCH::mGainEdit), &ZrLineEdit::mValueChanged,
                    ofChannel(AttributeID_ZK905_ChGain));
    rowToParameters(b, ChannelCount, ofStrips(strips, &ZrCombinationWidgetCH::mMuteCheckBox), &QCheckBox::toggled,
                    ofChannel(AttributeID_ZK905_ChMute));
    rowToParameters(b, ChannelCount, ofStrips(strips, &ZrCombinationWidgetCH::mPhaseCheckBox), &QCheckBox::toggled,
                    ofChannel(AttributeID_ZK905_ChPhase));
    rowToParameters(b, ChannelCount, ofStrips(strips, &ZrCombinationWidgetCH::mPositionComboBox), comboIndexChanged,
                    ofChannel(AttributeID_ZK905_ChInputRouting));
    // A row here runs over the channels of one band, while the level and mode rows below run over
    // all 18 holders with the band changing fastest. The two need different id rules for that
    // reason.
    for (int band = 0; band < 3; ++band) {
        rowToParameters(b, DynamicEQChannels, holdersOf(m_editablePoints[FirstDynamicEQIndex + band]),
                        holderChanged<EQPointValue>(), ofChannel(DynamicEQPoints[band]));
    }
    rowToParameters(b, DynamicEQHolders, holdersOf(ui.ais_edit_ais), holderChanged<float>(),
                    ofDynamicEQHolder(DynamicEQLevels));
    rowToParameters(b, DynamicEQHolders, holdersOf(&m_deqWorkModeGroup), holderChanged<int>(),
                    ofDynamicEQHolder(DynamicEQModes));

    // 414 to 420: joint links and the limiter.
    rowToParameters(b, LinkSelections, from(jointCombos(ui)), comboIndexChanged, fromID(AttributeID_ZK905_LinkFront));
    toParameter(b, ui.title_edit_LimitingLevel, &ZrLineEdit::mValueChanged, AttributeID_ZK905_LimiterLevel);
    toParameter(b, ui.title_edit_ResponseTime, &ZrLineEdit::mValueChanged, AttributeID_ZK905_LimiterResponseTime);
    toParameter(b, ui.title_combo_ReleaseTime, comboIndexChanged, AttributeID_ZK905_LimiterReleaseTime);
}

// Parameters to controls, 400 connections in the order of the binding table.
void ZK905Form::mBindDeviceToControls()
{
    const Ui_ZK905Form& ui = *m_ui;
    Bindings b{*m_device, m_deviceBindings};
    // Null if the mode parameter is missing or of another class; then the first connection is not
    // counted, while the parameter's plain value change is still bound to mDealCurrentMode further
    // down.
    auto* mode = qobject_cast<ZrDeviceAttributeMode*>(b.parameter(AttributeID_ZK905_Mode));

    // 1 to 25: system parameters and reports.
    b.count(connect(mode, &ZrDeviceAttributeMode::mModeChanged, &m_sceneLoadDialog, &ZrSaveLoadDialog::mSetMode));
    b.count(connect(m_device.get(), &ZrVirtualDeviceZK905::mPlaySourceTypeChanged, this,
                    &ZK905Form::mDealPlaySourceChanged));
    // The free link and the system EQ pass are each bound a second time at the end of this method.
    // Qt calls slots in the order they were connected, so the control is updated before the form's
    // handler runs.
    toControl(b, AttributeID_ZK905_FreeLink, ui.main_widget_freellink, &ZrFreeLinkWidget::mSetValue);
    toControl(b, AttributeID_ZK905_SystemEQPass, ui.eqParams_label_dspSwitch,
              qOverload<bool>(&QLabelDSPSwitch::mSetSwtich));
    toControl(b, AttributeID_ZK905_Mode, this, &ZK905Form::mDealCurrentMode);
    // setChecked signals toggled only when the state really changes, so the reply to the parameter
    // carries the value it already has and the exchange dies out.
    toControl(b, AttributeID_ZK905_MixMode, ui.title_ck_mode, &QCheckBox::setChecked);
    toControlUnanswered(b, AttributeID_ZK905_SwitchSource, ui.title_combo_mode, &QComboBox::setCurrentIndex,
                        comboIndexChanged);
    toControl(b, AttributeID_ZK905_SourceHighLevel, m_actionPriorityHighLevel, &QAction::setChecked);
    toControl(b, AttributeID_ZK905_SourceBluetooth, m_actionPriorityBluetooth, &QAction::setChecked);
    toControl(b, AttributeID_ZK905_SourceUSB, m_actionPriorityUSB, &QAction::setChecked);
    toControl(b, AttributeID_ZK905_SourceHighLevel, ui.title_rbtn_hl, &QCheckBox::setChecked);
    toControl(b, AttributeID_ZK905_SourceBluetooth, ui.title_rbtn_bt, &QCheckBox::setChecked);
    toControl(b, AttributeID_ZK905_SourceUSB, ui.title_rbtn_usb, &QCheckBox::setChecked);
    toControl(b, AttributeID_ZK905_DeviceInfo, m_firmwareVersionDialog.mGetTextLabel(), &QLabel::setText);
    toControl(b, AttributeID_ZK905_SourcePreference, this, &ZK905Form::mDealActionSourcePreferenceFromDevice);
    // Incoming values go through the dialog's mSetValue, whereas outgoing ones are taken directly
    // from the dialog's line edit in the other table.
    toControl(b, AttributeID_ZK905_HighLevelGain, &m_highLevelGainDialog, &SystemParam::mSetValue);
    toControl(b, AttributeID_ZK905_BluetoothGain, &m_bluetoothGainDialog, &SystemParam::mSetValue);
    toControl(b, AttributeID_ZK905_USBGain, &m_usbGainDialog, &SystemParam::mSetValue);
    toControl(b, AttributeID_ZK905_HighPrioritySourceAction, &m_highPriorityActionDialog, &SystemParam::mSetValue);
    toControl(b, AttributeID_ZK905_DEQActive, m_actionActivateDEQ, &QAction::setChecked);
    toControlUnanswered(b, AttributeID_ZK905_MainVolume, ui.mainVolume_lineedit_gain, &ZrLineEdit::mSetValue,
                        &ZrLineEdit::mValueChanged);
    toControl(b, AttributeID_ZK905_MainMute, ui.mainVolume_checkbox_mute, &QCheckBox::setChecked);
    toControl(b, AttributeID_ZK905_DelayUnit, this, &ZK905Form::mDealDaleyUintLoadWidget);
    toControlUnanswered(b, AttributeID_ZK905_LevelSelect, ui.title_combo_level, &QComboBox::setCurrentIndex,
                        comboIndexChanged);
    toControlUnanswered(b, AttributeID_ZK905_SoundSource, ui.title_combo_ss, &QComboBox::setCurrentIndex,
                        comboIndexChanged);

    // 26 to 391: the channels, by channel index within each row.
    const auto strips = mChannelStrips();
    rowToControlsUnanswered(b, ChannelCount, ofChannel(AttributeID_ZK905_ChDelay),
                            from(delayEdits(ui.main_widget_chcontrol)), &ZrLineEdit::mSetValue,
                            &ZrLineEdit::mValueChanged);
    rowToControls(b, ChannelCount, ofChannel(AttributeID_ZK905_ChEQPass), holdersOf(ui.eqParams_checkbox_pass),
                  holderSet<bool>());
    rowToControls(b, ChannelCount, ofChannel(AttributeID_ZK905_ChMute),
                  ofStrips(strips, &ZrCombinationWidgetCH::mMuteCheckBox), &QCheckBox::setChecked);
    rowToControls(b, ChannelCount, ofChannel(AttributeID_ZK905_ChPhase),
                  ofStrips(strips, &ZrCombinationWidgetCH::mPhaseCheckBox), &QCheckBox::setChecked);
    rowToControlsUnanswered(b, ChannelCount, ofChannel(AttributeID_ZK905_ChGain),
                            ofStrips(strips, &ZrCombinationWidgetCH::mGainEdit), &ZrLineEdit::mSetValue,
                            &ZrLineEdit::mValueChanged);
    // The five rows before this loop take 40 connections, so band b on channel index c is number
    // 66 + 8 x b + c: the first is 66 and, with 31 bands, the last is 313.
    for (int band = 0; band < BandCount; ++band) {
        rowToControls(b, ChannelCount, ofChannel(AttributeID_ZK905_ChPEQ1 + band), holdersOf(m_editablePoints[band]),
                      holderSet<EQPointValue>());
    }
    rowToControls(b, ChannelCount, ofChannel(AttributeID_ZK905_ChHighPass),
                  holdersOf(m_editablePoints[HighPassIndex]), holderSet<EQPointValueSlope>());
    rowToControls(b, ChannelCount, ofChannel(AttributeID_ZK905_ChLowPass), holdersOf(m_editablePoints[LowPassIndex]),
                  holderSet<EQPointValueSlope>());
    rowToControlsUnanswered(b, ChannelCount, ofChannel(AttributeID_ZK905_ChInputRouting),
                            ofStrips(strips, &ZrCombinationWidgetCH::mPositionComboBox), &QComboBox::setCurrentIndex,
                            comboIndexChanged);
    for (int band = 0; band < 3; ++band) {
        rowToControls(b, DynamicEQChannels, ofChannel(DynamicEQPoints[band]),
                      holdersOf(m_editablePoints[FirstDynamicEQIndex + band]), holderSet<EQPointValue>());
    }
    // The answer is cut per holder, so a level that arrives for one channel and band leaves the
    // outgoing connections of the other 17 untouched.
    rowToControlsUnanswered(b, DynamicEQHolders, ofDynamicEQHolder(DynamicEQLevels), holdersOf(ui.ais_edit_ais),
                            holderSet<float>(), holderChanged<float>());
    rowToControls(b, DynamicEQHolders, ofDynamicEQHolder(DynamicEQModes), holdersOf(&m_deqWorkModeGroup),
                  holderSet<int>());

    // 392 to 400: joint links, the limiter, the free links, the DSP switch.
    rowToControls(b, LinkSelections, fromID(AttributeID_ZK905_LinkFront), from(jointCombos(ui)),
                  &QComboBox::setCurrentIndex);
    toControlUnanswered(b, AttributeID_ZK905_LimiterLevel, ui.title_edit_LimitingLevel, &ZrLineEdit::mSetValue,
                        &ZrLineEdit::mValueChanged);
    toControlUnanswered(b, AttributeID_ZK905_LimiterResponseTime, ui.title_edit_ResponseTime,
                        &ZrLineEdit::mSetValue, &ZrLineEdit::mValueChanged);
    toControlUnanswered(b, AttributeID_ZK905_LimiterReleaseTime, ui.title_combo_ReleaseTime,
                        &QComboBox::setCurrentIndex, comboIndexChanged);
    toControl(b, AttributeID_ZK905_FreeLink, this, qOverload<FreeLinkBit8Channel>(&ZK905Form::mDealFreeLinkChanged));
    toControl(b, AttributeID_ZK905_SystemEQPass, this, &ZK905Form::mDealSystemEQPassStateChanged);
}
