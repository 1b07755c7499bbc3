// The Culvar dialog over its own link, aimed at the test switcher: its
// layout, the reversed T-bar with its highlight swaps, PIP and POP with the
// narrow and wide layouts, CUT and AUTO, the address dialog behind the set
// key, the device list's modal opening routine, and that device data changes
// nothing, since the dialog reads none.
#include "culvarui.h"
#include "deliverposted.h"
#include "estrin_workdata.h"
#include "expecteddialog.h"
#include "grabsaver.h"
#include "ipdialog.h"
#include "linkbench.h"
#include "modalboxcloser.h"
#include "pgm.h"
#include "pip.h"
#include "pop.h"
#include "pvw.h"
#include "screenfit.h"
#include "showsearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Expected lever frames as hex text, both ends included: lever(0, 1, 125) gives the 125 strings
// "82 00 01" to "82 00 7D". The direction is the second byte and the position the third, each
// padded to two digits and upper-cased to match the text the bench returns.
QStringList lever(int direction, int from, int to)
{
    QStringList frames;
    const int step = from <= to ? 1 : -1;
    // The loop stops one step past `to`, so `to` itself is sent and from == to still gives one
    // frame. It counts downwards when `from` is the larger.
    for (int p = from; p != to + step; p += step)
        frames << QStringLiteral("82 %1 %2").arg(direction, 2, 16, QLatin1Char('0')).arg(p, 2, 16, QLatin1Char('0')).toUpper();
    return frames;
}

} // namespace

// Each test starts with a fresh dialog on the test switcher, made in init() and removed in
// cleanup(). Most tests click keys, then compare the buses, the key faces and the complete list of
// frames received, so an extra frame fails a test as surely as a missing one.
class tst_culvarui : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionFacts();
    void tbarFullStrokes();
    void tbarJumpToTheBottomEndsTheDownStroke();
    void pipAndPopLayouts();
    void cutSwapsUnlessPip();
    void autoSwapsAfterItsWait();
    void autoSwapsASourcePickedDuringItsWait();
    void deletionAskedInTheAutoWaitWaitsForIt();
    void deviceDataChangesNothing();
    void ipDialog_data();
    void ipDialog();
    void newAddressTakesTheNextCommands();
    void returnLeavesTheAddressDialogOpen_data();
    void returnLeavesTheAddressDialogOpen();
    void openCulvarUIRunsTheDialogModally();
    void escapeEndsTheModalRun_data();
    void escapeEndsTheModalRun();
    void returnAndEnterPressNoKey_data();
    void returnAndEnterPressNoKey();
    void grabs();

