/*
 * Keeps the amplifier's settings as raw payloads in one map keyed by group and index: group 0 is
 * the system, groups 1 to Channels are the channels. Writes, presets, scenes and resets store
 * through setValue(), and the block and status readers build their bytes from the same map.
 * Payloads keep the length they were given, so readers that need fixed offsets cut or pad them
 * with field(). Band b of a channel, counted from 1, lies at index 7 + b.
 */
#include "tests/support/SimulatedAmplifierState.h"

#include "tests/support/PayloadBytes.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace PayloadBytes;

namespace {

const float BandFrequencies[SimulatedAmplifierState::Bands] = {
    20, 25, 31.5f, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

float floatAt(const QByteArray& bytes, int offset)
{
    // A missing or short payload reads as 0 instead of running past its end.
    if (bytes.size() < offset + 4)
        return 0.0f;
    return qFromLittleEndian<float>(bytes.constData() + offset);
}

// The stored payload cut or zero-padded to the size of its field.
QByteArray field(const QByteArray& bytes, int size)
{
    return bytes.left(size).leftJustified(size, '\0');
}

// Packs a value into one byte, clamped at both ends. With scale 10 and offset 120, -12 gives 0, 0
// gives 120, and 13.5 or more gives 255.
quint8 code(float value, float scale, int offset)
{
    const long rounded = std::lround(value * scale) + offset;
    return quint8(std::clamp<long>(rounded, 0, 255));
}


}  // namespace

SimulatedAmplifierState::SimulatedAmplifierState()
{
    factoryReset();
}

QByteArray SimulatedAmplifierState::value(int group, int index) const
{
    return m_values.value(key(group, index));
}

void SimulatedAmplifierState::setValue(int group, int index, const QByteArray& bytes)
{
    m_values.insert(key(group, index), bytes);
}

float SimulatedAmplifierState::floatValue(int group, int index) const
{
    return floatAt(value(group, index), 0);
}

void SimulatedAmplifierState::setFloat(int group, int index, float value)
{
    setValue(group, index, floatBytes(value));
}

void SimulatedAmplifierState::setByte(int group, int index, int value)
{
    setValue(group, index, QByteArray(1, char(value)));
}

void SimulatedAmplifierState::setBand(int channel, int band, float frequency, float gain, float q)
{
    setValue(channel, 7 + band, bandBytes(frequency, gain, q));
}

// Index 3 and indexes 5 to 7 + Bands go to every channel of the group; others, such as 4, stay on
// the one channel. setValue() alone never spreads a write.
void SimulatedAmplifierState::writeChannel(int channel, int index, const QByteArray& bytes)
{
    const bool linked = index == 3 || (index >= 5 && index <= 7 + Bands);
    for (int c : linked ? groupOf(channel) : QList<int>{channel})
        setValue(c, index, bytes);
}

// A group is the channels of a free-link byte that lists more than its own.
QList<int> SimulatedAmplifierState::groupOf(int channel) const
{
    // Padding makes missing masks zero, which links nothing. The channel must be at least 1, since
    // the shift below is channel - 1.
    const QByteArray masks = field(value(0, 33), Channels);
    const int bit = 1 << (channel - 1);
    for (int byte = 0; byte < Channels; ++byte) {
        const int mask = quint8(masks.at(byte));
        // The first byte that fits decides. With masks 03 02 04 and so on, channel 2 is found in
        // byte 0 and the group is channels 1 and 2.
        if (!(mask & bit) || mask == (1 << byte))
            continue;
        QList<int> group;
        for (int c = 1; c <= Channels; ++c) {
            if (mask & (1 << (c - 1)))
                group << c;
        }
        return group;
    }
    return {channel};
}

void SimulatedAmplifierState::setChannelDefaults(int c)
{
    setByte(c, 0, c - 1);
    setByte(c, 1, 0);
    setByte(c, 2, 0);
    setFloat(c, 3, 0.0f);
    setFloat(c, 4, 0.0f);
    setValue(c, 5, slopeBytes(20.0f, 3, 2));
    setValue(c, 6, slopeBytes(20000.0f, 3, 1));
    setByte(c, 7, 0);
    for (int b = 1; b <= Bands; ++b)
        setBand(c, b, BandFrequencies[b - 1], 0.0f, 4.3f);
}

void SimulatedAmplifierState::factoryReset()
{
    // Indexes not set below read as empty afterwards. Saved presets are kept.
    m_values.clear();
    for (int c = 1; c <= Channels; ++c)
        setChannelDefaults(c);
    setByte(0, 11, 0);
    setFloat(0, 12, 20.0f);
    setByte(0, 13, 0);
    setByte(0, 14, 0);
    setFloat(0, 18, -60.0f);
    setByte(0, 21, 1);
    setByte(0, 25, 0);
    // Byte i has only bit i set, so each channel lists just itself and groupOf() returns it alone.
    setValue(0, 33, QByteArray::fromHex("0102040810204080"));
    setValue(0, 34, QByteArray::fromHex("0000"));
    // Low byte first: e8 03 is 1000.
    setValue(0, 35, QByteArray::fromHex("e803"));
    setByte(0, 36, 0);
    m_currentPreset = 0;
}

void SimulatedAmplifierState::resetOutputs()
{
    for (int c = 1; c <= Channels; ++c) {
        setByte(c, 1, 0);
        setByte(c, 2, 0);
        setFloat(c, 3, 0.0f);
        setFloat(c, 4, 0.0f);
    }
}

// 255 selects every channel; another number outside 1 to Channels changes nothing.
void SimulatedAmplifierState::resetEQ(int channelOr255)
{
    for (int c = 1; c <= Channels; ++c) {
        if (channelOr255 != 255 && channelOr255 != c)
            continue;
        for (int b = 1; b <= Bands; ++b) {
            QByteArray p = field(value(c, 7 + b), 14);
            // The gain follows two leading bytes and the four-byte frequency, so frequency and Q
            // survive. The padding to 14 bytes keeps the copy inside the buffer.
            std::memcpy(p.data() + 6, floatBytes(0.0f).constData(), 4);
            setValue(c, 7 + b, p);
        }
    }
}

// Each value is preceded by its length in one byte, so a one-byte 02 is saved as 01 02 and an
// unset value as 00. A value must not exceed 255 bytes.
QByteArray SimulatedAmplifierState::channelParameters(int c) const
{
    QByteArray saved;
    for (int k = 0; k < ChannelParameters; ++k) {
        const QByteArray v = value(c, k);
        saved.append(char(v.size())).append(v);
    }
    return saved;
}

// Expects exactly what channelParameters() wrote, since the length bytes are read without a check
// on the end.
void SimulatedAmplifierState::restoreChannelParameters(int c, const QByteArray& saved)
{
    int pos = 0;
    for (int k = 0; k < ChannelParameters; ++k) {
        const int size = quint8(saved.at(pos));
        setValue(c, k, saved.mid(pos + 1, size));
        pos += 1 + size;
    }
}

// Saves the channels only, not group 0, and leaves the current preset number as it is. Saving to a
// used slot replaces its content.
void SimulatedAmplifierState::savePreset(int slot)
{
    QVector<QByteArray> channels;
    for (int c = 1; c <= Channels; ++c)
        channels.append(channelParameters(c));
    m_presets.insert(slot, channels);
}

// A slot never saved holds the factory channels.
void SimulatedAmplifierState::loadPreset(int slot)
{
    for (int c = 1; c <= Channels; ++c) {
        if (m_presets.contains(slot))
            restoreChannelParameters(c, m_presets.value(slot).at(c - 1));
        else
            setChannelDefaults(c);
    }
    m_currentPreset = slot;
}

bool SimulatedAmplifierState::applyScene(const QByteArray& image)
{
    // Tested before anything is stored, so an image of the wrong size changes nothing.
    if (image.size() != SceneSize)
        return false;
    static const int sizes[ChannelParameters] = {
        1, 1, 1, 4, 4, 6, 6, 1,
        14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,
        14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,
        1, 4, 14, 1, 4, 14, 1, 4, 14};
    for (int c = 1; c <= Channels; ++c) {
        // Channel 1 starts at byte 5; its index 3 follows three one-byte values and so fills bytes
        // 8 to 11.
        int pos = 5 + SceneChannelSize * (c - 1);
        for (int k = 0; k < ChannelParameters; ++k) {
            setValue(c, k, image.mid(pos, sizes[k]));
            pos += sizes[k];
        }
    }
    return true;
}

QByteArray SimulatedAmplifierState::channelBlock(int c) const
{
    QByteArray block;
    block += field(value(c, 0), 1) + field(value(c, 1), 1) + field(value(c, 2), 1);
    block += field(value(c, 3), 4) + field(value(c, 4), 4);
    block += field(value(c, 5), 6) + field(value(c, 6), 6);
    block += field(value(c, 7), 1);
    for (int b = 1; b <= Bands; ++b) {
        // Each band shrinks from 14 bytes to 6: the two leading bytes are dropped, the frequency
        // stays a float, and gain and Q become one code each. A gain of -3.5 gives 85, a Q of 4.3
        // gives 43.
        const QByteArray p = field(value(c, 7 + b), 14);
        block += p.mid(2, 4);
        block += char(code(floatAt(p, 6), 10.0f, 120));
        block += char(code(floatAt(p, 10), 10.0f, 0));
    }
    return block;
}

QByteArray SimulatedAmplifierState::systemBlock() const
{
    QByteArray block(SystemBlockSize, '\0');
    // Replaces as many bytes as it inserts, so later offsets do not shift. Bytes never put stay
    // zero.
    auto put = [&block](int offset, const QByteArray& bytes) {
        block.replace(offset, bytes.size(), bytes);
    };
    put(6, QByteArray(1, char(m_currentPreset)));
    put(45, field(value(0, 11), 1));
    put(46, field(value(0, 12), 4));
    put(50, field(value(0, 13), 1));
    put(51, field(value(0, 14), 1));
    put(73, field(value(0, 25), 1));
    put(74, field(value(0, 33), 8));
    put(84, field(value(0, 36), 1));
    put(85, field(value(0, 35), 2));
    put(87, field(value(0, 34), 2));
    return block;
}

QByteArray SimulatedAmplifierState::status() const
{
    const bool effectsOn = field(value(0, 21), 1).at(0) != 0;
    QByteArray status;
    // The flag is inverted: 0 means effects on. An unset value is padded to 0 and so reports 1.
    status += char(effectsOn ? 0 : 1);
    status += char(playSourceType);
    // Source 0 reports index 14, any other source index 25.
    status += field(value(0, playSourceType == 0 ? 14 : 25), 1);
    status += field(value(0, 12), 4);
    return status;
}
