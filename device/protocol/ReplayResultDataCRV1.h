#pragma once

#include "device/protocol/ReplayResultData.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Reply codes; no code at all means success.
enum ReplyCode : quint16 {
    ReplyTimeout = 0x0201,
    ReplyRefused = 0x0202,
    ReplyChecksumError = 0x0204,
};

// One reply of the ZK905: its code (absent on success) and its payload.
class ReplayResultDataCRV1 : public ReplayResultData
{
public:
    ReplayResultDataCRV1(std::optional<quint16> code, const QByteArray& payload);

    std::optional<quint16> mGetReplyCode() const;
    bool mIsReplyCode(quint16 code) const;
    QByteArray mGetPayload() const;
    int mGetPayloadLength() const;

private:
    std::optional<quint16> m_code;
    QByteArray m_payload;
};
