// The reply collector and validator: the bytes of a reply arrive in pieces,
// one per input report; once they make a whole reply they are judged.
#include "device/protocol/FrameFormat.h"
#include "device/protocol/ReplayResultDataCRV1.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>

namespace {

bool isShortReply(const QByteArray& reply)
{
    return reply.size() == 2 && quint8(reply[0]) == FrameByte_ShortReply;
}

void judge(const QByteArray& reply)
{
    QByteArray payload("stale");
    const std::optional<quint16> code = checkReply(reply, &payload);
    if (code) {
        FUZZ_CHECK(*code == ReplyRefused || *code == ReplyChecksumError);
        FUZZ_CHECK(payload.isEmpty());
        return;
    }
    // Only a whole reply is accepted, and its payload is what lies between
    // the header and the checksum.
    FUZZ_CHECK(isReplyComplete(reply));
    if (isShortReply(reply)) {
        FUZZ_CHECK(payload.isEmpty());
        return;
    }
    const int n = frameLengthField(reply.constData(), reply.size());
    FUZZ_CHECK(reply.size() == n + 4);
    FUZZ_CHECK(payload == reply.mid(FrameHeaderSize, std::max(0, n - 4)));
    FUZZ_CHECK(quint8(reply.back())
               == frameChecksum(reinterpret_cast<const quint8*>(reply.constData()), reply.size()));
}

}  // namespace

// The input is a run of pieces, each a length byte and that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray gathered;
    size_t pos = 0;
    while (pos < size) {
        const size_t length = std::min<size_t>(data[pos], size - pos - 1);
        gathered.append(reinterpret_cast<const char*>(data + pos + 1), int(length));
        pos += 1 + length;
        if (isReplyComplete(gathered)) {
            judge(gathered);
            gathered.clear();
        }
    }
    // What never completed is judged too: it must be refused.
    if (!gathered.isEmpty() && !isReplyComplete(gathered)) {
        QByteArray payload;
        FUZZ_CHECK(checkReply(gathered, &payload) == std::optional<quint16>(ReplyChecksumError));
    }
    return 0;
}
