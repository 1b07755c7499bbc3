#pragma once
// The POP window state reply (code 0x6F): the one state byte the hub keeps.

#include <QByteArray>
#include <cstdint>
#include <optional>

struct PopStateReply
{
    static constexpr uint8_t Code = 0x6F;

    uint8_t state = 0;   // byte 18

    static std::optional<PopStateReply> fromDatagram(const QByteArray &datagram);
};
