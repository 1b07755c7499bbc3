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

bool waitUntilQueued(QUdpSocket *socket)
{
    for (QDeadlineTimer deadline(5000); !socket->hasPendingDatagrams(); QThread::usleep(200)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}
