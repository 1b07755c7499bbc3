#pragma once

#include <QByteArray>

// Builds a full-status reply (code 0x0A) field by field. Offsets are byte
// positions in the datagram; 16-bit fields go high byte first as the switcher
// sends them. The frame length, the 0x0A 0x00 mark and the checksum are kept
// right by build(), so a test only states the fields it cares about.
class StatusReplyBuilder
{
public:
    static constexpr int maxLength = 1066;
    static constexpr int defaultLength = 153;

    explicit StatusReplyBuilder(int length = defaultLength);

    int length() const { return m_bytes.size(); }

    StatusReplyBuilder &setByte(int offset, quint8 value);
    StatusReplyBuilder &setWord(int offset, quint16 value);
    // b0..b4 at offsets L-8 .. L-4, just ahead of the checksum.
    StatusReplyBuilder &setTrailer(quint8 b0, quint8 b1, quint8 b2, quint8 b3, quint8 b4);
    StatusReplyBuilder &setTrailerByte(int index, quint8 value);

    QByteArray build() const;

private:
    QByteArray m_bytes;
};
