#pragma once
// The version reply (code 0x49), decoded only when the datagram holds all
// nine version bytes (23 .. 31).

#include <array>
#include <cstdint>
#include <optional>

class StatusFrame;

struct VersionReply
{
    static constexpr uint8_t Code = 0x49;
    static constexpr int VersionOffset = 23;
    static constexpr int VersionSize = 9;

    uint8_t parameterByte = 0;            // byte 18
    uint8_t modelId = 0;                  // byte 14
    std::array<uint8_t, VersionSize> version{}; // bytes 23 .. 31

    // From the status block a reader copied the reply into.
    static std::optional<VersionReply> fromBlock(const StatusFrame &block);
};
