#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/scene/SystemBlock.h"
#include "dialogs/ZrFreeJointDevice.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

namespace {

constexpr bool PairLink = false;
constexpr bool WholeCarLink = true;
constexpr int CancelResult = 1;   // what the free-link dialog's cancel returns

// The channels of each joint link, the reference choices in their order.
const QVector<int> FrontChannels = {0, 1};
const QVector<int> RearChannels = {2, 3};
const QVector<int> CentreSubChannels = {4, 5};
const QVector<int> WholeCarChannels = {0, 1, 2, 3};

// Channels 1 and 2, 3 and 4, 5 and 6, 7 and 8 linked, the left one leading.
FreeLinkBit8Channel pairMasks()
{
    return FreeLinkBit8Channel{{0x03, 0x02, 0x0C, 0x08, 0x30, 0x20, 0xC0, 0x80}};
}

bool isChannel(int channel)
{
    return channel >= 0 && channel < ChannelCount_ZK905;
}

// The delay item of each channel: the panel numbers its lower row and its
// sub differently from the delay edits bound to the channels.
ZrCombinationWidgetSCItem* delayItem(const ZrCombinationWidgetSC* panel, int channel)
{
    static const int itemOfChannel[ChannelCount_ZK905] = {0, 1, 2, 3, 4, 7, 5, 6};
    return panel->mItem(itemOfChannel[channel]);
}

} // namespace

// The joint lists: one synchroniser per editable point and one over the gain
// edits for each list, then one per list over the EQ pass holders. They
// start paused; the joint-link selectors resume them.
void ZK905Form::mBuildLinkSynchronizers()
{
    const auto strips = mChannelStrips();
    const std::pair<ZrWSSList*, QVector<int>> lists[] = {{&m_frontJointList, FrontChannels},
                                                         {&m_rearJointList, RearChannels},
                                                         {&m_centreSubJointList, CentreSubChannels},
                                                         {&m_wholeCarJointList, WholeCarChannels}};
    for (const auto& [list, channels] : lists) {
        for (int i = 0; i < ChannelPoints::Count; ++i) {
            ZrWidgetSysnchronizerStateValue* sync = list->mAddSynchronizer();
            for (int channel : channels)
                sync->mAddStateValue(m_editablePoints[i]->mStateValue(channel));
        }
        ZrWidgetSysnchronizerStateValue* gain = list->mAddSynchronizer();
        for (int channel : channels)
            gain->mAddStateValue(strips[channel]->mGainEdit()->mGetStateValue(0));
    }
    for (const auto& [list, channels] : lists) {
        ZrWidgetSysnchronizerStateValue* pass = list->mAddSynchronizer();
        for (int channel : channels)
            pass->mAddStateValue(m_ui->eqParams_checkbox_pass->mGetStateValue(channel));
    }
    connect(m_device.get(), &ZrVirtualDeviceZK905::mChannelValuesArriving, this, &ZK905Form::mHoldLinks);
}

// Links copy the user's own edits only. What the amplifier reports or a scene
// file holds is each channel's own, so no list copies while it is applied.
void ZK905Form::mHoldLinks(bool arriving)
{
    if (!arriving) {
        for (ZrWSSList* list : qAsConst(m_heldLinks))
            list->mResumeSync();
        m_heldLinks.clear();
        return;
    }
    for (ZrWSSList* list : {&m_frontJointList, &m_rearJointList, &m_centreSubJointList, &m_wholeCarJointList,
                            &m_freeLinkList}) {
        if (list->mIsSyncing()) {
            list->mPauseSync();
            m_heldLinks.append(list);
        }
    }
}

