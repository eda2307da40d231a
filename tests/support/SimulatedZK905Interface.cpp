#include "tests/support/SimulatedZK905Interface.h"

#include <QtEndian>

namespace {

int firstByte(const QByteArray& payload)
{
    return payload.isEmpty() ? -1 : quint8(payload.at(0));
}

}  // namespace

SimulatedZK905Interface::SimulatedZK905Interface(const QString& path)
{
    mInfo.path = path;
    mInfo.vendorId = VendorId;
    mInfo.productId = ProductId;
    mInfo.usagePage = 0xFF00;
    mInfo.usage = 1;
}

HidInterfaceInfo SimulatedZK905Interface::info() const
{
    return mInfo;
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
    const SimulatedFrame frame = SimulatedFrame::parse(outputData);
    mFrames.append(frame);
    if (!frame.valid || frame.group > SimulatedAmplifierState::Channels)
        return refused();
    return frame.isRead() ? answerRead(frame) : answerWrite(frame);
}

QByteArray SimulatedZK905Interface::answerRead(const SimulatedFrame& frame) const
{
    QByteArray payload = mState.value(frame.group, frame.index);
    if (frame.isAt(0, 4)) {
        const int block = firstByte(frame.payload);
        if (block < 0 || block > SimulatedAmplifierState::Channels)
            return refused();
        payload = block == 0 ? mState.systemBlock() : mState.channelBlock(block);
    } else if (frame.isAt(0, 9)) {
        payload = mState.modelString.toLatin1();
    } else if (frame.isAt(0, 21)) {
        payload = mState.status();
    }
    return SimulatedFrame::replyFrame(frame.group, frame.index, payload);
}

QByteArray SimulatedZK905Interface::answerWrite(const SimulatedFrame& frame)
{
    if (frame.group == 0)
        applySystemWrite(frame);
    else
        mState.setValue(frame.group, frame.index, frame.payload);
    return ack();
}

void SimulatedZK905Interface::applySystemWrite(const SimulatedFrame& frame)
{
    const int value = firstByte(frame.payload);
    switch (frame.index) {
    case 1:
        mState.factoryReset();
        break;
    case 2:
        mState.resetOutputs();
        break;
    case 3:  // connect, disconnect, keep-alive: nothing to keep
        break;
    case 5:
    case 10:
        takePiece(frame);
        break;
    case 6:
        if (value & 0x80)
            mState.savePreset(value & 0x7F);
        else
            mState.loadPreset(value);
        break;
    case 7:
    case 23:
        mState.resetEQ(value);
        break;
    case 24:
        mState.setFloat(0, 18, mState.measuredNoiseGate);
        break;
    default:
        mState.setValue(0, frame.index, frame.payload);
    }
}

// A split transfer is a 4-byte length, then pieces of a flag byte (1 on the
// last) and data. A write of (0, 5) that fits no such pattern is ignored.
void SimulatedZK905Interface::takePiece(const SimulatedFrame& frame)
{
    const QByteArray& p = frame.payload;
    if (mTransferLength < 0) {
        if (p.size() == 4) {
            mTransferLength = qFromLittleEndian<qint32>(p.constData());
            mTransfer.clear();
        }
        return;
    }
    if (p.isEmpty())
        return;
    mTransfer.append(p.mid(1));
    if (p.at(0) != 1)
        return;
    if (frame.index == 5 && mTransfer.size() == mTransferLength && mState.applyScene(mTransfer))
        ++mScenesApplied;
    mTransferLength = -1;
    mTransfer.clear();
}
