// The system block the device sends for a read of block 0: decoded into the
// system parameters, which encode back into a block that decodes alike.
#include "device/scene/SystemBlock.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray block = fuzzBytes(data, size);
    FuzzParameters decoded;
    const QList<QVariant> before = decoded.values();
    int reports = 0;
    const auto countReport = [&reports](bool) { ++reports; };
    if (!SystemBlock::mDecode(block, decoded.find, countReport)) {
        FUZZ_CHECK(block.size() < SystemBlock::Size);
        FUZZ_CHECK(decoded.values() == before && reports == 0);
        return 0;
    }
    FUZZ_CHECK(reports == 1);
    const QByteArray encoded = SystemBlock::mEncode(decoded.find);
    FUZZ_CHECK(encoded.size() == SystemBlock::Size);

    FuzzParameters again;
    FUZZ_CHECK(SystemBlock::mDecode(encoded, again.find, countReport));
    FUZZ_CHECK(SystemBlock::mEncode(again.find) == encoded);
    return 0;
}
