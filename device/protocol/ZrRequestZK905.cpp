/*
 * Turns a value for a group and index into the bytes of a request frame. The command has to be set
 * before the value, because mAssignValue converts by address: a few group 0 addresses get their
 * wire form there, other values stay as given. mBuildPayload then encodes the stored value by its
 * type and keeps the bytes, and mBuildFrame wraps them in header and checksum. The request type is
 * read only when the frame is built.
 */
#include "device/protocol/ZrRequestZK905.h"

#include "device/parameters/AttributeAddressTable.h"
#include "device/parameters/PackedBytes.h"
#include "device/parameters/Tenths.h"
#include "device/protocol/FrameFormat.h"
#include "device/protocol/ZrRequestCMDZK905.h"

#include <cmath>
#include <limits>

namespace {

template <typename T>
QByteArray packedBytes(const T& value)
{
    QByteArray bytes(int(sizeof(T)), '\0');
    writePacked(bytes.data(), value);
    return bytes;
}

// Truncation toward zero that cannot overflow (NaN gives 0).
int truncatedInt(double value)
{
    // Infinities give 0 too. Finite values are cut toward zero, 2.9 to 2 and -2.9 to -2, after
    // clamping to plus or minus 2147483647, since casting a double outside the int range is
    // undefined.
    if (!std::isfinite(value))
        return 0;
    const double limit = std::numeric_limits<int>::max();
    return int(std::trunc(qBound(-limit, value, limit)));
}

// The connection parameter: 0 connects, 1 disconnects, other values (the
// keep-alive) go as they are.
QVariant linkCommand(const QVariant& value)
{
    switch (value.toInt()) {
    case 0:
        return int(LinkCommand_Connect);
    case 1:
        return int(LinkCommand_Disconnect);
    default:
        return value.toInt();
    }
}

QVariant tenths(const QVariant& value)
{
    // A byte array passes through mEncodeValue unchanged, so both bytes are sent; an int would be
    // cut to its low byte.
    QByteArray bytes(2, '\0');
    writeInt16LE(bytes.data(), toTenths(value.toDouble()));
    return bytes;
}

} // namespace

ZrRequestZK905::ZrRequestZK905() = default;

void ZrRequestZK905::mSetCommand(quint8 group, quint8 index)
{
    mSetCommandObject(std::make_unique<ZrRequestCMDZK905>(group, index));
}

ZrRequestCMDZK905* ZrRequestZK905::mGetCommandZK905() const
{
    // The static cast relies on the command having been installed by mSetCommand; a null command
    // stays null.
    return static_cast<ZrRequestCMDZK905*>(mGetCommand());
}

QByteArray ZrRequestZK905::mBuildFrame()
{
    const ZrRequestCMDZK905* command = mGetCommandZK905();
    if (!command)
        return QByteArray();
    const QByteArray payload = mBuildPayload();
    QByteArray frame(FrameOverhead + payload.size(), '\0');
    frame[0] = char(FrameByte_Head0);
    frame[1] = char(FrameByte_Head1);
    // The length counts direction, group, index and checksum besides the payload: one payload byte
    // gives N = 5 in a frame of 9 bytes, and a scene of 4125 bytes gives N = 4129, sent as 21 10
    // in hex.
    qToLittleEndian<quint16>(quint16(payload.size() + 4), frame.data() + 2);
    frame[4] = char(mGetRequestType() == RequestType_Write ? FrameByte_Write : FrameByte_Read);
    frame[5] = char(command->mGetGroup());
    frame[6] = char(command->mGetIndex());
    std::copy(payload.cbegin(), payload.cend(), frame.begin() + FrameHeaderSize);
    // Comes last because the sum covers the direction, the address and the payload written above.
    frame[frame.size() - 1] =
        char(frameChecksum(reinterpret_cast<const quint8*>(frame.constData()), frame.size()));
    return frame;
}

void ZrRequestZK905::mAssignValue(const QVariant& value)
{
    ZrRequest::mAssignValue(value);
    // Drops the bytes kept for the previous value; without this mBuildPayload would go on
    // returning them.
    m_payload.reset();
    mConvertValue();
}

QByteArray ZrRequestZK905::mBuildPayload()
{
    if (!m_payload)
        m_payload = mEncodeValue(m_value);
    return *m_payload;
}

// Meant to run once per assigned value: the limiter cases leave a byte array in m_value, which a
// second pass would parse as text instead of a number.
void ZrRequestZK905::mConvertValue()
{
    const ZrRequestCMDZK905* command = mGetCommandZK905();
    if (!command || command->mGetGroup() != 0 || !m_value.isValid())
        return;
    switch (command->mGetIndex()) {
    case systemWireIndex(AttributeID_ZK905_Connection):
        m_value = linkCommand(m_value);
        break;
    case systemWireIndex(AttributeID_ZK905_HighPrioritySourceAction):
        m_value = truncatedInt(m_value.toDouble());
        break;
    case systemWireIndex(AttributeID_ZK905_LimiterLevel):
    case systemWireIndex(AttributeID_ZK905_LimiterResponseTime):
        m_value = tenths(m_value);
        break;
    default:
        break;
    }
}

QByteArray ZrRequestZK905::mEncodeValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
        // Only the low byte is sent: 300 goes out as 44, and -1 as 255.
        return QByteArray(1, char(value.toInt() & 0xFF));
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::Float:
        return packedBytes(value.toFloat());
    default:
        break;
    }
    // Ids of registered types are not compile-time constants, so they are compared here and not in
    // the switch.
    if (value.userType() == qMetaTypeId<EQPointValue>())
        return packedBytes(value.value<EQPointValue>());
    if (value.userType() == qMetaTypeId<EQPointValueSlope>())
        return packedBytes(value.value<EQPointValueSlope>());
    if (value.userType() == qMetaTypeId<FreeLinkBit8Channel>())
        return packedBytes(value.value<FreeLinkBit8Channel>());
    return QByteArray();
}
