/*
 * Implements a doubly linked chain whose pointers and master flag live in the nodes, with no
 * separate group object. mLink appends at the tail after detaching the newcomer; mUnlink closes
 * the gap and passes a set flag to a neighbour. Searching and collecting go outward from the node
 * they are called on, so their result can depend on where they start.
 */
#include "dialogs/ZrFreeLinkNode.h"

ZrFreeLinkNode::ZrFreeLinkNode(int channel)
    : m_channel(channel)
{
}

void ZrFreeLinkNode::mUnlink()
{
    if (m_prev)
        m_prev->m_next = m_next;
    if (m_next)
        m_next->m_prev = m_prev;
    // The group left behind keeps a master.
    if (m_current) {
        if (m_prev)
            m_prev->m_current = true;
        else if (m_next)
            m_next->m_current = true;
    }
    m_prev = nullptr;
    m_next = nullptr;
}

void ZrFreeLinkNode::mLink(ZrFreeLinkNode* other)
{
    if (!other || other == this)
        return;
    // Detaching comes before the search for the tail: if other were the tail of this chain, it
    // would otherwise be linked to itself.
    other->mUnlink();
    ZrFreeLinkNode* last = this;
    while (last->m_next)
        last = last->m_next;
    last->m_next = other;
    other->m_prev = last;
}

void ZrFreeLinkNode::mSetCurrent()
{
    for (ZrFreeLinkNode* n = m_prev; n; n = n->m_prev)
        n->m_current = false;
    for (ZrFreeLinkNode* n = m_next; n; n = n->m_next)
        n->m_current = false;
    m_current = true;
}

ZrFreeLinkNode* ZrFreeLinkNode::mFindCurrent()
{
    if (m_current)
        return this;
    for (ZrFreeLinkNode* n = m_prev; n; n = n->m_prev) {
        if (n->m_current)
            return n;
    }
    for (ZrFreeLinkNode* n = m_next; n; n = n->m_next) {
        if (n->m_current)
            return n;
    }
    return nullptr;
}

ZrFreeLinkNode* ZrFreeLinkNode::mHead()
{
    ZrFreeLinkNode* head = this;
    while (head->m_prev)
        head = head->m_prev;
    return head;
}

// Lists this node, then those before it, then those after: in a chain 0-1-2-3, node 2 gives 2, 1,
// 0, 3.
void ZrFreeLinkNode::mCollectChain(QList<ZrFreeLinkNode*>* out)
{
    out->clear();
    out->append(this);
    if (m_prev)
        m_prev->mCollectBackward(out);
    if (m_next)
        m_next->mCollectForward(out);
}

void ZrFreeLinkNode::mCollectBackward(QList<ZrFreeLinkNode*>* out)
{
    out->append(this);
    if (m_prev)
        m_prev->mCollectBackward(out);
}

void ZrFreeLinkNode::mCollectForward(QList<ZrFreeLinkNode*>* out)
{
    out->append(this);
    if (m_next)
        m_next->mCollectForward(out);
}
