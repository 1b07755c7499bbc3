// Discovery: which replies become device records (one per sender), what is
// logged, the table's limits, draining the socket, and one scan across a
// veth pair.

#include "logcapture.h"
#include "netnamespace.h"
#include "switcher_data.h"
#include "testswitcher.h"

#include <QtTest>
#include <cstring>

namespace {
// Feeds datagrams straight to the size and code test.
class DiscoveryProbe : public SWITCHER_DATA
{
public:
    using SWITCHER_DATA::handleDatagram;
};

const QHostAddress Sender(QStringLiteral("10.77.0.2"));

QByteArray reply(const QByteArray &name, uint8_t modelId = 0x69)
{
    return TestSwitcher::discoveryReply(modelId, name);
}

// The datagram is taken by value, so the caller's reply stays unchanged and one well-formed reply
// can serve many rows. The offset must lie inside it.
QByteArray withByte(QByteArray datagram, int offset, uint8_t value)
{
    datagram[offset] = char(value);
    return datagram;
}

// A minimal reply of the given size: address bytes, code, "KX" from byte 18.
QByteArray sized(int size)
{
    // At least 20 bytes while the fields are written, as d[19] would be out of range otherwise;
    // the last line then cuts to the wanted size. sized(19) thus keeps the K and loses the X.
    QByteArray d(qMax(size, 20), '\0');
    d[4] = char(0xA5);
    d[5] = char(0xFF);
    d[16] = char(0xFF);
    d[18] = 'K';
    d[19] = 'X';
    return d.left(size);
}

bool isZero(const SWITCHER_INFO &record)
{
    // The comparison takes in padding bytes as well; a static object starts with its storage
    // zeroed, so it can stand for a cleared record.
    static const SWITCHER_INFO zero{};
    return std::memcmp(&record, &zero, sizeof zero) == 0;
}
}

class TestDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void acceptance_data();
    void acceptance();
    void recordFields_data();
    void recordFields();
    void senderAddressAsIpv4_data();
    void senderAddressAsIpv4();
    void countSignalAndScanReset();
    void listedAddressUpdatesItsRecord();
    void floodFromOneAddressHidesNoOther();
    void fullTableDropsFurtherReplies();
    void socketDrainsEveryDatagram();
    void aBatchReadsAtMostItsSize_data();
    void aBatchReadsAtMostItsSize();
    void linkDeletedByTheListsSlot();
    void scanAcrossVethPair();
};

// Three outcomes. A wrong size, a wrong code, or a dash or 0xFF at byte 18 drops the reply
// unlogged. Wrong address bytes, or a name without an upper-case KX before its first dash or NUL,
// leave it logged but not stored. Otherwise it is stored under the part of the name before the
// dash.
void TestDiscovery::acceptance_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QByteArray>("storedName"); // empty: nothing stored
    QTest::addColumn<bool>("logged");

    const QByteArray wellFormed = reply("KX-Travix-4K");
    QTest::newRow("brand prefix and model") << wellFormed << QByteArray("KX") << true;
    QTest::newRow("no dash") << reply("KX Travix") << QByteArray("KX Travix") << true;
    QTest::newRow("prefix inside the name") << reply("ProKX-1") << QByteArray("ProKX") << true;
    QTest::newRow("lower case prefix") << reply("kx-Travix") << QByteArray() << true;
    QTest::newRow("prefix only after the dash") << reply("AB-KX") << QByteArray() << true;
    // The explicit sizes keep the bytes behind the NUL; built from the literal alone, the array
    // would end there and the row would test a shorter name.
    QTest::newRow("name ends at NUL") << reply(QByteArray("KX\0Travix", 9)) << QByteArray("KX") << true;
    QTest::newRow("NUL before the prefix") << reply(QByteArray("A\0KX", 4)) << QByteArray() << true;
    QTest::newRow("name starts with NUL") << reply(QByteArray("\0KX", 3)) << QByteArray() << true;
    QTest::newRow("name of 40 bytes cut at 32") << reply("KX" + QByteArray(38, 'z'))
                                              << QByteArray("KX" + QByteArray(30, 'z')) << true;
    // 0xFF elsewhere in the reply does not move the name: it starts at byte 18.
    const QByteArray of255 = reply("KX-" + QByteArray(230, 'z'));
    // Guards the row itself: if a reply no longer had 22 bytes around its 233-byte name, the
    // length byte would not be FF and the row would test nothing special.
    QCOMPARE(of255.size(), 255);
    QTest::newRow("255 bytes (length byte FF)") << of255 << QByteArray("KX") << true;
    QTest::newRow("model id FF") << reply("KX-Travix-4K", 0xFF) << QByteArray("KX") << true;
    QTest::newRow("byte 17 is FF") << withByte(wellFormed, 17, 0xFF) << QByteArray("KX") << true;
    QTest::newRow("FF among bytes 6 to 15") << withByte(wellFormed, 9, 0xFF) << QByteArray("KX") << true;
    // Cut at 26 bytes, the reply has eight name bytes, 18 to 25, and no terminator behind them, so
    // the name has to end with the datagram.
    QTest::newRow("name runs to the end") << reply("KX Travix").left(26) << QByteArray("KX Travi") << true;
    QTest::newRow("other address bytes") << withByte(wellFormed, 4, 0xA6) << QByteArray() << true;
    QTest::newRow("byte 5 not FF") << withByte(wellFormed, 5, 0xFE) << QByteArray() << true;
    QTest::newRow("byte 18 is a dash") << reply("-KX") << QByteArray() << false;
    QTest::newRow("byte 18 is FF") << withByte(wellFormed, 18, 0xFF) << QByteArray() << false;
    QTest::newRow("other code") << withByte(wellFormed, 16, 0xFE) << QByteArray() << false;
    // This row and the next three pin both ends of the accepted size: 20 and 1056 bytes pass, 19
    // and 1057 do not.
    QTest::newRow("19 bytes") << sized(19) << QByteArray() << false;
    QTest::newRow("20 bytes") << sized(20) << QByteArray("KX") << true;
    QTest::newRow("1056 bytes") << sized(1056) << QByteArray("KX") << true;
    QTest::newRow("1057 bytes") << sized(1057) << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
}

