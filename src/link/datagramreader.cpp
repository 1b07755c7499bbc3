#include "datagramreader.h"

#include <QPointer>
#include <QUdpSocket>
#include <algorithm>

DatagramReader::DatagramReader(QUdpSocket *socket, Handler handle)
    : QObject(socket), socket(socket), handle(std::move(handle))
{
}

void DatagramReader::read()
{
    if (reading)
        return;
    // An empty datagram is read like any other, so none can stay at the head
    // of the queue and wake the loop again and again. A handler may close the
    // window and with it the socket and this reader: then stop reading.
    const QPointer<DatagramReader> alive(this);
    reading = true;
    for (int n = 0; n < BatchSize && socket->hasPendingDatagrams(); ++n) {
        QByteArray datagram(int(std::max<qint64>(socket->pendingDatagramSize(), 0)),
                            Qt::Uninitialized);
        QHostAddress sender;
        const qint64 got = socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (got < 0)
            break;
        datagram.resize(int(got));
        handle(sender, datagram);
        if (!alive)
            return;
    }
    reading = false;
    if (socket->hasPendingDatagrams())
        readRestLater();
}

void DatagramReader::readRestLater()
{
    if (restDue)
        return;
    restDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            restDue = false;
            read();
        },
        Qt::QueuedConnection);
}
