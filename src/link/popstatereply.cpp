/*
 * Takes the state byte from a status block once length and reply code fit.
 */
#include "popstatereply.h"

#include "statusframe.h"

namespace {
constexpr int StateOffset = 18;
}

std::optional<PopStateReply> PopStateReply::fromBlock(const StatusFrame &block)
{
    // Byte 18 needs at least 19 bytes.
    if (block.datagramSize() <= StateOffset || block.replyCode() != Code)
        return std::nullopt;
    PopStateReply reply;
    reply.state = block.byte(StateOffset);
    return reply;
}
