// The title bars of the direct-link windows and strip dialogs, all on one
// drag bar: dragging the window that holds them, minimising, the close that
// ends the program, and Plane_Top's maximise/restore signal.
#include "devlog.h"
#include "grabsaver.h"
#include "jorvat_subwintop.h"
#include "jorvat_top.h"
#include "logcapture.h"
#include "plane_top.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives the title bars inside real windows and checks what happens to the window that holds them.
// makeBar builds a bar from its name, so that one test body can serve several kinds through data
// rows, and sendMouse delivers hand-made events straight to a widget for the drags. Clicks on the
// bar's buttons are found by object name. CountingWindow records close events for the test that
// lets a click end a running event loop. The windows live on the stack of each test, so no state
// is carried over.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    // A press and a move report the given button as held and a release reports none. A move sent
    // with NoButton is therefore plain hovering.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                  : type == QEvent::MouseMove      ? Qt::MouseButtons(button)
                                                                   : Qt::NoButton;
    // Qt reports no changed button for a move; the held buttons alone tell a drag from hovering.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    // The local position is worked out at the time of sending, because the window may have moved
    // since the last event. The global position is the one the tests control.
    QMouseEvent event(type, target->mapFromGlobal(global), global, changed, held, Qt::NoModifier);
    // sendEvent returns after the widget has handled the event, so the window's position can be
    // compared on the next line.
    QApplication::sendEvent(target, &event);
}

// The bar gets the window as its parent and is deleted with it, so callers don't delete it.
QWidget *makeBar(const QString &kind, QWidget *window)
{
    if (kind == QLatin1String("Jorvat_TOP"))
        return new Jorvat_TOP(window);
    if (kind == QLatin1String("Jorvat_subWinTOP"))
        return new Jorvat_subWinTOP(window);
    if (kind == QLatin1String("Plane_Top"))
        return new Plane_Top(window, 0);
    // Any name not matched above ends here, so a misspelt kind in a data row tests a Devlog bar
    // without a warning.
    return new Devlog(window, nullptr);
}

// A window that counts the close events it is given.
class CountingWindow : public QWidget
{
public:
    int closes = 0;

protected:
    // Counts first and then lets the base class accept the event, so the window really closes and
    // the test can check that it is hidden.
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

} // namespace

class tst_direct_title_bars : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesTheWindow_data();
    void dragMovesTheWindow();
    void minimiseMinimisesTheHoldingWindow();
    void closeClosesEveryWindowAndEndsTheLoopWithZero_data();
    void closeClosesEveryWindowAndEndsTheLoopWithZero();
    void planeTopMaxAlternatesFalseTrueFalse();
    void labelsStayEmpty();
    void planeTopModelLabelFromTheDeviceType_data();
    void planeTopModelLabelFromTheDeviceType();
    void grabs();
};

// The right button drags the bars of the main windows but not the strip dialog's bar, which is the
// one row where the window has to stay put.
void tst_direct_title_bars::dragMovesTheWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("Jorvat_TOP, left") << "Jorvat_TOP" << int(Qt::LeftButton) << true;
    QTest::newRow("Jorvat_TOP, right") << "Jorvat_TOP" << int(Qt::RightButton) << true;
    QTest::newRow("Jorvat_subWinTOP, left") << "Jorvat_subWinTOP" << int(Qt::LeftButton) << true;
    QTest::newRow("Jorvat_subWinTOP, right") << "Jorvat_subWinTOP" << int(Qt::RightButton) << false;
    QTest::newRow("Plane_Top, middle") << "Plane_Top" << int(Qt::MiddleButton) << true;
    QTest::newRow("Devlog, right") << "Devlog" << int(Qt::RightButton) << true;
}

