// The middle strips: Middle_widget and Dravon_Middle_widget send one command
// per user action, the status setters show the device's state without sending
// anything, and Dravon's menu keys send a press and a release.
#include "dravon_middle_widget.h"
#include "estrin_workdata.h"
#include "middle_widget.h"
#include "stripfixture.h"

#include <QComboBox>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Object names of the keys showing their selected (green) face.
QStringList selectedKeys(const QWidget &strip)
{
    // A key counts as selected by the text of its style sheet, not by a checked state, so the
    // green image rule has to stand at the very start of the sheet; a sheet that begins with
    // anything else reads as unselected.
    QStringList selected;
    for (QPushButton *key : strip.findChildren<QPushButton *>()) {
        if (key->styleSheet().startsWith(QLatin1String("QPushButton{image: url(:/images/green/")))
            selected << key->objectName();
    }
    // findChildren() follows the widget tree, which may differ between the two strips. Sorting
    // makes the result comparable with one list for both, so expected lists with several names
    // have to be written in alphabetical order.
    selected.sort();
    return selected;
}

} // namespace

// QObject has to stay the first base, because moc requires it of a class with several bases. The
// fixture's members, such as strip and switcher, are used unqualified throughout the tests.
class tst_middle_strips : public QObject, private StripFixture<Middle_widget, Dravon_Middle_widget>
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, so a row starts with a new link and
    // leaves no strip behind for the next one.
    void init();
    void cleanup();
    void asConstructed_data();
    void asConstructed();
    void actionsSend_data();
    void actionsSend();
    void pipReportsEachState();
    void statusShownWithoutSending_data();
    void statusShownWithoutSending();
    void dravonMenuKeysSendPressAndRelease_data();
    void dravonMenuKeysSendPressAndRelease();

private:
    // Returns null when no child has both the type and the name. actionsSend() relies on this to
    // find out which kind of control a row names; the other callers dereference the result and so
    // need a name that exists.
    template<typename T>
    T *child(const QString &name) const
    {
        return strip->findChild<T *>(name);
    }
};

void tst_middle_strips::init()
{
    QVERIFY2(openLink(), qPrintable(linkError()));
}

void tst_middle_strips::cleanup()
{
    close();
}

void tst_middle_strips::asConstructed_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("rightMargin");
    QTest::newRow("Middle_widget") << false << 10 << 120;
    // The three keys beyond Middle_widget's ten are the menu keys MENU_UP, MENU and MENU_DOWN,
    // which dravonMenuKeysSendPressAndRelease() presses.
    QTest::newRow("Dravon_Middle_widget") << true << 13 << 50;
}

void tst_middle_strips::asConstructed()
{
    QFETCH(bool, dravon);
    QFETCH(int, keys);
    QFETCH(int, rightMargin);
    open(dravon);
    QCOMPARE(strip->layout()->contentsMargins(), QMargins(50, 10, rightMargin, 20));
    const QList<QPushButton *> buttons = strip->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), keys);
    for (QPushButton *key : buttons) {
        QVERIFY2(key->text().isEmpty(), qPrintable(key->objectName()));
        // Captures the resource path between the parentheses of the first url() in the sheet. An
        // idle key has to name a white image, and the file has to exist in the resources too, as a
        // wrong path would leave the key blank without an error.
        const QRegularExpression image(QStringLiteral("url\\((:/images/[^)]+)\\)"));
        const QString idle = image.match(key->styleSheet()).captured(1);
        QVERIFY2(idle.startsWith(QLatin1String(":/images/white/")), qPrintable(key->objectName()));
        QVERIFY2(QFile::exists(idle), qPrintable(idle));
    }
    QCOMPARE(selectedKeys(*strip), QStringList());
    for (const char *combo : {"combo_ch1_source", "combo_ch2_source"}) {
        QCOMPARE(child<QComboBox>(QLatin1String(combo))->currentText(), QStringLiteral("PHONE_IN"));
        QCOMPARE(child<QComboBox>(QLatin1String(combo))->count(), 7);
        QVERIFY(child<QComboBox>(QLatin1String(combo))->isEnabled());
    }
    QCOMPARE(child<QSpinBox>(QStringLiteral("spin_ch1_level"))->value(), 50);
    QCOMPARE(child<QSpinBox>(QStringLiteral("spin_ch2_level"))->maximum(), 100);
    QVERIFY(!strip->pipOn);
    QVERIFY(!strip->stillOn);
    // Building a strip fills combo boxes and sets start levels, which can fire the same change
    // signals as a user's action. None of that may reach the device.
    QCOMPARE(settledFrames(), QStringList());
}

