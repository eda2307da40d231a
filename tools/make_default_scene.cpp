// Generates the default scene (":/Resource/defualt.sce") with our own scene
// encoder from the amplifier's factory values.

#include "device/parameters/AttributeID.h"
#include "device/parameters/AttributeLookup.h"
#include "device/parameters/AttributeTable.h"
#include "device/scene/SceneFile.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Looked up as band - 1 because bands count from 1: band 1 is 20, band 18 is 1000 and band 31 is
// 20000.
const float bandFrequencies[31] = {20,   25,   31.5f, 40,   50,   63,   80,   100,   125,   160,  200,
                                   250,  315,  400,   500,  628,  800,  1000, 1250,  1600,  2000, 2500,
                                   3150, 4000, 5000,  6300, 8000, 10000, 12500, 16000, 20000};
const float dynamicEQFrequencies[3] = {40.1f, 86.7f, 1390.0f};

// Channels 1, 7 and 8 share one set of filter values, channels 2 to 6 another.
bool isOuterChannel(int channel)
{
    return channel == 1 || channel >= 7;
}

// This does not follow the split made by isOuterChannel: channel 2 shares 19.3 with channels 7 and
// 8, while channels 3 to 6 get 19.0.
float highPassFrequency(int channel)
{
    if (channel == 1)
        return 19.6f;
    return (channel == 2 || channel >= 7) ? 19.3f : 19.0f;
}

quint8 highPassFamily(int channel)
{
    if (channel == 1)
        return CurverType_Butterworth;
    return channel >= 7 ? CurverType_Linkwitz : CurverType_Bessel;
}

// Band 31 of channels 1, 7 and 8 is the one exception: its first field is 0 and its frequency
// 18953.77 instead of the table's 20000.
EQPointValue bandPoint(int channel, int band)
{
    if (band == 31 && isOuterChannel(channel))
        return {0, NormalEQPointType_PEQ, 18953.77f, 0.0f, 4.31f};
    return {1, NormalEQPointType_PEQ, bandFrequencies[band - 1], 0.0f, 4.31f};
}

void setChannel(const AttributeLookup& find, int channel)
{
    // The value keeps the type of its argument, so 0.0f goes on as a float, false as a bool and 0
    // as an int. Changing how a literal is written changes the type that setAttributeValue
    // receives.
    const auto set = [&find, channel](int k, auto value) {
        setAttributeValue(find, channelAttributeID(channel, k), value);
    };
    // Channels 5 and 7 repeat the routing of channel 1, channels 6 and 8 that of channel 2. The
    // table has eight entries, so a channel above 8 would read past its end.
    const int routing[8] = {1, 2, 3, 4, 1, 2, 1, 2};
    set(AttributeID_ZK905_ChInputRouting, routing[channel - 1]);
    set(AttributeID_ZK905_ChMute, false);
    set(AttributeID_ZK905_ChPhase, false);
    set(AttributeID_ZK905_ChGain, 0.0f);
    set(AttributeID_ZK905_ChDelay, 0.0f);
    set(AttributeID_ZK905_ChHighPass,
        EQPointValueSlope{highPassFrequency(channel), SlopeType_24dB, highPassFamily(channel)});
    set(AttributeID_ZK905_ChLowPass,
        EQPointValueSlope{isOuterChannel(channel) ? 20600.0f : 22000.0f, SlopeType_24dB, CurverType_Bessel});
    set(AttributeID_ZK905_ChEQPass, false);
    for (int band = 1; band <= 31; ++band)
        setAttributeValue(find, channelPEQAttributeID(channel, band), bandPoint(channel, band));
    // The three IDs of a dynamic band are taken to lie 3 apart from those of the next, so b = 2
    // adds 6 to the mode, level and point IDs alike.
    for (int b = 0; b < 3; ++b) {
        set(AttributeID_ZK905_ChDEQ1Mode + 3 * b, 0);
        set(AttributeID_ZK905_ChDEQ1Level + 3 * b, -20.0f);
        set(AttributeID_ZK905_ChDEQ1Point + 3 * b,
            EQPointValue{1, NormalEQPointType_PEQ, dynamicEQFrequencies[b], 0.0f, 1.0f});
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: zk905-make-default-scene <output .sce>\n";
        return 2;
    }
    const QList<ZrDeviceAttribute*> attributes = AttributeTable::mCreateAll();
    const AttributeLookup find = attributeLookupOf(attributes);
    for (int channel = 1; channel <= ChannelCount_ZK905; ++channel)
        setChannel(find, channel);
    // Encoding reads through the lookup made from the attribute list, so the attributes may be
    // deleted only after the image is complete.
    const QByteArray image = SceneFile::mEncode(find);
    qDeleteAll(attributes);

    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
    // write leaves an existing scene untouched.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        err << "cannot write " << argv[1] << ": " << file.errorString() << "\n";
        return 1;
    }
    return 0;
}
