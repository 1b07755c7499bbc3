#include "switcher_data.h"

#include "commandframe.h"
#include "framelog.h"
#include "linklog.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cstring>

namespace {
constexpr int ScanBufferSize = 128;
constexpr uint8_t DiscoveryAddress1 = 0x81;
constexpr uint8_t DiscoveryAddress2 = 0xFF;
constexpr uint8_t ReplyAddress1 = 0xA5;
constexpr uint8_t ReplyAddress2 = 0xFF;
constexpr int ModelIdOffset = 14;
constexpr int NameOffset = 18;
constexpr char BrandPrefix[] = "KX";
// Room for any UDP datagram.
constexpr int LargestDatagram = 65536;

uint8_t bcd(int value)
{
    return uint8_t(((value / 10) << 4) | (value % 10));
}

uint8_t at(const QByteArray &datagram, int offset)
{
    return uint8_t(datagram[offset]);
}

// The name field of a reply: from byte 18 (byte 17 is skipped) up to the
// first '-', the next 0xFF or the end of the datagram. Empty when nothing is
// left. Read by position, so an 0xFF elsewhere in the reply (length, model
// id, checksum) cannot move it.
QByteArray replyNameField(const QByteArray &datagram)
{
    const QByteArray rest = datagram.mid(NameOffset);
    int end = rest.size();
    for (const char stop : {'-', char(0xFF)}) {
        const int at = rest.indexOf(stop);
        if (at >= 0)
            end = std::min(end, at);
    }
    return rest.left(end);
}

// The sender as a number, first octet most significant; 0 when not IPv4.
uint32_t ipv4Of(const QHostAddress &sender)
{
    bool isIpv4 = false;
    const quint32 ipv4 = sender.toIPv4Address(&isIpv4);
    return isIpv4 ? ipv4 : 0;
}

// The name ends at its first NUL; a field that starts with one holds an empty
// name, which is examined (and logged) like any other.
QByteArray upToNul(const QByteArray &field)
{
    const int nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}
}

SWITCHER_DATA::SWITCHER_DATA(QObject *parent)
    : QObject(parent)
{
    clearTable();
    discoverySocket = new QUdpSocket(this);
    // Bound to IPv4 at once so replies come from plain IPv4 senders; an
    // ephemeral port sends nothing on the wire.
    discoverySocket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
}

SWITCHER_DATA::~SWITCHER_DATA()
{
    if (socketEmissions == 0)
        return; // the sockets go with their parent
    // Deleted inside a socket's readyRead: closed now, so the port is free
    // and nothing more is read, deleted once the emission is over.
    for (QUdpSocket *socket : findChildren<QUdpSocket *>(QString(), Qt::FindDirectChildrenOnly)) {
        socket->close();
        socket->setParent(nullptr);
        socket->deleteLater();
    }
}

SWITCHER_DATA::SocketEmission::SocketEmission(SWITCHER_DATA &link)
    : link(&link)
{
    ++link.socketEmissions;
}

SWITCHER_DATA::SocketEmission::~SocketEmission()
{
    if (link)
        --link->socketEmissions;
}

void SWITCHER_DATA::setNetworkInterface(const QNetworkInterface &iface)
{
    chosenInterface = iface;
    if (receiverConnected)
        return;
    connect(discoverySocket, &QUdpSocket::readyRead, this, &SWITCHER_DATA::ReceiveDatagram);
    receiverConnected = true;
}

int SWITCHER_DATA::deviceCount() const
{
    return recordCount;
}

void SWITCHER_DATA::clearTable()
{
    recordCount = 0;
    std::memset(deviceTable.data(), 0, sizeof(deviceTable));
}

int SWITCHER_DATA::buildClockFrame(uint8_t *buffer)
{
    return buildClockFrame(buffer, QDateTime::currentDateTime());
}

int SWITCHER_DATA::buildClockFrame(uint8_t *buffer, const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    CommandFrame::writeHeader(buffer, ClockFrameSize, DiscoveryAddress1, DiscoveryAddress2,
                              DiscoveryCode);
    const uint8_t clock[] = {bcd(date.year() % 100), bcd(date.month()), bcd(date.day()),
                             bcd(date.dayOfWeek()), bcd(time.hour()), bcd(time.minute()),
                             bcd(time.second())};
    std::memcpy(buffer + CommandFrame::ParamOffset, clock, sizeof(clock));
    return CommandFrame::finish(buffer, ClockFrameSize);
}

