// A firmware file as the user picks it: parsed into its code image and
// constant data, or refused with a reason.
#include "firmware/FirmwareFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FirmwareFile file = FirmwareFile::mParse(fuzzBytes(data, size));
    if (!file.mIsValid())
        return 0;
    // What the transfer sends comes out of the file, never from beyond it.
    FUZZ_CHECK(size_t(file.mImage().size()) + size_t(file.mConstData().size()) <= size);
    FUZZ_CHECK(!file.mHasCode() || !file.mImage().isEmpty());
    return 0;
}
