// The device list on real interfaces: which ones it offers, which one each
// scan goes out on, and how SEARCH refills the list. The test runs in a
// namespace of its own with veth pairs; the test switcher listens there.
#include "devicelistprobe.h"
#include "privatenetwork.h"

#include "showsearch.h"
#include "switcher_data.h"
#include "testswitcher.h"

#include <QComboBox>
#include <QNetworkInterface>

#include <net/if.h>

#include <algorithm>
#include <memory>

using namespace DeviceListProbe;

namespace {

// Two running ends, then one end that is up without a carrier and one that
// is down: both listed, neither preferred.
const PrivateNetwork::VethEnd runningFirst{"kxa0", "10.77.5.1/24"};
const PrivateNetwork::VethEnd runningSecond{"kxa1", "10.77.6.1/24"};
const PrivateNetwork::VethEnd noCarrier{"kxb0", "10.77.7.1/24"};
const PrivateNetwork::VethEnd down{"kxb1", "", false};

const QHash<QString, QString> broadcastOf{
    {"kxa0", "10.77.5.255"}, {"kxa1", "10.77.6.255"}, {"kxb0", "10.77.7.255"}};
const QHash<QString, QString> addressOf{{"kxa0", "10.77.5.1"}, {"kxa1", "10.77.6.1"}};

bool isRunning(const QString &name)
{
    return QNetworkInterface::interfaceFromName(name).flags().testFlag(QNetworkInterface::IsRunning);
}

int bcd(quint8 value)
{
    return (value >> 4) * 10 + (value & 0x0F);
}

} // namespace

class TestShowsearchNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void offersEveryMulticastInterfaceAndPrefersLastRunning();
    void firstScanLeavesDuringConstruction();
    void chosenEntryIsTheListedInterface_data();
    void chosenEntryIsTheListedInterface();
    void clearedBoxKeepsTheChosenInterface();
    void searchClearsAndRefillsTheList();

private:
    // Discovery frames that arrived since the last clear, by destination.
    QStringList scanDestinations() const;
    QString preferredName() const;

    std::unique_ptr<TestSwitcher> switcher;
};

void TestShowsearchNetwork::initTestCase()
{
    QString error;
    QVERIFY2(PrivateNetwork::addVethPair(runningFirst, runningSecond, &error), qPrintable(error));
    QVERIFY2(PrivateNetwork::addVethPair(noCarrier, down, &error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(isRunning(runningFirst.name) && isRunning(runningSecond.name), 10000);
    QVERIFY(!isRunning(noCarrier.name));
    QVERIFY(!isRunning(down.name));
    switcher = std::make_unique<TestSwitcher>(QHostAddress::AnyIPv4, SWITCHER_DATA::SwitcherPort);
    QVERIFY2(switcher->isBound(), qPrintable(switcher->errorString()));
}

void TestShowsearchNetwork::init()
{
    // Frames of the previous test's scans may still wait in the socket.
    switcher->receiveAllSent();
    switcher->setAnswersDiscovery(true);
    switcher->clear();
}

QStringList TestShowsearchNetwork::scanDestinations() const
{
    QStringList destinations;
    for (const ReceivedFrame &frame : switcher->framesWithCode(TestSwitcher::codeDiscovery))
        destinations << frame.destination.toString();
    return destinations;
}

QString TestShowsearchNetwork::preferredName() const
{
    // The last running one in the system's order.
    return if_nametoindex("kxa0") > if_nametoindex("kxa1") ? QStringLiteral("kxa0") : QStringLiteral("kxa1");
}

void TestShowsearchNetwork::offersEveryMulticastInterfaceAndPrefersLastRunning()
{
    QStringList expected{"kxa0", "kxa1", "kxb0", "kxb1"};
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return if_nametoindex(qPrintable(a)) < if_nametoindex(qPrintable(b));
    });

    showsearch list;
    QComboBox *box = interfaceBox(list);
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i);
    QCOMPARE(offered, expected);
    QCOMPARE(box->currentText(), preferredName());
}

