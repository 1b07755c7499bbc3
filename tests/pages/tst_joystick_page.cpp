// The joystick over synthetic mouse events: what each drag sends, what the
// quadrant log says, and what release, hover and the guard do.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "deliverposted.h"
#include "echoguardscope.h"
#include "joystick_page.h"
#include "logcapture.h"
#include "pagefixture.h"

namespace {
// The lines read first to fifth quadrant. By the table below, the first is right and below, the
// second left and below, the third left and above, the fourth right and above; the fifth stands
// for a pointer the knob can follow.
const QStringList quadrantLines = {"第一象限", "第二象限", "第三象限", "第四象限", "第五象限"};
// The middle of the 128 by 128 size that init() gives the page; the tables' coordinates depend on
// that size.
const QPoint centre(64, 64);
} // namespace

class TestJoystickPage : public QObject, private PageFixture<Joystick_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragSendsTheFoldedKnob_data();
    void dragSendsTheFoldedKnob();
    void everyRepaintWhileMovingSends();
    void hoverSwapsImagesAndStopsSending();
    void sendsNothingWithoutHubOrUnderGuard();

private:
    void mouse(QEvent::Type type, QPoint at);
    void paintNow();
    // Grabbing paints the widget, and a paint in mid-drag sends a command. The tests therefore
    // take pictures only before a press, after a release or while hovering has stopped the
    // sending.
    QImage picture() { return page->grab().toImage(); }
};

void TestJoystickPage::init()
{
    QVERIFY(openRig());
    // Built by hand instead of through openPage(), because this page gets its hub from a setter
    // and not from its constructor.
    page = std::make_unique<Joystick_PAGE>();
    page->setJoystickHub(rig->hub());
    page->resize(128, 128);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Gets the first paint out of the way, so that later ones belong to the test's own events.
    paintNow();
}

void TestJoystickPage::cleanup()
{
    close();
}

void TestJoystickPage::mouse(QEvent::Type type, QPoint at)
{
    // Follows Qt's convention: a move names no button of its own but lists the held one, and a
    // release no longer lists the button let go.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, page->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(page.get(), &event);
    // Commands leave from the repaint, not from the mouse event, so each event is painted before
    // the next. Otherwise several moves could merge into one paint and one command.
    paintNow();
}

void TestJoystickPage::paintNow()
{
    // The widget schedules its repaint; the posted request delivers it.
    deliverPosted();
}

void TestJoystickPage::dragSendsTheFoldedKnob_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QVector<QPoint>>("moves");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("quadrants");

    // Knob coordinates fold into a byte: 0..63 -> 64..127, 64 -> 64, 65..128 -> 1..64.
    QTest::newRow("inside follows the pointer")
        << centre << QVector<QPoint>{{100, 64}} << QStringList{"b52440"} << QStringList{"第五象限"};
    QTest::newRow("next to the centre") << centre << QVector<QPoint>{{65, 63}}
                                        << QStringList{"b5017f"} << QStringList{"第五象限"};
    // x is limited to 0, and 0 folds to 64, the same byte as the centre.
    QTest::newRow("inside but off the widget clamps")
        << centre << QVector<QPoint>{{-6, 64}} << QStringList{"b54040"} << QStringList{"第五象限"};
    // On a diagonal the knob stops 31 from the centre on both axes: 64 + 31 = 95 is sent as 31, or
    // 1f, and 64 - 31 = 33 as 97, or 61.
    QTest::newRow("beyond, right and below") << centre << QVector<QPoint>{{150, 150}}
                                             << QStringList{"b51f1f"} << QStringList{"第一象限"};
    QTest::newRow("beyond, left and below") << centre << QVector<QPoint>{{-22, 150}}
                                            << QStringList{"b5611f"} << QStringList{"第二象限"};
    QTest::newRow("beyond, left and above") << centre << QVector<QPoint>{{0, 0}}
                                            << QStringList{"b56161"} << QStringList{"第三象限"};
    QTest::newRow("beyond, right and above") << centre << QVector<QPoint>{{128, 0}}
                                             << QStringList{"b51f61"} << QStringList{"第四象限"};
    // A point straight below the centre falls in none of the four corners, so the knob stays where
    // the first move put it and the same command goes out again.
    QTest::newRow("beyond on an axis keeps the knob")
        << centre << QVector<QPoint>{{100, 64}, {64, 150}} << QStringList{"b52440", "b52440"}
        << QStringList{"第五象限"};
    // 154 is 90 from the centre and still grabs the knob. The corner in the next row is about 90.5
    // away and does not, so its moves send nothing, even at the centre.
    QTest::newRow("press on the grab circle") << QPoint(154, 64) << QVector<QPoint>{{100, 64}}
                                              << QStringList{"b52440"} << QStringList{"第五象限"};
    QTest::newRow("press outside the grab circle")
        << QPoint(0, 0) << QVector<QPoint>{{64, 64}, {100, 64}} << QStringList() << QStringList();
}