private:
    // Null when no child has that name and type, and the callers dereference it unchecked, so a
    // renamed widget crashes the test instead of failing it. Where names repeat, as btnSource1
    // does on the two buses, only one of the widgets is returned.
    template <class T>
    T *find(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    void click(const char *name) { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    void clickSource(const char *bus, int n);
    QString face(const char *name) const { return find<QWidget>(name)->styleSheet(); }
    // The lit source of each bus as "PGM,PVW".
    QString lit() const;
    // Presses the set key and runs `inside` while the address dialog is open,
    // then closes it with its close key; should a check fail, the dialog is
    // closed all the same and the caller ends the test.
    void withIpDialog(const std::function<void(IPDialog *)> &inside);
    void ipText(IPDialog *ip, const QString &text);

    // Turns null by itself when the dialog is destroyed. cleanup() can then delete it again
    // without harm, and tests can see that the dialog has really gone.
    QPointer<CulvarUI> dialog;
};

void tst_culvarui::init()
{
    QVERIFY2(openSwitcher(), qPrintable(linkError()));
    dialog = new CulvarUI;
    // The two bytes given here come back as bytes 4 and 5 of the frames, which ipDialog() and
    // openCulvarUIRunsTheDialogModally() check as "a5 ff".
    dialog->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void tst_culvarui::cleanup()
{
    // The dialog owns the link that talks to the switcher, so it goes before the bench closes its
    // side. After a test that already lost its dialog this deletes null, which does nothing.
    delete dialog.data();
    closeLink();
}

void tst_culvarui::clickSource(const char *bus, int n)
{
    // The search starts from the bus because both buses name their keys btnSource1, btnSource2 and
    // so on; a search from the dialog could not choose between them.
    QTest::mouseClick(find<QWidget>(bus)->findChild<QWidget *>(QStringLiteral("btnSource%1").arg(n)),
                      Qt::LeftButton);
}

QString tst_culvarui::lit() const
{
    return QStringLiteral("%1,%2").arg(find<PGM>("pgmBox")->currentSource()).arg(find<PVW>("pvwBox")->currentSource());
}

void tst_culvarui::constructionFacts()
{
    QCOMPARE(dialog->size(), QSize(1000, 600));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Velk"));
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    // The type bits are compared as a whole, since Qt::Dialog includes the bit of Qt::Window and a
    // plain & would accept an ordinary window too.
    QCOMPARE(dialog->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    // Centred on the desktop, kept inside the screen's available area.
    const QSize desktop = ScreenFit::desktopSize();
    // On a 1920 by 1080 desktop the centred corner is (460, 240); keptInside then moves it if the
    // dialog would leave the available area.
    QCOMPARE(dialog->pos(), ScreenFit::keptInside(QPoint((desktop.width() - 1000) / 2, (desktop.height() - 600) / 2),
                                                  dialog->size(), dialog->screen()->availableGeometry()));
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->pos()));
    // The PIP and POP boxes start at x = 1000, just past the right edge of the narrow dialog.
    // Widening it to 1280 makes room for them, as they end at 1250, without moving anything else.
    const std::pair<const char *, QRect> places[] = {
        {"devlog", {0, 0, 1000, 30}},          {"audioBox", {40, 95, 320, 220}},
        {"transitionsBox", {390, 95, 250, 220}}, {"pgmBox", {40, 340, 610, 125}},
        {"pvwBox", {40, 450, 610, 125}},        {"pipBox", {1000, 150, 250, 350}},
        {"popBox", {1000, 150, 250, 350}},      {"titleLabel", {730, 70, 140, 70}},
        {"sideLabel", {950, 30, 10, 570}},      {"tbarSlider", {680, 280, 110, 300}},
        {"btnPip", {700, 180, 55, 55}},         {"btnPop", {850, 180, 55, 55}},
        {"btnAuto", {850, 310, 66, 63}},        {"btnCut", {850, 460, 66, 63}},
        {"btnSet", {5, 575, 20, 20}},           {"btnReturn", {0, 50, 30, 30}},
    };
    for (const auto &[name, geometry] : places)
        QVERIFY2(find<QWidget>(name)->geometry() == geometry, name);
    QVERIFY(!find<QWidget>("pipBox")->isVisible());
    QVERIFY(!find<QWidget>("popBox")->isVisible());
    auto *tbar = find<QSlider>("tbarSlider");
    QCOMPARE(tbar->orientation(), Qt::Vertical);
    QCOMPARE(tbar->minimum(), 0);
    QCOMPARE(tbar->maximum(), 126);
    QCOMPARE(tbar->value(), 0);
    QVERIFY(face("btnCut").startsWith(QLatin1String("QPushButton{image:url(:/images/white/CUT.bmp);}")));
    QVERIFY(face("btnAuto").startsWith(QLatin1String("QPushButton{image:url(:/images/white/AUTO.bmp);}")));
    QVERIFY(face("btnPip").startsWith(QLatin1String("QPushButton{image:url(:/images/white/PIP.bmp);}")));
    QVERIFY(face("btnPop").startsWith(QLatin1String("QPushButton{image:url(:/images/white/POP.bmp);}")));
    QCOMPARE(find<QLabel>("titleLabel")->text(), QStringLiteral("HD VIDEO <br/>SWITCHER"));
    QCOMPARE(lit(), QStringLiteral("0,0"));
    // It aims its link and asks the device for nothing.
    QCOMPARE(dialog->findChild<Estrin_workdata *>()->mainTargetIp(), QStringLiteral("127.0.0.2"));
    // Opening the dialog sends nothing, which the other tests rely on: their expected lists begin
    // with the frame of their own first click.
    QCOMPARE(settledFrames(), QStringList());
}

void tst_culvarui::tbarFullStrokes()
{
    clickSource("pgmBox", 2);
    clickSource("pvwBox", 5);
    // The two source frames must have arrived before clear(), or they would turn up later among
    // the lever frames.
    QVERIFY(switcher->waitForFrames(2));
    switcher->clear();
    auto *tbar = find<QSlider>("tbarSlider");
    tbar->setFocus();

    QTest::keyClick(tbar, Qt::Key_Up);
    QVERIFY(face("btnAuto").contains(QLatin1String("red/AUTO.bmp")));
    // The press above reached value 1, so this loop starts at 2 and brings the bar to 126 in 126
    // presses altogether.
    for (int v = 2; v <= 126; ++v)
        QTest::keyClick(tbar, Qt::Key_Up);
    QCOMPARE(tbar->value(), 126);
    QVERIFY(face("btnAuto").contains(QLatin1String("white/AUTO.bmp")));
    QCOMPARE(lit(), QStringLiteral("5,2"));
    QVERIFY(switcher->waitForFrames(126));
    // Values 1 to 125 go out in direction 0 with the value as position. The top, 126, already
    // counts as the start of the way back: direction 1, position 0.
    QCOMPARE(settledFrames(), lever(0, 1, 125) + QStringList{"82 01 00"});

    switcher->clear();
    // Here v is the value each press reaches, from 125 down to 0, again 126 presses.
    for (int v = 125; v >= 0; --v)
        QTest::keyClick(tbar, Qt::Key_Down);
    QCOMPARE(tbar->value(), 0);
    QVERIFY(switcher->waitForFrames(126));
    // On the way down the position is 126 minus the value, so it still counts up: value 125 sends
    // 1 and value 1 sends 125. That ends the stroke, and value 0 goes out as position 0 of the
    // next up stroke. The buses have swapped a second time and are back at 2,5.
    QCOMPARE(settledFrames(), lever(1, 1, 125) + QStringList{"82 00 00"});
    QCOMPARE(lit(), QStringLiteral("2,5"));
    QVERIFY(face("btnAuto").contains(QLatin1String("white/AUTO.bmp")));
}

// A jump into the groove's bottom ends the down stroke as value 1 does;
// later moves go out as an up stroke.
void tst_culvarui::tbarJumpToTheBottomEndsTheDownStroke()
{
    clickSource("pgmBox", 1);
    clickSource("pvwBox", 3);
    QVERIFY(switcher->waitForFrames(2));
    switcher->clear();
    auto *tbar = find<QSlider>("tbarSlider");
    // Three jumps, three frames: 126 sends "82 01 00", 60 sends 126 - 60 = 66 = 0x42, and 0 sends
    // 126 = 0x7E, still in direction 1 because value 1 was skipped. The swap at the top and the
    // one at the bottom cancel out, which leaves 1,3.
    tbar->setValue(126);
    tbar->setValue(60);
    tbar->setValue(0);
    QCOMPARE(lit(), QStringLiteral("1,3"));
    tbar->setFocus();
    QTest::keyClick(tbar, Qt::Key_Up);
    QTest::keyClick(tbar, Qt::Key_Up);
    QVERIFY(switcher->waitForFrames(5));
    QCOMPARE(settledFrames(), (QStringList{"82 01 00", "82 01 42", "82 01 7E", "82 00 01", "82 00 02"}));
    QCOMPARE(lit(), QStringLiteral("1,3"));
}

void tst_culvarui::pipAndPopLayouts()
{
    auto *pipBox = find<QWidget>("pipBox");
    auto *popBox = find<QWidget>("popBox");
    const QPoint origin = dialog->pos();
    struct Step
    {
        const char *key;
        const char *frame;
        int width;
        bool pipShown, popShown;
        const char *pipImage, *popImage;
    };
    // The rows build on each other, each starting from the state the row before left. Pressing the
    // other key switches over with a single "on" frame and no "off" for the first; pressing the
    // lit key again turns it off and narrows the dialog. The image names are compared
    // case-sensitively, hence "pop.bmp" in green.
    const Step steps[] = {
        {"btnPip", "86 01", 1280, true, false, "green/PIP.bmp", "white/POP.bmp"},
        {"btnPop", "A7 01", 1280, false, true, "white/PIP.bmp", "green/pop.bmp"},
        {"btnPip", "86 01", 1280, true, false, "green/PIP.bmp", "white/POP.bmp"},
        {"btnPip", "86 00", 1000, false, false, "white/PIP.bmp", "white/POP.bmp"},
        {"btnPop", "A7 01", 1280, false, true, "white/PIP.bmp", "green/pop.bmp"},
        {"btnPop", "A7 00", 1000, false, false, "white/PIP.bmp", "white/POP.bmp"},
    };
    QStringList expected;
    for (const Step &step : steps) {
        click(step.key);
        expected << QLatin1String(step.frame);
        QCOMPARE(dialog->width(), step.width);
        QCOMPARE(dialog->height(), 600);
        QCOMPARE(find<QWidget>("devlog")->width(), step.width);
        // The dialog grows and shrinks at its right edge only; its corner stays where it was
        // before the first step.
        QCOMPARE(dialog->pos(), origin);
        QCOMPARE(pipBox->isVisible(), step.pipShown);
        QCOMPARE(popBox->isVisible(), step.popShown);
        QVERIFY(face("btnPip").contains(QLatin1String(step.pipImage)));
        QVERIFY(face("btnPop").contains(QLatin1String(step.popImage)));
        QCOMPARE(find<QWidget>("sideLabel")->styleSheet().contains(QLatin1String("limit.png")), step.width == 1280);
    }
    QVERIFY(switcher->waitForFrames(expected.size()));
    QCOMPARE(settledFrames(), expected);
}

void tst_culvarui::cutSwapsUnlessPip()
{
    clickSource("pgmBox", 1);
    clickSource("pvwBox", 2);
    click("btnCut");
    // The key is still red when the click returns and turns white some time later, so the check
    // for white further down has to wait for it.
    QVERIFY(face("btnCut").startsWith(QLatin1String("QPushButton{border-image: url(:/images/red/CUT.bmp);}")));
    QCOMPARE(lit(), QStringLiteral("2,1"));
    QTRY_VERIFY(face("btnCut").contains(QLatin1String("white/CUT.bmp")));

    click("btnPip");
    // With PIP on, CUT still sends its "83" but the highlights stay. With POP on they swap as
    // usual, which gives 1,2 at the end.
    click("btnCut");
    QCOMPARE(lit(), QStringLiteral("2,1"));
    click("btnPop");
    click("btnCut");
    QCOMPARE(lit(), QStringLiteral("1,2"));
    QVERIFY(switcher->waitForFrames(7));
    QCOMPARE(settledFrames(), (QStringList{"80 01", "81 02", "83", "86 01", "83", "A7 01", "83"}));
}

void tst_culvarui::autoSwapsAfterItsWait()
{
    clickSource("pgmBox", 4);
    clickSource("pvwBox", 6);
    QString duringWait;
    // The click on AUTO returns only when its wait is over, so the look at the waiting state has
    // to be armed beforehand; it runs from the events handled inside the wait.
    QTimer::singleShot(300, this, [&] { duringWait = lit() + QLatin1Char(' ') + face("btnAuto"); });
    click("btnAuto");
    QVERIFY(duringWait.startsWith(QLatin1String("4,6 QPushButton{border-image: url(:/images/red/AUTO.bmp);}")));
    QCOMPARE(lit(), QStringLiteral("6,4"));
    QVERIFY(face("btnAuto").contains(QLatin1String("white/AUTO.bmp")));
    QCOMPARE(find<QSlider>("tbarSlider")->value(), 0);

    click("btnPip");
    // PIP holds the highlights back here as it does for CUT, while the "84" is sent all the same.
    click("btnAuto");
    QCOMPARE(lit(), QStringLiteral("6,4"));
    QVERIFY(switcher->waitForFrames(5));
    QCOMPARE(settledFrames(), (QStringList{"80 04", "81 06", "84", "86 01", "84"}));
}

// The dialog reads no status, so nothing arriving during the wait can be
// undone: the swap after it takes what the buses show, a pick included.
void tst_culvarui::autoSwapsASourcePickedDuringItsWait()
{
    clickSource("pgmBox", 1);
    clickSource("pvwBox", 2);
    // The pick makes the buses 4,2 in the middle of the wait, so the swap leaves 2,4 and not 2,1.
    // In the frames "84" comes before "80 04": the command leaves when the key is pressed, and
    // only the swap waits.
    QTimer::singleShot(300, this, [&] { clickSource("pgmBox", 4); });
    click("btnAuto");
    QCOMPARE(lit(), QStringLiteral("2,4"));
    QVERIFY(switcher->waitForFrames(4));
    QCOMPARE(settledFrames(), (QStringList{"80 01", "81 02", "84", "80 04"}));
}

// The dialog, its buses and its link outlive the slot, which ends as usual;
// then the dialog goes. Run under AddressSanitizer.
void tst_culvarui::deletionAskedInTheAutoWaitWaitsForIt()
{
    clickSource("pgmBox", 3);
    clickSource("pvwBox", 5);
    CulvarUI *d = dialog;
    QTimer::singleShot(300, d, [d] { d->deleteLater(); });
    click("btnAuto");
    // Once the click has returned the dialog must still exist, swapped and with its key white
    // again. Only then may the event loop carry out the deletion, which the QPointer shows by
    // turning null.
    QVERIFY(dialog);
    QCOMPARE(lit(), QStringLiteral("5,3"));
    QVERIFY(face("btnAuto").contains(QLatin1String("white/AUTO.bmp")));
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(switcher->waitForFrames(3));
    QCOMPARE(settledFrames(), (QStringList{"80 03", "81 05", "84"}));
}

void tst_culvarui::deviceDataChangesNothing()
{
    clickSource("pgmBox", 1);
    // The replies go to whoever sent last, so the switcher needs one frame from the dialog's link
    // before it can answer.
    QVERIFY(switcher->waitForFrames(1));
    const QString before = face("btnSource1");
    auto *link = dialog->findChild<Estrin_workdata *>();
    QSignalSpy statuses(link, &Estrin_workdata::on_signals_allData);
    QSignalSpy levers(link, &Estrin_workdata::on_signals_tx_sliderData);
    // The status differs from what the dialog shows, so a dialog that applied it would be caught
    // by the checks below.
    QVERIFY(switcher->replyToLastSender(TestSwitcher::statusReply({{18, 3}, {19, 4}, {20, 1}, {42, 1}, {46, 0}})));
    QVERIFY(switcher->replyToLastSender(TestSwitcher::leverReply(1, 60)));
    switcher->clear();
    // Without waiting for both signals the checks could pass simply because the replies had not
    // arrived yet.
    QTRY_VERIFY(!statuses.isEmpty() && !levers.isEmpty());
    QCOMPARE(lit(), QStringLiteral("1,0"));
    QCOMPARE(find<QWidget>("pgmBox")->findChild<QWidget *>(QStringLiteral("btnSource1"))->styleSheet(), before);
    QCOMPARE(find<QSlider>("tbarSlider")->value(), 0);
    QVERIFY(!find<QWidget>("pipBox")->isVisible());
    QCOMPARE(dialog->width(), 1000);
    QCOMPARE(settledFrames(), QStringList());
}

void tst_culvarui::withIpDialog(const std::function<void(IPDialog *)> &inside)
{
    // The address dialog carries neither object name nor title.
    ExpectedDialog expected(IPDialog::staticMetaObject, QString(), [&](QDialog *shown) {
        auto *ip = static_cast<IPDialog *>(shown);
        inside(ip);
        QTest::mouseClick(ip->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    click("btnSet");
    QVERIFY(expected.checked());
    // Closing also destroys the address dialog, so none piles up under the main one.
    QVERIFY(!dialog->findChild<IPDialog *>());
}

void tst_culvarui::ipText(IPDialog *ip, const QString &text)
{
    ip->findChild<QLineEdit *>(QStringLiteral("ipEdit"))->setText(text);
    // The ok leaves the address dialog open, so a test can call this several times in one visit.
    QTest::mouseClick(ip->findChild<QPushButton *>(QStringLiteral("btnip")), Qt::LeftButton);
}

void tst_culvarui::ipDialog_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("complete") << "192.168.1.50" << QStringList{} << QByteArray("c0 a8 01 32");
    QTest::newRow("empty") << "" << QStringList{"Text cannot be empty"} << QByteArray();
    QTest::newRow("all zero") << "0.0.0.0" << QStringList{"Text cannot be empty"} << QByteArray();
    QTest::newRow("three parts") << "192.168.1" << QStringList{} << QByteArray();
    QTest::newRow("empty fourth part") << "192.168.1." << QStringList{} << QByteArray();
    QTest::newRow("five parts") << "192.168.1.50.7" << QStringList{} << QByteArray();
    QTest::newRow("number too large") << "192.168.1.256" << QStringList{} << QByteArray();
}

void tst_culvarui::ipDialog()
{
    QFETCH(QString, text);
    QFETCH(QStringList, warnings);
    QFETCH(QByteArray, address);
    auto *link = dialog->findChild<Estrin_workdata *>();
    // Made before the ok is clicked, so that a warning box opened by that click is already
    // expected.
    ModalBoxCloser boxes(warnings);
    withIpDialog([&](IPDialog *ip) {
        QVERIFY(ip->isModal());
        QCOMPARE(ip->size(), QSize(270, 90));
        QCOMPARE(ip->minimumSize(), ip->maximumSize());
        QVERIFY(ip->screen()->availableGeometry().contains(ip->geometry()));
        QCOMPARE(ip->findChild<QLineEdit *>(QStringLiteral("ipEdit"))->text(), QStringLiteral("127.0.0.2"));
        ipText(ip, text);
        // What the ok posted is handled by now.
        deliverPosted();
        QVERIFY(ip->isVisible());
    });
    // A failed check inside the lambda returns from the lambda only, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxes.texts(), warnings);
    for (const ModalBoxCloser::Box &box : boxes.boxes())
        QCOMPARE(box.title, QStringLiteral("Warning"));
    if (address.isEmpty()) {
        QCOMPARE(settledFrames(), QStringList());
        QCOMPARE(link->mainTargetIp(), QStringLiteral("127.0.0.2"));
        return;
    }
    QVERIFY(switcher->waitForFrames(1));
    const QByteArray frame = switcher->frames().first().bytes;
    QCOMPARE(frame.size(), 33);
    // The third byte, 0x21, is 33, the size of the whole frame. From byte 16 on come 05, the four
    // address bytes and nine zeros.
    QCOMPARE(frame.left(7).toHex(' '), QByteArray("a5 6c 21 00 a5 ff 00"));
    QCOMPARE(frame.mid(16, 5).toHex(' '), "05 " + address);
    QCOMPARE(frame.mid(21, 9), QByteArray(9, '\0'));
    QCOMPARE(link->mainTargetIp(), text);
    // The next command leaves for the new address, not the old one.
    switcher->clear();
    click("btnCut");
    QCOMPARE(settledFrames(), QStringList());
}

void tst_culvarui::newAddressTakesTheNextCommands()
{
    TestSwitcher moved(QHostAddress(QStringLiteral("127.0.0.3")));
    QVERIFY2(moved.isBound(), qPrintable(moved.errorString()));
    // The first ok still travels to the old address and only then moves the link. So the old
    // switcher gets exactly one frame, while the new one gets the second ok, the CUT and the PVW
    // pick.
    withIpDialog([&](IPDialog *ip) {
        ipText(ip, QStringLiteral("127.0.0.3"));
        QVERIFY(switcher->waitForFrames(1));
        // The dialog stays open; a second ok goes to the new address.
        ipText(ip, QStringLiteral("127.0.0.3"));
        QVERIFY(moved.waitForFrames(1));
    });
    if (QTest::currentTestFailed())
        return;
    click("btnCut");
    clickSource("pvwBox", 2);
    QVERIFY(moved.waitForFrames(3));
    QCOMPARE(received(moved), (QStringList{"05 7F 00 00 03 00 00 00 00 00 00 00 00 00", "83", "81 02"}));
    QCOMPARE(settledFrames(), QStringList{"05 7F 00 00 03 00 00 00 00 00 00 00 00 00"});
}

void tst_culvarui::returnLeavesTheAddressDialogOpen_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("focus");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const char *focus : {"ipEdit", "btnip", "btnClose"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(key == Qt::Key_Return ? "Return" : "Enter", focus)))
                << key << focus;
        }
    }
}

