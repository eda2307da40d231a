#pragma once

#include "tests/support/SimulatedAmplifierState.h"
#include "tests/support/SimulatedFrame.h"
#include "tests/support/SimulatedHidInterface.h"

#include <QList>

// The amplifier's normal interface (vendor 0x8888, product 0x1234, usage
// page 0xFF00, usage 1): reads each request frame, acts on its state and
// answers EE BB to writes, a reply frame to reads. It records every frame.
class SimulatedZK905Interface : public SimulatedHidInterface
{
public:
    static constexpr quint16 VendorId = 0x8888;
    static constexpr quint16 ProductId = 0x1234;

    explicit SimulatedZK905Interface(const QString& path = QStringLiteral("/dev/sim-zk905"));

    HidInterfaceInfo info() const override;
    QByteArray answer(const QByteArray& outputData) override;

    SimulatedAmplifierState& state() { return mState; }
    const QList<SimulatedFrame>& frames() const { return mFrames; }
    void clearFrames() { mFrames.clear(); }
    // Scene images the device took whole from a split upload of (0, 5).
    int scenesApplied() const { return mScenesApplied; }

    static QByteArray ack();
    static QByteArray refused();

private:
    QByteArray answerRead(const SimulatedFrame& frame) const;
    QByteArray answerWrite(const SimulatedFrame& frame);
    void applySystemWrite(const SimulatedFrame& frame);
    void takePiece(const SimulatedFrame& frame);

    HidInterfaceInfo mInfo;
    SimulatedAmplifierState mState;
    QList<SimulatedFrame> mFrames;
    // Split transfer in progress: announced length and the bytes so far.
    int mTransferLength = -1;
    QByteArray mTransfer;
    int mScenesApplied = 0;
};
