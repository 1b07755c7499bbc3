// The strip dialogs BelmicUI and DravonUI: how they are put together, the one
// full-state request, the T-bar's frames, swaps and AUTO faces, window sizes
// for maximise, restore and the PIP panel, the status reader (nothing sent
// back, no box), DravonUI's trailer, and pictures of both.
#include "belmicui.h"
#include "below_widget.h"
#include "deliverposted.h"
#include "dravon_upper_widget.h"
#include "dravonui.h"
#include "estrin_workdata.h"
#include "eventcounter.h"
#include "expecteddialog.h"
#include "grabsaver.h"
#include "linkbench.h"
#include "logcapture.h"
#include "middle_widget.h"
#include "periods.h"
#include "plane_botton.h"
#include "plane_right.h"
#include "plane_top.h"
#include "qslider_left.h"
#include "qslider_right.h"
#include "screenfit.h"
#include "statusreplybuilder.h"
#include "upper_widget.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QtTest>

#include <memory>

namespace {

QString leverFrame(int direction, int position)
{
    return QStringLiteral("82 %1 %2").arg(direction, 2, 16, QLatin1Char('0')).arg(position, 2, 16, QLatin1Char('0')).toUpper();
}

bool autoLit(StripDialog &dialog)
{
    return dialog.busStrip()->findChild<QPushButton *>(QStringLiteral("btn_auto"))->styleSheet().contains(
        QLatin1String("red/AUTO.bmp"));
}

QPushButton *titleButton(StripDialog &dialog, const char *image)
{
    for (QPushButton *button : dialog.titleStrip()->findChildren<QPushButton *>()) {
        if (button->styleSheet().contains(QLatin1String(image)))
            return button;
    }
    return nullptr;
}

// Centred on the desktop, but the top-left corner never left of or above the
// screen's available area: on the 800 x 600 test screen the dialog keeps
// its title strip, with its keys, on the screen.
QRect centredOnDesktop(int width)
{
    const QSize desktop = ScreenFit::desktopSize();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    return QRect(qMax(available.left(), (desktop.width() - width) / 2),
                 qMax(available.top(), (desktop.height() - 800) / 2), width, 800);
}

} // namespace

class tst_strip_dialogs : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void asConstructed_data();
    void asConstructed();
    void setDeviceInfoAsksForTheStateOnce_data();
    void setDeviceInfoAsksForTheStateOnce();
    void fadersSendNothing();
    void returnAndEnterPressNoKey_data();
    void returnAndEnterPressNoKey();
    void fullLeverStroke_data();
    void fullLeverStroke();
    void leverPaths_data();
    void leverPaths();
    void leverRunTurnsAtTheTop();
    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void pipWidensAndShiftsOnce();
    void pipWhileMaximised();
    void pipLaysOutTheColumnsOnceSettled();
    void popUpsFollowTheWindowState_data();
    void popUpsFollowTheWindowState();
    void statusShownWithoutSending_data();
    void statusShownWithoutSending();
    void dravonTrailer_data();
    void dravonTrailer();
    void grabs_data();
    void grabs();

private:
    void open(bool dravon);
    void deliver(const QByteArray &status) { emit dialog->link()->on_signals_allData(status); }

    std::unique_ptr<StripDialog> dialog;
};

void tst_strip_dialogs::init()
{
    QVERIFY2(openSwitcher(), qPrintable(linkError()));
    switcher->setAnswersFullState(false);
}

void tst_strip_dialogs::cleanup()
{
    dialog.reset();
    closeLink();
}

void tst_strip_dialogs::open(bool dravon)
{
    if (dravon) {
        dialog = std::make_unique<DravonUI>();
        // DravonUI's full-state poll held: its request never joins the frames
        // a test compares, however long the dialog took to show.
        static_cast<Dravon_Upper_Widget *>(dialog->upperStrip())->setPollPeriod(heldPeriodMs);
    } else {
        dialog = std::make_unique<BelmicUI>();
    }
    dialog->link()->setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void tst_strip_dialogs::asConstructed_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<QString>("upperClass");
    QTest::addColumn<QString>("middleClass");
    QTest::newRow("BelmicUI") << false << "Upper_Widget" << "Middle_widget";
    QTest::newRow("DravonUI") << true << "Dravon_Upper_Widget" << "Dravon_Middle_widget";
}

