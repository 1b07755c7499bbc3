#include "statusreplybuilder.h"

#include "testswitcher.h"

#include <QtGlobal>

namespace {
constexpr int headerAndEnvelope = 20;
constexpr int trailerFromEnd = 8;
constexpr int trailerSize = 5;
}

StatusReplyBuilder::StatusReplyBuilder(int length)
{
    const int bounded = qBound(headerAndEnvelope + 1, length, maxLength);
    // Parameters start at byte 17, which carries the 0x00 half of the mark.
    m_bytes = TestSwitcher::frame(0xA5, 0xFF, 0x0A, QByteArray(bounded - headerAndEnvelope, '\0'));
}

StatusReplyBuilder &StatusReplyBuilder::setByte(int offset, quint8 value)
{
    // Header bytes are open to a test, so a crafted mark (byte 17 = 0x01) can
    // be tried; the length, checksum and end byte are always rewritten by build().
    if (offset >= 0 && offset < m_bytes.size() - 3)
        m_bytes[offset] = char(value);
    return *this;
}

StatusReplyBuilder &StatusReplyBuilder::setWord(int offset, quint16 value)
{
    setByte(offset, quint8(value >> 8));
    return setByte(offset + 1, quint8(value & 0xFF));
}

StatusReplyBuilder &StatusReplyBuilder::setTrailer(quint8 b0, quint8 b1, quint8 b2, quint8 b3, quint8 b4)
{
    const quint8 bytes[trailerSize] = {b0, b1, b2, b3, b4};
    for (int i = 0; i < trailerSize; ++i)
        setTrailerByte(i, bytes[i]);
    return *this;
}

StatusReplyBuilder &StatusReplyBuilder::setTrailerByte(int index, quint8 value)
{
    if (index >= 0 && index < trailerSize)
        setByte(m_bytes.size() - trailerFromEnd + index, value);
    return *this;
}

QByteArray StatusReplyBuilder::build() const
{
    return TestSwitcher::sealed(m_bytes);
}
