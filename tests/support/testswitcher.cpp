/*
 * Plays the switcher's end of the UDP protocol for tests. Each arriving datagram is read in
 * readPending, recorded, announced by signal and handed to answer, which sends at most one reply,
 * and m_status is both the full-state reply and the state that followed commands change. The reply
 * builders go through frame and sealed, which fix the length, checksum and end byte. To learn what
 * was sent so far, receiveAllSent posts a marker to the switcher's own socket; framesBeforeMarker
 * means something only after that call. Reception needs a running event loop, which the waits
 * provide.
 */
#include "testswitcher.h"

#include "statusreplybuilder.h"
#include "switcherstate.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QTest>

#include <algorithm>

const char *const TestSwitcher::defaultDeviceName = "KX-Travix-4K";

namespace {
constexpr int headerSize = 16;
constexpr int envelopeSize = 20; // header, code, checksum, end byte
constexpr int maxStatusSize = StatusReplyBuilder::maxLength;
constexpr quint8 scanAddress1 = 0x81;
constexpr int nameSize = 16;
constexpr int urlSize = 768;
// A code no window sends, in a frame with no device address.
constexpr quint8 markerCode = 0x3E;

QByteArray defaultStatus()
{
    // Program on input 1, preview on input 2: a plausible first picture.
    return StatusReplyBuilder().setByte(18, 1).setByte(19, 2).build();
}

// The discovery code alone does not make a scan: the first address byte must be 0x81 as well.
bool isScanFrame(const ReceivedFrame &frame)
{
    return frame.code() == TestSwitcher::codeDiscovery && frame.byteAt(4) == scanAddress1;
}

void putLittleEndian(QByteArray &bytes, int offset, quint16 value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char(value >> 8);
}
} // namespace

TestSwitcher::TestSwitcher(const QHostAddress &address, quint16 port, QObject *parent)
    : QObject(parent), m_status(defaultStatus())
{
    // Queued connections and QSignalSpy can carry the signal's argument only once its type is
    // registered.
    qRegisterMetaType<ReceivedFrame>();
    // A failed bind does not stop construction; isBound and errorString tell the caller about it.
    m_socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    connect(&m_socket, &QUdpSocket::readyRead, this, &TestSwitcher::readPending);
}

bool TestSwitcher::isBound() const
{
    return m_socket.state() == QAbstractSocket::BoundState;
}

QString TestSwitcher::errorString() const
{
    return m_socket.errorString();
}

QHostAddress TestSwitcher::address() const
{
    return m_socket.localAddress();
}

quint16 TestSwitcher::port() const
{
    return m_socket.localPort();
}

QVector<ReceivedFrame> TestSwitcher::framesWithCode(quint8 code) const
{
    QVector<ReceivedFrame> found;
    std::copy_if(m_frames.begin(), m_frames.end(), std::back_inserter(found),
                 [code](const ReceivedFrame &f) { return f.code() == code; });
    return found;
}

// Without a frame of the marker code the result is every recorded frame but the heartbeats. The
// marker is compared first, so the heartbeat code itself can serve as one.
QVector<ReceivedFrame> TestSwitcher::framesBefore(quint8 marker) const
{
    QVector<ReceivedFrame> before;
    for (const ReceivedFrame &f : m_frames) {
        if (f.code() == marker)
            break;
        if (f.code() != codeHeartbeat)
            before.append(f);
    }
    return before;
}

QVector<ReceivedFrame> TestSwitcher::framesBeforeMarker() const
{
    QVector<ReceivedFrame> before;
    // While no marker has arrived m_markerAt is -1, and mid(0, -1) would return the whole list;
    // the clamp to 0 gives an empty one.
    for (const ReceivedFrame &f : m_frames.mid(0, std::max(m_markerAt, 0))) {
        if (f.code() != codeHeartbeat)
            before.append(f);
    }
    return before;
}

QVector<int> TestSwitcher::codes() const
{
    QVector<int> result;
    for (const ReceivedFrame &f : m_frames)
        result.append(f.code());
    return result;
}

// Counts all frames held, heartbeats and earlier arrivals included, so n is a total and not a
// number of new frames.
bool TestSwitcher::waitForFrames(int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_frames.size() >= n; }, timeoutMs);
}