void TestDiscovery::acceptance()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QByteArray, storedName);
    QFETCH(bool, logged);

    DiscoveryProbe probe;
    QSignalSpy added(&probe, &SWITCHER_DATA::sigend_datapack);
    LogCapture log;
    probe.handleDatagram(Sender, datagram);

    QCOMPARE(probe.deviceCount(), storedName.isEmpty() ? 0 : 1);
    QCOMPARE(added.count(), probe.deviceCount());
    if (!storedName.isEmpty()) {
        const SWITCHER_INFO &r = probe.deviceTable[0];
        // A name of 32 bytes fills the field and leaves no room for a NUL, so the length is
        // measured with a limit; an unlimited search could run on into the next field.
        QCOMPARE(QByteArray(r.name, int(qstrnlen(r.name, 32))), storedName);
        QCOMPARE(r.nameText(), QString::fromUtf8(storedName));
    }
    // A logged reply gives three lines: the sender, the whole datagram as spaced hex, and an empty
    // one. They are the same whether or not the reply is stored.
    const QStringList expectedLog = {QStringLiteral("addrIP: \"10.77.0.2\""),
                                     QStringLiteral("data: \"%1\"").arg(QString::fromLatin1(datagram.toHex(' '))),
                                     QString()};
    QCOMPARE(log.lines(), logged ? expectedLog : QStringList());
}

void TestDiscovery::recordFields_data()
{
    QTest::addColumn<uint8_t>("modelId");
    QTest::newRow("Kel edition") << uint8_t(0x28);
    QTest::newRow("model id FF") << uint8_t(0xFF);
}

void TestDiscovery::recordFields()
{
    QFETCH(uint8_t, modelId);
    DiscoveryProbe probe;
    QByteArray datagram = reply("KX-Travix-Kel", modelId);
    const int n = datagram.size();
    // The three bytes before the last three become tailBytes[0] to [2]. They are counted from the
    // end, so their offset moves with the length of the name.
    datagram[n - 6] = char(0x61);
    datagram[n - 5] = char(0x62);
    datagram[n - 4] = char(0x63);
    probe.handleDatagram(Sender, datagram);

    QCOMPARE(probe.deviceCount(), 1);
    const SWITCHER_INFO &r = probe.deviceTable[0];
    // The first part of the address sits in the top byte, so the second part, 77, appears as 4D in
    // the next one down.
    QCOMPARE(r.ipv4, uint32_t(0x0A4D0002));
    QCOMPARE(r.ipText(), QStringLiteral("10.77.0.2"));
    QCOMPARE(r.addressByte1, uint8_t(0xA5));
    QCOMPARE(r.addressByte2, uint8_t(0xFF));
    QCOMPARE(r.modelId, modelId);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.tailBytes), 3), QByteArray("abc"));
    QCOMPARE(r.secondIpv4, uint32_t(0));
    QCOMPARE(r.secondIpText(), QStringLiteral("0.0.0.0"));
    QCOMPARE(r.secondByte1 | r.secondByte2, 0);
}

