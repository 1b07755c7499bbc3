/*
 * Works on receive queues by polling sockets directly: it finds the command socket among a link's
 * children and measures on a scratch pair of sockets how many datagrams fit.
 */
#include "commandqueue.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QUdpSocket>

QUdpSocket *commandSocketOf(const QObject *link)
{
    for (QUdpSocket *socket : link->findChildren<QUdpSocket *>()) {
        if (socket->localPort() == 7000)
            return socket;
    }
    return nullptr;
}

void askTestQueueRoom(QUdpSocket *socket)
{
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, TestQueueRoom);
}

int datagramsATestQueueHolds(const QByteArray &datagram)
{
    QUdpSocket queue;
    // Port 0 lets the system pick a free port; -1 tells a failed bind from a count.
    if (!queue.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return -1;
    askTestQueueRoom(&queue);
    QUdpSocket sender;
    // More than the room's worth, however little each datagram is counted.
    const int granted = queue.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    // A grant of 262,144 bytes makes 2,048 sends; what finds no room is dropped.
    for (int i = 0; i < granted / 128; ++i)
        sender.writeDatagram(datagram, QHostAddress::LocalHost, queue.localPort());
    int held = 0;
    // Reading one byte discards the rest of that datagram, so each read counts one, an empty
    // datagram (0 bytes read) included.
    for (char byte; queue.hasPendingDatagrams() && queue.readDatagram(&byte, 1) >= 0;)
        ++held;
    return held;
}

bool waitUntilQueued(QUdpSocket *socket)
{
    for (QDeadlineTimer deadline(5000); !socket->hasPendingDatagrams(); QThread::usleep(200)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}