bool TestSwitcher::waitForFrameWithCode(quint8 code, int timeoutMs)
{
    return QTest::qWaitFor([&] { return !framesWithCode(code).isEmpty(); }, timeoutMs);
}

bool TestSwitcher::receiveAllSent(int timeoutMs)
{
    // Handles events already waiting before the index is reset, so a marker left from a timed-out
    // call and already delivered is not taken for the new one.
    QCoreApplication::processEvents();
    m_markerAt = -1;
    // A switcher listening on every address hears itself on loopback.
    const QHostAddress self = m_socket.localAddress() == QHostAddress::AnyIPv4 ? QHostAddress(QHostAddress::LocalHost)
                                                                               : m_socket.localAddress();
    m_socket.writeDatagram(markerFrame(), self, m_socket.localPort());
    if (QTest::qWaitFor([this] { return m_markerAt >= 0; }, timeoutMs))
        return true;
    qWarning("the test switcher's marker frame did not arrive");
    return false;
}

// A marker that fails to arrive also gives false, so a broken wait cannot pass for silence.
bool TestSwitcher::nothingSent()
{
    return receiveAllSent() && framesBeforeMarker().isEmpty();
}

// Kept as given apart from the cut at 1066 bytes: nothing is resealed here, so a test can serve a
// malformed status. The first command followed reseals it.
void TestSwitcher::setStatus(const QByteArray &datagram)
{
    m_status = datagram.left(maxStatusSize);
}

bool TestSwitcher::sendReply(const QByteArray &datagram, const QHostAddress &to, quint16 port)
{
    return m_socket.writeDatagram(datagram, to, port) == datagram.size();
}

bool TestSwitcher::replyToLastSender(const QByteArray &datagram)
{
    if (m_frames.isEmpty())
        return false;
    return sendReply(datagram, m_frames.last().sender, m_frames.last().senderPort);
}

void TestSwitcher::readPending()
{
    // Drains the queue, since QUdpSocket announces no further datagrams while one is left unread.
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        if (!datagram.isValid())
            break;
        if (datagram.data() == markerFrame()) {
            // The index equals the number of frames recorded ahead of the marker: after three
            // frames it is 3, and mid(0, 3) yields just those. The marker itself is neither
            // recorded, announced nor answered.
            m_markerAt = m_frames.size();
            continue;
        }
        ReceivedFrame frame{datagram.data(), datagram.senderAddress(),
                            quint16(datagram.senderPort()), datagram.destinationAddress()};
        // Recorded before the signal goes out, so a slot already finds the frame in the list.
        m_frames.append(frame);
        emit frameReceived(frame);
        answer(frame);
    }
}

void TestSwitcher::answer(const ReceivedFrame &frame)
{
    // A datagram the switcher sent to itself is never answered, or it would
    // talk to itself for ever.
    if (frame.sender == m_socket.localAddress() && frame.senderPort == m_socket.localPort())
        return;
    // The first matching branch decides. A followed command alters m_status in the condition
    // itself, so the reply carries the new state; a frame that changes nothing leaves the reply
    // empty and gets no answer.
    QByteArray reply;
    if (m_answersDiscovery && isScanFrame(frame))
        reply = discoveryReply(m_modelId, m_deviceName);
    else if (m_answersHeartbeat && frame.code() == codeHeartbeat)
        reply = heartbeatReply();
    else if (m_answersFullState && frame.code() == codeFullState)
        reply = m_status;
    else if (m_followsCommands && SwitcherState::follow(frame.bytes, m_status))
        reply = m_status;
    // A scan arrives by broadcast; the answer goes to the sender's own address.
    if (!reply.isEmpty())
        sendReply(reply, frame.sender, frame.senderPort);
}

QByteArray TestSwitcher::markerFrame()
{
    static const QByteArray marker = frame(0x00, 0x00, markerCode, QByteArrayLiteral("marker"));
    return marker;
}

