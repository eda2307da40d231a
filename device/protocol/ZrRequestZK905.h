#pragma once

#include "device/protocol/ZrRequest.h"

#include <optional>

class ZrRequestCMDZK905;

// A request of the ZK905 protocol: payload encoded by the value's type, a few
// system addresses converted to their wire form.
class ZrRequestZK905 : public ZrRequest
{
public:
    ZrRequestZK905();

    void mSetCommand(quint8 group, quint8 index);
    ZrRequestCMDZK905* mGetCommandZK905() const;

    QByteArray mBuildFrame() override;
    // Stores the value and applies mConvertValue.
    void mAssignValue(const QVariant& value) override;
    // Built from the value on first use and kept.
    QByteArray mBuildPayload() override;

    void mConvertValue();

    // The payload bytes of a value, by its type: bool/int one byte, bytes as
    // they are, float 4 bytes, the packed types their layout; anything else none.
    static QByteArray mEncodeValue(const QVariant& value);

private:
    std::optional<QByteArray> m_payload;
};
