/*
 * Keeps one datagram and decodes each field from it on demand, at fixed offsets. Both texts share
 * latin1Text, which gets a byte count already cut to the field's capacity.
 */
#include "streamboardreply.h"

#include "streamrecord.h"

#include <algorithm>

namespace {
constexpr int UrlIndexOffset = 1;
constexpr int NameLengthOffset = 2;
constexpr int NameOffset = 3;
constexpr int UrlLengthOffset = 19;
constexpr int UrlOffset = 21;
}

StreamBoardReply::StreamBoardReply(const QByteArray &datagram)
    : block(datagram)
{
}

QString StreamBoardReply::addressText(Address address) const
{
    const int offset = int(address);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(block.byte(offset)).arg(block.byte(offset + 1)).arg(block.byte(offset + 2)).arg(block.byte(offset + 3));
}

uint8_t StreamBoardReply::urlIndex() const
{
    return block.byte(UrlIndexOffset);
}

QString StreamBoardReply::urlName() const
{
    // A name cut to 16 bytes ends at byte 18, just before the URL length at byte 19.
    return latin1Text(NameOffset, std::min(int(block.byte(NameLengthOffset)), StreamRecord::NameCapacity));
}

QString StreamBoardReply::url() const
{
    // Bytes 0x2C 0x01 give 44 + 1 * 256 = 300; the sum can reach 65535, hence the cut below.
    const int length = block.byte(UrlLengthOffset) + block.byte(UrlLengthOffset + 1) * 256;
    return latin1Text(UrlOffset, std::min(length, StreamRecord::UrlCapacity));
}

QString StreamBoardReply::latin1Text(int offset, int count) const
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (const uint8_t byte = block.byte(offset + i))
            text += QChar(byte);
    }
    return text;
}