// Two moves adding up to (40, 10) move the window by exactly that, wherever
// the bar sits in it; after the release a move does nothing.
void tst_direct_title_bars::dragMovesTheWindow()
{
    QFETCH(QString, kind);
    QFETCH(int, button);
    QFETCH(bool, moves);
    const auto mouse = Qt::MouseButton(button);
    QWidget window;
    window.setGeometry(200, 150, 600, 300);
    QWidget *bar = makeBar(kind, &window);
    // The bar sits 40 pixels below the window's top, so code that took a position in the bar for
    // one in the window would make the window jump.
    bar->setGeometry(0, 40, 600, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read after the window is exposed, since the window system may have placed it somewhere other
    // than asked.
    const QPoint start = window.pos();
    const QPoint grip = bar->mapToGlobal(QPoint(300, 12));

    // Hovering before any press must not move the window, even though there is no stored grip yet.
    sendMouse(bar, QEvent::MouseMove, grip + QPoint(5, 5), Qt::NoButton);
    QCOMPARE(window.pos(), start);

    sendMouse(bar, QEvent::MouseButtonPress, grip, mouse);
    // Both moves are measured from the grip, so the steps are (15, 4) and then (25, 6). Adding the
    // full distance at each move would end at (55, 14) instead of (40, 10).
    sendMouse(bar, QEvent::MouseMove, grip + QPoint(15, 4), mouse);
    sendMouse(bar, QEvent::MouseMove, grip + QPoint(40, 10), mouse);
    QCOMPARE(window.pos(), moves ? start + QPoint(40, 10) : start);

    // If the release did not end the drag, the far move after it would carry the window along to
    // (100, 100) from the start.
    sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(40, 10), mouse);
    sendMouse(bar, QEvent::MouseMove, grip + QPoint(100, 100), Qt::NoButton);
    QCOMPARE(window.pos(), moves ? start + QPoint(40, 10) : start);
}

// The second window is there to show that minimising touches the window holding the bar and not
// the rest of the program.
void tst_direct_title_bars::minimiseMinimisesTheHoldingWindow()
{
    QWidget other;
    other.show();
    QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    window.resize(959, 689);
    auto *bar = new Jorvat_TOP(&window);
    bar->setGeometry(-1, 0, 959, 22);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("minButton")), Qt::LeftButton);
    // The window system may carry out the request later, so the state is polled. A minimised
    // window still counts as visible in Qt, which tells it apart from one that was hidden.
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(window.isVisible());
    QVERIFY(!other.isMinimized());
}

// The close button has another object name in Devlog, so the name is part of the row.
void tst_direct_title_bars::closeClosesEveryWindowAndEndsTheLoopWithZero_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::newRow("Jorvat_TOP") << "Jorvat_TOP" << "closeButton";
    QTest::newRow("Plane_Top") << "Plane_Top" << "closeButton";
    QTest::newRow("Devlog") << "Devlog" << "btnClose";
}

// The program ends whichever window's bar is clicked, and every window that
// is open first gets its close event.
void tst_direct_title_bars::closeClosesEveryWindowAndEndsTheLoopWithZero()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    CountingWindow window;
    QWidget *bar = makeBar(kind, &window);
    bar->setGeometry(0, 0, 600, 30);
    CountingWindow other;
    window.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *close = bar->findChild<QPushButton *>(button);
    QVERIFY(close);
    // The click is queued so that it happens inside exec(). Clicked earlier, it would ask a loop
    // to end that has not started. The button is the timer's context, so the click is dropped if
    // the button is gone.
    QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
    // A loop that was not ended would run into this one.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    // A normal end gives 0, while the time limit above gives 99, so a bar that fails to end the
    // program fails the test instead of hanging it.
    QCOMPARE(QApplication::exec(), 0);
    // Exactly one close event per window: a second round of closing during the shutdown would show
    // as 2.
    QCOMPARE(window.closes, 1);
    QCOMPARE(other.closes, 1);
    QVERIFY(!window.isVisible());
    QVERIFY(!other.isVisible());
}

void tst_direct_title_bars::planeTopMaxAlternatesFalseTrueFalse()
{
    QWidget window;
    auto *bar = new Plane_Top(&window, 0);
    // The four signals write into one list, so the test fixes their order among each other and not
    // just how often they come.
    QStringList order;
    connect(bar, &Plane_Top::on_signals_setWinmax, bar,
            [&order](bool bl) { order << QStringLiteral("max %1").arg(bl); });
    connect(bar, &Plane_Top::setWinmaxSignals, bar, [&order] { order << QStringLiteral("max other"); });
    connect(bar, &Plane_Top::on_signals_setWinmin, bar, [&order] { order << QStringLiteral("min"); });
    connect(bar, &Plane_Top::setWinminSignals, bar, [&order] { order << QStringLiteral("min other"); });
    auto *max = bar->findChild<QPushButton *>(QStringLiteral("maxButton"));
    auto *min = bar->findChild<QPushButton *>(QStringLiteral("minButton"));

    // The first click reports false, and three clicks are needed to see the value turn to true and
    // back again.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(max, Qt::LeftButton);
    QTest::mouseClick(min, Qt::LeftButton);
    QCOMPARE(order, (QStringList{"max 0", "max other", "max 1", "max other", "max 0", "max other",
                                 "min", "min other"}));
    // The strip leaves the window itself alone.
    QVERIFY(!window.isMinimized());
    QVERIFY(!window.isMaximized());
}

