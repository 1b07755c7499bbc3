// A socket's receive queue as the system keeps it: the room asked and
// granted, with one warning where the grant falls short, and the count of
// the datagrams dropped at the full queue.

#include "linklog.h"
#include "logcapture.h"
#include "receivequeue.h"

#include <QUdpSocket>
#include <QtTest>

#include <climits>

class tst_receivequeue : public QObject
{
    Q_OBJECT

private slots:
    void aShortGrantIsToldOnce_data();
    void aShortGrantIsToldOnce();
    void anUnboundSocketIsGrantedNothingSilently();
    void dropsAtTheFullQueueAreCounted();
    void anUnboundSocketHasNoDropCount();
};

void tst_receivequeue::aShortGrantIsToldOnce_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("grantedLess");
    // Every system grants this much.
    QTest::newRow("room granted") << 65536 << false;
    // Linux caps any ask at half the largest int before it doubles it, so no
    // grant reaches this.
    QTest::newRow("more room than any system grants") << INT_MAX << true;
}

void tst_receivequeue::aShortGrantIsToldOnce()
{
    QFETCH(int, asked);
    QFETCH(bool, grantedLess);
    QUdpSocket socket;
    QVERIFY(socket.bind(QHostAddress(QHostAddress::LocalHost), 0));
    LogCapture log;
    const int granted = askReceiveRoom(socket, asked);
    QCOMPARE(granted, socket.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt());
    QCOMPARE(granted < asked, grantedLess);
    const QStringList warnings = log.linesContaining(QStringLiteral("receive queue"));
    if (!grantedLess) {
        QCOMPARE(warnings, QStringList());
        return;
    }
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first(), QStringLiteral("UDP port %1: the system grants a receive queue of %2 bytes, "
                                              "less than the %3 asked for (net.core.rmem_max); "
                                              "a flood is dropped sooner")
                                   .arg(socket.localPort())
                                   .arg(granted)
                                   .arg(asked));
}

// A socket that failed to bind (its port held by another program) has no
// queue to ask for: the failure has been told, and nothing more is.
void tst_receivequeue::anUnboundSocketIsGrantedNothingSilently()
{
    QUdpSocket socket;
    LogCapture log;
    QCOMPARE(askReceiveRoom(socket, INT_MAX), 0);
    QCOMPARE(log.lines(), QStringList());
}

void tst_receivequeue::dropsAtTheFullQueueAreCounted()
{
    QUdpSocket queue;
    QVERIFY(queue.bind(QHostAddress(QHostAddress::LocalHost), 0));
    askReceiveRoom(queue, 65536);
    QUdpSocket sender;
    const std::optional<quint32> before = receiveQueueDrops(queue);
    QVERIFY(before.has_value());
    // Each a fifth of the room: the queue takes a few and drops the rest, as
    // loopback hands each to the queue as it is sent.
    const QByteArray datagram(queue.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt() / 5, 'x');
    constexpr int sent = 12;
    for (int i = 0; i < sent; ++i)
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, queue.localPort()), qint64(datagram.size()));
    int held = 0;
    for (char byte; queue.hasPendingDatagrams() && queue.readDatagram(&byte, 1) >= 0;)
        ++held;
    QVERIFY2(held > 0 && held < sent, qPrintable(QString::number(held)));
    QCOMPARE(receiveQueueDrops(queue), std::optional<quint32>(*before + quint32(sent - held)));
    // Reading drops nothing more.
    QCOMPARE(receiveQueueDrops(queue), std::optional<quint32>(*before + quint32(sent - held)));
}

void tst_receivequeue::anUnboundSocketHasNoDropCount()
{
    QUdpSocket socket;
    QCOMPARE(receiveQueueDrops(socket), std::optional<quint32>());
}

QTEST_GUILESS_MAIN(tst_receivequeue)
#include "tst_receivequeue.moc"
