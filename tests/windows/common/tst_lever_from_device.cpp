// The window's lever goes on from where the switcher's own lever left it:
// after a stroke the switcher ended, the next stroke on screen runs away
// from that end; inside a stroke of the switcher's, it goes on in the same
// direction, and the hand's stroke on to the end it heads for ends it.
// Replies from the test switcher, the slider moved by hand, the frames the
// switcher received compared.

#include <QSlider>
#include <QTest>

#include "dravon_new.h"
#include "kestiv.h"
#include "levermix.h"
#include "lornak.h"
#include "windowfixture.h"

Q_DECLARE_METATYPE(QVector<QByteArray>)

namespace {

QString lever(quint8 direction, quint8 position)
{
    QByteArray params;
    params.append(char(direction)).append(char(position));
    return WindowFixture::frameHex(0x82, params);
}

} // namespace

class TestLeverFromDevice : public QObject
{
    Q_OBJECT

private:
    WindowFixture fx;

    QSlider *leverSlider() const { return fx.find<QSlider>(QStringLiteral("verticalSlider_4")); }

    // The slider dragged from where it stands to `to`, `step` at a time.
    void stroke(int to, int step = 1)
    {
        QSlider *slider = leverSlider();
        slider->setSliderDown(true);
        for (int value : LeverMix::path(slider->value(), to, step))
            slider->setSliderPosition(value);
        slider->setSliderDown(false);
    }

    bool play(const QVector<LeverMix::Action> &mix)
    {
        for (const LeverMix::Action &action : mix) {
            switch (action.kind) {
            case LeverMix::Kind::Reply:
                if (!fx.applyLever(TestSwitcher::leverReply(quint8(action.direction), quint8(action.position))))
                    return false;
                break;
            case LeverMix::Kind::Stroke:
                stroke(action.position, action.step);
                break;
            case LeverMix::Kind::Jump:
                leverSlider()->setValue(action.position);
                break;
            }
        }
        return true;
    }

    void open(const QString &window)
    {
        if (window == QLatin1String("Kestiv"))
            fx.open<Kestiv>(0x69);
        else if (window == QLatin1String("Dravon_NEW"))
            fx.open<Dravon_NEW>(0x28);
        else
            fx.open<Lornak>(0x60);
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    void handStrokeAfterTheSwitchersLever_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QVector<QByteArray>>("replies");
        QTest::addColumn<QVector<int>>("moves");
        QTest::addColumn<QStringList>("expected");

        struct Row
        {
            const char *name;
            QVector<QByteArray> replies;
            QVector<int> moves;
            QStringList expected;
        };
        const Row rows[] = {
            {"its back stroke ended", {TestSwitcher::leverReply(1, 128)}, {60, 127},
             {lever(0, 1), lever(0, 60), lever(0, 128)}},
            {"its forward stroke ended", {TestSwitcher::leverReply(0, 128)}, {60, 0},
             {lever(1, 1), lever(1, 67), lever(1, 128)}},
            {"inside its back stroke", {TestSwitcher::leverReply(1, 100)}, {60}, {lever(1, 1), lever(1, 67)}},
            {"inside its forward stroke", {TestSwitcher::leverReply(0, 64)}, {80}, {lever(0, 1), lever(0, 80)}},
            {"its back stroke started after its forward end",
             {TestSwitcher::leverReply(0, 128), TestSwitcher::leverReply(1, 0)}, {60},
             {lever(1, 1), lever(1, 67)}},
        };
        for (const char *window : {"Kestiv", "Dravon_NEW", "Lornak"}) {
            for (const Row &row : rows) {
                QTest::addRow("%s: %s", window, row.name)
                    << QString::fromLatin1(window) << row.replies << row.moves << row.expected;
            }
        }
    }
    void handStrokeAfterTheSwitchersLever()
    {
        QFETCH(QString, window);
        QFETCH(QVector<QByteArray>, replies);
        QFETCH(QVector<int>, moves);
        QFETCH(QStringList, expected);
        open(window);
        for (const QByteArray &reply : replies)
            QVERIFY(fx.applyLever(reply));
        fx.clearTimeline();
        auto *slider = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        QVERIFY(slider);
        for (int value : moves)
            slider->setValue(value);
        QCOMPARE(fx.framesBeforeMarker(), expected);
    }

    // The operator took the lever to the top, then the switcher's own lever
    // reported a forward stroke in progress: the top ends a stroke again.
    void topAgainAfterTheSwitchersForwardStroke_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"Kestiv", "Dravon_NEW", "Lornak"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void topAgainAfterTheSwitchersForwardStroke()
    {
        QFETCH(QString, window);
        open(window);
        stroke(127);
        QVERIFY(fx.applyLever(TestSwitcher::leverReply(0, 50)));
        QCOMPARE(leverSlider()->value(), 50);
        fx.clearTimeline();
        stroke(127);
        stroke(0);
        QStringList expected;
        for (int position = 51; position <= 126; ++position)
            expected << lever(0, quint8(position));
        expected << lever(0, 128) << lever(1, 1);
        for (int position = 1; position <= 126; ++position)
            expected << lever(1, quint8(position));
        expected << lever(1, 128);
        QCOMPARE(fx.framesBeforeMarker(), expected);
    }

    // Random mixes of the switcher's lever replies and the operator's
    // strokes and jumps, one after the other in one window: after each,
    // every full stroke but the first ends with its mark.
    void everyFullStrokeEndsAfterAnyMix_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"Kestiv", "Dravon_NEW", "Lornak"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void everyFullStrokeEndsAfterAnyMix()
    {
        QFETCH(QString, window);
        open(window);
        for (quint32 mixNumber = 1; mixNumber <= 24; ++mixNumber) {
            QVERIFY(play(LeverMix::make(mixNumber, 12)));
            for (int stroke = 0; stroke < 4; ++stroke) {
                const int to = LeverMix::fullStrokes[stroke];
                fx.clearTimeline();
                this->stroke(to, LeverMix::fullStrokeStep);
                const QStringList sent = fx.framesBeforeMarker();
                QVERIFY2(!sent.contains(QStringLiteral("<received>")), "the switcher received other frames");
                if (stroke > 0) {
                    QVERIFY2(sent.contains(lever(to == 0 ? 1 : 0, 128)),
                             qPrintable(QStringLiteral("mix %1, full stroke %2 to %3 sent no mark")
                                            .arg(mixNumber).arg(stroke + 1).arg(to)));
                }
            }
        }
    }
};

QTEST_MAIN(TestLeverFromDevice)
#include "tst_lever_from_device.moc"
