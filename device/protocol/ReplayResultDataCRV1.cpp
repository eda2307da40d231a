#include "device/protocol/ReplayResultDataCRV1.h"

ReplayResultDataCRV1::ReplayResultDataCRV1(std::optional<quint16> code, const QByteArray& payload)
    : mCode(code), mPayload(payload)
{
}

std::optional<quint16> ReplayResultDataCRV1::mGetReplyCode() const
{
    return mCode;
}

bool ReplayResultDataCRV1::mIsReplyCode(quint16 code) const
{
    return mCode && *mCode == code;
}

QByteArray ReplayResultDataCRV1::mGetPayload() const
{
    return mPayload;
}

int ReplayResultDataCRV1::mGetPayloadLength() const
{
    return mPayload.size();
}