// A mapped address is reduced to the IPv4 address inside it. A plain IPv6 sender has none, yet its
// reply is still stored, with 0 as the address.
void TestDiscovery::senderAddressAsIpv4_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<uint>("ipv4");
    QTest::newRow("IPv4") << "10.77.0.2" << 0x0A4D0002u;
    QTest::newRow("IPv4-mapped") << "::ffff:10.77.0.3" << 0x0A4D0003u;
    QTest::newRow("IPv6") << "fe80::1" << 0u;
}

void TestDiscovery::senderAddressAsIpv4()
{
    QFETCH(QString, sender);
    QFETCH(uint, ipv4);
    DiscoveryProbe probe;
    probe.handleDatagram(QHostAddress(sender), reply("KX-1"));
    QCOMPARE(probe.deviceCount(), 1);
    QCOMPARE(uint(probe.deviceTable[0].ipv4), ipv4);
}

void TestDiscovery::countSignalAndScanReset()
{
    DiscoveryProbe probe;
    QSignalSpy added(&probe, &SWITCHER_DATA::sigend_datapack);
    for (const char *address : {"10.77.0.2", "10.77.0.3", "10.77.0.4"}) {
        const int before = added.count();
        probe.handleDatagram(QHostAddress(QString::fromLatin1(address)), reply("KX-B"));
        QCOMPARE(added.count(), before + 1);
    }
    QCOMPARE(probe.deviceCount(), 3);
    QCOMPARE(probe.deviceTable[1].nameText(), QStringLiteral("KX"));
    // Marks a field that replies leave at zero and a slot past the last record, so the loop after
    // the scan shows that the whole table is cleared and not just the count or the used part.
    probe.deviceTable[0].secondIpv4 = 0x0A4D0009;
    probe.deviceTable[5].modelId = 1;

    // No interface chosen: the scan logs its frame, empties the table, sends nothing.
    LogCapture log;
    probe.sendScan();
    QCOMPARE(probe.deviceCount(), 0);
    for (const SWITCHER_INFO &r : probe.deviceTable)
        QVERIFY(isZero(r));
    QCOMPARE(log.lines().size(), 1);
    // The third and fourth bytes are the length, low byte first: 1b 00 is 27, the size that the
    // scan across the veth pair also checks.
    QVERIFY(log.lines().first().startsWith(QStringLiteral("SendBroadcastBuf \"a5 6c 1b 00 81 ff 01")));
}

