#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

// Where the fields of a scene file lie, for tests that write a scene the
// window would never save.
namespace SceneLayout {

constexpr int SceneSize = 4125;

// Offsets in a scene's channel block (up to the bands, the device's too).
enum BlockField { Routing = 0, Gain = 3, Delay = 7, HighPass = 11, LowPass = 17, Band1 = 24, DynamicEQ1Level = 459 };
// Mode, level and point of one dynamic-EQ band.
constexpr int DynamicEQBandSize = 19;

// Where a field of channel 1 to 8 lies in a scene file.
int sceneOffset(int channel, int offsetInBlock);
// The scene with bytes[i] written at offsets[i].
QByteArray withBytes(QByteArray scene, const QList<int>& offsets, const QByteArrayList& bytes);

} // namespace SceneLayout