// One free-link group: its channels' EQ points, gains and EQ pass kept equal.
void ZK905Form::mLinkChannels(const int* channels, int count)
{
    QVector<int> members;
    for (int i = 0; i < count; ++i) {
        if (isChannel(channels[i]))
            members.append(channels[i]);
    }
    for (int i = 0; i < ChannelPoints::Count; ++i) {
        ZrWidgetSysnchronizerStateValue* sync = m_freeLinkList.mAddSynchronizer();
        for (int channel : qAsConst(members))
            sync->mAddStateValue(m_editablePoints[i]->mStateValue(channel));
    }
    const auto strips = mChannelStrips();
    ZrWidgetSysnchronizerStateValue* gain = m_freeLinkList.mAddSynchronizer();
    ZrWidgetSysnchronizerStateValue* pass = m_freeLinkList.mAddSynchronizer();
    for (int channel : qAsConst(members)) {
        gain->mAddStateValue(strips[channel]->mGainEdit()->mGetStateValue(0));
        pass->mAddStateValue(m_ui->eqParams_checkbox_pass->mGetStateValue(channel));
    }
    m_freeLinkList.mResumeSync();
}

void ZK905Form::on_main_combo_jaOverall1_currentIndexChanged(int index)
{
    mDealJointLink(m_frontJointList, FrontChannels, PairLink, index);
}

void ZK905Form::on_main_combo_jaOverall2_currentIndexChanged(int index)
{
    mDealJointLink(m_rearJointList, RearChannels, PairLink, index);
}

void ZK905Form::on_main_combo_jaOverall3_currentIndexChanged(int index)
{
    mDealJointLink(m_centreSubJointList, CentreSubChannels, PairLink, index);
}

void ZK905Form::on_main_combo_jaOverall4_currentIndexChanged(int index)
{
    mDealJointLink(m_wholeCarJointList, WholeCarChannels, WholeCarLink, index);
}

// Index 0 is off; index n takes the n-th channel as the reference and
// selects it. Values are not copied here: the channels become equal from the
// next change on.
void ZK905Form::mDealJointLink(ZrWSSList& list, const QVector<int>& channels, bool wholeCar, int index)
{
    if (index == 0)
        list.mPauseSync();
    else
        list.mResumeSync();
    const bool linked = index != 0;
    const auto strips = mChannelStrips();
    for (int channel : channels) {
        if (wholeCar) {
            strips[channel]->mSetJointFlagVisible(linked);
            delayItem(m_ui->main_widget_chcontrol, channel)->mSetJointFlagVisible(linked);
        } else {
            delayItem(m_ui->main_widget_chcontrol, channel)->mSetLinkFlagVisible(linked);
        }
    }
    if (!wholeCar)
        mShowLinkFlags(mFreeLinkMasks());
    if (index >= 1 && index <= channels.size())
        strips[channels[index - 1]]->mChannelButton()->setChecked(true);
}

void ZK905Form::mDealFreeLinkChanged(FreeLinkBit8Channel r)
{
    mRebuildFreeLinks(r, true);
}

// The free-link list is rebuilt from the masks: group i is the channels of
// byte i, channel i first when it is among them. Offline, new links give each
// group its first channel's settings at once; online the device keeps its own
// until the next edit. A rebuild for a channel selection copies nothing, so
// channels keep values a scene file gave them.
void ZK905Form::mRebuildFreeLinks(const FreeLinkBit8Channel& masks, bool newLinks)
{
    const FreeJointRelations groups = FreeJointRelations::mFromMasks(masks);
    const bool seed = newLinks && m_device->mGetConnectState() == ConnectState_Disconnected;
    m_freeLinkList.mClear();
    for (int g = 0; g < groups.mGroupCount(); ++g) {
        int members[FreeJointRelations::MaxMembers];
        const int count = groups.mMemberCount(g);
        for (int j = 0; j < count; ++j)
            members[j] = groups.mMember(g, j);
        mLinkChannels(members, count);
        if (seed)
            m_freeLinkList.mSyncFrom(0);
    }
    mShowLinkFlags(masks);
}

