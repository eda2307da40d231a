/*
 * Pairs an optional reply code with the payload bytes, both fixed at construction and read through
 * const getters.
 */
#include "device/protocol/ReplayResultDataCRV1.h"

ReplayResultDataCRV1::ReplayResultDataCRV1(std::optional<quint16> code, const QByteArray& payload)
    : m_code(code), m_payload(payload)
{
}

std::optional<quint16> ReplayResultDataCRV1::mGetReplyCode() const
{
    return m_code;
}

bool ReplayResultDataCRV1::mIsReplyCode(quint16 code) const
{
    // An absent code, which means success, matches nothing, not even 0.
    return m_code && *m_code == code;
}

QByteArray ReplayResultDataCRV1::mGetPayload() const
{
    return m_payload;
}

int ReplayResultDataCRV1::mGetPayloadLength() const
{
    return m_payload.size();
}
