// The pattern page: seven spin boxes, each sending its own item as 16 bits,
// and the byte and word setters the status readers call.
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "echoguardscope.h"
#include "pagefixture.h"
#include "pattern_page.h"

// The row numbers in the data tables are positions on the page. The device tests use the same
// numbers as PATTERN_PAGE::Field values, so the page's row order and that enum have to agree.
class TestPatternPage : public QObject, private PageFixture<PATTERN_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsStartAtTheirMinimum();
    void userChangeSends_data();
    void userChangeSends();
    void deviceValueShownWithoutEcho_data();
    void deviceValueShownWithoutEcho();

private:
};

void TestPatternPage::init()
{
    // Qt Test calls init before each data row, so a change made by one row cannot be the start
    // value of the next. A failed check here keeps the test function from running on a page that
    // did not open.
    QVERIFY(openPage());
}

void TestPatternPage::cleanup()
{
    close();
}

void TestPatternPage::rowsStartAtTheirMinimum()
{
    const QStringList labels = {"Pattern",      "H Position",   "V Position", "Size",
                                "H Stretching", "V Stretching", "Pattern Num"};
    for (int row = 0; row < labels.size(); ++row) {
        QCOMPARE(PageRig::labelAt(page.get(), row)->text(), labels[row]);
        // Row 3, Size, starts at its minimum of 50; the other six start at 0.
        QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), row)), row == 3 ? "50" : "0");
    }
    QCOMPARE(PageRig::inputAt(page.get(), 6)->height(), 24);
    // Building the page and giving the boxes their start values must not send anything.
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestPatternPage::userChangeSends_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<PageRig::Action>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("commands");

    using A = PageRig::Action;
    // A command reads as hex: db, the item byte, which is the row number, then the value as two
    // bytes, low byte first.
    QTest::newRow("pattern up") << 0 << A::StepUp << "1" << QStringList{"db000100"};
    // With a maximum of 9 the box refuses the second digit of 12, so what goes out is 1.
    QTest::newRow("pattern stops at 9") << 0 << A::Type << "12" << QStringList{"db000100"};
    // Two steps are two commands, one for each value passed: 10 is 0a 00 and 20 is 14 00.
    QTest::newRow("H position steps by 10")
        << 1 << A::StepUp << "2" << QStringList{"db010a00", "db011400"};
    // 1920 is 0x0780, sent as 80 07.
    QTest::newRow("H position 1920 low byte first")
        << 1 << A::Pick << "1920" << QStringList{"db018007"};
    QTest::newRow("V position") << 2 << A::Pick << "1080" << QStringList{"db023804"};
    // From 50 the steps reach 52 (0x34) and 54 (0x36).
    QTest::newRow("size steps by 2 from 50")
        << 3 << A::StepUp << "2" << QStringList{"db033400", "db033600"};
    QTest::newRow("H stretching") << 4 << A::Pick << "255" << QStringList{"db04ff00"};
    QTest::newRow("V stretching") << 5 << A::StepUp << "1" << QStringList{"db050100"};
    QTest::newRow("pattern num") << 6 << A::Pick << "5" << QStringList{"db060500"};
}

void TestPatternPage::userChangeSends()
{
    QFETCH(int, row);
    QFETCH(PageRig::Action, action);
    QFETCH(QString, argument);
    QFETCH(QStringList, commands);

    PageRig::act(PageRig::inputAt(page.get(), row), action, argument);
    QCOMPARE(rig->takeCommands(commands.size()), commands);
}

void TestPatternPage::deviceValueShownWithoutEcho_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("hi"); // -1: a byte field
    QTest::addColumn<int>("lo");
    QTest::addColumn<QString>("shows");

    using F = PATTERN_PAGE;
    QTest::newRow("pattern byte") << int(F::Pattern) << -1 << 4 << "4";
    QTest::newRow("pattern byte 12 clamps") << int(F::Pattern) << -1 << 12 << "9";
    QTest::newRow("pattern num byte") << int(F::PatternNum) << -1 << 3 << "3";
    // The setter takes the high byte first, the reverse of the order in the commands: 0x07, 0x80
    // is 0x0780, or 1920.
    QTest::newRow("H position word") << int(F::HPosition) << 0x07 << 0x80 << "1920";
    // A low byte of zero shows a mix-up of the two arguments: swapped, they would give 1 instead
    // of 256.
    QTest::newRow("V position word") << int(F::VPosition) << 0x01 << 0x00 << "256";
    QTest::newRow("size word") << int(F::Size) << 0x01 << 0x2C << "300";
    // 0x0010 is 16, which the box raises to its minimum of 50.
    QTest::newRow("size below 50 clamps") << int(F::Size) << 0x00 << 0x10 << "50";
    QTest::newRow("H stretching word") << int(F::HStretching) << 0x00 << 0x80 << "128";
    QTest::newRow("V stretching word") << int(F::VStretching) << 0x00 << 0x07 << "7";
}

void TestPatternPage::deviceValueShownWithoutEcho()
{
    QFETCH(int, field);
    QFETCH(int, hi);
    QFETCH(int, lo);
    QFETCH(QString, shows);

    const auto f = PATTERN_PAGE::Field(field);
    {
        // The guard covers just the setter call and is gone again before the checks below.
        EchoGuardScope guard;
        if (hi < 0)
            page->setPatternByte(f, uint8_t(lo));
        else
            page->setPatternWord(f, uint8_t(hi), uint8_t(lo));
    }
    // The field number is used as the row here.
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), field)), shows);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

QTEST_MAIN(TestPatternPage)
#include "tst_pattern_page.moc"