void tst_strip_dialogs::asConstructed()
{
    QFETCH(bool, dravon);
    QFETCH(QString, upperClass);
    QFETCH(QString, middleClass);
    open(dravon);
    StripDialog &d = *dialog;
    QCOMPARE(d.windowTitle(), QStringLiteral("Velk"));
    QCOMPARE(d.windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(d.windowFlags(), Qt::WindowFlags(Qt::Dialog | Qt::FramelessWindowHint));
    QVERIFY(d.testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(d.objectName(), QStringLiteral("dialog"));
    QCOMPARE(d.styleSheet(), QStringLiteral("QDialog#dialog{background-color:rgb(8,8,8);}"));
    QCOMPARE(d.minimumSize(), QSize(1400, 800));
    QCOMPARE(d.geometry(), centredOnDesktop(1400));
    QVERIFY(!d.isMaximised());
    QVERIFY(d.isUnshifted());

    // Title strip, splitter, bottom bar; the strips on the one link.
    auto *outer = qobject_cast<QVBoxLayout *>(d.layout());
    QVERIFY(outer);
    QCOMPARE(outer->count(), 3);
    QCOMPARE(outer->itemAt(0)->widget(), d.titleStrip());
    QCOMPARE(outer->itemAt(1)->widget(), d.splitter());
    QCOMPARE(outer->itemAt(2)->widget(), d.bottomBar());
    QCOMPARE(outer->contentsMargins(), QMargins(1, 0, 1, 0));
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(d.titleStrip()->height(), 30);
    QCOMPARE(d.bottomBar()->height(), 30);
    QCOMPARE(d.splitter()->orientation(), Qt::Horizontal);
    const QList<QWidget *> columns{d.faderStrip(), d.centreColumn(), d.tbarStrip(), d.pipPanel()};
    const int stretches[] = {1, 2, 1, 1};
    for (int i = 0; i < columns.size(); ++i) {
        QCOMPARE(d.splitter()->widget(i), columns.at(i));
        QCOMPARE(columns.at(i)->sizePolicy().horizontalStretch(), stretches[i]);
    }
    QVERIFY(d.splitter()->styleSheet().contains(QLatin1String("url(:/images/StyleSheet/limit.png)")));
    QVERIFY(!d.pipPanel()->isVisible());
    QVERIFY(d.faderStrip()->isVisible());
    QVERIFY(d.tbarStrip()->isVisible());

    auto *column = qobject_cast<QVBoxLayout *>(d.centreColumn()->layout());
    QVERIFY(column);
    QCOMPARE(column->itemAt(0)->widget(), d.upperStrip());
    QCOMPARE(column->itemAt(1)->widget(), d.middleStrip());
    QCOMPARE(column->itemAt(2)->widget(), d.busStrip());
    QCOMPARE(column->stretch(0), 1);
    QCOMPARE(column->stretch(1), 2);
    QCOMPARE(column->stretch(2), 3);
    QCOMPARE(QString::fromLatin1(d.upperStrip()->metaObject()->className()), upperClass);
    QCOMPARE(QString::fromLatin1(d.middleStrip()->metaObject()->className()), middleClass);
    QCOMPARE(d.findChildren<Estrin_workdata *>(), QList<Estrin_workdata *>{d.link()});

    // Building it sends nothing.
    QCOMPARE(settledFrames(), QStringList());
}

void tst_strip_dialogs::setDeviceInfoAsksForTheStateOnce_data()
{
    asConstructed_data();
}

void tst_strip_dialogs::setDeviceInfoAsksForTheStateOnce()
{
    QFETCH(bool, dravon);
    open(dravon);
    dialog->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    QVERIFY(switcher->waitForFrames(1));
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(switcher->frames().size(), 1);
    QCOMPARE(switcher->frames().first().bytes, TestSwitcher::frame(0xA5, 0xFF, 0x0A));
    QCOMPARE(switcher->frames().first().senderPort, quint16(7000));
    QCOMPARE(dialog->link()->mainTargetIp(), QStringLiteral("127.0.0.2"));
    QCOMPARE(dialog->link()->streamBoardIp(), QStringLiteral("0.0.0.0"));
}

void tst_strip_dialogs::fadersSendNothing()
{
    open(false);
    QSlider_Left *faders = dialog->faderStrip();
    for (QSlider *fader : {faders->ch1Fader(), faders->ch2Fader(), faders->masterFader()}) {
        fader->setFocus();
        QTest::keyClick(fader, Qt::Key_Up);
        QTest::keyClick(fader, Qt::Key_End);
        QCOMPARE(fader->value(), 127);
    }
    QCOMPARE(settledFrames(), QStringList());
}

void tst_strip_dialogs::returnAndEnterPressNoKey_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<QString>("key"); // clicked first; none when empty
    for (const bool dravon : {false, true}) {
        const char *name = dravon ? "DravonUI" : "BelmicUI";
        QTest::addRow("%s, nothing focused", name) << dravon << QString();
        for (const char *key : {"btn_cut", "btn_pgm_2", "btn_rate_2", "btn_mix_tx"})
            QTest::addRow("%s, after %s", name, key) << dravon << QString::fromLatin1(key);
    }
}

// The keys are for the mouse: Return and Enter neither press the key last
// clicked again nor, with none focused, the title strip's first key.
void tst_strip_dialogs::returnAndEnterPressNoKey()
{
    QFETCH(bool, dravon);
    QFETCH(QString, key);
    open(dravon);
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    if (!key.isEmpty()) {
        auto *button = dialog->findChild<QPushButton *>(key);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!receivedBeforeMarker(dialog->link()).isEmpty());
    }
    const QRect placed = dialog->geometry();
    for (const Qt::Key pressed : {Qt::Key_Return, Qt::Key_Enter}) {
        QWidget *focused = dialog->focusWidget();
        QTest::keyClick(focused ? focused : dialog.get(), pressed);
    }
    QStringList sent = receivedBeforeMarker(dialog->link());
    sent.removeAll(QStringLiteral("0A")); // DravonUI's full-state poll, every 3 s
    QCOMPARE(sent, QStringList());
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isMinimized());
    QCOMPARE(dialog->geometry(), placed);
}

