/*
 * Measures and judges reply frames. A reply is either a two-byte acknowledgement or refusal, or a
 * frame whose 16-bit length at offset 2 is 4 less than its whole size and whose last byte is the
 * checksum. isReplyComplete tells when to stop gathering, then checkReply verifies the sum and
 * cuts out the payload.
 */
#include "device/protocol/FrameFormat.h"

#include "device/protocol/ReplayResultDataCRV1.h"

#include <QtEndian>

namespace {

bool isShortReply(const QByteArray& reply, quint8 second)
{
    return reply.size() == 2 && quint8(reply[0]) == FrameByte_ShortReply && quint8(reply[1]) == second;
}

} // namespace

int frameLengthField(const char* frame, int size)
{
    if (size < 4)
        return -1;
    return qFromLittleEndian<quint16>(frame + 2);
}

quint8 frameChecksum(const quint8* frame, int size)
{
    if (size <= 0)
        return 0;
    unsigned sum = frame[0];
    for (int i = 4; i < FrameHeaderSize && i < size; ++i)
        sum += frame[i];
    const int n = frameLengthField(reinterpret_cast<const char*>(frame), size);
    // The clamp keeps a length field larger than the buffer from reading past its end.
    const int payloadEnd = qMin(FrameHeaderSize + n - 4, size);
    for (int i = FrameHeaderSize; i < payloadEnd; ++i)
        sum += frame[i];
    return quint8(sum);
}

bool isReplyComplete(const QByteArray& reply)
{
    if (reply.size() == 2)
        return isShortReply(reply, FrameByte_Ack) || isShortReply(reply, FrameByte_Refused);
    const int n = frameLengthField(reply.constData(), reply.size());
    // For 3 bytes the field is -1, and -1 + 4 equals 3, so the sign test is what rejects them.
    return n >= 0 && reply.size() == n + 4;
}

std::optional<quint16> checkReply(const QByteArray& reply, QByteArray* payload)
{
    payload->clear();
    if (isShortReply(reply, FrameByte_Ack))
        return std::nullopt;
    if (isShortReply(reply, FrameByte_Refused))
        return ReplyRefused;
    const int n = frameLengthField(reply.constData(), reply.size());
    if (n < 0 || reply.size() != n + 4)
        return ReplyChecksumError;
    const quint8 sum = frameChecksum(reinterpret_cast<const quint8*>(reply.constData()), reply.size());
    if (quint8(reply[reply.size() - 1]) != sum)
        return ReplyChecksumError;
    // With n = 6 the reply has 10 bytes, of which 2 are payload; n = 4 succeeds with an empty one.
    if (n > 4)
        *payload = reply.mid(FrameHeaderSize, n - 4);
    return std::nullopt;
}