void TestShowsearchNetwork::firstScanLeavesDuringConstruction()
{
    showsearch list;
    QVERIFY(!list.isVisible());
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeDiscovery));
    const QDateTime now = QDateTime::currentDateTime();
    const ReceivedFrame frame = switcher->framesWithCode(TestSwitcher::codeDiscovery).first();
    QCOMPARE(frame.destination.toString(), broadcastOf.value(preferredName()));
    QCOMPARE(frame.bytes.size(), SWITCHER_DATA::ClockFrameSize);
    QCOMPARE(frame.bytes.left(7).toHex(), QByteArray("a56c1b0081ff01"));

    const QDateTime sent(QDate(2000 + bcd(frame.byteAt(17)), bcd(frame.byteAt(18)), bcd(frame.byteAt(19))),
                         QTime(bcd(frame.byteAt(21)), bcd(frame.byteAt(22)), bcd(frame.byteAt(23))));
    QVERIFY2(qAbs(sent.secsTo(now)) <= 10, qPrintable(sent.toString(Qt::ISODate)));
    QCOMPARE(bcd(frame.byteAt(20)), sent.date().dayOfWeek());
}

void TestShowsearchNetwork::chosenEntryIsTheListedInterface_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("other");
    QTest::newRow("kxa0") << "kxa0" << "kxa1";
    QTest::newRow("kxa1") << "kxa1" << "kxa0";
}

void TestShowsearchNetwork::chosenEntryIsTheListedInterface()
{
    // Loopback comes first on the machine and is not listed, so the n-th
    // entry is not the machine's n-th interface.
    QFETCH(QString, chosen);
    QFETCH(QString, other);
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QComboBox *box = interfaceBox(list);
    box->setCurrentIndex(box->findText(other));
    box->setCurrentIndex(box->findText(chosen));
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeDiscovery));
    switcher->clear();

    // Choosing does not scan.
    QVERIFY(switcher->receiveAllSent());
    QVERIFY(scanDestinations().isEmpty());

    clickSearch(list);
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeDiscovery));
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(scanDestinations(), QStringList{broadcastOf.value(chosen)});
}

void TestShowsearchNetwork::clearedBoxKeepsTheChosenInterface()
{
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QComboBox *box = interfaceBox(list);
    const QString chosen = preferredName() == QLatin1String("kxa0") ? QStringLiteral("kxa1") : QStringLiteral("kxa0");
    box->setCurrentIndex(box->findText(chosen));
    box->clear();
    QCOMPARE(box->currentIndex(), -1);
    switcher->clear();

    clickSearch(list);
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeDiscovery));
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(scanDestinations(), QStringList{broadcastOf.value(chosen)});
}

void TestShowsearchNetwork::searchClearsAndRefillsTheList()
{
    const QString first = preferredName();
    const QString second = first == QLatin1String("kxa0") ? QStringLiteral("kxa1") : QStringLiteral("kxa0");
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QStringList firstAnswer{QStringLiteral("KX-Travix-4K: ") + addressOf.value(first)};
    QTRY_COMPARE(lines(list), firstAnswer);

    // Another interface keeps the lines until the next scan: choosing it
    // sends none, so no answer can come.
    QComboBox *box = interfaceBox(list);
    QVERIFY(switcher->receiveAllSent());
    switcher->clear();
    box->setCurrentIndex(box->findText(second));
    QVERIFY(switcher->receiveAllSent());
    QVERIFY(scanDestinations().isEmpty());
    QCOMPARE(lines(list), firstAnswer);

    switcher->setAnswersDiscovery(false);
    switcher->clear();
    clickSearch(list);
    QVERIFY(lines(list).isEmpty());
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeDiscovery));
    // The switcher has the scan and does not answer it.
    QVERIFY(switcher->receiveAllSent());
    QVERIFY(lines(list).isEmpty());

    switcher->setAnswersDiscovery(true);
    clickSearch(list);
    QTRY_COMPARE(lines(list), QStringList{QStringLiteral("KX-Travix-4K: ") + addressOf.value(second)});
}

KX_PRIVATE_NETWORK_TEST_MAIN(TestShowsearchNetwork)
#include "tst_showsearch_network.moc"
