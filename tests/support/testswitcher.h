#pragma once

#include "receivedframe.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <QVector>

#include <initializer_list>
#include <utility>

// A stand-in switcher on a UDP socket: it records every datagram sent to it
// and, as configured, answers discovery, heartbeat and full-state requests the
// way a switcher does; told to follow commands, it also keeps in its status
// what each command sets where the status has a byte for it, and answers
// each such command with that status (SwitcherState). It speaks
// the wire format on its own (no product code), so tests that use it check
// the program's link independently.
class TestSwitcher : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 codeHeartbeat = 0x06;
    static constexpr quint8 codeFullState = 0x0A;
    static constexpr quint8 codeDiscovery = 0xFF;
    static constexpr quint8 defaultModelId = 0x69;
    static const char *const defaultDeviceName;

    explicit TestSwitcher(const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.2")),
                          quint16 port = 7000, QObject *parent = nullptr);

    bool isBound() const;
    QString errorString() const;
    QHostAddress address() const;
    quint16 port() const;

    // What arrived, in arrival order.
    QVector<ReceivedFrame> frames() const { return m_frames; }
    QVector<ReceivedFrame> framesWithCode(quint8 code) const;
    // What arrived before the first frame with `marker`, heartbeats left
    // out: all a sender sent before it, as frames arrive in order.
    QVector<ReceivedFrame> framesBefore(quint8 marker) const;
    QVector<int> codes() const;
    void clear()
    {
        m_frames.clear();
        m_markerAt = -1;
    }
    // Process events until n frames in all, or a frame with the code, have
    // been recorded (earlier ones count: clear() first), or the timeout ends.
    bool waitForFrames(int n, int timeoutMs = 10000);
    bool waitForFrameWithCode(quint8 code, int timeoutMs = 10000);
    // Sends a marker frame to itself once the events already posted are
    // handled, and waits until it arrived: the switcher receives in order,
    // so whatever was sent to it before has arrived by then. The marker is
    // not recorded; false when it did not arrive.
    bool receiveAllSent(int timeoutMs = 10000);
    // What arrived before the last marker, heartbeats left out.
    QVector<ReceivedFrame> framesBeforeMarker() const;
    // Whether nothing but heartbeats arrived since the last clear(), all
    // that was sent so far received (by a marker).
    bool nothingSent();

    // What it reports and answers.
    void setModelId(quint8 id) { m_modelId = id; }
    quint8 modelId() const { return m_modelId; }
    void setDeviceName(const QByteArray &name) { m_deviceName = name; }
    QByteArray deviceName() const { return m_deviceName; }
    void setAnswersHeartbeat(bool on) { m_answersHeartbeat = on; }
    bool answersHeartbeat() const { return m_answersHeartbeat; }
    void setAnswersDiscovery(bool on) { m_answersDiscovery = on; }
    bool answersDiscovery() const { return m_answersDiscovery; }
    void setAnswersFullState(bool on) { m_answersFullState = on; }
    bool answersFullState() const { return m_answersFullState; }
    // Off unless set: the tests that click expect no answer to a click.
    void setFollowsCommands(bool on) { m_followsCommands = on; }
    // The datagram sent back on a full-state request, as is (at most 1066
    // bytes); while following commands, the state they change.
    void setStatus(const QByteArray &datagram);
    QByteArray status() const { return m_status; }

    // Sends one crafted datagram from the switcher's socket.
    bool sendReply(const QByteArray &datagram, const QHostAddress &to, quint16 port);
    // Sends to whoever sent the last frame (the link's socket, port 7000).
    bool replyToLastSender(const QByteArray &datagram);

    // Frame builders. frame(): header A5 6C, length, address bytes, board byte
    // 0x01, nine zeros, code, parameters, sum (low byte first), 0xAE.
    static QByteArray frame(quint8 address1, quint8 address2, quint8 code, const QByteArray &params = {});
    // Rewrites length, checksum and end byte of an edited frame.
    static QByteArray sealed(QByteArray frame);
    static quint16 checksum(const QByteArray &frame);
    static QByteArray discoveryReply(quint8 modelId = defaultModelId,
                                     const QByteArray &name = defaultDeviceName);
    static QByteArray statusReply(std::initializer_list<std::pair<int, quint8>> bytes = {});
    static QByteArray leverReply(quint8 direction, quint8 position);
    static QByteArray popStateReply(quint8 value);
    static QByteArray versionReply(const QByteArray &nineBytes);
    static QByteArray heartbeatReply();
    static QByteArray streamSlotReply(quint8 index, const QByteArray &name, const QByteArray &url);
    // Path of the kx-test-switcher program built beside this library.
    static QString programPath();

signals:
    void frameReceived(const ReceivedFrame &frame);

private slots:
    void readPending();

private:
    void answer(const ReceivedFrame &frame);
    static QByteArray markerFrame();

    QUdpSocket m_socket;
    QVector<ReceivedFrame> m_frames;
    quint8 m_modelId = defaultModelId;
    QByteArray m_deviceName = defaultDeviceName;
    bool m_answersHeartbeat = true;
    bool m_answersDiscovery = true;
    bool m_answersFullState = true;
    bool m_followsCommands = false;
    QByteArray m_status;
    // Frames recorded when the last marker arrived; -1 while one is awaited.
    int m_markerAt = -1;
};

Q_DECLARE_METATYPE(ReceivedFrame)
