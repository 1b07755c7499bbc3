#pragma once
// Reads a UDP socket's datagrams on its readyRead, a bounded batch at a time.
// A reply may take longer to apply than the gap to the next one; read while
// the socket has datagrams pending, a flood would then keep the event loop
// from every timer, redraw, click and heartbeat until it stopped. After a
// batch the loop has a turn, then the rest follows, in arrival order.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <functional>

class QUdpSocket;

class DatagramReader : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QHostAddress &sender, const QByteArray &datagram)>;
    static constexpr int BatchSize = 64;

    // A child of the socket, so it goes with it.
    DatagramReader(QUdpSocket *socket, Handler handle);

    // Reads up to one batch of pending datagrams, empty ones included, and
    // hands each with its sender to the handler; a failed read ends the
    // batch, and so does the socket's deletion inside the handler. What is
    // still pending is read in a later turn of the event loop.
    void read();

private:
    void readRestLater();

    QUdpSocket *const socket;
    const Handler handle;
    // A handler that runs an event loop of its own must not see the next
    // datagrams before it returns.
    bool reading = false;
    // At most one later turn is due, however often readyRead comes meanwhile.
    bool restDue = false;
};