void tst_middle_strips::actionsSend_data()
{
    QTest::addColumn<QString>("target");   // object name
    QTest::addColumn<int>("value");        // combo index, spin key (+1 up, -1 down); unused for keys
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("AFV") << "btn_afv" << 0 << QStringList{"B6 00"} << QStringList{"btn_afv"};
    QTest::newRow("MIX") << "btn_mix" << 0 << QStringList{"B6 01"} << QStringList{"btn_mix"};
    // The second byte is the combo index itself: index 3 goes out as 03. The status uses other
    // numbers for the same sources, see statusShownWithoutSending_data().
    QTest::newRow("CH1 IN3") << "combo_ch1_source" << 3 << QStringList{"B9 03"} << QStringList{};
    QTest::newRow("CH1 MIC_IN2") << "combo_ch1_source" << 6 << QStringList{"B9 06"} << QStringList{};
    QTest::newRow("CH2 IN1") << "combo_ch2_source" << 1 << QStringList{"BA 01"} << QStringList{};
    // One arrow key moves a level by 5 from its start value 50: up gives 55, sent as 37 in hex,
    // and down gives 45, sent as 2D. The byte after B8 is the channel, 00 for CH1 and 01 for CH2.
    QTest::newRow("CH1 level up") << "spin_ch1_level" << 1 << QStringList{"B8 00 37"} << QStringList{};
    QTest::newRow("CH2 level down") << "spin_ch2_level" << -1 << QStringList{"B8 01 2D"} << QStringList{};
    QTest::newRow("MIX transition") << "btn_mix_tx" << 0 << QStringList{"8D"} << QStringList{"btn_mix_tx"};
    QTest::newRow("FADE") << "btn_fade" << 0 << QStringList{"8E"} << QStringList{"btn_fade"};
    // The four direction keys send two frames, 8F first and then 92 with the direction. The
    // comparison is by order, so swapping them fails the row.
    QTest::newRow("UP") << "btn_up" << 0 << QStringList{"8F", "92 25"} << QStringList{"btn_up"};
    QTest::newRow("DOWN") << "btn_down" << 0 << QStringList{"8F", "92 29"} << QStringList{"btn_down"};
    QTest::newRow("LEFT") << "btn_left" << 0 << QStringList{"8F", "92 23"} << QStringList{"btn_left"};
    QTest::newRow("RIGHT") << "btn_right" << 0 << QStringList{"8F", "92 27"} << QStringList{"btn_right"};
    QTest::newRow("STILL") << "btn_still" << 0 << QStringList{"CF"} << QStringList{"btn_still"};
}

