// The POP page: the hub keeps the window and border toggles and answers with
// the texts; the positions go out only while the hub allows positioning.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "echoguardscope.h"
#include "onlyfun.h"
#include "pagefixture.h"
#include "pop_page.h"

using PopSetter = std::function<void(POP_PAGE &)>;
// Needed for the "apply" column, whose setters travel through QVariant.
Q_DECLARE_METATYPE(PopSetter)

namespace {
// Page order again, used as indices for inputAt. allShown runs from Window to BorderColor, so a
// new row has to go between those two or that loop has to change.
enum Row { Window, H, V, Size, BorderEnable, BorderWidth, BorderColor };
// Looked for as parts of a style sheet, so the rest of the sheet may change, but the spelling of
// the colour, with no space after the colon, may not.
const char grey[] = "color:#787878";
const char white[] = "color:#ffffff";
} // namespace

class TestPopPage : public QObject, private PageFixture<POP_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnWindowOneWithPositionsOff();
    void userChangeSends_data();
    void userChangeSends();
    void positionEnableFollowsTheHub_data();
    void positionEnableFollowsTheHub();
    void deviceValueShownWithoutEcho_data();
    void deviceValueShownWithoutEcho();
    void hubTextsShowOnTheButtons();

private:
    QWidget *input(int row) const { return PageRig::inputAt(page.get(), row); }
    QStringList allShown() const;
};

void TestPopPage::init()
{
    QVERIFY(openPage());
}

void TestPopPage::cleanup()
{
    close();
}

// The texts of the seven rows in page order, so that one comparison also shows a change in a row
// the test did not touch.
QStringList TestPopPage::allShown() const
{
    QStringList shows;
    for (int row = Window; row <= BorderColor; ++row)
        shows.append(PageRig::shown(input(row)));
    return shows;
}