// The strips' link flags: the channels that move with the selected one, seen
// from the channel it follows (or from itself when it follows none), the
// selected strip left out; and the pairs whose joint link is on.
void ZK905Form::mShowLinkFlags(const FreeLinkBit8Channel& masks)
{
    const int selected = mSelectedChannel();
    const FreeLinkBit selectedBit = FreeLinkBit(1u << selected);
    int reference = selected;
    for (int channel = ChannelCount_ZK905 - 1; channel >= 0; --channel) {
        if (channel != selected && (masks.masks[channel] & selectedBit)) {
            reference = channel;
            break;
        }
    }
    const QComboBox* pairCombos[] = {m_ui->main_combo_jaOverall1, m_ui->main_combo_jaOverall2,
                                     m_ui->main_combo_jaOverall3};
    const auto strips = mChannelStrips();
    for (int channel = 0; channel < ChannelCount_ZK905; ++channel) {
        const bool follows =
            (masks.masks[reference] & (1u << channel)) && !strips[channel]->mChannelButton()->isChecked();
        const int pair = channel / 2;
        const bool jointLinked = pair < 3 && pairCombos[pair]->currentIndex() > 0;
        strips[channel]->mSetLinkFlagVisible(follows || jointLinked);
    }
}

// Parameter 34's masks; a value that is none counts as every channel alone.
FreeLinkBit8Channel ZK905Form::mFreeLinkMasks() const
{
    const QVariant links = m_device->mGetAttributeValue(AttributeID_ZK905_FreeLink);
    return links.canConvert<FreeLinkBit8Channel>() ? links.value<FreeLinkBit8Channel>() : FreeLinkBit8Channel();
}

// The free-link dialog's groups: each group's channels in its first member's byte.
void ZK905Form::mDealFreeLinkChanged(FreeJointRelations* r)
{
    if (r)
        m_device->mGetAttribute(AttributeID_ZK905_FreeLink)->mSetValue(r->mToMasks());
}

// Mode 1 links left and right; the free-link panel then only shows it.
void ZK905Form::mDealLinkMode(int nMode)
{
    const bool leftRight = nMode == 1;
    m_ui->main_widget_freellink->setEnabled(!leftRight);
    if (leftRight)
        m_ui->main_widget_freellink->mSetValue(pairMasks());
}

// The masks go out through the free-link panel's binding to parameter 34.
// Unticked because the device reports other links, the switch leaves them
// as they are: only the pairs it made are undone.
void ZK905Form::on_main_checkbox_lrLink_toggled(bool checked)
{
    m_ui->main_widget_freellink->setEnabled(!checked);
    if (checked)
        m_ui->main_widget_freellink->mSetValue(pairMasks());
    else if (SystemBlock::mIsLeftRightLinked(mFreeLinkMasks()))
        m_ui->main_widget_freellink->mSetValue(FreeLinkBit8Channel());
}

void ZK905Form::mDealOnLRLink(bool bLRLink)
{
    m_ui->main_checkbox_lrLink->setChecked(bLRLink);
}

// Ticking a channel's link box opens the free-link dialog on the current
// groups with that channel in the centre; cancelling unticks the box.
// Unticking it takes the channel's own byte back to the channel alone.
void ZK905Form::mDealFreelinkCheckBox(bool bToggled)
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    const auto boxes = mLinkCheckBoxes();
    const int channel = int(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
    FreeLinkBit8Channel masks = mFreeLinkMasks();
    if (!bToggled) {
        const int own = isChannel(channel) ? channel : 0;
        masks.masks[own] = FreeLinkBit(1u << own);
        m_device->mGetAttribute(AttributeID_ZK905_FreeLink)->mSetValue(masks);
        return;
    }
    FreeJointRelations relations = FreeJointRelations::mFromMasks(masks);
    ZrFreeJointDevice* canvas = m_freeLinkDialog.mGetJointDevice();
    canvas->mSetRelations(&relations);
    if (isChannel(channel))
        canvas->mSetCurrentByIndex(channel);
    if (m_freeLinkDialog.exec() == CancelResult && box)
        box->setChecked(false);
}