void tst_strip_dialogs::fullLeverStroke_data()
{
    asConstructed_data();
}

// 0 -> 127 -> 0 in single steps: (1, v) up, the top's mark and the down
// stroke's start, (0, distance from the top) down, the bottom's mark and the
// up stroke's start; the rows change places at each end, and AUTO is red
// between the ends only.
void tst_strip_dialogs::fullLeverStroke()
{
    QFETCH(bool, dravon);
    open(dravon);
    Below_Widget *bus = dialog->busStrip();
    bus->setPgmHighlight(1);
    bus->setPvwHighlight(2);
    QSlider *lever = dialog->tbarStrip()->lever();

    QStringList expected;
    QVector<int> litAt;
    QVector<int> idleAt;
    auto step = [&](int value) {
        lever->setValue(value);
        (autoLit(*dialog) ? litAt : idleAt) << value;
    };
    for (int v = 1; v <= 126; ++v) {
        step(v);
        expected << leverFrame(1, v);
    }
    step(127);
    expected << leverFrame(1, 128) << leverFrame(0, 0);
    QCOMPARE(bus->pgmSource(), uint8_t(2));
    QCOMPARE(bus->pvwSource(), uint8_t(1));
    QVERIFY(dialog->lever().downMode());
    for (int v = 126; v >= 1; --v) {
        step(v);
        expected << leverFrame(0, 127 - v);
    }
    step(0);
    expected << leverFrame(0, 128) << leverFrame(1, 0);
    QCOMPARE(bus->pgmSource(), uint8_t(1));
    QCOMPARE(bus->pvwSource(), uint8_t(2));
    QVERIFY(!dialog->lever().downMode());

    QCOMPARE(idleAt, (QVector<int>{127, 0}));
    QCOMPARE(litAt.size(), 2 * 126);
    QVERIFY(switcher->waitForFrames(expected.size()));
    QCOMPARE(settledFrames(), expected);
}

