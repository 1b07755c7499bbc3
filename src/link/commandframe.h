#pragma once
// Layout shared by every command frame and every reply:
// A5 6C, length (LE), two address bytes, board byte, nine zeros, code,
// parameters, sum of all preceding bytes (LE), AE.

#include <cstdint>

class CommandFrame
{
public:
    static constexpr uint8_t Magic0 = 0xA5;
    static constexpr uint8_t Magic1 = 0x6C;
    static constexpr uint8_t EndByte = 0xAE;
    static constexpr int AddressByte1Offset = 4;
    static constexpr int AddressByte2Offset = 5;
    static constexpr int BoardByteOffset = 6;
    static constexpr int CodeOffset = 16;
    static constexpr int ParamOffset = 17;
    // Header, code, checksum and end byte: a frame without parameters.
    static constexpr int MinimumSize = 20;
    static constexpr int MaximumReplySize = 1056;

    // The board byte: 0x00 in the 33-, 37- and 808-byte frames to a target
    // whose first address byte is 0xA5, 0x01 everywhere else.
    static uint8_t boardByte(int frameLength, uint8_t addressByte1);

    // Writes the header (bytes 0 .. 16) of an n-byte frame into a zeroed buffer.
    static void writeHeader(uint8_t *buffer, int frameLength, uint8_t addressByte1,
                            uint8_t addressByte2, uint8_t code);

    // Writes the checksum of bytes 0 .. n-4 and the end byte; returns n.
    static uint16_t finish(uint8_t *buffer, int frameLength);

    // A whole frame of MinimumSize + count bytes: header, the parameter
    // bytes copied unchanged, checksum and end byte. Returns its length.
    static uint16_t build(uint8_t *buffer, uint8_t addressByte1, uint8_t addressByte2,
                          uint8_t code, const uint8_t *params, int count);

    // Unsigned sum of count bytes (0 for count 0).
    static uint32_t sum(const uint8_t *data, int count);
};