// An operator who types an address and presses Return must not see the
// dialog vanish as if the address were set: Return presses no key, the
// dialog stays open, and only "ok" sends.
void tst_culvarui::returnLeavesTheAddressDialogOpen()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, focus);
    auto *link = dialog->findChild<Estrin_workdata *>();
    withIpDialog([&](IPDialog *ip) {
        // A widget receives the keyboard focus only in an active window, so the focus set below
        // would not take hold earlier.
        QVERIFY(QTest::qWaitForWindowActive(ip));
        ip->findChild<QLineEdit *>(QStringLiteral("ipEdit"))->setText(QStringLiteral("192.168.1.50"));
        // In a QDialog, Return normally presses the focused or default push button, so the two
        // buttons are tried as well as the text field.
        QWidget *focused = ip->findChild<QWidget *>(focus);
        focused->setFocus();
        QTest::keyClick(focused, key);
        deliverPosted();
        QVERIFY(ip->isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(settledFrames(), QStringList());
    QCOMPARE(link->mainTargetIp(), QStringLiteral("127.0.0.2"));
}

void tst_culvarui::openCulvarUIRunsTheDialogModally()
{
    // init()'s dialog has to go first: the pointer is taken over by the one the list opens, so
    // that click(), lit() and the other helpers work on that.
    delete dialog.data();
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    switcher->clear();
    ExpectedDialog expected(CulvarUI::staticMetaObject, QStringLiteral("Velk"), [&](QDialog *shown) {
        dialog = static_cast<CulvarUI *>(shown);
        QVERIFY(!list.isVisible());
        QVERIFY(shown->isModal());
        QVERIFY(!shown->parentWidget());
        QVERIFY(!shown->windowIcon().isNull());
        QCOMPARE(settledFrames(), QStringList());
        clickSource("pgmBox", 2);
        QVERIFY(switcher->waitForFrames(1));
        QCOMPARE(switcher->frames().first().bytes.mid(4, 2).toHex(' '), QByteArray("a5 ff"));
        // Ends the modal run; without it openCulvarUI() below would not return.
        click("btnReturn");
    });
    list.openCulvarUI(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    QVERIFY(expected.checked());
    QVERIFY(list.isVisible());
    QVERIFY(dialog.isNull());
    QCOMPARE(received(*switcher), QStringList{"80 02"});
}

void tst_culvarui::escapeEndsTheModalRun_data()
{
    QTest::addColumn<QString>("focus"); // the dialog itself when empty
    QTest::newRow("on the dialog") << QString();
    QTest::newRow("on CUT") << "btnCut";
    QTest::newRow("on the T-bar") << "tbarSlider";
}

// Esc ends the modal run as the return key does, and the device list comes
// back in the dialog's place.
void tst_culvarui::escapeEndsTheModalRun()
{
    QFETCH(QString, focus);
    delete dialog.data();
    // The list is never shown here, so its being visible at the end comes from openCulvarUI()
    // alone.
    showsearch list;
    ExpectedDialog expected(CulvarUI::staticMetaObject, QStringLiteral("Velk"), [&](QDialog *shown) {
        dialog = static_cast<CulvarUI *>(shown);
        QWidget *target = focus.isEmpty() ? shown : find<QWidget>(qPrintable(focus));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
    });
    list.openCulvarUI(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    QVERIFY(expected.checked());
    QVERIFY(list.isVisible());
    QVERIFY(dialog.isNull());
}

void tst_culvarui::returnAndEnterPressNoKey_data()
{
    QTest::addColumn<QString>("key"); // clicked first; none when empty
    QTest::newRow("nothing focused") << QString();
    for (const char *key : {"btnCut", "btnPip", "btnPop", "btnSource2"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

// The keys are for the mouse: Return and Enter neither press the key last
// clicked again nor, with none focused, the first key of the dialog.
void tst_culvarui::returnAndEnterPressNoKey()
{
    QFETCH(QString, key);
    Estrin_workdata *workdata = dialog->findChild<Estrin_workdata *>();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    if (!key.isEmpty()) {
        click(qPrintable(key));
        // Proves that the click sent something and takes those frames away, so the same call after
        // the key presses reports only what Return and Enter caused.
        QVERIFY(!receivedBeforeMarker(workdata).isEmpty());
    }
    const QRect placed = dialog->geometry();
    for (const Qt::Key pressed : {Qt::Key_Return, Qt::Key_Enter}) {
        // Keys go where a user's would, to the focused widget, or to the dialog itself when
        // nothing has the focus.
        QWidget *focused = dialog->focusWidget();
        QTest::keyClick(focused ? focused : dialog.data(), pressed);
    }
    QCOMPARE(receivedBeforeMarker(workdata), QStringList());
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isMinimized());
    // An unchanged geometry also rules out a press of PIP or POP, which would have changed the
    // width.
    QCOMPARE(dialog->geometry(), placed);
}

void tst_culvarui::grabs()
{
    clickSource("pgmBox", 1);
    clickSource("pvwBox", 2);
    QVERIFY(GrabSaver::save(dialog, QStringLiteral("strip/culvar_narrow.png")));
    click("btnPip");
    QVERIFY(GrabSaver::save(dialog, QStringLiteral("strip/culvar_wide.png")));
    // Going from PIP to POP keeps the wide layout, so the last two pictures differ in the box
    // shown and the key faces, not in size.
    click("btnPop");
    QVERIFY(GrabSaver::save(dialog, QStringLiteral("strip/culvar_wide_pop.png")));
}

QTEST_MAIN(tst_culvarui)
#include "tst_culvarui.moc"
