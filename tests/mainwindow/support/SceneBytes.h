#pragma once

#include "tests/support/PayloadBytes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class MainWindowFixture;

// Channel values as the bytes a scene file or the amplifier holds them in,
// so that a test can hold values the window itself would never set.
namespace SceneBytes {

using PayloadBytes::bandBytes;
using PayloadBytes::floatBytes;
using PayloadBytes::slopeBytes;

// The program's default scene.
QByteArray defaultScene();
// The scene with the bytes of channel parameter k (routing to a band; its
// field in the scene's channel block) replaced.
QByteArray withField(QByteArray scene, int channel, int k, const QByteArray& bytes);
// Writes or reads a whole file; one that cannot be stops the test program.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray fileBytes(const QString& path);

// The value of a channel parameter in the window's model, as a text that
// tells every field.
QString valueText(const QVariant& value);
QString channelValueText(MainWindowFixture& fix, int channel, int k);

} // namespace SceneBytes
