// The title strips of pages (myLable) and windows (TOP_PAGE): dragging the
// parent, closing and minimising it, and how they are built.
#include "grabsaver.h"
#include "mylable.h"
#include "top_page.h"

#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// Builds the event as Qt would report it: buttons() is the state after the event, so a release
// holds none, and a move has no button of its own. The local position is worked out anew on each
// call, because the strip travels with its parent. sendEvent() delivers straight to the target,
// even for points outside it.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Any kind other than "TOP_PAGE" gives a myLable, and only "myLable with close" asks for the
// button.
QWidget *makeStrip(const QString &kind, QWidget *page)
{
    if (kind == QLatin1String("TOP_PAGE"))
        return new TOP_PAGE(page);
    return new myLable(QStringLiteral("Audio"), page, kind == QLatin1String("myLable with close"));
}

// The buttons in the order they sit in the bar: minimise, then close.
QList<QPushButton *> titleButtons(TOP_PAGE *bar)
{
    return bar->findChildren<QPushButton *>();
}
} // namespace

class tst_title_bars : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesTheParentByThePointer_data();
    void dragMovesTheParentByThePointer();
    void myLableWithoutCloseIsAPlainLabel();
    void myLableCloseButtonHidesThePage();
    void topPageMinimisesAndClosesItsWindow();
    void topPageGrab();
};

void tst_title_bars::dragMovesTheParentByThePointer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("myLable") << "myLable";
    QTest::newRow("myLable with close") << "myLable with close";
    QTest::newRow("TOP_PAGE") << "TOP_PAGE";
}

// Two moves adding up to (40, 10) move the page by exactly that; the release
// ends the drag even when it happens outside the strip.
void tst_title_bars::dragMovesTheParentByThePointer()
{
    QFETCH(QString, kind);
    QWidget page;
    page.setGeometry(200, 150, 334, 479);
    QWidget *strip = makeStrip(kind, &page);
    strip->setGeometry(0, 0, 334, 20);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Read after the window is exposed, because the window manager may have placed it elsewhere
    // than asked.
    const QPoint start = page.pos();
    // Taken once, before the drag: the later points are fixed places on the screen and do not move
    // with the page.
    const QPoint grip = strip->mapToGlobal(QPoint(60, 8));

    sendMouse(strip, QEvent::MouseButtonPress, grip);
    sendMouse(strip, QEvent::MouseMove, grip + QPoint(15, 4));
    // Measured from the grip, not from the last move: (15, 4) and then a further (25, 6) make (40,
    // 10). Adding up both offsets would give (55, 14).
    sendMouse(strip, QEvent::MouseMove, grip + QPoint(40, 10));
    QCOMPARE(page.pos(), start + QPoint(40, 10));

    sendMouse(strip, QEvent::MouseButtonRelease, grip + QPoint(900, 700));
    // This move still reports the left button as held, so the page stays put only if the release
    // ended the drag.
    sendMouse(strip, QEvent::MouseMove, grip + QPoint(100, 100));
    QCOMPARE(page.pos(), start + QPoint(40, 10));
}

void tst_title_bars::myLableWithoutCloseIsAPlainLabel()
{
    QWidget page;
    // Declared after the page and so destroyed before it; the page never gets to delete an object
    // that lives on the stack.
    myLable strip(QStringLiteral("Source"), &page, false);
    QCOMPARE(strip.text(), QStringLiteral("Source"));
    QVERIFY(!strip.layout());
    QVERIFY(strip.findChildren<QWidget *>().isEmpty());
}

void tst_title_bars::myLableCloseButtonHidesThePage()
{
    QWidget page;
    auto *strip = new myLable(QStringLiteral("Audio"), &page, true);
    strip->setGeometry(0, 0, 334, 22);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QVERIFY(strip->layout());
    // With a close button the title moves to a child label, and the strip's own text stays empty.
    QVERIFY(strip->text().isEmpty());
    const QList<QLabel *> titles = strip->findChildren<QLabel *>();
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first()->text(), QStringLiteral("Audio"));
    auto *close = strip->findChild<QPushButton *>();
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(11, 10));
    // Title in the middle, button at the right end.
    QVERIFY(close->geometry().right() == strip->width() - 1 - 9);
    // For a strip 334 wide the middle is 167, so the title's centre may lie from 148 to 186.
    QVERIFY(qAbs(titles.first()->geometry().center().x() - strip->width() / 2) < 20);

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!page.isVisible());
}

void tst_title_bars::topPageMinimisesAndClosesItsWindow()
{
    // The window deletes itself on closing, so it must be on the heap; the QPointer turns null
    // when that happens, which the last check relies on.
    QPointer<QWidget> window = new QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(1400, 597);
    auto *bar = new TOP_PAGE(window);
    bar->setGeometry(0, 0, 1398, 20);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QList<QPushButton *> buttons = titleButtons(bar);
    QCOMPARE(buttons.size(), 2);

    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    // Minimising may go through the window manager and take a while, so the state is polled.
    QTRY_VERIFY(window->isMinimized());
    // Qt still counts a minimised window as visible; a hidden or closed one would fail here.
    QVERIFY(window->isVisible());

    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    // WA_DeleteOnClose deletes through deleteLater(). Sending the deferred deletes by hand carries
    // it out now, without returning to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

// For a person to look at; also checks that both strips paint their
// gradients rather than the window's palette.
void tst_title_bars::topPageGrab()
{
    QWidget window;
    window.resize(700, 28);
    auto *bar = new TOP_PAGE(&window);
    bar->setGeometry(0, 0, 700, 28);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage image = bar->grab().toImage();
    const QColor top = image.pixelColor(200, 0);
    const QColor bottom = image.pixelColor(200, image.height() - 1);
    // The two red ranges, 61 to 65 at the top and 72 to 83 at the bottom, do not overlap, so a
    // flat fill cannot pass both checks.
    QVERIFY2(top.red() >= 0x3d && top.red() <= 0x41 && top.red() == top.blue(), qPrintable(top.name()));
    QVERIFY2(bottom.red() >= 0x48 && bottom.red() <= 0x53, qPrintable(bottom.name()));

    QVERIFY(GrabSaver::save(image, QStringLiteral("top_page.png")));
}

QTEST_MAIN(tst_title_bars)
#include "tst_title_bars.moc"
