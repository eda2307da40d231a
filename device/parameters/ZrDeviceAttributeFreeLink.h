#pragma once

#include "device/parameters/ZrDeviceAttribute.h"

// The free channel links (parameter 34). The links travel as the ordinary
// FreeLinkBit8Channel value; the relations kept here are a side record.
class ZrDeviceAttributeFreeLink : public ZrDeviceAttribute
{
    Q_OBJECT

public:
    explicit ZrDeviceAttributeFreeLink(quint16 id);

    FreeLinkBit8Channel mGetRelations() const;

signals:
    void mRetionChanged(FreeLinkBit8Channel flb8c);

public slots:
    void mSetRelation(int nSRC, FreeLinkBit flb);
    void mSetRelations(FreeLinkBit8Channel flb8c);

private:
    FreeLinkBit8Channel m_relations;
};
