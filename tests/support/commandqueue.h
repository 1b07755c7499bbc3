#pragma once
// A link's command socket, the receive queue a test fills and looks at
// without a turn of the event loop, which would read it.

class QByteArray;
class QObject;
class QUdpSocket;

// The room a test that fills a receive queue asks for: less than a stock
// Linux allows a socket (net.core.rmem_max, 212,992 bytes, granted twice
// over), so every machine grants the same, and the queue holds a few hundred
// short replies, fewer than a batch of the link's.
constexpr int TestQueueRoom = 131072;

// The link's socket on port 7000; null when it has none.
QUdpSocket *commandSocketOf(const QObject *link);
// Asks the system for TestQueueRoom of the socket's receive queue.
void askTestQueueRoom(QUdpSocket *socket);
// How many copies of the datagram a queue of TestQueueRoom holds: the system
// counts each datagram's own record against the room too, so it is found by
// filling one.
int datagramsATestQueueHolds(const QByteArray &datagram);
// Waits, the event loop left alone, until a datagram waits in the socket's
// queue; false after five seconds without one.
bool waitUntilQueued(QUdpSocket *socket);
