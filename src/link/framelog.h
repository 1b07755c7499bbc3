#pragma once
// Debug-log text of frames: lower-case hex pairs separated by blanks. Frames
// that carry a stream record (0x67 commands, stream-slot replies) have their
// name and URL bytes masked, since the URL carries the stream key. Of a frame
// longer than LoggedBytes only its head is written, then its total length:
// "... (65507 bytes)".

#include "commandframe.h"

#include <QByteArray>
#include <QString>

class FrameLog
{
public:
    // The longest reply the link takes.
    static constexpr int LoggedBytes = CommandFrame::MaximumReplySize;

    static QString hex(const QByteArray &frame);
    // A frame this program sends.
    static QString sentText(const QByteArray &frame);
    // A datagram read from a command socket.
    static QString receivedText(const QByteArray &datagram);
    // Its whole debug line, as qDebug() << "接收到buf的数据" << receivedText
    // writes it, built in one buffer: the log line of every datagram read.
    static QString receivedLine(const QByteArray &datagram);
};
