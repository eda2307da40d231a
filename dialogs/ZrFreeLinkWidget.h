#pragma once

#include "controls/widgets/ZrWidget.h"
#include "device/parameters/FreeLinkBit8Channel.h"

#include <QButtonGroup>
#include <QList>

class QCheckBox;
class ZrFreeLinkNode;

// The free-link panel: eight boxes "CH1" to "CH8" showing the link group of
// the channel on display; toggling a box moves that channel into or out of
// the group. Each group is a chain of nodes whose flagged node is its master.
class ZrFreeLinkWidget : public ZrWidget
{
    Q_OBJECT

public:
    explicit ZrFreeLinkWidget(QWidget* parent = nullptr);

    void mSetCurrentChannel(int index);
    FreeLinkBit8Channel mBuildLinkMasks() const;
    void mUpdateChecks();

signals:
    void mValueChanged(FreeLinkBit8Channel);

public slots:
    void mDealChecked(int nID);
    void mSetValue(FreeLinkBit8Channel f8c);

private:
    QList<ZrFreeLinkNode*> m_nodes;  // children of the widget
    QList<QCheckBox*> m_boxes;
    int m_currentChannel = 0;
    QButtonGroup m_group;
};
