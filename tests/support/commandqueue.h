#pragma once
// A link's command socket, the receive queue a test fills and looks at
// without a turn of the event loop, which would read it.

class QObject;
class QUdpSocket;

// The link's socket on port 7000; null when it has none.
QUdpSocket *commandSocketOf(const QObject *link);
// Waits, the event loop left alone, until a datagram waits in the socket's
// queue; false after five seconds without one.
bool waitUntilQueued(QUdpSocket *socket);