void SWITCHER_DATA::sendScan()
{
    uint8_t buffer[ScanBufferSize] = {};
    const int length = buildClockFrame(buffer);
    if (length == 0)
        return;
    const QByteArray frame(reinterpret_cast<const char *>(buffer), length);
    qCDebug(kxLink) << "SendBroadcastBuf" << FrameLog::hex(frame);
    clearTable();
    for (const QNetworkAddressEntry &entry : chosenInterface.addressEntries()) {
        const QHostAddress broadcast = entry.broadcast();
        if (broadcast.toString().isEmpty())
            continue;
        discoverySocket->writeDatagram(frame, broadcast, SwitcherPort);
    }
}

void SWITCHER_DATA::setReadSliceMs(int ms)
{
    readSliceMs = ms;
}

bool SWITCHER_DATA::readBatch(
    const SocketEmission &emission, QUdpSocket *socket, int most, const std::function<void(const QHostAddress &, const QByteArray &)> &handle) const
{
    // An empty datagram is read like any other, so none can stay at the head
    // of the queue and wake the loop again and again. A slot that handles a
    // reply may close the window and with it this link: then stop reading.
    // Each datagram is read into room for the largest: the read gives its
    // size, and asking the system for it first would cost a call of its own.
    QByteArray buffer(LargestDatagram, Qt::Uninitialized);
    QHostAddress sender;
    const QDeadlineTimer slice(readSliceMs, Qt::PreciseTimer);
    for (int n = 0; emission.linkAlive(); ++n) {
        if (!socket->hasPendingDatagrams())
            return true;
        // The first datagram is read however late the batch began: Qt arms
        // a socket's next readyRead only once a datagram has been read, so a
        // batch that read none would leave the socket unheard, the discovery
        // socket for good and the command socket until the next check.
        if (n == most || (n > 0 && slice.hasExpired()))
            return false;
        const qint64 read = socket->readDatagram(buffer.data(), buffer.size(), &sender);
        if (read < 0)
            return !socket->hasPendingDatagrams();
        handle(sender, QByteArray(buffer.constData(), int(read)));
    }
    return true;
}

void SWITCHER_DATA::ReceiveDatagram()
{
    const SocketEmission emission(*this);
    readBatch(emission, discoverySocket, ReadBatchSize, [this](const QHostAddress &sender, const QByteArray &datagram) {
        handleDatagram(sender, datagram);
    });
}

void SWITCHER_DATA::handleDatagram(const QHostAddress &sender, const QByteArray &datagram)
{
    if (datagram.size() < CommandFrame::MinimumSize
        || datagram.size() > CommandFrame::MaximumReplySize
        || at(datagram, CommandFrame::CodeOffset) != DiscoveryCode)
        return;
    parseSearchReply(sender, datagram);
}

void SWITCHER_DATA::parseSearchReply(const QHostAddress &sender, const QByteArray &datagram)
{
    const uint8_t a1 = at(datagram, CommandFrame::AddressByte1Offset);
    const uint8_t a2 = at(datagram, CommandFrame::AddressByte2Offset);
    if (a1 == ReplyAddress1 && a2 == ReplyAddress2) {
        const QByteArray field = replyNameField(datagram);
        if (field.isEmpty())
            return;
        const QByteArray name = upToNul(field);
        if (QString::fromUtf8(name).contains(QLatin1String(BrandPrefix)))
            storeRecord(ipv4Of(sender), name, datagram);
    }
    qCDebug(kxLink) << "addrIP:" << QHostAddress(ipv4Of(sender)).toString();
    qCDebug(kxLink) << "data:" << FrameLog::hex(datagram);
    qCDebug(kxLink);
}

SWITCHER_INFO *SWITCHER_DATA::listedRecord(uint32_t ipv4)
{
    const auto end = deviceTable.begin() + recordCount;
    const auto found = std::find_if(deviceTable.begin(), end,
                                    [ipv4](const SWITCHER_INFO &r) { return r.ipv4 == ipv4; });
    return found == end ? nullptr : &*found;
}