void TestJoystickPage::dragSendsTheFoldedKnob()
{
    QFETCH(QPoint, press);
    QFETCH(QVector<QPoint>, moves);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, quadrants);

    const QImage idle = picture();
    LogCapture log;
    mouse(QEvent::MouseButtonPress, press);
    // This line is logged for a press outside the grab circle too.
    QVERIFY(log.contains("摇杆坐标"));
    for (QPoint at : moves)
        mouse(QEvent::MouseMove, at);
    QCOMPARE(rig->takeCommands(commands.size()), commands);
    // Checks both ways: a listed line must be in the log and an unlisted one must not.
    for (const QString &line : quadrantLines)
        QVERIFY2(log.contains(line) == quadrants.contains(line), qPrintable(line));

    // Release springs the knob back on screen and sends nothing.
    mouse(QEvent::MouseButtonRelease, moves.last());
    QCOMPARE(rig->takeCommands(0), QStringList());
    QCOMPARE(picture(), idle);
}

void TestJoystickPage::everyRepaintWhileMovingSends()
{
    LogCapture log;
    mouse(QEvent::MouseButtonPress, centre);
    mouse(QEvent::MouseMove, {80, 70});
    page->update(); // e.g. the window uncovered mid-drag
    paintNow();
    // 80 - 64 = 16 and 70 - 64 = 6, or 10 and 06 in hex. The outer parentheses keep the macro from
    // splitting the list at its comma.
    QCOMPARE(rig->takeCommands(2), (QStringList{"b51006", "b51006"}));
    QVERIFY(log.contains("小圆圆心坐标"));
    QVERIFY(log.contains("大圆圆心坐标"));
}

void TestJoystickPage::hoverSwapsImagesAndStopsSending()
{
    const QImage idle = picture();
    QVERIFY(PageRig::saveGrab(page.get(), "joystick"));
    mouse(QEvent::MouseButtonPress, centre);
    mouse(QEvent::MouseMove, {80, 70});
    QCOMPARE(rig->takeCommands(1), QStringList{"b51006"});

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page.get(), &enter);
    paintNow();
    QVERIFY(picture() != idle);
    QVERIFY(PageRig::saveGrab(page.get(), "joystick hovered, knob moved"));
    // The same forced repaint that sends in everyRepaintWhileMovingSends() must stay silent here,
    // although the button is still held.
    page->update();
    paintNow();
    QCOMPARE(rig->takeCommands(0), QStringList()); // until the next move

    mouse(QEvent::MouseMove, {100, 64});
    QCOMPARE(rig->takeCommands(1), QStringList{"b52440"});

    mouse(QEvent::MouseButtonRelease, {100, 64});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(page.get(), &leave);
    paintNow();
    // Equal only if the release brought the knob back and the leave event restored the first
    // images.
    QCOMPARE(picture(), idle);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestJoystickPage::sendsNothingWithoutHubOrUnderGuard()
{
    {
        // mouse() paints before it returns, so the repaint that would send also falls under the
        // guard.
        EchoGuardScope guard;
        mouse(QEvent::MouseButtonPress, centre);
        mouse(QEvent::MouseMove, {100, 64});
    }
    // Ends the drag, so that no later paint of this page counts as part of it.
    mouse(QEvent::MouseButtonRelease, {100, 64});

    // Has no hub set. Its events are sent directly because mouse() addresses the fixture's page.
    Joystick_PAGE unwired;
    unwired.resize(128, 128);
    unwired.show();
    QVERIFY(QTest::qWaitForWindowExposed(&unwired));
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPoint(100, 64), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&unwired, &press);
    QApplication::sendEvent(&unwired, &move);
    paintNow();
    // One check covers both cases, the guarded page and the one without a hub.
    QCOMPARE(rig->takeCommands(0), QStringList());
}

QTEST_MAIN(TestJoystickPage)
#include "tst_joystick_page.moc"
