/*
 * Builds command frames in place, in a buffer the caller owns and sizes. The order of steps
 * matters: build writes the header, then copies the parameters, and finish comes last because its
 * sum covers everything written before it.
 */
#include "commandframe.h"

#include <cstring>

uint8_t CommandFrame::boardByte(int frameLength, uint8_t addressByte1)
{
    const bool addressFrame = frameLength == 33 || frameLength == 37 || frameLength == 808;
    return (addressFrame && addressByte1 == 0xA5) ? 0x00 : 0x01;
}

void CommandFrame::writeHeader(uint8_t *buffer, int frameLength, uint8_t addressByte1,
                               uint8_t addressByte2, uint8_t code)
{
    buffer[0] = Magic0;
    buffer[1] = Magic1;
    // Low byte first: a length of 808 (0x0328) is written as 28 03.
    buffer[2] = uint8_t(frameLength & 0xFF);
    buffer[3] = uint8_t((frameLength >> 8) & 0xFF);
    buffer[AddressByte1Offset] = addressByte1;
    buffer[AddressByte2Offset] = addressByte2;
    buffer[BoardByteOffset] = boardByte(frameLength, addressByte1);
    for (int i = BoardByteOffset + 1; i < CodeOffset; ++i)
        buffer[i] = 0;
    buffer[CodeOffset] = code;
}

uint16_t CommandFrame::finish(uint8_t *buffer, int frameLength)
{
    // Three trailing bytes stay out of the sum, so a 20-byte frame sums bytes 0 to 16.
    const uint32_t total = sum(buffer, frameLength - 3);
    buffer[frameLength - 3] = uint8_t(total & 0xFF);
    buffer[frameLength - 2] = uint8_t((total >> 8) & 0xFF);
    buffer[frameLength - 1] = EndByte;
    return uint16_t(frameLength);
}

uint32_t CommandFrame::sum(const uint8_t *data, int count)
{
    uint32_t total = 0;
    for (int i = 0; i < count; ++i)
        total += data[i];
    return total;
}

uint16_t CommandFrame::build(uint8_t *buffer, uint8_t addressByte1, uint8_t addressByte2,
                             uint8_t code, const uint8_t *params, int count)
{
    // 13 parameter bytes give 33 and 17 give 37, two of the lengths boardByte singles out.
    const int length = MinimumSize + count;
    writeHeader(buffer, length, addressByte1, addressByte2, code);
    if (count > 0)
        std::memcpy(buffer + ParamOffset, params, size_t(count));
    return finish(buffer, length);
}
