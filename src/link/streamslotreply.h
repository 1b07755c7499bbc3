#pragma once
// The stream-slot reply (E0 FF, code 0x6A): one StreamRecord at the
// 809-byte positions; bytes beyond the end of a shorter datagram read as zero.

#include "streamrecord.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct StreamSlotReply
{
    static constexpr uint8_t Code = 0x6A;
    static constexpr uint8_t AddressByte1 = 0xE0;
    static constexpr int RecordOffset = 18;

    uint8_t leadingByte = 0;   // byte 17: 0x00 for slot data; the menu page ignores others
    StreamRecord record;

    // The name and URL up to their first zero byte (all 16 / 768 bytes when
    // there is none), decoded as UTF-8; the length fields are not used.
    QString nameText() const;
    QString urlText() const;

    // None when bytes 4, 5 and 16 are not those of a stream-slot reply.
    static std::optional<StreamSlotReply> fromDatagram(const QByteArray &datagram);
};
