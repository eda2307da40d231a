#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Marker bytes of the ZK905 wire format.
enum FrameByte : quint8 {
    FrameByte_Head0 = 0xE0,
    FrameByte_Head1 = 0xA2,
    FrameByte_Write = 0xB7,
    FrameByte_Read = 0xB0,
    FrameByte_ShortReply = 0xEE,
    FrameByte_Ack = 0xBB,
    FrameByte_Refused = 0x55,
};

// Values of the connection parameter (0, 3) on the wire.
enum LinkCommand : quint8 {
    LinkCommand_Connect = 0x11,
    LinkCommand_Disconnect = 0xAA,
    LinkCommand_KeepAlive = 0x66,
};

// Request frame: E0 A2, N = payload + 4 (16-bit LE), direction, group, index,
// payload, checksum. A frame is N + 4 bytes.
constexpr int FrameHeaderSize = 7;
constexpr int FrameOverhead = 8;

// The length field N of a frame, or -1 when fewer than 4 bytes are there.
int frameLengthField(const char* frame, int size);

// Low 8 bits of byte 0, bytes 4 to 6 and the N - 4 payload bytes; bytes 1 to
// 3 are not summed. Only the `size` bytes given are read: bytes the length
// field promises but that are not there count as 0.
quint8 frameChecksum(const quint8* frame, int size);

// Whether the reply bytes gathered so far are a whole reply: EE BB, EE 55, or
// a frame of exactly N + 4 bytes. Bytes beyond N + 4 never complete.
bool isReplyComplete(const QByteArray& reply);

// Judges a complete reply: no code and the payload on success (EE BB has an
// empty one), ReplyRefused for EE 55, ReplyChecksumError for a frame that
// fails its checksum.
std::optional<quint16> checkReply(const QByteArray& reply, QByteArray* payload);