void tst_middle_strips::actionsSend()
{
    QFETCH(QString, target);
    QFETCH(int, value);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, selected);
    for (bool dravon : {false, true}) {
        // Both strips run within one row, so the frames of the first are dropped before the second
        // opens. Clearing ahead of open() keeps whatever the opening itself might send in the
        // comparison.
        switcher->clear();
        open(dravon);
        if (auto *key = child<QPushButton>(target)) {
            QTest::mouseClick(key, Qt::LeftButton);
        } else if (auto *combo = child<QComboBox>(target)) {
            combo->setCurrentIndex(value);
        } else {
            auto *spin = child<QSpinBox>(target);
            spin->setFocus();
            QTest::keyClick(spin, value > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        // The green face is checked before waiting for any frame: the key has to change on the
        // click itself, not on a reply of the device.
        QCOMPARE(selectedKeys(*strip), selected);
        // Waiting for the expected number only shows that enough frames came. Comparing the whole
        // list afterwards also catches an extra frame or a wrong order.
        QVERIFY(switcher->waitForFrames(frames.size()));
        QCOMPARE(settledFrames(), frames);
    }
    // The strip still open here is the last one of the loop, the Dravon one. In AFV mode the
    // sources can't be chosen, while the level stays adjustable.
    if (target == QLatin1String("btn_afv")) {
        QVERIFY(!child<QComboBox>(QStringLiteral("combo_ch1_source"))->isEnabled());
        QVERIFY(!child<QComboBox>(QStringLiteral("combo_ch2_source"))->isEnabled());
        QVERIFY(child<QSpinBox>(QStringLiteral("spin_ch1_level"))->isEnabled());
    }
}

void tst_middle_strips::pipReportsEachState()
{
    open(false);
    QVector<bool> reported;
    // Connected ahead of the first click, so that the list holds the reports of clicks and of
    // status calls in the order they came.
    connect(strip.get(), &Middle_widget::on_Singnale_btnPIP, this, [&](bool on) { reported << on; });
    QTest::mouseClick(child<QPushButton>(QStringLiteral("btn_pip")), Qt::LeftButton);
    QCOMPARE(selectedKeys(*strip), QStringList{"btn_pip"});
    QTest::mouseClick(child<QPushButton>(QStringLiteral("btn_pip")), Qt::LeftButton);
    QCOMPARE(selectedKeys(*strip), QStringList());
    // The status reports PIP on in every reply: each is passed on.
    strip->setPipFromDevice(1);
    strip->setPipFromDevice(1);
    strip->setPipFromDevice(2);
    // The first two entries come from the clicks and the last two from the status value 1. The
    // value 2 is neither on nor off: it adds no report and leaves pipOn as it was.
    QCOMPARE(reported, (QVector<bool>{true, false, true, true}));
    QVERIFY(strip->pipOn);
    QVERIFY(switcher->waitForFrames(2));
    // Only the two clicks sent something; the three status calls added no frame.
    QCOMPARE(settledFrames(), (QStringList{"86 01", "86 00"}));
}

void tst_middle_strips::statusShownWithoutSending_data()
{
    QTest::addColumn<QByteArray>("status"); // mode, ch1 source, ch1 level, ch2 source, ch2 level, type, wipe, pip, still
    QTest::addColumn<QString>("ch1");
    QTest::addColumn<int>("ch1Level");
    QTest::addColumn<QString>("ch2");
    QTest::addColumn<int>("ch2Level");
    QTest::addColumn<bool>("sourcesEnabled");
    QTest::addColumn<QStringList>("selected");
    // The length 9 has to be given because the data holds zero bytes: without it the array would
    // end at the first one and be empty here. Source 3 shows IN1 and source 0 shows MIC_IN2,
    // although the user's choice of these sends 01 and 06. The levels 28 and 3C in hex are 40 and
    // 60.
    QTest::newRow("AFV, IN1, DOWN") << QByteArray("\x00\x03\x28\x00\x3C\x04\x06\x01\x01", 9) << "IN1" << 40
                                    << "MIC_IN2" << 60 << false
                                    << QStringList{"btn_afv", "btn_down", "btn_pip", "btn_still"};
    // 96 in hex is 150, which is shown as 100, the top of the spin box. Type 1 selects the MIX
    // transition, and the wipe value 3 beside it selects no direction key.
    QTest::newRow("MIX, clamped level 150") << QByteArray("\x01\x07\x96\x08\x64\x01\x03\x00\x00", 9) << "PHONE_IN"
                                            << 100 << "MIC_IN1" << 100 << true
                                            << QStringList{"btn_mix", "btn_mix_tx"};
    // Mode 2, sources 1 and 9, wipe 1, and 2 for PIP and still match no entry, so the strip keeps
    // its start state: PHONE_IN, sources enabled and no green key.
    QTest::newRow("out of the tables") << QByteArray("\x02\x01\x32\x09\x32\x04\x01\x02\x02", 9) << "PHONE_IN" << 50
                                       << "PHONE_IN" << 50 << true << QStringList{};
    QTest::newRow("type 3 selects nothing") << QByteArray("\x02\x06\x00\x05\x00\x03\x02\x00\x00", 9) << "IN4" << 0
                                            << "IN3" << 0 << true << QStringList{};
}

void tst_middle_strips::statusShownWithoutSending()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, ch1);
    QFETCH(int, ch1Level);
    QFETCH(QString, ch2);
    QFETCH(int, ch2Level);
    QFETCH(bool, sourcesEnabled);
    QFETCH(QStringList, selected);
    for (bool dravon : {false, true}) {
        switcher->clear();
        open(dravon);
        // QByteArray yields char, which may be signed. Without the cast the level byte 96 in hex
        // could arrive as -106 instead of 150 and miss the upper limit this test checks.
        const auto at = [&](int i) { return uint8_t(status.at(i)); };
        strip->setAudioModeStyle(at(0));
        strip->setCh1SourceFromDevice(at(1));
        strip->setCh1VolumeFromDevice(at(2));
        strip->setCh2SourceFromDevice(at(3));
        strip->setCh2VolumeFromDevice(at(4));
        strip->setTransitionFromDevice(at(5), at(6));
        strip->setPipFromDevice(at(7));
        strip->setStillFromDevice(at(8));
        QCOMPARE(child<QComboBox>(QStringLiteral("combo_ch1_source"))->currentText(), ch1);
        QCOMPARE(child<QSpinBox>(QStringLiteral("spin_ch1_level"))->value(), ch1Level);
        QCOMPARE(child<QComboBox>(QStringLiteral("combo_ch2_source"))->currentText(), ch2);
        QCOMPARE(child<QSpinBox>(QStringLiteral("spin_ch2_level"))->value(), ch2Level);
        QCOMPARE(child<QComboBox>(QStringLiteral("combo_ch2_source"))->isEnabled(), sourcesEnabled);
        QCOMPARE(selectedKeys(*strip), selected);
        QCOMPARE(settledFrames(), QStringList());

        // The user's next change is sent from the shown value.
        child<QSpinBox>(QStringLiteral("spin_ch1_level"))->setValue(ch1Level == 100 ? 95 : 100);
        // Setting a spin box to the value it already shows emits no change, and this wait would
        // run out. Rows that end at 100 therefore change to 95, the others to 100.
        QVERIFY(switcher->waitForFrames(1));
        // Command and channel are compared, not the level byte, which differs by row: 64 in hex
        // for 100, 5F for 95.
        QCOMPARE(received(*switcher).first().left(5), QStringLiteral("B8 00"));
    }
}

void tst_middle_strips::dravonMenuKeysSendPressAndRelease_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("MENU_UP") << "btn_menu_up" << QStringList{"D9 41 01", "D9 41 00"};
    QTest::newRow("MENU") << "btn_menu" << QStringList{"D9 6B 01", "D9 6B 00"};
    QTest::newRow("MENU_DOWN") << "btn_menu_down" << QStringList{"D9 42 01", "D9 42 00"};
}

void tst_middle_strips::dravonMenuKeysSendPressAndRelease()
{
    QFETCH(QString, key);
    QFETCH(QStringList, frames);
    open(true);
    QPushButton *button = child<QPushButton>(key);
    // Press and release are sent as separate events, not as one click, so the state in between can
    // be checked: green face, and just the first of the two frames.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(selectedKeys(*strip), QStringList{key});
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(received(*switcher), frames.mid(0, 1));
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(selectedKeys(*strip), QStringList());
    // The count runs from the start of the test, as nothing was cleared after the press: two means
    // the press frame plus the release frame.
    QVERIFY(switcher->waitForFrames(2));
    QCOMPARE(settledFrames(), frames);
}

// Provides main() with a QApplication, which widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_middle_strips)
#include "tst_middle_strips.moc"