void tst_strip_dialogs::leverPaths_data()
{
    QTest::addColumn<QVector<int>>("path");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("pgmAfter");
    QTest::addColumn<bool>("autoLitAfter");
    QTest::newRow("top twice swaps once")
        << QVector<int>{126, 127, 126, 127}
        << QStringList{"82 01 7E", "82 01 80", "82 00 00", "82 00 01", "82 01 80", "82 00 00"} << 2 << false;
    QTest::newRow("back to 0 on the way up")
        << QVector<int>{5, 0} << QStringList{"82 01 05", "82 01 00"} << 1 << false;
    QTest::newRow("between the ends") << QVector<int>{40, 60} << QStringList{"82 01 28", "82 01 3C"} << 1 << true;
}

void tst_strip_dialogs::leverPaths()
{
    QFETCH(QVector<int>, path);
    QFETCH(QStringList, frames);
    QFETCH(int, pgmAfter);
    QFETCH(bool, autoLitAfter);
    open(false);
    dialog->busStrip()->setPgmHighlight(1);
    dialog->busStrip()->setPvwHighlight(2);
    for (int value : path)
        dialog->tbarStrip()->lever()->setValue(value);
    QCOMPARE(autoLit(*dialog), autoLitAfter);
    QCOMPARE(int(dialog->busStrip()->pgmSource()), pgmAfter);
    QVERIFY(switcher->waitForFrames(frames.size()));
    QCOMPARE(settledFrames(), frames);
    // Leave the shared "at an end" flag as the next dialog expects it.
    dialog->tbarStrip()->lever()->setValue(0);
}

// The run the bus strip could ask for: from 126 it reaches the top, turns and
// runs down to 0, each step sent as a hand move would be.
void tst_strip_dialogs::leverRunTurnsAtTheTop()
{
    open(false);
    dialog->busStrip()->setPgmHighlight(3);
    dialog->busStrip()->setPvwHighlight(4);
    dialog->tbarStrip()->lever()->setValue(126);
    QVERIFY(switcher->waitForFrames(1));
    switcher->clear();

    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "btnAuto_and_slider"));
    QStringList expected{leverFrame(1, 128), leverFrame(0, 0)};
    for (int v = 126; v >= 1; --v)
        expected << leverFrame(0, 127 - v);
    expected << leverFrame(0, 128) << leverFrame(1, 0);
    QCOMPARE(dialog->tbarStrip()->sliderValue(), uint8_t(0));
    QVERIFY(switcher->waitForFrames(expected.size()));
    QCOMPARE(settledFrames(), expected);
    // Swapped at the top and again at the bottom.
    QCOMPARE(dialog->busStrip()->pgmSource(), uint8_t(3));
    QVERIFY(!autoLit(*dialog));
}

void tst_strip_dialogs::maximiseAndRestore_data()
{
    asConstructed_data();
}

// The first max click fills the first screen's available area, the second
// gives the normal size centred on the desktop; the strips that place pop-up
// dialogs learn which.
void tst_strip_dialogs::maximiseAndRestore()
{
    QFETCH(bool, dravon);
    open(dravon);
    QPushButton *max = titleButton(*dialog, "max.png");
    QVERIFY(max);
    dialog->move(20, 20);

    QTest::mouseClick(max, Qt::LeftButton);
    const QRect available = QGuiApplication::screens().first()->availableGeometry();
    QVERIFY(dialog->isMaximised());
    QCOMPARE(dialog->geometry().topLeft(), available.topLeft());
    // The dialog never gets smaller than its minimum size.
    QCOMPARE(dialog->size(), available.size().expandedTo(dialog->minimumSize()));
    QVERIFY(!dialog->upperStrip()->normalSize);
    QVERIFY(!dialog->bottomBar()->normalSize);
    QVERIFY(dialog->isUnshifted());

    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(!dialog->isMaximised());
    QCOMPARE(dialog->geometry(), centredOnDesktop(1400));
    QVERIFY(dialog->upperStrip()->normalSize);
    QVERIFY(dialog->bottomBar()->normalSize);
    QCOMPARE(settledFrames(), QStringList());
}

