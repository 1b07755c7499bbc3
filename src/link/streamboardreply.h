#pragma once
// What the strip dialogs' bottom bar reads, from the datagrams the link
// delivers as full statuses, as the stream board's settings: four addresses
// and one URL record. Bytes beyond a short datagram's end read as zero.

#include "statusframe.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class StreamBoardReply
{
public:
    // Four bytes each, the first one the first number of the dotted text.
    enum class Address {
        Ip = 2,        // bytes 2 .. 5
        Mask = 6,      // bytes 6 .. 9
        Gateway = 10,  // bytes 10 .. 13
        Dns = 20,      // bytes 20 .. 23
    };

    explicit StreamBoardReply(const QByteArray &datagram);

    // Dotted decimal, such as "192.168.1.10".
    QString addressText(Address address) const;

    // The URL record: byte 1 the index, byte 2 the name's length, the name
    // from byte 3, the URL's length at bytes 19 and 20 (low byte first), the
    // URL from byte 21. Each text holds as many bytes as its length says, cut
    // to 16 and 768, every non-zero byte read as Latin-1, zero bytes skipped.
    uint8_t urlIndex() const;
    QString urlName() const;
    QString url() const;

private:
    QString latin1Text(int offset, int count) const;

    StatusFrame block;
};
