// The PIP markers of the Hollin (PIPGro) and Ivrel (PIPGroIvrel) windows:
// the pixel/device conversions pinned as the switcher's panels compute them,
// placement from device values, the pull into a smaller bound, and the drag
// that sends the position through the window's link.
#include "estrin_workdata.h"
#include "logcapture.h"
#include "pipgro.h"
#include "pipgroivrel.h"
#include "testswitcher.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Places and drags the two kinds of PIP marker in a bare preview area and checks pixel positions
// against device values. Both kinds are driven through their common base, so one data table serves
// both and a flag picks the kind. Conversion, placement and the pull into a smaller bound need no
// network. The drag tests add a link aimed at a test switcher and feed in mouse events directly,
// without moving the real cursor. A size mode of 0, 1 or 2 stands for S, M or L, and the larger
// the marker, the smaller the range its top left corner may cover.
struct Area
{
    QWidget widget;
    // Owned by the widget as its child and destroyed with it.
    PipMarker *marker;

    explicit Area(bool ivrel)
    {
        // The bound for size S follows from this: 400 - 100 = 300 and 224 - 56 = 168 for PIPGro.
        // PIPGroIvrel stops one pixel short of the full room, at 462 and 260, where 617 - 154 =
        // 463 and 347 - 86 = 261.
        widget.resize(ivrel ? QSize(617, 347) : QSize(400, 224));
        // The casts give both branches one type; the conditional operator does not find the common
        // base of two unrelated pointers by itself.
        marker = ivrel ? static_cast<PipMarker *>(new PIPGroIvrel(&widget))
                       : static_cast<PipMarker *>(new PIPGro(&widget));
    }
};

// Delivers one mouse event synchronously, so its effect can be checked as soon as this returns.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global)
{
    // Follows Qt's convention: a release no longer lists its button as held, and a move names no
    // button as its cause. The move still reports the left button as held, even if no press came
    // before.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The local point is worked out anew for each event, because the marker shifts under the
    // pointer during a drag.
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// "A0 9F 05": code and the two parameter bytes of a position frame.
QString positionFrame(const ReceivedFrame &frame)
{
    // The value follows the code with its low byte first: 9F 05 is 0x059F, or 1439.
    return QString::fromLatin1(frame.bytes.mid(16, 3).toHex(' ').toUpper());
}

} // namespace

class tst_pip_markers : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void placementStaysInsideTheBound_data();
    void placementStaysInsideTheBound();
    void pullIntoANewBound_data();
    void pullIntoANewBound();
    void dragPastTheCornerSendsTheEdgeAtEveryMove_data();
    void dragPastTheCornerSendsTheEdgeAtEveryMove();
    void moveWithoutPressDoesNothing();
};

