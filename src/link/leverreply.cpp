#include "leverreply.h"

#include "commandframe.h"
#include "statusframe.h"

namespace {
constexpr int DirectionOffset = 18;
constexpr int PositionOffset = 19;
}

std::optional<LeverReply> LeverReply::fromDatagram(const QByteArray &datagram)
{
    if (datagram.size() < MinimumSize || uint8_t(datagram[CommandFrame::CodeOffset]) != Code)
        return std::nullopt;
    LeverReply reply;
    reply.direction = uint8_t(datagram[DirectionOffset]);
    reply.position = uint8_t(datagram[PositionOffset]);
    return reply;
}

void LeverReply::clampPositionIn(StatusFrame &copy)
{
    if (copy.byte(PositionOffset) > LastPosition)
        copy.setByte(PositionOffset, LastPosition);
}
