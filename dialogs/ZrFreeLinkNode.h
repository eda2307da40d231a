#pragma once

#include <QList>
#include <QObject>

// One channel of the free-link panel. Nodes joined by their neighbour
// pointers form a chain that stands for one link group; the flagged node of
// a chain is the group's master.
class ZrFreeLinkNode : public QObject
{
    Q_OBJECT

public:
    explicit ZrFreeLinkNode(int channel);

    void mUnlink();
    void mLink(ZrFreeLinkNode* other);
    void mSetCurrent();
    ZrFreeLinkNode* mFindCurrent();
    ZrFreeLinkNode* mHead();
    int mChannel() const { return m_channel; }
    void mCollectChain(QList<ZrFreeLinkNode*>* out);

signals:
    void mRequestRemoveRelation(ZrFreeLinkNode* n);

private:
    void mCollectBackward(QList<ZrFreeLinkNode*>* out);
    void mCollectForward(QList<ZrFreeLinkNode*>* out);

    bool m_current = false;
    ZrFreeLinkNode* m_prev = nullptr;
    ZrFreeLinkNode* m_next = nullptr;
    int m_channel;
};