void TestPopPage::startsOnWindowOneWithPositionsOff()
{
    // The colour box alone starts empty.
    QCOMPARE(allShown(), (QStringList{"1", "0", "0", "Large", "ON", "2", ""}));
    QVERIFY(!input(H)->isEnabled());
    QVERIFY(!input(V)->isEnabled());
    QVERIFY(!input(Size)->isEnabled());
    // The H label is still white although its box is disabled. It turns grey only once the hub has
    // said that positioning is not allowed, as positionEnableFollowsTheHub checks.
    QVERIFY(PageRig::labelAt(page.get(), H)->styleSheet().contains(white));
    // Size is grey from the start, both label and input.
    QVERIFY(PageRig::labelAt(page.get(), Size)->styleSheet().contains(grey));
    QVERIFY(input(Size)->styleSheet().contains(grey));
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestPopPage::userChangeSends_data()
{
    QTest::addColumn<bool>("hubAllows"); // Window pressed once first: window 2 chosen
    QTest::addColumn<int>("row");
    QTest::addColumn<PageRig::Action>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("shows");

    using A = PageRig::Action;
    QTest::newRow("window to 2") << false << int(Window) << A::Click << "1" << QStringList{"a802"}
                                 << "2";
    // Two clicks go to window 2 and back, and both commands are expected, in that order.
    QTest::newRow("window back to 1") << false << int(Window) << A::Click << "2"
                                      << QStringList{"a802", "a801"} << "1";
    // The button already reads ON when the page opens, yet the first click sends 01 and leaves ON;
    // it takes the second click to send 00 and show OFF. The text shown at the start is therefore
    // not the state the toggle counts from.
    QTest::newRow("border on") << false << int(BorderEnable) << A::Click << "1"
                                << QStringList{"a901"} << "ON";
    QTest::newRow("border toggled twice") << false << int(BorderEnable) << A::Click << "2"
                                          << QStringList{"a901", "a900"} << "OFF";
    // One step is 10, sent as 0a 00.
    QTest::newRow("H while allowed") << true << int(H) << A::StepUp << "1"
                                     << QStringList{"ac0a00"} << "10";
    QTest::newRow("V while allowed") << true << int(V) << A::Pick << "540"
                                     << QStringList{"ad1c02"} << "540";
    // The box takes the step and shows 10, but no command is expected. Being able to use the box
    // and being allowed to send are separate conditions.
    QTest::newRow("H while not allowed") << false << int(H) << A::StepUp << "1" << QStringList()
                                         << "10";
    QTest::newRow("border width") << false << int(BorderWidth) << A::StepUp << "1"
                                  << QStringList{"ab03"} << "3";
    QTest::newRow("border colour") << false << int(BorderColor) << A::Pick << "Red"
                                   << QStringList{"aa01"} << "Red";
}

void TestPopPage::userChangeSends()
{
    QFETCH(bool, hubAllows);
    QFETCH(int, row);
    QFETCH(PageRig::Action, action);
    QFETCH(QString, argument);
    QFETCH(QStringList, commands);
    QFETCH(QString, shows);

    // Emitting the signal by hand enables the boxes on the page without giving the hub's own
    // permission. That is what lets the "H while not allowed" row operate a box whose value must
    // not go out.
    emit rig->hub()->POP_CUT_WindowSignals(true); // the boxes can be used
    if (hubAllows) {
        // Choosing window 2 is what makes the hub allow positions. Its a802 is taken and checked
        // here, so it does not mix with the commands of the action below.
        QTest::mouseClick(input(Window), Qt::LeftButton);
        QCOMPARE(rig->takeCommands(1), QStringList{"a802"});
    }

    PageRig::act(input(row), action, argument);
    QCOMPARE(rig->takeCommands(commands.size()), commands);
    QCOMPARE(PageRig::shown(input(row)), shows);
}

void TestPopPage::positionEnableFollowsTheHub_data()
{
    QTest::addColumn<QVector<bool>>("hubSays");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("allowed") << QVector<bool>{true} << true;
    // The latest answer counts: a permission given earlier must be withdrawn again.
    QTest::newRow("allowed then not") << QVector<bool>{true, false} << false;
    QTest::newRow("not allowed") << QVector<bool>{false} << false;
}

void TestPopPage::positionEnableFollowsTheHub()
{
    QFETCH(QVector<bool>, hubSays);
    QFETCH(bool, enabled);

    for (bool allowed : hubSays)
        emit rig->hub()->POP_CUT_WindowSignals(allowed);
    for (int row : {H, V}) {
        QCOMPARE(input(row)->isEnabled(), enabled);
        // Box and label have to change together, white when enabled and grey when not.
        QVERIFY(PageRig::labelAt(page.get(), row)->styleSheet().contains(enabled ? white : grey));
    }
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestPopPage::deviceValueShownWithoutEcho_data()
{
    QTest::addColumn<PopSetter>("apply");
    QTest::addColumn<QStringList>("shows");

    // Three rules in one row: a reported size does not change the fixed "Large", a disabled H box
    // still shows what the device reports (0x012C is 300), and border enable 0 reads OFF.
    QTest::newRow("border off, size ignored, H while disabled")
        << PopSetter([](POP_PAGE &p) {
               p.setBorderEnableFromDevice(0);
               p.setSizeFromDevice(1);
               p.setHPositionFromDevice(0x01, 0x2C);
           })
        << QStringList{"1", "300", "0", "Large", "OFF", "2", ""};
    // 0x021C is 540, the high byte first.
    QTest::newRow("border values") << PopSetter([](POP_PAGE &p) {
        p.setBorderColorFromDevice(3);
        p.setBorderWidthFromDevice(7);
        p.setVPositionFromDevice(0x02, 0x1C);
    }) << QStringList{"1", "0", "540", "Large", "ON", "7", "Green"};
    // Border off, colour 1 and width 4 are set first; then 5, 4, 8 and 1 arrive, which are outside
    // their sets, and must leave OFF, Red and 4 in place. A clamped 8 would show as 7, a clamped 1
    // as 2.
    QTest::newRow("out-of-set bytes ignored") << PopSetter([](POP_PAGE &p) {
        p.setBorderEnableFromDevice(0);
        p.setBorderColorFromDevice(1);
        p.setBorderWidthFromDevice(4);
        p.setBorderEnableFromDevice(5);
        p.setBorderColorFromDevice(4);
        p.setBorderWidthFromDevice(8);
        p.setBorderWidthFromDevice(1);
    }) << QStringList{"1", "0", "0", "Large", "OFF", "4", "Red"};
}

void TestPopPage::deviceValueShownWithoutEcho()
{
    QFETCH(PopSetter, apply);
    QFETCH(QStringList, shows);

    {
        // Released before the comparisons, so that only the setters run under it.
        EchoGuardScope guard;
        apply(*page);
    }
    // The whole page is compared, not just the rows that were set.
    QCOMPARE(allShown(), shows);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestPopPage::hubTextsShowOnTheButtons()
{
    // The hub's signals are emitted directly, with no button pressed. Both texts differ from the
    // starting "1" and "ON", so a button that ignores its signal fails.
    emit rig->hub()->setWinText("2");
    emit rig->hub()->setWinBorderText("OFF");
    QCOMPARE(PageRig::shown(input(Window)), QString("2"));
    QCOMPARE(PageRig::shown(input(BorderEnable)), QString("OFF"));
    // Showing the hub's text must not act like a press of the button.
    QCOMPARE(rig->takeCommands(0), QStringList());
}

QTEST_MAIN(TestPopPage)
#include "tst_pop_page.moc"
