// A report descriptor as sysfs hands it over: the enumeration reads its
// top-level usage, and the udev helper decides from it whether the node is
// the boot loader.
#include "fuzz/FuzzSupport.h"
#include "platform/BootLoaderUsage.h"
#include "platform/HidReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray descriptor = fuzzBytes(data, size);
    const HidReportDescriptor top = HidReportDescriptor::parse(descriptor);
    const bool bootLoader = top.usagePage == BootLoaderUsage::UsagePage && top.usage == BootLoaderUsage::Usage;
    FUZZ_CHECK(BootLoaderUsage::isBootLoader(descriptor) == bootLoader);
    return 0;
}
