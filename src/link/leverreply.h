#pragma once
// The transition-lever reply (code 0x82): where the switcher's lever stands,
// decoded only when the datagram has the 22 bytes the readers ask for.

#include <cstdint>
#include <optional>

class StatusFrame;

struct LeverReply
{
    static constexpr uint8_t Code = 0x82;
    static constexpr int MinimumSize = 22;
    // The last position along a stroke, the lever at its end: every
    // position past it counts as it.
    static constexpr uint8_t LastPosition = 127;

    uint8_t direction = 0;   // byte 18: the stroke's direction, 0 or 1
    uint8_t position = 0;    // byte 19 as sent: 0 .. 127 along the stroke

    // Every position past the stroke's end counts as its end.
    uint8_t clampedPosition() const { return position > LastPosition ? LastPosition : position; }

    // From the status block a reader copied the reply into.
    static std::optional<LeverReply> fromBlock(const StatusFrame &block);
    // A copy of a lever reply keeps the position as the lever shows it: one
    // past the stroke's end becomes the end.
    static void clampPositionIn(StatusFrame &copy);
};