// PIP on widens the dialog to 1800 and moves it 230 to the left, once; a
// status repeating PIP on changes nothing; PIP off gives the place back.
void tst_strip_dialogs::pipWidensAndShiftsOnce()
{
    open(false);
    dialog->move(400, 100);
    const QRect before = dialog->geometry();
    QTest::mouseClick(dialog->middleStrip()->findChild<QPushButton *>(QStringLiteral("btn_pip")), Qt::LeftButton);
    QCOMPARE(settledFrames(), QStringList{"86 01"});
    QVERIFY(dialog->pipPanel()->isVisible());
    QVERIFY(dialog->busStrip()->pipMode);
    QCOMPARE(dialog->geometry(), QRect(before.x() - 230, before.y(), 1800, 800));
    QVERIFY(!dialog->isUnshifted());

    deliver(StatusReplyBuilder().setByte(42, 1).setByte(46, 0).build());
    QCOMPARE(dialog->geometry(), QRect(before.x() - 230, before.y(), 1800, 800));

    deliver(StatusReplyBuilder().setByte(42, 0).setByte(46, 0).build());
    QVERIFY(!dialog->pipPanel()->isVisible());
    QVERIFY(!dialog->busStrip()->pipMode);
    QCOMPARE(dialog->geometry(), before);
    QVERIFY(dialog->isUnshifted());
    QCOMPARE(settledFrames(), QStringList{"86 01"});
}

// A status that turns the panel on or off sizes the dialog at once but lays
// the columns out only when the loop runs again, for the panel's new state,
// so a burst of such replies lays them out once, not once per reply. They
// end where a settled toggle puts them.
void tst_strip_dialogs::pipLaysOutTheColumnsOnceSettled()
{
    open(false);
    const auto columnPlaces = [this] {
        QList<QRect> places;
        for (int i = 0; i < dialog->splitter()->count(); ++i)
            places << (dialog->splitter()->widget(i)->isVisible() ? dialog->splitter()->widget(i)->geometry() : QRect());
        return places;
    };
    const QByteArray on = StatusReplyBuilder().setByte(42, 1).setByte(46, 0).build();
    const QByteArray off = StatusReplyBuilder().setByte(42, 0).setByte(46, 0).build();
    const QList<QRect> narrow = columnPlaces();
    deliver(on);
    QTRY_COMPARE(dialog->splitter()->width(), 1798);
    const QList<QRect> wide = columnPlaces();
    QVERIFY(wide != narrow);

    const EventCounter resizes({dialog->centreColumn()}, QEvent::Resize);
    for (int i = 0; i < 5; ++i) {
        deliver(off);
        deliver(on);
    }
    deliver(off);
    QCOMPARE(resizes.count(dialog->centreColumn()), 0);
    QCOMPARE(dialog->width(), 1400);
    QVERIFY(!dialog->pipPanel()->isVisible());
    QTRY_COMPARE(columnPlaces(), narrow);
    deliver(on);
    QTRY_COMPARE(columnPlaces(), wide);
}

// While maximised PIP only shows the panel; restoring then gives 1800 x 800
// centred, and PIP off narrows it and moves it 230 to the right of there.
void tst_strip_dialogs::pipWhileMaximised()
{
    open(true);
    QPushButton *max = titleButton(*dialog, "max.png");
    QTest::mouseClick(max, Qt::LeftButton);
    const QRect maximised = dialog->geometry();
    deliver(StatusReplyBuilder().setByte(42, 1).setByte(46, 0).build());
    QVERIFY(dialog->pipPanel()->isVisible());
    QCOMPARE(dialog->geometry(), maximised);

    QTest::mouseClick(max, Qt::LeftButton);
    QCOMPARE(dialog->geometry(), centredOnDesktop(1800));
    QVERIFY(!dialog->isUnshifted());
    deliver(StatusReplyBuilder().setByte(42, 0).setByte(46, 0).build());
    QCOMPARE(dialog->geometry(), QRect(centredOnDesktop(1800).x() + 230, centredOnDesktop(1800).y(), 1400, 800));
    QVERIFY(!dialog->pipPanel()->isVisible());
}

