/*
 * Copies a datagram into a fixed, zero-filled block and answers queries from that copy. Field
 * reads go through byte(), which gives 0 outside the block, so a short datagram yields zeros, not
 * a failure. The trailer is found from the length the frame states, not from the number of bytes
 * received.
 */
#include "statusframe.h"

#include "framelog.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int EffectGroupOffset = 31;
constexpr int EffectGroupCount = 10;
constexpr int GpiOffset = 97;
constexpr int GpiCount = 6;
// The trailer ends four bytes before the frame's end (sum and end byte after it).
constexpr int TrailerStartFromEnd = 8;
constexpr int TrailerEndFromEnd = 4;
}

StatusFrame::StatusFrame() = default;

// Bytes past 1066 are dropped, and received then holds 1066, not the datagram's size.
StatusFrame::StatusFrame(const QByteArray &datagram)
    : received(std::min(int(datagram.size()), BlockSize))
{
    std::memcpy(block.data(), datagram.constData(), size_t(received));
}

bool StatusFrame::isFullStatus() const
{
    return byte(16) == 0x0A && byte(17) == 0x00;
}

QString StatusFrame::datagramHex() const
{
    // fromRawData makes no copy; the block outlives the call.
    return FrameLog::hex(QByteArray::fromRawData(reinterpret_cast<const char *>(block.data()), received));
}

uint8_t StatusFrame::byte(int offset) const
{
    return (offset >= 0 && offset < BlockSize) ? block[size_t(offset)] : 0;
}

uint16_t StatusFrame::word(int offset) const
{
    return uint16_t(byte(offset) * 256 + byte(offset + 1));
}

void StatusFrame::setByte(int offset, uint8_t value)
{
    if (offset >= 0 && offset < BlockSize)
        block[size_t(offset)] = value;
}

uint16_t StatusFrame::frameLength() const
{
    return uint16_t(byte(2) + byte(3) * 256);
}

std::optional<StatusTrailer> StatusFrame::trailer() const
{
    // A stated length of 200 puts the trailer at 192 to 196; one below 8 makes first negative.
    const int first = int(frameLength()) - TrailerStartFromEnd;
    const int last = int(frameLength()) - TrailerEndFromEnd;
    // Inside the block, past the datagram's end the bytes read as zero, as
    // every other field of a short status does.
    if (first < 0 || last >= BlockSize)
        return std::nullopt;
    return StatusTrailer::fromBytes(byte(first), byte(first + 1), byte(first + 2),
                                    byte(first + 3), byte(first + 4));
}

std::optional<StatusTrailer> StatusFrame::sentTrailer() const
{
    // With 300 stated and 200 received there is none here, while trailer() would return zeros from
    // 292 to 296.
    if (int(frameLength()) > received)
        return std::nullopt;
    return trailer();
}

uint8_t StatusFrame::effectGroup(int group) const
{
    return (group >= 1 && group <= EffectGroupCount) ? byte(EffectGroupOffset + group - 1) : 0;
}

uint8_t StatusFrame::gpiFunction(int port) const
{
    return (port >= 1 && port <= GpiCount) ? byte(GpiOffset + port - 1) : 0;
}
