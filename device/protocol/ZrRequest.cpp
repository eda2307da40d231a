/*
 * Carries one command, its value and the settings for posting it, and leaves the wire format to
 * subclasses: the frame and payload built here are empty. A subclass installs the command through
 * mSetCommandObject and overrides the virtual builders.
 */
#include "device/protocol/ZrRequest.h"

ZrRequest::ZrRequest() = default;

ZrRequest::~ZrRequest() = default;

QByteArray ZrRequest::mBuildFrame()
{
    return QByteArray();
}

void ZrRequest::mAssignValue(const QVariant& value)
{
    m_value = value;
}

QByteArray ZrRequest::mBuildPayload()
{
    return QByteArray();
}

int ZrRequest::mGetPayloadLength()
{
    // Goes through the virtual builder, so asking for the length makes a subclass encode its
    // payload.
    return mBuildPayload().size();
}

QVariant ZrRequest::mGetValue() const
{
    return m_value;
}

ZrRequestCMD* ZrRequest::mGetCommand() const
{
    // Null until a command is set; the request keeps ownership.
    return m_command.get();
}

QTime& ZrRequest::mGetTimeStamp()
{
    return m_timeStamp;
}

const QTime& ZrRequest::mGetTimeStamp() const
{
    return m_timeStamp;
}

int ZrRequest::mGetRequestType() const
{
    return m_requestType;
}

void ZrRequest::mSetRequestType(int type)
{
    m_requestType = type;
}

int ZrRequest::mIsNoMerge() const
{
    return m_noMerge;
}

void ZrRequest::mSetNoMerge(int noMerge)
{
    m_noMerge = noMerge;
}

int ZrRequest::mGetTimeout() const
{
    return m_timeout;
}

void ZrRequest::mSetTimeout(int timeoutMs)
{
    m_timeout = timeoutMs;
}

int ZrRequest::mGetChunkPosition() const
{
    return m_chunkPosition;
}

void ZrRequest::mSetChunkPosition(int position)
{
    m_chunkPosition = position;
}

quint64 ZrRequest::mGetSerial() const
{
    return m_serial;
}

void ZrRequest::mSetSerial(quint64 serial)
{
    m_serial = serial;
}

void ZrRequest::mSetCommandObject(std::unique_ptr<ZrRequestCMD> command)
{
    // Destroys the previous command, so pointers obtained earlier from mGetCommand dangle after
    // this.
    m_command = std::move(command);
}