void TestDiscovery::listedAddressUpdatesItsRecord()
{
    DiscoveryProbe probe;
    QSignalSpy changed(&probe, &SWITCHER_DATA::sigend_datapack);
    probe.handleDatagram(Sender, reply("KX-Travix-4K", 0x69));
    probe.handleDatagram(QHostAddress("10.77.0.3"), reply("KX-Travix-4K", 0x69));
    QCOMPARE(changed.count(), 2);

    // The same answer again (another scan, another broadcast address) changes
    // nothing: no second line, no rebuild; it is still logged.
    LogCapture log;
    probe.handleDatagram(Sender, reply("KX-Travix-4K", 0x69));
    QCOMPARE(probe.deviceCount(), 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(log.lines().value(0), QStringLiteral("addrIP: \"10.77.0.2\""));

    // A new name or model from a listed address replaces that record in place
    // and the list is told, so it shows what the switcher says now.
    QByteArray renamed = reply("KXB-Travix", 0x28);
    // Changes a tail byte as well, so the check of tailBytes[2] shows that the record is replaced
    // beyond its name and model.
    renamed[renamed.size() - 4] = 'z';
    // The IPv4-mapped form of the first sender must find the same record; taken for another
    // address, it would add a third.
    probe.handleDatagram(QHostAddress("::ffff:10.77.0.2"), renamed);
    QCOMPARE(probe.deviceCount(), 2);
    QCOMPARE(changed.count(), 3);
    const SWITCHER_INFO &r = probe.deviceTable[0];
    QCOMPARE(r.ipText(), QStringLiteral("10.77.0.2"));
    QCOMPARE(r.nameText(), QStringLiteral("KXB"));
    QCOMPARE(r.modelId, uint8_t(0x28));
    QCOMPARE(r.tailBytes[2], uint8_t('z'));
    QCOMPARE(probe.deviceTable[1].ipText(), QStringLiteral("10.77.0.3"));
    QVERIFY(isZero(probe.deviceTable[2]));
}

void TestDiscovery::floodFromOneAddressHidesNoOther()
{
    DiscoveryProbe probe;
    QSignalSpy changed(&probe, &SWITCHER_DATA::sigend_datapack);
    // The model id alternates, 0x28 for even i and 0x69 for odd, so each reply changes the record
    // and is signalled. All 2048 still share one slot and the late switcher gets the second, which
    // makes 2049 signals.
    for (int i = 0; i < 2 * SWITCHER_DATA::TableCapacity; ++i)
        probe.handleDatagram(Sender, reply("KX-flood", uint8_t(i % 2 ? 0x69 : 0x28)));
    probe.handleDatagram(QHostAddress("10.77.0.99"), reply("KX-late"));
    QCOMPARE(probe.deviceCount(), 2);
    QCOMPARE(probe.deviceTable[1].ipText(), QStringLiteral("10.77.0.99"));
    QCOMPARE(changed.count(), 2 * SWITCHER_DATA::TableCapacity + 1);
}

void TestDiscovery::fullTableDropsFurtherReplies()
{
    DiscoveryProbe probe;
    QSignalSpy added(&probe, &SWITCHER_DATA::sigend_datapack);
    // Adding i to the address makes each sender a new one. The last i, 1023, is 0x3FF, which gives
    // 3 and 255 as the last two parts, checked below in slot 1023.
    for (int i = 0; i < SWITCHER_DATA::TableCapacity; ++i)
        probe.handleDatagram(QHostAddress(quint32(0x0A4D0000 + i)), reply("KX-full"));
    QCOMPARE(probe.deviceCount(), 1024);

    LogCapture log;
    probe.handleDatagram(QHostAddress("10.78.0.1"), reply("KX-late"));
    QCOMPARE(probe.deviceCount(), 1024);
    QCOMPARE(added.count(), 1024);
    QCOMPARE(probe.deviceTable[1023].ipText(), QStringLiteral("10.77.3.255"));
    QCOMPARE(log.lines().value(0), QStringLiteral("addrIP: \"10.78.0.1\""));

    // A listed switcher is still updated in a full table.
    probe.handleDatagram(QHostAddress("10.77.0.7"), reply("KXC", 0x22));
    QCOMPARE(probe.deviceTable[7].modelId, uint8_t(0x22));
    QCOMPARE(added.count(), 1025);
}

void TestDiscovery::socketDrainsEveryDatagram()
{
    SWITCHER_DATA link;
    for (int i = 0; i < 3; ++i)
        link.setNetworkInterface(QNetworkInterface());
    QSignalSpy added(&link, &SWITCHER_DATA::sigend_datapack);
    auto *socket = link.findChild<QUdpSocket *>();
    QVERIFY(socket);
    QVERIFY(socket->localPort() != 0);

    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress("127.0.0.2"), 0));
    const QHostAddress to("127.0.0.1");
    // An empty datagram and a runt first: neither may block what follows.
    peer.writeDatagram(QByteArray(), to, socket->localPort());
    peer.writeDatagram(QByteArray(5, 'x'), to, socket->localPort());
    peer.writeDatagram(reply("KX-one"), to, socket->localPort());
    // The reply is queued behind the empty datagram and the runt, so the count reaches 1 only
    // after both have been taken off the socket.
    QTRY_COMPARE(link.deviceCount(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(link.deviceTable[0].ipText(), QStringLiteral("127.0.0.2"));

    peer.writeDatagram(QByteArray(), to, socket->localPort());
    // Waits until the empty datagram has been read on its own, so the next reply needs a fresh
    // readyRead to be seen.
    QTRY_VERIFY(!socket->hasPendingDatagrams());
    QUdpSocket second;
    QVERIFY(second.bind(QHostAddress("127.0.0.3"), 0));
    second.writeDatagram(reply("KX-two"), to, socket->localPort());
    QTRY_COMPARE(link.deviceCount(), 2);
    QTRY_VERIFY(!socket->hasPendingDatagrams());
    QCOMPARE(added.count(), 2);
}

void TestDiscovery::aBatchReadsAtMostItsSize_data()
{
    QTest::addColumn<int>("sliceMs");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QList<int>>("batches");
    constexpr int size = SWITCHER_DATA::ReadBatchSize;
    // An hour does not run out during the test, so in the rows that use it the batch size alone
    // ends a batch. A slice of 0 is over at once and leaves one datagram per batch.
    constexpr int hour = 3600 * 1000;
    QTest::newRow("one less than a batch") << hour << size - 1 << QList<int>{size - 1};
    QTest::newRow("a batch") << hour << size << QList<int>{size};
    QTest::newRow("one more than a batch") << hour << size + 1 << QList<int>{size, 1};
    // As on a machine that descheduled the program: each batch reads one
    // datagram all the same, or the socket would hear no more.
    QTest::newRow("batches begun past their time") << 0 << 3 << QList<int>{1, 1, 1};
}

// Replies that wait for one read: each readyRead of the discovery socket
// reads one batch, of at most its size and within its time slice, and
// leaves the rest to the next.
void TestDiscovery::aBatchReadsAtMostItsSize()
{
    QFETCH(int, sliceMs);
    QFETCH(int, waiting);
    QFETCH(QList<int>, batches);
    SWITCHER_DATA link;
    link.setNetworkInterface(QNetworkInterface());
    link.setReadSliceMs(sliceMs);
    QSignalSpy added(&link, &SWITCHER_DATA::sigend_datapack);
    auto *socket = link.findChild<QUdpSocket *>();
    QVERIFY(socket);
    // After the link's own slot: each emission is one batch read.
    QList<int> seen;
    int before = 0;
    // Slots run in the order they were connected, so the link has finished its batch when this one
    // counts, and the difference to the last count is the size of that batch. For one reply more
    // than a batch, seen becomes the full size and then 1.
    connect(socket, &QUdpSocket::readyRead, this, [&] {
        seen << added.count() - before;
        before = added.count();
    });
    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress("127.0.0.2"), 0));
    // Every reply changes the record, so each one is signalled.
    for (int i = 0; i < waiting; ++i)
        peer.writeDatagram(reply("KX-one", i % 2 ? 0x28 : 0x69), QHostAddress("127.0.0.1"), socket->localPort());
    // The event loop first runs here, so the replies are already waiting when the first batch
    // starts.
    QTRY_COMPARE(added.count(), waiting);
    QCOMPARE(seen, batches);
}

