/*
 * Describes a request's target as a group and index that have no setters, so another address takes
 * a new object. Comparisons accept the base type.
 */
#pragma once

#include "device/protocol/ZrRequestCMD.h"

#include <QtGlobal>

// A ZK905 wire address: group and index.
class ZrRequestCMDZK905 : public ZrRequestCMD
{
public:
    ZrRequestCMDZK905(quint8 group, quint8 index);

    quint8 mGetGroup() const;
    quint8 mGetIndex() const;

    bool mIsEqual(const ZrRequestCMD* other) const override;
    bool mIsSameCommand(const ZrRequestCMD* other) const override;

private:
    quint8 m_group;
    quint8 m_index;
};
