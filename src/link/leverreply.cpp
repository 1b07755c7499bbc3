/*
 * Decodes a lever reply out of a status block and caps the position held in such a block.
 */
#include "leverreply.h"

#include "statusframe.h"

namespace {
constexpr int DirectionOffset = 18;
constexpr int PositionOffset = 19;
}

std::optional<LeverReply> LeverReply::fromBlock(const StatusFrame &block)
{
    // Bytes past the datagram read as zero, so a short reply would pass for position 0.
    if (block.datagramSize() < MinimumSize || block.replyCode() != Code)
        return std::nullopt;
    LeverReply reply;
    reply.direction = block.byte(DirectionOffset);
    reply.position = block.byte(PositionOffset);
    return reply;
}

void LeverReply::clampPositionIn(StatusFrame &copy)
{
    if (copy.byte(PositionOffset) > LastPosition)
        copy.setByte(PositionOffset, LastPosition);
}
