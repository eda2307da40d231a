/*
 * Computes where channel fields lie in a scene file and overwrites bytes there.
 */
#include "tests/mainwindow/support/SceneLayout.h"

namespace SceneLayout {

int sceneOffset(int channel, int offsetInBlock)
{
    // Channel 8's block ends at 5 + 515 * 8 = 4125, which is SceneSize.
    return 5 + 515 * (channel - 1) + offsetInBlock;
}

QByteArray withBytes(QByteArray scene, const QList<int>& offsets, const QByteArrayList& bytes)
{
    if (offsets.size() != bytes.size())
        qFatal("SceneLayout: %d offsets for %d fields", int(offsets.size()), int(bytes.size()));
    for (int i = 0; i < offsets.size(); ++i)
        scene.replace(offsets.at(i), bytes.at(i).size(), bytes.at(i));
    return scene;
}

} // namespace SceneLayout