void SWITCHER_DATA::storeRecord(uint32_t ipv4, const QByteArray &name, const QByteArray &datagram)
{
    // One record per sender: a switcher that answers again (late to an
    // earlier scan, or on another broadcast address) keeps its line, and a
    // flood from one address cannot fill the table. A full table drops new
    // senders; their replies are still logged.
    SWITCHER_INFO *record = listedRecord(ipv4);
    const bool listed = record != nullptr;
    if (!listed && recordCount >= TableCapacity)
        return;
    if (!listed)
        record = &deviceTable[size_t(recordCount++)];
    const SWITCHER_INFO before = *record;
    fillRecord(*record, ipv4, name, datagram);
    // The list is rebuilt on the signal: only when it has something new to show.
    if (!listed || std::memcmp(&before, record, sizeof before) != 0)
        emit sigend_datapack();
}

void SWITCHER_DATA::fillRecord(SWITCHER_INFO &record, uint32_t ipv4, const QByteArray &name,
                               const QByteArray &datagram)
{
    record.ipv4 = ipv4;
    record.addressByte1 = at(datagram, CommandFrame::AddressByte1Offset);
    record.addressByte2 = at(datagram, CommandFrame::AddressByte2Offset);
    std::memset(record.name, 0, sizeof(record.name));
    std::memcpy(record.name, name.constData(),
                size_t(std::min<int>(name.size(), SWITCHER_INFO::NameCapacity)));
    record.modelId = at(datagram, ModelIdOffset);
    const int size = datagram.size();
    for (int i = 0; i < 3; ++i)
        record.tailBytes[i] = at(datagram, size - 6 + i);
}

namespace {
uint16_t buildWithParams(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                         std::initializer_list<uint8_t> params)
{
    return CommandFrame::build(buffer, a1, a2, code, params.begin(), int(params.size()));
}
}

uint16_t SWITCHER_DATA::buildFrame20(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code)
{
    return buildWithParams(buffer, a1, a2, code, {});
}

uint16_t SWITCHER_DATA::buildFrame21(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                     uint8_t p1)
{
    return buildWithParams(buffer, a1, a2, code, {p1});
}

uint16_t SWITCHER_DATA::buildFrame22(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                     uint8_t p1, uint8_t p2)
{
    return buildWithParams(buffer, a1, a2, code, {p1, p2});
}

uint16_t SWITCHER_DATA::buildFrame23(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                     uint8_t p1, uint8_t p2, uint8_t p3)
{
    return buildWithParams(buffer, a1, a2, code, {p1, p2, p3});
}

uint16_t SWITCHER_DATA::buildFrame24(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                     uint8_t p1, uint8_t p2, uint8_t p3, uint8_t p4)
{
    return buildWithParams(buffer, a1, a2, code, {p1, p2, p3, p4});
}

uint16_t SWITCHER_DATA::buildFrame33(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                     const uint8_t payload[13])
{
    return CommandFrame::build(buffer, a1, a2, code, payload, 13);
}

uint16_t SWITCHER_DATA::buildFrame37(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                     const uint8_t payload[17])
{
    return CommandFrame::build(buffer, a1, a2, code, payload, 17);
}

uint16_t SWITCHER_DATA::buildStreamUrlFrame(uint8_t *buffer, uint8_t a1, uint8_t a2,
                                            uint8_t code, const StreamRecord &record)
{
    // Only the bytes within the given lengths travel; the zeroed buffer pads.
    const StreamRecord sent = StreamRecord::fromBytes(
        record.slotIndex, reinterpret_cast<const char *>(record.name), record.nameLength,
        reinterpret_cast<const char *>(record.url), record.urlLength);
    uint8_t payload[StreamRecord::WireSize];
    sent.writeTo(payload);
    return CommandFrame::build(buffer, a1, a2, code, payload, StreamRecord::WireSize);
}

uint32_t SWITCHER_DATA::frameSum(const uint8_t *data, int count)
{
    return CommandFrame::sum(data, count);
}
