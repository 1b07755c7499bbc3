// The window's lever goes on from where the switcher's own lever left it:
// after a stroke the switcher ended, the next stroke on screen runs away
// from that end; inside a stroke of the switcher's, it goes on in the same
// direction. Replies from the test switcher, the slider moved by hand, the
// frames the switcher received compared.

#include <QSlider>
#include <QTest>

#include "dravon_new.h"
#include "kestiv.h"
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
};

QTEST_MAIN(TestLeverFromDevice)
#include "tst_lever_from_device.moc"
