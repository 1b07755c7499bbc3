// The PIP page: the size re-ranges the positions before the size goes out,
// and a clamped position is never sent.
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "deliverposted.h"
#include "echoguardscope.h"
#include "pagefixture.h"
#include "pip_page.h"

using PipSetter = std::function<void(PIP_PAGE &)>;
// Qt Test stores column values as QVariant, so the setter type has to be known to the meta-type
// system before addColumn can take it.
Q_DECLARE_METATYPE(PipSetter)

namespace {
// These follow the order of the rows on the page and are passed to inputAt as indices. The data
// tables cast them to int, because a value streamed into a row must have exactly the type its
// column was declared with.
enum Row { H, V, Size, BorderEnable, BorderWidth, BorderColor };

// Counts the paint events of the widget it is installed on as an event filter. It only watches:
// the events still reach the widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning true would swallow the event, and with it the painting under test.
        return false;
    }
};
}

class TestPipPage : public QObject, private PageFixture<PIP_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyAndLarge();
    void userChangeSends_data();
    void userChangeSends();
    void deviceValueShownWithoutEcho_data();
    void deviceValueShownWithoutEcho();
    void sameDeviceValueIsNotRepainted_data();
    void sameDeviceValueIsNotRepainted();

private:
    // Meant for H, V and BorderWidth. For a row that holds another kind of input the cast gives
    // null, and the callers do not check for it.
    QSpinBox *spin(int row) const { return qobject_cast<QSpinBox *>(PageRig::inputAt(page.get(), row)); }
};

void TestPipPage::init()
{
    QVERIFY(openPage());
}

void TestPipPage::cleanup()
{
    close();
}

void TestPipPage::startsEmptyAndLarge()
{
    // Size, border enable and border colour start with nothing chosen; border width starts at 2.
    const QStringList shows = {"0", "0", "", "", "2", ""};
    for (int row = 0; row < shows.size(); ++row)
        QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), row)), shows[row]);
    // The position ranges are those of Large, although the size box still shows nothing.
    QCOMPARE(spin(H)->maximum(), 960);
    QCOMPARE(spin(V)->maximum(), 540);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

// Each row makes its preparing picks, then one action, and checks three things: the commands sent,
// the positions shown and the position maxima. The last two catch side effects on H and V when
// another row is changed.
void TestPipPage::userChangeSends_data()
{
    QTest::addColumn<QStringList>("before"); // "row=value" picks made first, not checked
    QTest::addColumn<int>("row");
    QTest::addColumn<PageRig::Action>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("positions"); // H and V shown afterwards
    QTest::addColumn<QVector<int>>("maxima");   // H and V maximum afterwards

    using A = PageRig::Action;
    const QVector<int> large = {960, 540};
    // The smaller the picture, the further it can move: Small allows 1440 by 810, Medium 1280 by
    // 720, Large 960 by 540.
    QTest::newRow("small widens the ranges")
        << QStringList() << int(Size) << A::Pick << "Small" << QStringList{"a200"}
        << QStringList{"0", "0"} << QVector<int>{1440, 810};
    QTest::newRow("medium") << QStringList() << int(Size) << A::Pick << "Medium"
                            << QStringList{"a201"} << QStringList{"0", "0"}
                            << QVector<int>{1280, 720};
    // Small has to be picked first, since 1200 and 700 lie beyond the Large ranges and could not
    // be entered otherwise. Going back to Large pulls them to 960 and 540, and the size command
    // a202 is the only one expected.
    QTest::newRow("large clamps without sending positions")
        << QStringList{"2=Small", "0=1200", "1=700"} << int(Size) << A::Pick << "Large"
        << QStringList{"a202"} << QStringList{"960", "540"} << large;
    QTest::newRow("H steps by 10") << QStringList() << int(H) << A::StepUp << "2"
                                   << QStringList{"a00a00", "a01400"} << QStringList{"20", "0"}
                                   << large;
    // 540 is 0x021C, sent low byte first as 1c 02.
    QTest::newRow("V at its maximum") << QStringList() << int(V) << A::Pick << "540"
                                      << QStringList{"a11c02"} << QStringList{"0", "540"} << large;
    QTest::newRow("border on") << QStringList() << int(BorderEnable) << A::Pick << "ON"
                               << QStringList{"9d01"} << QStringList{"0", "0"} << large;
    // One step up from the starting width of 2 gives 3.
    QTest::newRow("border width up") << QStringList() << int(BorderWidth) << A::StepUp << "1"
                                     << QStringList{"9f03"} << QStringList{"0", "0"} << large;
    QTest::newRow("border colour blue") << QStringList() << int(BorderColor) << A::Pick << "Blue"
                                        << QStringList{"9e02"} << QStringList{"0", "0"} << large;
}

