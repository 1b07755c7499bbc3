// The strip dialogs' side strips: QSlider_Left's audio faders and
// QSlider_Right's T-bar only turn slider moves into signals.
#include "qslider_left.h"
#include "qslider_right.h"

#include <QLabel>
#include <QSlider>
#include <QtTest>
#include <functional>

// Builds a strip with no parent in each test, drives its sliders by key presses, setters or
// emitted signals, and compares the resulting sizes, faces of the layout and reported values.
// Lambdas connected to the strip's signals append each value to a local vector, which the test
// then compares as a whole, so an extra or missing report fails too. Tests that send keys or
// compare positions first show the strip and wait until it is exposed. Setter tests compare
// straight after the call without running the event loop, so those reports have to be emitted
// synchronously. No strip is shared, so each test starts from a freshly built slider.
class tst_strip_faders : public QObject
{
    Q_OBJECT

private slots:
    void audioFadersAsConstructed();
    void eachAudioFaderHasItsSignal_data();
    void eachAudioFaderHasItsSignal();
    void audioFadersResizeOnMaxAndMin();
    void leverAsConstructed();
    void leverSetterReportsBeforeReturning();
    void leverDraggedByKeysReportsEachValue();
};

void tst_strip_faders::audioFadersAsConstructed()
{
    QSlider_Left strip(nullptr);
    QCOMPARE(strip.styleSheet(), QStringLiteral("QWidget{background-color:rgb(58,58,58);};"));
    QVERIFY(strip.testAttribute(Qt::WA_StyledBackground));
    for (QSlider *fader : {strip.ch1Fader(), strip.ch2Fader(), strip.masterFader()}) {
        QCOMPARE(fader->orientation(), Qt::Vertical);
        QCOMPARE(fader->minimum(), 0);
        QCOMPARE(fader->maximum(), 127);
        QCOMPARE(fader->singleStep(), 2);
        QCOMPARE(fader->tickInterval(), 20);
        // Equal minimum and maximum sizes pin the fader, so the layout can neither stretch nor
        // squeeze it.
        QCOMPARE(fader->minimumSize(), QSize(115, 296));
        QCOMPARE(fader->maximumSize(), QSize(115, 296));
        QCOMPARE(fader->value(), 0);
        // Only the two ends of the sheet are compared; the start of the handle rule lies between
        // them and is not checked here.
        QVERIFY(fader->styleSheet().startsWith(
            QStringLiteral("QSlider::groove:vertical {         border: 0px solid ;         border-image: "
                           "url(:/images/StyleSheet/vsliderbg.png);       }       QSlider::handle:vertical {")));
        QVERIFY(fader->styleSheet().endsWith(QStringLiteral("width: 81;         height: 22px;       }")));
    }
    // findChild matches the object name letter for letter, slider_mastre included, and returns
    // null for any other spelling, which would fail the comparison.
    QCOMPARE(strip.findChild<QSlider *>(QStringLiteral("slider_ch1")), strip.ch1Fader());
    QCOMPARE(strip.findChild<QSlider *>(QStringLiteral("slider_ch2")), strip.ch2Fader());
    QCOMPARE(strip.findChild<QSlider *>(QStringLiteral("slider_mastre")), strip.masterFader());
    QStringList captions;
    for (QLabel *label : strip.findChildren<QLabel *>())
        captions << label->text();
    // The list follows the order of the strip's object tree, not the places on screen; the
    // geometry checks below cover those.
    QCOMPARE(captions, (QStringList{"MASTER", "CH1", "CH2"}));

    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    // MASTER stands above the channels, CH1 left of CH2.
    QVERIFY(strip.masterFader()->geometry().bottom() < strip.ch1Fader()->geometry().top());
    QVERIFY(strip.ch1Fader()->geometry().right() < strip.ch2Fader()->geometry().left());
}

void tst_strip_faders::eachAudioFaderHasItsSignal_data()
{
    // "fader" picks the slider, setter and getter, and "signal" the vector that should fill. The
    // indexes are equal in each row, but they feed different arrays, so their orders must stay in
    // step.
    QTest::addColumn<int>("fader");
    QTest::addColumn<int>("signal");
    QTest::newRow("CH1") << 0 << 0;
    QTest::newRow("CH2") << 1 << 1;
    QTest::newRow("MASTER") << 2 << 2;
}

