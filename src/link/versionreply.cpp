/*
 * Decodes a version reply by fixed byte offsets, giving nothing unless the code matches and the
 * datagram has at least 32 bytes.
 */
#include "versionreply.h"

#include "statusframe.h"

std::optional<VersionReply> VersionReply::fromBlock(const StatusFrame &block)
{
    if (block.datagramSize() < VersionOffset + VersionSize || block.replyCode() != Code)
        return std::nullopt;
    VersionReply reply;
    reply.parameterByte = block.byte(18);
    reply.modelId = block.byte(14);
    for (int i = 0; i < VersionSize; ++i)
        reply.version[size_t(i)] = block.byte(VersionOffset + i);
    return reply;
}
