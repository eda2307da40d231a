/*
 * Plays the amplifier's side of the protocol. answer() parses and records each frame, then either
 * reads the state into a reply frame or changes the state and acknowledges. Writes to group 0 are
 * commands, settings or pieces of a split transfer; the other groups are channels. A transfer
 * spans several frames, so its progress is kept in members between calls.
 */
#include "tests/support/SimulatedZK905Interface.h"

#include <QtEndian>

#include <chrono>

namespace {

// -1 keeps an empty payload apart from a first byte of 0, which asks for the system block.
int firstByte(const QByteArray& payload)
{
    return payload.isEmpty() ? -1 : quint8(payload.at(0));
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SimulatedZK905Interface::SimulatedZK905Interface(const QString& path)
{
    m_info.path = path;
    m_info.vendorId = VendorId;
    m_info.productId = ProductId;
    m_info.usagePage = 0xFF00;
    m_info.usage = 1;
}

HidInterfaceInfo SimulatedZK905Interface::info() const
{
    return m_info;
}

QByteArray SimulatedZK905Interface::ack()
{
    return QByteArray::fromHex("eebb");
}

QByteArray SimulatedZK905Interface::refused()
{
    return QByteArray::fromHex("ee55");
}

QByteArray SimulatedZK905Interface::answer(const QByteArray& outputData)
{
    SimulatedFrame frame = SimulatedFrame::parse(outputData);
    frame.receivedAtMs = steadyMs();
    // Recorded before the check, so refused frames appear in frames() as well.
    m_frames.append(frame);
    if (!frame.valid || frame.group > SimulatedAmplifierState::Channels)
        return refused();
    return frame.isRead() ? answerRead(frame) : answerWrite(frame);
}

QByteArray SimulatedZK905Interface::answerRead(const SimulatedFrame& frame) const
{
    // The stored value is the default reply; block, model and status reads replace it.
    QByteArray payload = m_state.value(frame.group, frame.index);
    if (frame.isAt(0, 4)) {
        const int block = firstByte(frame.payload);
        if (block < 0 || block > SimulatedAmplifierState::Channels)
            return refused();
        payload = block == 0 ? m_state.systemBlock() : m_state.channelBlock(block);
    } else if (frame.isAt(0, 9)) {
        payload = m_state.modelString.toLatin1();
    } else if (frame.isAt(0, 21)) {
        payload = m_state.status();
    }
    return SimulatedFrame::replyFrame(frame.group, frame.index, payload);
}

QByteArray SimulatedZK905Interface::answerWrite(const SimulatedFrame& frame)
{
    if (frame.group == 0)
        applySystemWrite(frame);
    else
        m_state.writeChannel(frame.group, frame.index, frame.payload);
    return ack();
}

void SimulatedZK905Interface::applySystemWrite(const SimulatedFrame& frame)
{
    const int value = firstByte(frame.payload);
    switch (frame.index) {
    case 1:
        m_state.factoryReset();
        break;
    case 2:
        m_state.resetOutputs();
        break;
    case 3:  // connect, disconnect, keep-alive: nothing to keep
        break;
    case 5:
    case 10:
        takePiece(frame);
        break;
    case 6:
        // The top bit chooses saving and the low seven carry the preset: 0x83 saves preset 3, 0x03
        // loads it.
        if (value & 0x80)
            m_state.savePreset(value & 0x7F);
        else
            m_state.loadPreset(value);
        break;
    case 7:
    case 23:
        m_state.resetEQ(value);
        break;
    case 24:
        m_state.setFloat(0, 18, m_state.measuredNoiseGate);
        break;
    default:
        m_state.setValue(0, frame.index, frame.payload);
    }
}

// A split transfer is a 4-byte length, then pieces of a flag byte (1 on the
// last) and data. A write of (0, 5) that fits no such pattern is ignored.
void SimulatedZK905Interface::takePiece(const SimulatedFrame& frame)
{
    const QByteArray& p = frame.payload;
    // No transfer is running while the length is negative. The payload 2C 01 00 00 announces 300
    // bytes, and the flag bytes of the pieces do not count towards them.
    if (m_transferLength < 0) {
        if (p.size() == 4) {
            m_transferLength = qFromLittleEndian<qint32>(p.constData());
            m_transfer.clear();
        }
        return;
    }
    if (p.isEmpty())
        return;
    m_transfer.append(p.mid(1));
    if (p.at(0) != 1)
        return;
    // Pieces sent to index 10 are gathered the same way but not applied as a scene.
    if (frame.index == 5 && m_transfer.size() == m_transferLength && m_state.applyScene(m_transfer)) {
        ++m_scenesApplied;
        m_lastScene = m_transfer;
    }
    // The last piece ends the transfer whether or not the scene was applied, so the next one must
    // announce its length again.
    m_transferLength = -1;
    m_transfer.clear();
}
