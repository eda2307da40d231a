#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// What the simulated amplifier holds: the payload last written to each wire
// address (group 0: system, groups 1 to 8: channels, index k), the preset
// slots, and the blocks and status it builds from them for the reads.
class SimulatedAmplifierState
{
public:
    static constexpr int ChannelBlockSize = 210;
    static constexpr int SystemBlockSize = 89;
    static constexpr int StatusSize = 7;
    static constexpr int SceneSize = 4125;
    static constexpr int SceneChannelSize = 515;
    static constexpr int Channels = 8;
    static constexpr int ChannelParameters = 48;
    static constexpr int Bands = 31;

    SimulatedAmplifierState();

    QByteArray value(int group, int index) const;
    void setValue(int group, int index, const QByteArray& bytes);
    float floatValue(int group, int index) const;
    void setFloat(int group, int index, float value);
    void setByte(int group, int index, int value);
    // Band 1 to 31 of channel 1 to 8, stored as the 14-byte point the PC writes.
    void setBand(int channel, int band, float frequency, float gain, float q);
    // A write from the PC to a channel. The device follows its free links
    // itself: a linked parameter (gain, crossovers, EQ pass, bands) goes to
    // every channel of the writer's group.
    void writeChannel(int channel, int index, const QByteArray& bytes);

    QByteArray channelBlock(int channel) const;
    QByteArray systemBlock() const;
    QByteArray status() const;

    void factoryReset();
    void resetOutputs();
    void resetEQ(int channelOr255);
    void loadPreset(int slot);
    void savePreset(int slot);
    // A 4,125-byte scene image: its channel blocks become the channels.
    bool applyScene(const QByteArray& image);

    QString modelString = QStringLiteral("B274-C-KM615");
    qint8 playSourceType = 0;
    float measuredNoiseGate = -62.5f;

private:
    using Store = QHash<int, QByteArray>;
    static int key(int group, int index) { return group * 256 + index; }
    void setChannelDefaults(int channel);
    QList<int> groupOf(int channel) const;
    QByteArray channelParameters(int channel) const;
    void restoreChannelParameters(int channel, const QByteArray& saved);

    Store m_values;
    QHash<int, QVector<QByteArray>> m_presets;  // slot -> the eight channels' stores
    int m_currentPreset = 0;
};
