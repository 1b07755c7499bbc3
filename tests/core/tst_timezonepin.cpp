// The time zone pinned at start-up: an unset TZ names the system's zone file,
// so local time stays what it was; a TZ the user set stays as it is.

#include "timezonepin.h"

#include <QDateTime>
#include <QtTest>
#include <ctime>

class TestTimeZonePin : public QObject
{
    Q_OBJECT

private slots:
    void unsetNamesTheSystemZone();
    void setStaysAsItIs_data();
    void setStaysAsItIs();
};

namespace {
// The offset of local time from UTC at a winter and a summer moment, as the C
// library gives it under the TZ of the moment.
QVector<long> localOffsets()
{
    QVector<long> offsets;
    for (const std::time_t at : {std::time_t(1767225600), std::time_t(1782864000)}) {
        tzset();
        std::tm local{};
        localtime_r(&at, &local);
        offsets << local.tm_gmtoff;
    }
    return offsets;
}
} // namespace

void TestTimeZonePin::unsetNamesTheSystemZone()
{
    qunsetenv("TZ");
    const QVector<long> before = localOffsets();
    pinTimeZone();
    QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QCOMPARE(localOffsets(), before);
}

void TestTimeZonePin::setStaysAsItIs_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("named") << QByteArray("Asia/Tokyo");
    QTest::newRow("empty, which is UTC") << QByteArray();
}

void TestTimeZonePin::setStaysAsItIs()
{
    QFETCH(QByteArray, zone);
    qputenv("TZ", zone);
    pinTimeZone();
    QVERIFY(qEnvironmentVariableIsSet("TZ"));
    QCOMPARE(qgetenv("TZ"), zone);
}

QTEST_APPLESS_MAIN(TestTimeZonePin)
#include "tst_timezonepin.moc"
