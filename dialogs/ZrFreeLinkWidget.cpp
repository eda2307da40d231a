/*
 * Translates between three views of the link groups: chains of nodes, checked boxes and one bit
 * mask per channel. A click edits the chains and mSetValue rebuilds them from masks; both refresh
 * the boxes from the chain of the channel on display and emit the value. A group's mask is stored
 * under its master's channel, and mSetCurrentChannel makes the displayed channel the master
 * without emitting.
 */
#include "dialogs/ZrFreeLinkWidget.h"

#include "device/parameters/AttributeID.h"
#include "dialogs/ZrFreeLinkNode.h"

#include <QCheckBox>
#include <QVariant>

namespace {

constexpr int BoxSpacing = 90;

} // namespace

ZrFreeLinkWidget::ZrFreeLinkWidget(QWidget* parent)
    : ZrWidget(parent)
{
    for (int i = 0; i < ChannelCount_ZK905; ++i) {
        auto* node = new ZrFreeLinkNode(i);
        node->setParent(this);
        node->mSetCurrent();
        m_nodes.append(node);
        auto* box = new QCheckBox(this);
        m_boxes.append(box);
        m_group.addButton(box, i);
        box->resize(56, 20);
        box->setProperty("class", QStringList{QStringLiteral("DelayUintRadioButtons")});
    }
    m_group.setExclusive(false);
    // idClicked comes from clicks and not from setChecked(), so mUpdateChecks cannot set off
    // mDealChecked again.
    connect(&m_group, &QButtonGroup::idClicked, this, &ZrFreeLinkWidget::mDealChecked);
    for (int i = 0; i < ChannelCount_ZK905; ++i) {
        m_boxes.at(i)->move(i * BoxSpacing, 0);
        m_boxes.at(i)->setText(QStringLiteral("CH%1").arg(i + 1));
    }
    mUpdateChecks();
    mSetValue(FreeLinkBit8Channel());
}

void ZrFreeLinkWidget::mSetCurrentChannel(int index)
{
    if (index < 0 || index >= ChannelCount_ZK905 || index == m_currentChannel)
        return;
    m_currentChannel = index;
    m_nodes.at(index)->mSetCurrent();
    mUpdateChecks();
}

FreeLinkBit8Channel ZrFreeLinkWidget::mBuildLinkMasks() const
{
    // Several nodes can share a chain, so the heads are gathered without duplicates and each group
    // is built once.
    QList<ZrFreeLinkNode*> heads;
    for (ZrFreeLinkNode* node : m_nodes) {
        ZrFreeLinkNode* head = node->mHead();
        if (!heads.contains(head))
            heads.append(head);
    }
    FreeLinkBit8Channel masks;
    for (ZrFreeLinkNode* head : qAsConst(heads)) {
        const ZrFreeLinkNode* master = head->mFindCurrent();
        if (!master)
            continue;
        QList<ZrFreeLinkNode*> chain;
        head->mCollectChain(&chain);
        for (const ZrFreeLinkNode* member : qAsConst(chain)) {
            // Channels 0 and 2 with master 2 give masks[2] the bits 1 | 4 = 5; the entry of
            // channel 0 is not touched.
            if (member->mChannel() >= 0 && member->mChannel() < ChannelCount_ZK905)
                masks.masks[master->mChannel()] |= FreeLinkBit(1u << member->mChannel());
        }
    }
    return masks;
}

void ZrFreeLinkWidget::mUpdateChecks()
{
    for (QCheckBox* box : qAsConst(m_boxes))
        box->setChecked(false);
    QList<ZrFreeLinkNode*> chain;
    m_nodes.at(m_currentChannel)->mCollectChain(&chain);
    for (const ZrFreeLinkNode* member : qAsConst(chain))
        m_boxes.at(member->mChannel())->setChecked(true);
}

// The box has already toggled when the click arrives. Unchecking the displayed channel's own box
// takes it out of its group, and mUpdateChecks then checks it again, since a collected chain
// includes its starting node.
void ZrFreeLinkWidget::mDealChecked(int nID)
{
    if (m_boxes.at(nID)->isChecked())
        m_nodes.at(m_currentChannel)->mLink(m_nodes.at(nID));
    else
        m_nodes.at(nID)->mUnlink();
    mUpdateChecks();
    emit mValueChanged(mBuildLinkMasks());
}

void ZrFreeLinkWidget::mSetValue(FreeLinkBit8Channel f8c)
{
    // An equal value ends here without a signal, so two ends that feed each other their changes
    // come to rest.
    if (mBuildLinkMasks() == f8c)
        return;
    for (ZrFreeLinkNode* node : qAsConst(m_nodes))
        node->mUnlink();
    for (int i = 0; i < ChannelCount_ZK905; ++i) {
        QList<ZrFreeLinkNode*> listed;
        for (int channel = 0; channel < ChannelCount_ZK905; ++channel) {
            if (f8c.masks[i] & (1u << channel))
                listed.append(m_nodes.at(channel));
        }
        if (listed.size() < 2)
            continue;
        for (int k = 1; k < listed.size(); ++k)
            listed.first()->mLink(listed.at(k));
        m_nodes.at(i)->mSetCurrent();
    }
    emit mValueChanged(f8c);
    mUpdateChecks();
}
