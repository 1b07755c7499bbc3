#pragma once
// A UDP socket's receive queue as the system keeps it: the room it grants,
// and the datagrams it dropped for want of room.

#include <QtGlobal>
#include <optional>

class QUdpSocket;

// Asks the system for `bytes` of receive queue and returns what it grants
// (Linux counts its own bookkeeping in and grants twice the ask, or twice
// net.core.rmem_max at most). A grant short of the ask is written to the
// link log as one warning with both figures: a flood then fills the queue
// sooner, and the system drops what comes to a full queue. Of a socket that
// is not bound nothing is written; one with no descriptor is granted 0.
int askReceiveRoom(QUdpSocket &socket, int bytes);

// How many datagrams the system has dropped at the socket's full receive
// queue since the socket opened, modulo 2^32; none where the system tells
// no such count. One call to the system, however much waits.
std::optional<quint32> receiveQueueDrops(const QUdpSocket &socket);