void TestPipPage::userChangeSends()
{
    QFETCH(QStringList, before);
    QFETCH(int, row);
    QFETCH(PageRig::Action, action);
    QFETCH(QString, argument);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, positions);
    QFETCH(QVector<int>, maxima);

    for (const QString &pick : before) {
        // A pick such as "2=Small" splits into row 2 and the item "Small".
        const QStringList parts = pick.split('=');
        PageRig::act(PageRig::inputAt(page.get(), parts[0].toInt()), PageRig::Action::Pick,
                     parts[1]);
    }
    // Each pick accounts for one command. They are taken out here so that the comparison below
    // sees just what the action under test sent.
    rig->takeCommands(before.size());

    PageRig::act(PageRig::inputAt(page.get(), row), action, argument);
    QCOMPARE(rig->takeCommands(commands.size()), commands);
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    QCOMPARE((QStringList{PageRig::shown(spin(H)), PageRig::shown(spin(V))}), positions);
    QCOMPARE((QVector<int>{spin(H)->maximum(), spin(V)->maximum()}), maxima);
}

void TestPipPage::deviceValueShownWithoutEcho_data()
{
    QTest::addColumn<PipSetter>("apply");
    QTest::addColumn<QStringList>("shows"); // every row, in row order

    // The order inside the setter matters: size 0 is Small and widens H to 1440, so 0x04B0, which
    // is 1200, fits when it arrives.
    QTest::newRow("small then a wide H")
        << PipSetter([](PIP_PAGE &p) {
               p.setSizeFromDevice(0);
               p.setHPositionFromDevice(0x04, 0xB0);
           })
        << QStringList{"1200", "0", "Small", "", "2", ""};
    // The same 1200 without a size before it meets the Large range and is cut to 960. The size box
    // stays empty, as no size was reported.
    QTest::newRow("H beyond large clamps")
        << PipSetter([](PIP_PAGE &p) { p.setHPositionFromDevice(0x04, 0xB0); })
        << QStringList{"960", "0", "", "", "2", ""};
    // 0x012C is 300, passed high byte first.
    QTest::newRow("V word") << PipSetter([](PIP_PAGE &p) { p.setVPositionFromDevice(0x01, 0x2C); })
                            << QStringList{"0", "300", "", "", "2", ""};
    QTest::newRow("border set") << PipSetter([](PIP_PAGE &p) {
        p.setBorderEnableFromDevice(1);
        p.setBorderColorFromDevice(3);
        p.setBorderWidthFromDevice(7);
    }) << QStringList{"0", "0", "", "ON", "7", "Green"};
    // Five valid values come first, then one or more bad bytes for each setting, and the valid
    // ones must stay. The width shows that bad bytes are dropped, not clamped: 1 and 8 lie just
    // outside 2 to 7, and clamping would leave 7 instead of 5.
    QTest::newRow("out-of-set bytes ignored") << PipSetter([](PIP_PAGE &p) {
        p.setBorderEnableFromDevice(1);
        p.setBorderColorFromDevice(2);
        p.setBorderWidthFromDevice(5);
        p.setSizeFromDevice(1);
        p.setBorderEnableFromDevice(2);
        p.setBorderColorFromDevice(4);
        p.setBorderWidthFromDevice(1);
        p.setBorderWidthFromDevice(8);
        p.setSizeFromDevice(3);
    }) << QStringList{"0", "0", "Medium", "ON", "5", "Blue"};
}

void TestPipPage::deviceValueShownWithoutEcho()
{
    QFETCH(PipSetter, apply);
    QFETCH(QStringList, shows);

    {
        // Ends with the block, before anything is compared, so the setters run under the guard and
        // the checks do not.
        EchoGuardScope guard;
        apply(*page);
    }
    // All six rows are compared, so a setter that disturbs a neighbouring box fails too.
    for (int row = 0; row < shows.size(); ++row)
        QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), row)), shows[row]);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

// Each value differs from what the box shows at the start (300 and 100 against 0, 7 against 2), so
// the first call really changes the box and only the second is a repeat.
void TestPipPage::sameDeviceValueIsNotRepainted_data()
{
    QTest::addColumn<PipSetter>("apply");
    QTest::addColumn<int>("row");
    QTest::newRow("H") << PipSetter([](PIP_PAGE &p) { p.setHPositionFromDevice(0x01, 0x2C); }) << int(H);
    QTest::newRow("V") << PipSetter([](PIP_PAGE &p) { p.setVPositionFromDevice(0x00, 0x64); }) << int(V);
    QTest::newRow("border width") << PipSetter([](PIP_PAGE &p) { p.setBorderWidthFromDevice(7); })
                                  << int(BorderWidth);
}

void TestPipPage::sameDeviceValueIsNotRepainted()
{
    // Every status reply repeats every value; a box whose value stays must
    // not be drawn again.
    QFETCH(PipSetter, apply);
    QFETCH(int, row);
    // Held to the end of the function here, because both calls to the setter need it.
    EchoGuardScope guard;
    apply(*page);
    // The repaints the first value asked for are delivered, then the ones
    // the second asks for.
    deliverPosted();
    PaintCounter counter;
    // Installed only after the first value's repaints have been delivered; any earlier, they would
    // be counted and the test would fail. The counter lives on the stack, and Qt drops a filter
    // when its object is destroyed.
    spin(row)->installEventFilter(&counter);
    apply(*page);
    deliverPosted();
    QCOMPARE(counter.paints, 0);
}

QTEST_MAIN(TestPipPage)
#include "tst_pip_page.moc"