void tst_direct_title_bars::labelsStayEmpty()
{
    QWidget window;
    auto *top = new Jorvat_TOP(&window);
    auto *plane = new Plane_Top(&window, 0);
    QVERIFY(top->findChild<QLabel *>(QStringLiteral("textLabel"))->text().isEmpty());
    QVERIFY(plane->findChild<QLabel *>(QStringLiteral("modelLabel"))->text().isEmpty());
    // Buttons in the bar's order.
    QStringList buttons;
    // findChildren follows the order in which the parent lists its children, normally that of
    // creation, so building the buttons in another order breaks this check.
    for (QPushButton *b : plane->findChildren<QPushButton *>())
        buttons << b->objectName();
    QCOMPARE(buttons, (QStringList{"minButton", "maxButton", "closeButton"}));
}

void tst_direct_title_bars::planeTopModelLabelFromTheDeviceType_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("logged");
    QTest::newRow("Belmic") << QVector<int>{0x21} << "Belmic" << "Plane_Top:子设备类型:21";
    QTest::newRow("BelmicP") << QVector<int>{0x26} << "BelmicP" << "Plane_Top:子设备类型:26";
    QTest::newRow("Culvar") << QVector<int>{0x22} << "Culvar" << "Plane_Top:子设备类型:22";
    // A type without a name keeps the label of the type before it, but it is still logged, in two
    // hex digits.
    QTest::newRow("unknown leaves it") << QVector<int>{0x22, 0x05} << "Culvar" << "Plane_Top:子设备类型:05";
}

void tst_direct_title_bars::planeTopModelLabelFromTheDeviceType()
{
    QFETCH(QVector<int>, types);
    QFETCH(QString, label);
    QFETCH(QString, logged);
    QWidget window;
    auto *plane = new Plane_Top(&window, 0);
    LogCapture log;
    for (int type : types)
        plane->setDeviceTypeLabel(uint8_t(type));
    QCOMPARE(plane->findChild<QLabel *>(QStringLiteral("modelLabel"))->text(), label);
    QCOMPARE(log.lines().last(), logged);
}

// For a person to look at; also shows that the strips paint their gradients.
void tst_direct_title_bars::grabs()
{
    QWidget window;
    window.resize(959, 120);
    const QStringList kinds{"Jorvat_TOP", "Jorvat_subWinTOP", "Plane_Top", "Devlog"};
    QList<QWidget *> bars;
    for (int i = 0; i < kinds.size(); ++i) {
        QWidget *bar = makeBar(kinds.at(i), &window);
        // Four rows of 30 pixels fill the window's 120; the strip dialog's bar is 22 high within
        // its row.
        bar->setGeometry(0, i * 30, 959, i == 1 ? 22 : 30);
        bars << bar;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(GrabSaver::save(&window, QStringLiteral("direct/title_bars.png")));

    // Jorvat's dark gradient starts at #202020; the strip draws it itself.
    for (QWidget *bar : {bars.at(0), bars.at(1)}) {
        // Reads one pixel of the top line at x 400. The range from 1e to 20 leaves room for
        // rounding in the gradient, and equal red and blue rule out a tint between those two.
        const QColor top = bar->grab().toImage().pixelColor(400, 0);
        QVERIFY2(top.red() >= 0x1e && top.red() <= 0x20 && top.red() == top.blue(), qPrintable(top.name()));
    }
    const QColor devlogTop = bars.at(3)->grab().toImage().pixelColor(400, 0);
    QVERIFY2(devlogTop.red() >= 0x6c && devlogTop.red() <= 0x70, qPrintable(devlogTop.name()));
}

// The bars are widgets, so this needs the full application object.
QTEST_MAIN(tst_direct_title_bars)
#include "tst_direct_title_bars.moc"
