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

    SimulatedAmplifierState& state() { return m_state; }
    const QList<SimulatedFrame>& frames() const { return m_frames; }
    void clearFrames() { m_frames.clear(); }
    // Scene images the device took whole from a split upload of (0, 5).
    int scenesApplied() const { return m_scenesApplied; }
    // The last of them, as it came.
    QByteArray lastScene() const { return m_lastScene; }

    static QByteArray ack();
    static QByteArray refused();

private:
    QByteArray answerRead(const SimulatedFrame& frame) const;
    QByteArray answerWrite(const SimulatedFrame& frame);
    void applySystemWrite(const SimulatedFrame& frame);
    void takePiece(const SimulatedFrame& frame);

    HidInterfaceInfo m_info;
    SimulatedAmplifierState m_state;
    QList<SimulatedFrame> m_frames;
    // Split transfer in progress: announced length and the bytes so far.
    int m_transferLength = -1;
    QByteArray m_transfer;
    int m_scenesApplied = 0;
    QByteArray m_lastScene;
};
