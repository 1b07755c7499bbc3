#include "popstatereply.h"

#include "commandframe.h"

namespace {
constexpr int StateOffset = 18;
}

std::optional<PopStateReply> PopStateReply::fromDatagram(const QByteArray &datagram)
{
    if (datagram.size() <= StateOffset || uint8_t(datagram[CommandFrame::CodeOffset]) != Code)
        return std::nullopt;
    PopStateReply reply;
    reply.state = uint8_t(datagram[StateOffset]);
    return reply;
}
