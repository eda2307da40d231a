#include "device/protocol/ZrRequest.h"

ZrRequest::ZrRequest() = default;

ZrRequest::~ZrRequest() = default;

QByteArray ZrRequest::mBuildFrame()
{
    return QByteArray();
}

void ZrRequest::mAssignValue(const QVariant& value)
{
    mValue = value;
}

QByteArray ZrRequest::mBuildPayload()
{
    return QByteArray();
}

int ZrRequest::mGetPayloadLength()
{
    return mBuildPayload().size();
}

QVariant ZrRequest::mGetValue() const
{
    return mValue;
}

ZrRequestCMD* ZrRequest::mGetCommand() const
{
    return mCommand.get();
}

QTime& ZrRequest::mGetTimeStamp()
{
    return mTimeStamp;
}

const QTime& ZrRequest::mGetTimeStamp() const
{
    return mTimeStamp;
}

int ZrRequest::mGetRequestType() const
{
    return mRequestType;
}

void ZrRequest::mSetRequestType(int type)
{
    mRequestType = type;
}

int ZrRequest::mIsNoMerge() const
{
    return mNoMerge;
}

void ZrRequest::mSetNoMerge(int noMerge)
{
    mNoMerge = noMerge;
}

int ZrRequest::mGetTimeout() const
{
    return mTimeout;
}

void ZrRequest::mSetTimeout(int timeoutMs)
{
    mTimeout = timeoutMs;
}

int ZrRequest::mGetChunkPosition() const
{
    return mChunkPosition;
}

void ZrRequest::mSetChunkPosition(int position)
{
    mChunkPosition = position;
}

void ZrRequest::mSetCommandObject(std::unique_ptr<ZrRequestCMD> command)
{
    mCommand = std::move(command);
}