QByteArray TestSwitcher::frame(quint8 address1, quint8 address2, quint8 code, const QByteArray &params)
{
    QByteArray bytes(headerSize, '\0');
    bytes[0] = char(0xA5);
    bytes[1] = char(0x6C);
    bytes[4] = char(address1);
    bytes[5] = char(address2);
    bytes[6] = char(0x01);
    bytes.append(char(code));
    bytes.append(params);
    // Room for the two checksum bytes and the end byte. With no parameters the frame has 16 + 1 +
    // 3 = 20 bytes, the least that sealed will fill in.
    bytes.append(3, '\0');
    return sealed(bytes);
}

// Sums all but the last three bytes, so the length field counts and a frame sealed before can be
// summed again.
quint16 TestSwitcher::checksum(const QByteArray &frame)
{
    quint32 sum = 0;
    for (int i = 0; i < frame.size() - 3; ++i)
        sum += quint8(frame.at(i));
    return quint16(sum & 0xFFFF);
}

QByteArray TestSwitcher::sealed(QByteArray frame)
{
    if (frame.size() < envelopeSize)
        return frame;
    const int n = frame.size();
    // The length must be in place before the sum is taken over it. For 26 bytes, bytes 2 and 3
    // become 0x1A 0x00, the sum goes to 23 and 24, and 0xAE to 25.
    putLittleEndian(frame, 2, quint16(n));
    putLittleEndian(frame, n - 3, checksum(frame));
    frame[n - 1] = char(0xAE);
    return frame;
}

QByteArray TestSwitcher::discoveryReply(quint8 modelId, const QByteArray &name)
{
    // Byte 17 is skipped by the reader; the name runs from 18 to the next 0xFF.
    QByteArray params(1, '\0');
    params.append(name);
    params.append(char(0xFF));
    QByteArray reply = frame(0xA5, 0xFF, codeDiscovery, params);
    reply[14] = char(modelId);
    // The model byte lies in the summed header, so the checksum that frame computed no longer
    // holds.
    return sealed(reply);
}

// Starts from a 153-byte reply; setByte drops offsets below 0 or from 150 up, and a repeated
// offset keeps its last value.
QByteArray TestSwitcher::statusReply(std::initializer_list<std::pair<int, quint8>> bytes)
{
    StatusReplyBuilder builder;
    for (const auto &field : bytes)
        builder.setByte(field.first, field.second);
    return builder.build();
}

QByteArray TestSwitcher::leverReply(quint8 direction, quint8 position)
{
    // The leading zero fills byte 17, which puts the direction at 18 and the position at 19.
    return frame(0xA5, 0xFF, 0x82, QByteArray(1, '\0') + char(direction) + char(position));
}

QByteArray TestSwitcher::popStateReply(quint8 value)
{
    return frame(0xA5, 0xFF, 0x6F, QByteArray(1, '\0') + char(value));
}

QByteArray TestSwitcher::versionReply(const QByteArray &nineBytes)
{
    // The nine version bytes sit at 23..31; bytes 17..22 are not read.
    QByteArray params(6, '\0');
    // Cut or zero-filled to exactly nine bytes, so the reply is 35 bytes long whatever the input.
    params.append(nineBytes.left(9).leftJustified(9, '\0'));
    return frame(0xA5, 0xFF, 0x49, params);
}

QByteArray TestSwitcher::heartbeatReply()
{
    return frame(0xA5, 0xFF, codeHeartbeat);
}

QByteArray TestSwitcher::streamSlotReply(quint8 index, const QByteArray &name, const QByteArray &url)
{
    // 809 bytes: 0x00, slot, name length, 16 name bytes, URL length (low byte
    // first), 768 URL bytes.
    const QByteArray shortName = name.left(nameSize);
    const QByteArray shortUrl = url.left(urlSize);
    QByteArray params;
    params.append(char(0x00));
    params.append(char(index));
    params.append(char(shortName.size()));
    params.append(shortName.leftJustified(nameSize, '\0'));
    params.append(2, '\0');
    // Overwrites the two zeros just appended: a URL of 300 bytes gives 0x2C 0x01.
    putLittleEndian(params, params.size() - 2, quint16(shortUrl.size()));
    params.append(shortUrl.leftJustified(urlSize, '\0'));
    return frame(0xE0, 0xFF, 0x6A, params);
}

QString TestSwitcher::programPath()
{
    return QStringLiteral(KX_TEST_SWITCHER_PROGRAM);
}
