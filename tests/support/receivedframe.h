#pragma once

#include <QByteArray>
#include <QHostAddress>

// One datagram as the test switcher received it.
struct ReceivedFrame
{
    QByteArray bytes;
    QHostAddress sender;
    quint16 senderPort = 0;
    // Where the datagram was addressed (a broadcast address for a scan);
    // null when the platform does not report it.
    QHostAddress destination;

    // The command code sits at byte 16 of every frame; -1 for a runt.
    int code() const { return bytes.size() > 16 ? quint8(bytes.at(16)) : -1; }
    quint8 byteAt(int offset) const { return offset < bytes.size() ? quint8(bytes.at(offset)) : 0; }
};
