// A scene file opened while no amplifier is connected: loaded into the
// device model's parameters, which save into a file that loads alike.
#include "device/model/ZrVirtualDeviceZK905.h"
#include "device/scene/SceneFile.h"
#include "fuzz/FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
    if (!device.mLoadFile(opened)) {
        FUZZ_CHECK(size != size_t(SceneFile::Size));
        return 0;
    }
    FUZZ_CHECK(size == size_t(SceneFile::Size));
    FUZZ_CHECK(device.mSaveFile(saved));
    const QByteArray image = readAll(saved);
    FUZZ_CHECK(image.size() == SceneFile::Size);

    ZrVirtualDeviceZK905 again;
    FUZZ_CHECK(again.mLoadFile(saved));
    FUZZ_CHECK(again.mSaveFile(saved));
    FUZZ_CHECK(readAll(saved) == image);
    return 0;
}
