/*
 * Patches single channel parameters into the bytes of a scene file, and turns model values into
 * exact text for comparing. A parameter number becomes an offset in the channel's block, which
 * withField() adds to the block's place in the file.
 */
#include "tests/mainwindow/support/SceneBytes.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QFile>

namespace SceneBytes {

namespace {

constexpr int MagicSize = 5;
constexpr int ChannelBlockSize = 515;
constexpr int BandsOffset = 24;
constexpr int PointSize = 14;

// Where parameter k lies in a scene's channel block (the device's block
// shares the head).
int blockOffset(int k)
{
    switch (k) {
    // For these the parameter number is itself the byte offset. The later fields are wider than
    // one byte, so their offsets no longer follow the numbers.
    case AttributeID_ZK905_ChInputRouting:
    case AttributeID_ZK905_ChMute:
    case AttributeID_ZK905_ChPhase:
    case AttributeID_ZK905_ChGain:
        return k;
    case AttributeID_ZK905_ChDelay:
        return 7;
    case AttributeID_ZK905_ChHighPass:
        return 11;
    case AttributeID_ZK905_ChLowPass:
        return 17;
    default:
        break;
    }
    if (k < AttributeID_ZK905_ChPEQ1 || k > AttributeID_ZK905_ChPEQ31)
        qFatal("SceneBytes: no field for the parameter k %d", k);
    // Bands lie one after another: band 2 starts at 24 + 14 = 38, band 31 at 24 + 14 * 30 = 444.
    return BandsOffset + PointSize * (k - AttributeID_ZK905_ChPEQ1);
}

} // namespace

QByteArray defaultScene()
{
    return fileBytes(QStringLiteral(":/Resource/defualt.sce"));
}

QByteArray withField(QByteArray scene, int channel, int k, const QByteArray& bytes)
{
    // Channels count from 1, so channel 2's delay lies at 5 + 515 + 7 = 527. As many bytes are
    // overwritten as are given, which keeps the scene's length; bytes longer than the field would
    // run into the next one.
    scene.replace(MagicSize + ChannelBlockSize * (channel - 1) + blockOffset(k), bytes.size(), bytes);
    return scene;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("SceneBytes: cannot write %s", qPrintable(path));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("SceneBytes: cannot read %s", qPrintable(path));
    return file.readAll();
}

QString valueText(const QVariant& value)
{
    // Nine significant digits tell any two different floats apart: 4.3f prints as 4.30000019.
    if (value.userType() == qMetaTypeId<EQPointValue>()) {
        const auto p = value.value<EQPointValue>();
        return QString::asprintf("point type %d, %.9g Hz, %.9g dB, Q %.9g", p.type, double(p.frequency),
                                 double(p.gain), double(p.q));
    }
    if (value.userType() == qMetaTypeId<EQPointValueSlope>()) {
        const auto f = value.value<EQPointValueSlope>();
        return QString::asprintf("filter %.9g Hz, slope %d, family %d", double(f.frequency), f.slope, f.family);
    }
    if (value.userType() == QMetaType::Float)
        return QString::asprintf("float %.9g", double(value.toFloat()));
    // The type name leads, so an int 8 reads "int 8" and cannot pass for a float of the same
    // value.
    return QString::fromLatin1(value.typeName()) + ' ' + value.toString();
}

QString channelValueText(MainWindowFixture& fix, int channel, int k)
{
    return valueText(fix.device().mGetAttributeValue(quint16(channelAttributeID(channel, k))));
}

} // namespace SceneBytes
