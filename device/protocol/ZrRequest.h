#pragma once

#include "device/protocol/ZrRequestCMD.h"

#include <QByteArray>
#include <QTime>
#include <QVariant>

#include <memory>

enum RequestType {
    RequestType_Read = 0,
    RequestType_Write = 1,
};

// Where a request stands in a split transfer.
enum ChunkPosition {
    ChunkPosition_None = 0,
    ChunkPosition_Header = 1,
    ChunkPosition_Middle = 2,
    ChunkPosition_Last = 3,
};

// One command with one value for the device. Order of use: command, value,
// type, then posted to the engine, which owns it from then on.
class ZrRequest
{
public:
    ZrRequest();
    virtual ~ZrRequest();
    ZrRequest(const ZrRequest&) = delete;
    ZrRequest& operator=(const ZrRequest&) = delete;

    // The bytes of one transmission; rebuilt for every (also a repeated) send.
    virtual QByteArray mBuildFrame();
    virtual void mAssignValue(const QVariant& value);
    virtual QByteArray mBuildPayload();
    int mGetPayloadLength();

    QVariant mGetValue() const;
    ZrRequestCMD* mGetCommand() const;
    // Written by the engine when it posts a mergeable write.
    QTime& mGetTimeStamp();
    const QTime& mGetTimeStamp() const;
    int mGetRequestType() const;
    void mSetRequestType(int type);
    int mIsNoMerge() const;
    void mSetNoMerge(int noMerge);
    // -1: the engine's default.
    int mGetTimeout() const;
    void mSetTimeout(int timeoutMs);
    int mGetChunkPosition() const;
    void mSetChunkPosition(int position);
    // The poster's own number for the request (0: none); the engine does not use it.
    quint64 mGetSerial() const;
    void mSetSerial(quint64 serial);

protected:
    void mSetCommandObject(std::unique_ptr<ZrRequestCMD> command);

    QVariant m_value;

private:
    std::unique_ptr<ZrRequestCMD> m_command;
    QTime m_timeStamp;
    int m_requestType = RequestType_Write;
    int m_noMerge = 0;
    int m_timeout = -1;
    int m_chunkPosition = ChunkPosition_None;
    quint64 m_serial = 0;
};