void tst_strip_dialogs::popUpsFollowTheWindowState_data()
{
    QTest::addColumn<bool>("setDialog");
    QTest::addColumn<bool>("maximise");
    QTest::newRow("SET, normal size") << true << false;
    QTest::newRow("SET, maximised") << true << true;
    QTest::newRow("F1, normal size") << false << false;
    QTest::newRow("F1, maximised") << false << true;
}

// The SET and F1 dialogs take the formula of the dialog's state, kept inside
// the available area of its screen.
void tst_strip_dialogs::popUpsFollowTheWindowState()
{
    QFETCH(bool, setDialog);
    QFETCH(bool, maximise);
    open(false);
    if (maximise)
        QTest::mouseClick(titleButton(*dialog, "max.png"), Qt::LeftButton);
    const QPoint formula = setDialog ? Plane_Botton::dialogPosition(ScreenFit::desktopSize(), !maximise)
                                     : Upper_Widget::formatDialogPosition(ScreenFit::desktopSize(), !maximise);
    const QRect available = dialog->screen()->availableGeometry();
    QRect shownAt;
    ExpectedDialog expected(QDialog::staticMetaObject, QStringLiteral("_dlog"), [&](QDialog *popUp) {
        QCOMPARE(popUp, setDialog ? dialog->bottomBar()->switcherDialog() : dialog->upperStrip()->formatDialog());
        shownAt = popUp->frameGeometry();
        QTest::mouseClick(popUp->findChild<QPushButton *>(QStringLiteral("btn_close")), Qt::LeftButton);
    });
    QTest::mouseClick(setDialog ? dialog->bottomBar()->setKey() : dialog->upperStrip()->functionKey(1),
                      Qt::LeftButton);
    QVERIFY(expected.checked());
    QCOMPARE(shownAt.topLeft(), ScreenFit::keptInside(formula, shownAt.size(), available));
    QVERIFY(available.contains(shownAt));
}

void tst_strip_dialogs::statusShownWithoutSending_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pipSize");
    QTest::newRow("BelmicUI, size Large") << false << 153 << 2;
    QTest::newRow("DravonUI, size Large") << true << 153 << 2;
    // With no size chosen a moved position is shown, neither sent nor warned.
    QTest::newRow("BelmicUI, no size") << false << 153 << 3;
    QTest::newRow("DravonUI, no size") << true << 153 << 3;
}

// One reply across all the strips, the clamped CH1 level 150 and a position
// beyond the range included: every control shows the device's state and
// nothing goes back to it.
void tst_strip_dialogs::statusShownWithoutSending()
{
    QFETCH(bool, dravon);
    QFETCH(int, length);
    QFETCH(int, pipSize);
    open(dravon);
    const QByteArray status = StatusReplyBuilder(length)
                                  .setByte(18, 3).setByte(19, 4).setByte(20, 1)
                                  .setByte(22, 0x03).setByte(23, 150).setByte(25, 0x04).setByte(26, 30)
                                  .setByte(29, 2).setByte(41, 0).setByte(42, 1)
                                  .setByte(43, 1).setByte(44, 2).setByte(45, 5).setByte(46, uint8_t(pipSize))
                                  .setWord(47, 700).setWord(49, 300)
                                  .setByte(51, 1).setByte(52, 2).setByte(53, 9).setByte(56, 0xFF)
                                  .build();
    deliver(status);
    Below_Widget *bus = dialog->busStrip();
    QCOMPARE(bus->pgmSource(), uint8_t(3));
    QCOMPARE(bus->pvwSource(), uint8_t(4));
    QVERIFY(bus->findChild<QPushButton *>(QStringLiteral("btn_rate_3"))->styleSheet().contains("green/RATE3"));
    Middle_widget *middle = dialog->middleStrip();
    QCOMPARE(middle->findChild<QSpinBox *>(QStringLiteral("spin_ch1_level"))->value(), 100);
    QCOMPARE(middle->findChild<QSpinBox *>(QStringLiteral("spin_ch2_level"))->value(), 30);
    QVERIFY(middle->findChild<QPushButton *>(QStringLiteral("btn_mix"))->styleSheet().contains("green/"));
    QVERIFY(middle->pipOn);
    QVERIFY(middle->stillOn);
    Plane_Right *panel = dialog->pipPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->borderEnable()->currentIndex(), 1);
    QCOMPARE(panel->borderColor()->currentIndex(), 2);
    QCOMPARE(panel->borderWidth()->value(), 5);
    QCOMPARE(panel->size()->currentIndex(), pipSize == 2 ? 2 : -1);
    QCOMPARE(panel->hPosition()->value(), 700);
    QCOMPARE(panel->vPosition()->value(), 300);
    QVERIFY(dialog->upperStrip()->functionKey(3)->styleSheet().contains("green/F3"));
    QCOMPARE(dialog->upperStrip()->formatIndex(), 2);
    QCOMPARE(settledFrames(), QStringList());
}

