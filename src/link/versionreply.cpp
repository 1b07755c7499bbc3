#include "versionreply.h"

#include "commandframe.h"

std::optional<VersionReply> VersionReply::fromDatagram(const QByteArray &datagram)
{
    if (datagram.size() < VersionOffset + VersionSize
        || uint8_t(datagram[CommandFrame::CodeOffset]) != Code)
        return std::nullopt;
    VersionReply reply;
    reply.parameterByte = uint8_t(datagram[18]);
    reply.modelId = uint8_t(datagram[14]);
    for (int i = 0; i < VersionSize; ++i)
        reply.version[size_t(i)] = uint8_t(datagram[VersionOffset + i]);
    return reply;
}
