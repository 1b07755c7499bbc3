// The keyer page: the page's name decides which keyer its level and
// background drive, and which status bytes it shows.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "echoguardscope.h"
#include "key_page.h"
#include "onlyfun.h"
#include "pagefixture.h"

// Builds the keyer page under luma, chroma and neutral names and checks how it starts, what it
// sends when the user changes an input, and what it shows for device status bytes. QTest runs
// init() before and cleanup() after every data row, so each row gets a fresh rig, and the test
// calls makePage() before it touches the page. Inputs are addressed by row: 0 is the name, 1 the
// background, 2 the level. The rig and the page come from the fixture base class.
class TestKeyPage : public QObject, private PageFixture<KEY_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsByKeyKind_data();
    void startsByKeyKind();
    void userChangeSends_data();
    void userChangeSends();
    void deviceValueShownWithoutEcho_data();
    void deviceValueShownWithoutEcho();

private:
    void makePage(const QString &name);
};

// A failed check in init() makes QTest skip the test body, so no test works on a rig that did not
// open.
void TestKeyPage::init()
{
    QVERIFY(openRig());
}

void TestKeyPage::cleanup()
{
    close();
}

void TestKeyPage::makePage(const QString &name)
{
    page = rig->showPage<KEY_PAGE>(name);
    QVERIFY(page);
}

void TestKeyPage::startsByKeyKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("backgroundEnabled");
    QTest::addColumn<QString>("backgroundLabelColour"); // empty: no style of its own

    QTest::newRow("Luma Key") << "Luma Key" << "Blue" << false << "#787878";
    QTest::newRow("Chroma Key") << "Chroma Key" << "" << true << "rgb(220,220,220)";
    QTest::newRow("LUMA") << "LUMA" << "Blue" << false << "#787878";
    QTest::newRow("CHROMA") << "CHROMA" << "" << true << "rgb(220,220,220)";
    // A name that is neither luma nor chroma leaves the background enabled and empty, and its
    // label without a style.
    QTest::newRow("other name") << "Key 3" << "" << true << "";
}

void TestKeyPage::startsByKeyKind()
{
    QFETCH(QString, name);
    QFETCH(QString, background);
    QFETCH(bool, backgroundEnabled);
    QFETCH(QString, backgroundLabelColour);

    makePage(name);
    QCOMPARE(PageRig::labelAt(page.get(), 0)->text(), QString("Key"));
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), 0)), name);
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), 1)), background);
    QCOMPARE(PageRig::inputAt(page.get(), 1)->isEnabled(), backgroundEnabled);
    // The colour is looked for with no space after the colon, so a style written as "color:
    // #787878" would not match.
    const QString labelStyle = PageRig::labelAt(page.get(), 1)->styleSheet();
    if (backgroundLabelColour.isEmpty())
        QCOMPARE(labelStyle, QString());
    else
        QVERIFY2(labelStyle.contains("color:" + backgroundLabelColour), qPrintable(labelStyle));
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), 2)), QString("0"));
    QCOMPARE(rig->hub()->keyPageName, name);
    QCOMPARE(rig->takeCommands(0), QStringList()); // the luma page's forced "Blue" included
}

void TestKeyPage::userChangeSends_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("commands");

    // A command is a two-digit code followed by the value as two hex digits: level 40 is 28, so
    // luma gives 9428 and chroma 9928. Small values are padded, as 12 in 990c.
    QTest::newRow("luma level") << "Luma Key" << 2 << "40" << QStringList{"9428"};
    QTest::newRow("luma background sends nothing") << "Luma Key" << 1 << "Green" << QStringList();
    QTest::newRow("chroma level") << "Chroma Key" << 2 << "40" << QStringList{"9928"};
    // The value is 0 for green and 1 for blue, the same coding as the first status byte below.
    QTest::newRow("chroma green") << "Chroma Key" << 1 << "Green" << QStringList{"9800"};
    QTest::newRow("chroma blue") << "Chroma Key" << 1 << "Blue" << QStringList{"9801"};
    QTest::newRow("LUMA level") << "LUMA" << 2 << "40" << QStringList{"9428"};
    QTest::newRow("CHROMA level") << "CHROMA" << 2 << "12" << QStringList{"990c"};
    QTest::newRow("CHROMA green") << "CHROMA" << 1 << "Green" << QStringList{"9800"};
    QTest::newRow("other name level") << "Key 3" << 2 << "40" << QStringList();
    QTest::newRow("other name background") << "Key 3" << 1 << "Green" << QStringList();
}

void TestKeyPage::userChangeSends()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(QString, argument);
    QFETCH(QStringList, commands);

    makePage(name);
    PageRig::act(PageRig::inputAt(page.get(), row), PageRig::Action::Pick, argument);
    QCOMPARE(rig->takeCommands(commands.size()), commands);
}

void TestKeyPage::deviceValueShownWithoutEcho_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<int>>("bytes"); // status bytes 71 to 74
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("level");

    // The first byte is the background, the second the luma level, the third the chroma level used
    // with blue, the fourth the one used with green. The levels differ, so 10, 20 or 30 on the
    // page tells which byte was read.
    const QVector<int> blue = {1, 10, 20, 30};
    const QVector<int> green = {0, 10, 20, 30};
    const QVector<int> neither = {2, 10, 20, 30};
    QTest::newRow("luma takes its level") << "Luma Key" << blue << "Blue" << "10";
    QTest::newRow("chroma blue") << "Chroma Key" << blue << "Blue" << "20";
    QTest::newRow("chroma green") << "Chroma Key" << green << "Green" << "30";
    // A background of 2 names neither colour, so no chroma level is picked and the level stays at
    // 0.
    QTest::newRow("chroma ignores background 2") << "Chroma Key" << neither << "" << "0";
    QTest::newRow("CHROMA blue") << "CHROMA" << blue << "Blue" << "20";
    // The first byte says green here, yet a luma page keeps its fixed Blue.
    QTest::newRow("LUMA level") << "LUMA" << green << "Blue" << "10";
    QTest::newRow("level above 64 clamps") << "Luma Key" << QVector<int>{1, 90, 0, 0} << "Blue"
                                           << "64";
    QTest::newRow("other name unchanged") << "Key 3" << blue << "" << "0";
}

void TestKeyPage::deviceValueShownWithoutEcho()
{
    QFETCH(QString, name);
    QFETCH(QVector<int>, bytes);
    QFETCH(QString, background);
    QFETCH(QString, level);

    makePage(name);
    {
        // The guard must cover the setter call; the braces end it before the checks.
        EchoGuardScope guard;
        page->setKeyFromDevice(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]),
                               uint8_t(bytes[3]));
    }
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), 1)), background);
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), 2)), level);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

QTEST_MAIN(TestKeyPage)
#include "tst_key_page.moc"
