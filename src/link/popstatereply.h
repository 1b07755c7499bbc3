#pragma once
// The POP window state reply (code 0x6F): the one state byte the hub keeps.

#include <cstdint>
#include <optional>

class StatusFrame;

struct PopStateReply
{
    static constexpr uint8_t Code = 0x6F;

    uint8_t state = 0;   // byte 18

    // From the status block a reader copied the reply into.
    static std::optional<PopStateReply> fromBlock(const StatusFrame &block);
};
