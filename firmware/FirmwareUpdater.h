#pragma once

#include "firmware/RawHidPort.h"

#include <QObject>

#include <functional>

class FirmwareFile;
class QFile;

// The firmware update without its dialog: restarts the amplifier into its
// boot loader and transfers a firmware file to the boot loader. Runs to its
// end on the calling thread.
class FirmwareUpdater : public QObject
{
    Q_OBJECT

public:
    enum class Status { Started, Completed, Failed };

    // The amplifier's own interface in normal operation.
    static constexpr quint16 AmplifierVendorId = 0x8888;
    static constexpr quint16 AmplifierProductId = 0x1234;
    static constexpr quint16 HidUsage_Normal = 1;

    static constexpr int FirmwareBlockSize = 4096;
    static constexpr int PauseBeforeConstMs = 500;
    static constexpr quint8 FirmwareAck = 0x55;

    using PauseFunction = std::function<void(int ms)>;

    explicit FirmwareUpdater(QObject* parent = nullptr);

    // Replaces the sleep between the code and the constant-data part.
    void mSetPause(PauseFunction pause);

    // One press of the update button: prints every HID device path, sends the
    // amplifier in normal operation the restart into its boot loader, and
    // transfers the file when a boot loader is present.
    void mStartUpdate(const QString& fileName);
    // Transfers the file to the first boot loader present; true on success.
    bool mRunUpdate(const QString& fileName);

signals:
    void mProgressChanged(int percent);
    void mStatusChanged(FirmwareUpdater::Status status);

private:
    bool mTransferFile(const QString& fileName);
    bool mTransfer(RawHidPort& port, const FirmwareFile& file);
    void mSendPart(RawHidPort& port, const char* startTag, const QByteArray& data, QFile* copy);
    // False when the boot loader is gone.
    bool mSendBlock(RawHidPort& port, const QByteArray& block, QFile* copy);
    bool mSendRecord(RawHidPort& port, const FirmwareReport& record);
    void mSetProgress(int percent);

    PauseFunction m_pause;
    int m_progress = 0;
    int m_unacknowledgedBlocks = 0;
    int m_partsSent = 0;
    bool m_linkLost = false;
};
