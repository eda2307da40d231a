// A scene file opened while no amplifier is connected: refused whole, or
// loaded into the device model's parameters with every value finite and one
// its parameter can hold; those save into a file that loads alike.
#include "device/model/ZrVirtualDeviceZK905.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ChannelRangeTable.h"
#include "device/scene/SceneFile.h"
#include "fuzz/FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// A file that cannot be opened comes back empty, which the size check after the save then catches.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so a short input keeps no tail of a longer one before it. The file is
// closed on return, before the device loads it.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Leaves out the system parameters, so index 0 is the first channel parameter; the range check
// below counts on that.
QList<QVariant> channelValues(const ZrVirtualDeviceZK905& device)
{
    QList<QVariant> values;
    for (int id = SystemAttributeCount_ZK905; id < AttributeCount_ZK905; ++id)
        values.append(device.mGetAttributeValue(quint16(id)));
    return values;
}

// Looked at apart from the range table, which could be wrong itself.
bool isFinite(const QVariant& value)
{
    if (value.userType() == QMetaType::Float)
        return std::isfinite(value.toFloat());
    if (value.canConvert<EQPointValue>()) {
        const EQPointValue point = value.value<EQPointValue>();
        return std::isfinite(point.frequency) && std::isfinite(point.gain) && std::isfinite(point.q);
    }
    if (value.canConvert<EQPointValueSlope>())
        return std::isfinite(value.value<EQPointValueSlope>().frequency);
    return true;
}

// Made at first use and removed at normal exit; each run overwrites the same two files in it.
const QTemporaryDir& workDir()
{
    static const QTemporaryDir dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    ensureCoreApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString opened = workDir().filePath("opened.sce");
    const QString saved = workDir().filePath("saved.sce");
    FUZZ_CHECK(writeAll(opened, fuzzBytes(data, size)));

    ZrVirtualDeviceZK905 device;
    const QList<QVariant> fresh = channelValues(device);
    if (!device.mLoadFile(opened)) {
        // A refusal has to agree with the validator and leave no trace: same values, not marked as
        // modified.
        FUZZ_CHECK(!SceneFile::mIsValid(fuzzBytes(data, size)));
        FUZZ_CHECK(channelValues(device) == fresh);
        FUZZ_CHECK(!device.mIsModified());
        return 0;
    }
    FUZZ_CHECK(size == size_t(SceneFile::Size));
    const QList<QVariant> loaded = channelValues(device);
    for (int i = 0; i < loaded.size(); ++i) {
        FUZZ_CHECK(isFinite(loaded.at(i)));
        // The values lie channel after channel, so the remainder is the place within a channel:
        // index ChannelAttributeCount_ZK905 is place 0 of the second one.
        FUZZ_CHECK(ChannelRangeTable::mAccepts(i % ChannelAttributeCount_ZK905, loaded.at(i)));
    }
    FUZZ_CHECK(device.mSaveFile(saved));
    // Held in memory because the second save overwrites the file. That save is compared with this
    // image and not with the input, so the check asks only that saving and loading settle.
    const QByteArray image = readAll(saved);
    FUZZ_CHECK(image.size() == SceneFile::Size);

    ZrVirtualDeviceZK905 again;
    FUZZ_CHECK(again.mLoadFile(saved));
    FUZZ_CHECK(again.mSaveFile(saved));
    FUZZ_CHECK(readAll(saved) == image);
    return 0;
}