void TestDiscovery::linkDeletedByTheListsSlot()
{
    // A slot of the list may delete the link inside the socket's readyRead:
    // the socket outlives the link, closed at once, until the emission is
    // over, and the replies behind the first are not read.
    auto *link = new SWITCHER_DATA;
    link->setNetworkInterface(QNetworkInterface());
    // A QPointer turns null when its object is destroyed, which lets the test tell a socket that
    // is closed from one that is gone.
    QPointer<QUdpSocket> socket = link->findChild<QUdpSocket *>();
    QVERIFY(socket);
    int added = 0;
    bool outlivedTheLink = false;
    connect(link, &SWITCHER_DATA::sigend_datapack, this, [&] {
        ++added;
        delete link;
        outlivedTheLink = socket && socket->state() == QAbstractSocket::UnconnectedState;
    });
    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress("127.0.0.2"), 0));
    for (const char *name : {"KX-one", "KX-two", "KX-three"})
        peer.writeDatagram(reply(name), QHostAddress("127.0.0.1"), socket->localPort());
    // The socket goes once control is back in the event loop; had the replies behind the first
    // been read and signalled, added would be above 1 by then.
    QTRY_VERIFY(!socket);
    QCOMPARE(added, 1);
    QVERIFY(outlivedTheLink);
}

void TestDiscovery::scanAcrossVethPair()
{
    if (!NetNamespace::available())
        QSKIP("needs root for network namespaces");
    NetNamespace net;
    QVERIFY2(net.isReady(), qPrintable(net.errorString()));

    // A socket stays in the network namespace it was created in, so the switcher keeps listening
    // in B after leave().
    QVERIFY(net.enter(NetNamespace::B));
    TestSwitcher switcher(QHostAddress(QHostAddress::AnyIPv4), 7000);
    net.leave();
    QVERIFY(switcher.isBound());

    // Interfaces belong to a namespace too, so the lookup by name and the scan have to happen
    // inside A. The link's socket still receives there after leave().
    QVERIFY(net.enter(NetNamespace::A));
    SWITCHER_DATA link;
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(net.interfaceName(NetNamespace::A));
    link.setNetworkInterface(iface);
    link.sendScan();
    net.leave();

    QTRY_COMPARE(link.deviceCount(), 1);
    QCOMPARE(link.deviceTable[0].ipText(), net.address(NetNamespace::B).toString());
    QCOMPARE(link.deviceTable[0].modelId, TestSwitcher::defaultModelId);
    QCOMPARE(link.deviceTable[0].nameText(), QStringLiteral("KX"));

    QCOMPARE(switcher.frames().size(), 1);
    const ReceivedFrame scan = switcher.frames().first();
    QCOMPARE(scan.bytes.size(), 27);
    QCOMPARE(scan.code(), 0xFF);
    // The destination is checked just when the receiver knows it; it must then be the broadcast
    // address of the pair's subnet.
    if (!scan.destination.isNull())
        QCOMPARE(scan.destination, QHostAddress("10.77.0.255"));
}

QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