void tst_strip_dialogs::dravonTrailer_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("claimedLength");
    QTest::addColumn<bool>("applied");
    QTest::newRow("L = 153, at 145..147") << 153 << 153 << true;
    QTest::newRow("L = 200, at 192..194") << 200 << 200 << true;
    QTest::newRow("claimed beyond the datagram") << 153 << 300 << false;
    QTest::newRow("claimed shorter than a trailer") << 153 << 5 << false;
}

// REC, STREAM and F8 come from L-8 .. L-6 of the frame's own length; a length
// the datagram does not hold leaves them as they were.
void tst_strip_dialogs::dravonTrailer()
{
    QFETCH(int, length);
    QFETCH(int, claimedLength);
    QFETCH(bool, applied);
    open(true);
    auto *upper = static_cast<Dravon_Upper_Widget *>(dialog->upperStrip());
    // Recording, streaming and F8 on to start with.
    deliver(StatusReplyBuilder().setTrailer(0x08, 0x04, 0x40, 0, 0).build());
    QVERIFY(upper->recording());
    QVERIFY(upper->functionKey(6)->styleSheet().contains("green/F6"));

    // Paused, streaming and F8 off where the length puts the trailer; in a
    // longer frame "stopped, streaming, F8" at the 153-byte frame's places.
    StatusReplyBuilder reply(length);
    reply.setTrailer(0x10, 0x00, 0x00, 0, 0);
    if (length != 153)
        reply.setByte(145, 0x00).setByte(146, 0x04).setByte(147, 0x40);
    QByteArray status = reply.build();
    status[2] = char(claimedLength & 0xFF);
    status[3] = char(claimedLength >> 8);
    LogCapture log;
    deliver(status);

    QCOMPARE(upper->recording(), true);
    QCOMPARE(upper->paused(), applied);
    QCOMPARE(upper->functionKey(6)->styleSheet().contains("green/F6"), !applied);
    QCOMPARE(upper->functionKey(8)->styleSheet().contains("green/F8"), !applied);
    QVERIFY(log.contains(QStringLiteral("data ") + QString::fromLatin1(status.toHex(' '))));
    QCOMPARE(settledFrames(), QStringList());
}

void tst_strip_dialogs::grabs_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<bool>("maximise");
    QTest::newRow("belmicui") << false << false;
    QTest::newRow("belmicui_maximised") << false << true;
    QTest::newRow("dravonui") << true << false;
    QTest::newRow("dravonui_maximised") << true << true;
}

void tst_strip_dialogs::grabs()
{
    QFETCH(bool, dravon);
    QFETCH(bool, maximise);
    open(dravon);
    // Maximising shows more only on a screen larger than the dialog's
    // minimum; the grabs run where CTest gives them one (not offscreen).
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    if (screen.width() <= dialog->minimumWidth() || screen.height() <= dialog->minimumHeight())
        QSKIP("the screen is no larger than the dialog's minimum size");
    deliver(StatusReplyBuilder().setByte(18, 1).setByte(19, 2).setByte(29, 1).setByte(52, 1).build());
    if (maximise)
        QTest::mouseClick(titleButton(*dialog, "max.png"), Qt::LeftButton);
    deliverPosted();
    if (maximise)
        QTRY_VERIFY(dialog->width() > dialog->minimumWidth() && dialog->height() > dialog->minimumHeight());
    QVERIFY(GrabSaver::save(dialog.get(), QStringLiteral("strip/%1.png").arg(QLatin1String(QTest::currentDataTag()))));
}

QTEST_MAIN(tst_strip_dialogs)
#include "tst_strip_dialogs.moc"