void tst_pip_markers::conversions_data()
{
    QTest::addColumn<bool>("ivrel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<QPoint>("device");    // what the pixels send
    QTest::addColumn<QPoint>("placeFrom"); // device values placed ...
    QTest::addColumn<QPoint>("placedAt");  // ... at these pixels

    // The double factors lie just below the ratios they stand for, so exact
    // whole products come out one lower.
    QTest::newRow("PIPGro S, x = 5") << false << 0 << QPoint(5, 0) << QPoint(23, 0) << QPoint(0, 0) << QPoint(0, 0);
    // The two directions are not inverses at the edge: 168 pixels send 809, while 810 from the
    // device is placed at 167.
    QTest::newRow("PIPGro S edge") << false << 0 << QPoint(300, 168) << QPoint(1439, 809)
                                   << QPoint(1440, 810) << QPoint(300, 167);
    QTest::newRow("PIPGro M edge") << false << 1 << QPoint(266, 149) << QPoint(1279, 720)
                                   << QPoint(1280, 720) << QPoint(266, 148);
    QTest::newRow("PIPGro L edge") << false << 2 << QPoint(200, 112) << QPoint(959, 539)
                                   << QPoint(960, 540) << QPoint(200, 111);
    // Values past the size's range go to the bound itself, so V = 810 gives 112, while the exact
    // limit of 540 in the row above gives 111. The clamp and the conversion are separate paths.
    QTest::newRow("PIPGro L, S device values") << false << 2 << QPoint(100, 56) << QPoint(479, 269)
                                              << QPoint(1440, 810) << QPoint(200, 112);
    QTest::newRow("PIPGroIvrel S edge") << true << 0 << QPoint(462, 260) << QPoint(1440, 810)
                                        << QPoint(1440, 810) << QPoint(462, 260);
    QTest::newRow("PIPGroIvrel M edge") << true << 1 << QPoint(410, 230) << QPoint(1280, 720)
                                        << QPoint(1280, 720) << QPoint(410, 230);
    QTest::newRow("PIPGroIvrel L edge") << true << 2 << QPoint(307, 172) << QPoint(960, 540)
                                        << QPoint(960, 540) << QPoint(307, 172);
    QTest::newRow("left and top edges") << true << 0 << QPoint(0, 0) << QPoint(0, 0) << QPoint(0, 0)
                                        << QPoint(0, 0);
}

void tst_pip_markers::conversions()
{
    QFETCH(bool, ivrel);
    QFETCH(int, mode);
    QFETCH(QPoint, pixels);
    QFETCH(QPoint, device);
    QFETCH(QPoint, placeFrom);
    QFETCH(QPoint, placedAt);
    Area area(ivrel);
    area.marker->setSizeMode(mode);
    // Converting reads the size mode but not the marker's position, so nothing has to be moved
    // before this check.
    QCOMPARE(QPoint(area.marker->deviceH(pixels.x()), area.marker->deviceV(pixels.y())), device);

    // The parameters are 16 bits wide and unsigned, so no negative value can reach the marker this
    // way.
    area.marker->set_H_Vposition_Style(uint16_t(placeFrom.x()), uint16_t(placeFrom.y()));
    QCOMPARE(area.marker->pos(), placedAt);
}

void tst_pip_markers::placementStaysInsideTheBound_data()
{
    QTest::addColumn<bool>("ivrel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QPoint>("placedAt");
    QTest::newRow("PIPGro S, far out") << false << 0 << QPoint(65535, 65535) << QPoint(300, 168);
    // The axes are clamped separately: H = 1200 exceeds 960 and stops at 200, while V = 100 is
    // converted as usual, 100 / 4.82 = 20.7, cut to 20.
    QTest::newRow("PIPGro L, H too large") << false << 2 << QPoint(1200, 100) << QPoint(200, 20);
    QTest::newRow("PIPGroIvrel M, V too large") << true << 1 << QPoint(0, 9000) << QPoint(0, 230);
    // A mode the windows never store takes the numbers as pixels.
    QTest::newRow("another mode") << false << 7 << QPoint(33, 44) << QPoint(33, 44);
}

// Device values beyond the size's range put the marker at its bound, not
// outside the preview area.
void tst_pip_markers::placementStaysInsideTheBound()
{
    QFETCH(bool, ivrel);
    QFETCH(int, mode);
    QFETCH(QPoint, device);
    QFETCH(QPoint, placedAt);
    Area area(ivrel);
    area.marker->setSizeMode(mode);
    area.marker->set_H_Vposition_Style(uint16_t(device.x()), uint16_t(device.y()));
    QCOMPARE(area.marker->pos(), placedAt);
}

void tst_pip_markers::pullIntoANewBound_data()
{
    QTest::addColumn<bool>("ivrel");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("to");
    // A marker one pixel short of the corner on both axes is moved outwards onto it. The next row,
    // one pixel higher, shows that both axes must be that close.
    QTest::newRow("PIPGro near the M corner") << false << QPoint(265, 148) << 1 << QPoint(266, 149);
    QTest::newRow("PIPGro one pixel higher stays") << false << QPoint(265, 147) << 1 << QPoint(265, 147);
    QTest::newRow("PIPGro right of M") << false << QPoint(280, 100) << 1 << QPoint(266, 100);
    QTest::newRow("PIPGro below M") << false << QPoint(100, 160) << 1 << QPoint(100, 149);
    QTest::newRow("PIPGro S corner into L") << false << QPoint(300, 168) << 2 << QPoint(200, 112);
    QTest::newRow("PIPGro right of L") << false << QPoint(250, 50) << 2 << QPoint(200, 50);
    // S has the widest bound, so a position inside it is left alone.
    QTest::newRow("PIPGro S never moves") << false << QPoint(250, 160) << 0 << QPoint(250, 160);
    QTest::newRow("PIPGroIvrel into L") << true << QPoint(400, 100) << 2 << QPoint(307, 100);
    QTest::newRow("PIPGroIvrel into M") << true << QPoint(450, 250) << 1 << QPoint(410, 230);
    QTest::newRow("PIPGroIvrel S never moves") << true << QPoint(450, 250) << 0 << QPoint(450, 250);
}

void tst_pip_markers::pullIntoANewBound()
{
    QFETCH(bool, ivrel);
    QFETCH(QPoint, from);
    QFETCH(int, size);
    QFETCH(QPoint, to);
    Area area(ivrel);
    // A plain widget move, which does not clamp; the start may lie outside the new bound.
    area.marker->move(from);
    // Despite its name this stores the size and pulls the marker in; it returns nothing used here.
    area.marker->getPIP_SIZ(size);
    QCOMPARE(area.marker->sizeMode(), size);
    QCOMPARE(area.marker->pos(), to);
}

void tst_pip_markers::dragPastTheCornerSendsTheEdgeAtEveryMove_data()
{
    QTest::addColumn<bool>("ivrel");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QPoint>("stopsAt");
    QTest::addColumn<QStringList>("sent"); // per move
    // The bytes repeat the edge values of the conversion table: 9F 05 is 1439 and 29 03 is 809.
    // PIPGroIvrel below reaches the full 1440 and 810, A0 05 and 2A 03.
    QTest::newRow("PIPGro S, bottom right") << false << QPoint(400, 400) << QPoint(300, 168)
                                            << QStringList{"A0 9F 05", "A1 29 03"};
    QTest::newRow("PIPGro S, top left") << false << QPoint(-400, -400) << QPoint(0, 0)
                                        << QStringList{"A0 00 00", "A1 00 00"};
    QTest::newRow("PIPGroIvrel S, bottom right") << true << QPoint(900, 900) << QPoint(462, 260)
                                                 << QStringList{"A0 A0 05", "A1 2A 03"};
}

// Every move step sends H then V, also when the clamped position has not
// changed; the drag sends through the link it was given.
void tst_pip_markers::dragPastTheCornerSendsTheEdgeAtEveryMove()
{
    QFETCH(bool, ivrel);
    QFETCH(QPoint, travel);
    QFETCH(QPoint, stopsAt);
    QFETCH(QStringList, sent);
    TestSwitcher switcher;
    QVERIFY2(switcher.isBound(), qPrintable(switcher.errorString()));
    // Declared before the area, so it is destroyed after it and outlives the marker that was given
    // its address.
    Estrin_workdata link;
    link.setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);

    Area area(ivrel);
    area.marker->setSizeMode(0);
    // The S size of each kind; the 154 by 86 is also what the Ivrel window gives its marker for S.
    area.marker->setFixedSize(ivrel ? QSize(154, 86) : QSize(100, 56));
    area.marker->move(80, 60);
    area.marker->useLink(&link);
    area.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.widget));
    QSignalSpy clicks(area.marker, &QAbstractButton::clicked);
    // Must exist before the drag, since it can hold only what is logged during its lifetime.
    LogCapture log;

    const QPoint grip = area.marker->mapToGlobal(QPoint(10, 10));
    sendMouse(area.marker, QEvent::MouseButtonPress, grip);
    QCOMPARE(area.marker->styleSheet(), QStringLiteral("QToolButton{border:2px solid red;}"));
    const int moves = 3;
    // The first step already overshoots: 80 + 400 = 480 against a bound of 300. The later two
    // leave the position unchanged and serve to show that frames are still sent.
    for (int i = 1; i <= moves; ++i)
        sendMouse(area.marker, QEvent::MouseMove, grip + travel * i);
    sendMouse(area.marker, QEvent::MouseButtonRelease, grip + travel * moves);
    QCOMPARE(area.marker->styleSheet(), QStringLiteral("QToolButton{border:1px solid white;}"));
    QCOMPARE(area.marker->pos(), stopsAt);
    // The marker is a button, and a release over it would normally count as a click. A drag must
    // not.
    QVERIFY(clicks.isEmpty());

    QVERIFY(switcher.waitForFrames(2 * moves));
    QVERIFY(switcher.receiveAllSent());
    QStringList frames;
    for (const ReceivedFrame &frame : switcher.frames())
        frames << positionFrame(frame);
    // One copy of the pair for each of the three moves; changing the number of moves means
    // changing this sum too.
    QCOMPARE(frames, sent + sent + sent);
    // The text is logged by PIPGroIvrel and must be absent for PIPGro, so the flag itself is the
    // expected result.
    QCOMPARE(log.contains(QStringLiteral("移动到的坐标：")), ivrel);
}

void tst_pip_markers::moveWithoutPressDoesNothing()
{
    TestSwitcher switcher;
    QVERIFY(switcher.isBound());
    Estrin_workdata link;
    link.setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    Area area(false);
    area.marker->move(80, 60);
    area.marker->useLink(&link);
    area.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.widget));

    const QPoint grip = area.marker->mapToGlobal(QPoint(10, 10));
    // The event reports the left button as held although no press was sent. The marker must go by
    // a press it has seen itself; following the pointer would put it at (110, 90).
    sendMouse(area.marker, QEvent::MouseMove, grip + QPoint(30, 30));
    QCOMPARE(area.marker->pos(), QPoint(80, 60));
    QVERIFY(switcher.nothingSent());
}

QTEST_MAIN(tst_pip_markers)
#include "tst_pip_markers.moc"