void tst_strip_faders::eachAudioFaderHasItsSignal()
{
    QFETCH(int, fader);
    QFETCH(int, signal);
    QSlider_Left strip(nullptr);
    // Values seen per signal (the signals' byte type does not survive a QSignalSpy).
    QVector<int> seen[3];
    // One vector per signal shows a fader that reports through the wrong signal, or through two.
    connect(&strip, &QSlider_Left::on_slider_ch1_vol, this, [&](uint8_t v) { seen[0] << v; });
    connect(&strip, &QSlider_Left::on_slider_ch2_vol, this, [&](uint8_t v) { seen[1] << v; });
    connect(&strip, &QSlider_Left::on_slider_mastre_vol, this, [&](uint8_t v) { seen[2] << v; });
    QSlider *faders[] = {strip.ch1Fader(), strip.ch2Fader(), strip.masterFader()};

    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    faders[fader]->setFocus();
    // From 0, Up adds the single step of 2 and End jumps to the maximum, so the expected reports
    // are 2 and then 127.
    QTest::keyClick(faders[fader], Qt::Key_Up);
    QTest::keyClick(faders[fader], Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(seen[i], i == signal ? (QVector<int>{2, 127}) : QVector<int>{});

    const std::function<void(uint8_t)> setters[] = {[&](uint8_t v) { strip.setCh1Value(v); },
                                                    [&](uint8_t v) { strip.setCh2Value(v); },
                                                    [&](uint8_t v) { strip.setMasterValue(v); }};
    const std::function<uint8_t()> getters[] = {[&] { return strip.ch1Value(); },
                                                [&] { return strip.ch2Value(); },
                                                [&] { return strip.masterValue(); }};
    // The slider stands at 127 after End, so 40 is a real change; a slider set to the value it
    // already has reports nothing.
    setters[fader](40);
    QCOMPARE(getters[fader](), uint8_t(40));
    QCOMPARE(seen[signal], (QVector<int>{2, 127, 40}));
}

void tst_strip_faders::audioFadersResizeOnMaxAndMin()
{
    QSlider_Left strip(nullptr);
    // The test emits the strip's own signal, standing in for whoever asks for the larger size. The
    // faders must have been resized by the time emit returns, as no event loop runs before the
    // check.
    emit strip.on_slider_max();
    for (QSlider *fader : {strip.ch1Fader(), strip.ch2Fader(), strip.masterFader()})
        QCOMPARE(fader->maximumSize(), QSize(155, 400));
    emit strip.on_slider_min();
    for (QSlider *fader : {strip.ch1Fader(), strip.ch2Fader(), strip.masterFader()}) {
        // The small size is 258 high, not the 296 of a new strip, so going to max and back does
        // not restore the constructed size.
        QCOMPARE(fader->minimumSize(), QSize(115, 258));
        QCOMPARE(fader->maximumSize(), QSize(115, 258));
    }
}

void tst_strip_faders::leverAsConstructed()
{
    QSlider_Right strip(nullptr);
    QSlider *lever = strip.lever();
    QCOMPARE(strip.findChild<QSlider *>(QStringLiteral("slider_auto")), lever);
    QCOMPARE(lever->orientation(), Qt::Vertical);
    QCOMPARE(lever->maximum(), 127);
    QCOMPARE(lever->singleStep(), 5);
    QCOMPARE(lever->minimumSize(), QSize(136, 418));
    QCOMPARE(lever->maximumSize(), QSize(136, 418));
    // The whole sheet is compared, runs of spaces included, so even a change of layout in the
    // string fails here.
    QCOMPARE(lever->styleSheet(),
             QStringLiteral("QSlider::groove:vertical {        border: 0px solid ;        border-image: "
                            "url(:/images/StyleSheet/vsliderbg.png);      }      QSlider::handle:vertical {        "
                            "border-image: url(:/images/StyleSheet/vslider.png);        width: 136;        "
                            "height: 37px;      }"));
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    // Index 0 has to be the A-BUS label and index 1 the B-BUS label, as the position checks below
    // rely on that order.
    QList<QLabel *> labels = strip.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("A-BUS"));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("B-BUS"));
    QVERIFY(labels.at(0)->geometry().bottom() < lever->geometry().top());
    QVERIFY(labels.at(1)->geometry().top() > lever->geometry().bottom());
}

void tst_strip_faders::leverSetterReportsBeforeReturning()
{
    QSlider_Right strip(nullptr);
    QVector<int> seen;
    connect(&strip, &QSlider_Right::on_slider_auto, this, [&](uint8_t v) { seen << v; });
    // The vector is read on the next line with no event loop between, so a queued report would
    // arrive too late and fail.
    strip.setSliderValue(64);
    QCOMPARE(seen, QVector<int>{64});
    // Setting 64 again changes nothing, so the list must still hold one entry.
    strip.setSliderValue(64);
    QCOMPARE(seen, QVector<int>{64});
    QCOMPARE(strip.sliderValue(), uint8_t(64));
}

void tst_strip_faders::leverDraggedByKeysReportsEachValue()
{
    QSlider_Right strip(nullptr);
    QVector<int> moves;
    connect(&strip, &QSlider_Right::on_slider_auto, this, [&](uint8_t v) { moves << v; });
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    strip.lever()->setFocus();
    // Each Up adds the single step of 5, giving 5 and 10, and Home goes to the minimum, 0.
    QTest::keyClick(strip.lever(), Qt::Key_Up);
    QTest::keyClick(strip.lever(), Qt::Key_Up);
    QTest::keyClick(strip.lever(), Qt::Key_Home);
    QCOMPARE(moves, (QVector<int>{5, 10, 0}));
}

// Supplies main() with an application object and runs the private slots. The moc include must
// follow, because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_strip_faders)
#include "tst_strip_faders.moc"
