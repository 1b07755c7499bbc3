// The Farnel window: a fixed panel whose buttons and faders are connected to
// nothing, opened by the device list from its side panel's signal.
#include "farnel.h"
#include "grabsaver.h"
#include "groupbox_right.h"
#include "showsearch.h"
#include "testswitcher.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

namespace {

// Checks that the Farnel panel looks right, stays inert and opens from the device list. The button
// names are shared by two tests: one compares size and face, the other clicks through the buttons
// and expects the same face afterwards. The last test starts from a showsearch window and finds
// the new panel with shownFarnel, because the device list hands out no pointer to it.
const QStringList buttonNames = {
    "btn_ch1", "btn_afv", "btn_mute", "btn_ch2", "btn_rate1", "btn_reset", "btn_reso",
    "btn_mix", "btn_fade", "btn_wipe", "btn_pip", "btn_pop", "btn_still",
};

// Searches the application's top-level windows and returns the first visible Farnel, or null when
// there is none. A hidden one doesn't count as opened.
Farnel *shownFarnel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *farnel = qobject_cast<Farnel *>(widget); farnel && farnel->isVisible())
            return farnel;
    }
    return nullptr;
}

} // namespace

class tst_farnel : public QObject
{
    Q_OBJECT

private slots:
    void constructionFacts();
    void nothingIsConnected();
    void sidePanelSignalOpensTheWindow();
};

void tst_farnel::constructionFacts()
{
    Farnel window(nullptr);
    QCOMPARE(window.size(), QSize(481, 593));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velk"));
    // 0x803 is Qt::Dialog (0x3) with Qt::FramelessWindowHint (0x800). The whole value is compared,
    // so an additional flag fails too.
    QCOMPARE(int(window.windowFlags()), 0x803);
    QCOMPARE(window.findChild<QLabel *>("label_title")->text(), QStringLiteral("MICRO HD VIDEO SWITCHER"));
    QCOMPARE(window.findChild<QWidget *>("g_upper")->styleSheet(), QStringLiteral("QGroupBox{border:2px solid red;}"));
    QCOMPARE(window.findChild<QWidget *>("g_1")->styleSheet(), QStringLiteral("QGroupBox{border:1px solid green;}"));
    QCOMPARE(window.findChild<QWidget *>("g_2")->styleSheet(), QStringLiteral("QGroupBox{border:1px solid red;}"));
    // The first button's face is the reference for the others. The check below ties it to the
    // expected gradient, so they can't all be wrong in the same way unnoticed.
    const QString idle = window.findChild<QPushButton *>("btn_ch1")->styleSheet();
    QVERIFY(idle.startsWith(QLatin1String("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  stop: 0 #dadbde,")));
    for (const QString &name : buttonNames) {
        auto *button = window.findChild<QPushButton *>(name);
        // Stops with the name of the missing button before the pointer is used.
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->size(), QSize(60, 34));
        QCOMPARE(button->styleSheet(), idle);
    }
    QVERIFY(window.findChild<QSlider *>("slider_auto")->styleSheet().contains(
        QLatin1String("QSlider::add-page:horizontal{background-color: rgb(240,46,0);}")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(GrabSaver::save(&window, QStringLiteral("direct/farnel.png")));
}

void tst_farnel::nothingIsConnected()
{
    // Bound before the window exists, so that a datagram sent while it is being built would be
    // caught as well.
    TestSwitcher switcher;
    QVERIFY2(switcher.isBound(), qPrintable(switcher.errorString()));
    Farnel window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString idle = window.findChild<QPushButton *>("btn_ch1")->styleSheet();

    for (const QString &name : buttonNames) {
        auto *button = window.findChild<QPushButton *>(name);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->styleSheet(), idle);
    }
    // setValue emits valueChanged when the value changes, so a connected slot would run just as in
    // a drag.
    for (const char *name : {"slider_ch1", "slider_ch2", "slider_auto"})
        window.findChild<QSlider *>(name)->setValue(60);
    QVERIFY(switcher.nothingSent());
    // The labels still show their first texts, although the channel and resolution buttons were
    // clicked above.
    QCOMPARE(window.findChild<QLabel *>("label_ch1")->text(), QStringLiteral("IN1"));
    QCOMPARE(window.findChild<QLabel *>("label_ch2")->text(), QStringLiteral("IN1"));
    QCOMPARE(window.findChild<QLabel *>("label_reso")->text(), QStringLiteral("1080I50"));
}

void tst_farnel::sidePanelSignalOpensTheWindow()
{
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(!shownFarnel());
    // The side panel's Farnel radio is never shown; only its signal opens the window.
    auto *panel = list.findChild<GroupBox_right *>();
    for (QRadioButton *radio : panel->findChildren<QRadioButton *>()) {
        if (radio->text() == QLatin1String("Farnel"))
            QVERIFY(!radio->isVisible());
    }

    // The signal is emitted from outside in place of a click on the hidden radio button. The list
    // has reacted by the time emit returns, so the next line needs no wait.
    emit panel->btnFarnel_clicked();
    QVERIFY(!list.isVisible());
    // The window has no parent to delete it, so the test takes ownership here.
    QScopedPointer<Farnel> window(shownFarnel());
    QVERIFY(window);
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
}

QTEST_MAIN(tst_farnel)
#include "tst_farnel.moc"
