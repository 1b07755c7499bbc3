// The keys of the hub model windows that blink, with the switcher reporting
// them on more often than they blink, as it does when every click gets a
// status back.

#include <QTest>

#include "faceswhilerepeated.h"
#include "hubmodelfixture.h"
#include "periods.h"

class TestHubModelBlinks : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

private slots:
    void cleanup() { fx.closeWindow(); }

    // A key the switcher reports on more often than it blinks keeps its
    // beat: FTB in every window, and Orvane's three preset keys. Like the
    // heartbeat and the watchdog, it beats on a precise timer (a coarse one
    // may fire a twentieth of its period early).
    void blinksThroughRepeatedStatuses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Bytes>("on");
        for (const char *window : {"Lornak", "Mavrel", "Nolvix", "Orvane", "Estrin", "Garvik"})
            QTest::addRow("%s: FTB", window) << window << "btn_ftb" << Bytes{{41, 1}};
        // With the camera menu on: off, it stops the preset blinks.
        QTest::newRow("Orvane: SET PRESET") << "Orvane" << "btn_set_preset" << Bytes{{88, 1}, {89, 1}, {114, 1}};
        QTest::newRow("Orvane: CLEAR PRESET") << "Orvane" << "btn_clear_preset" << Bytes{{88, 1}, {89, 1}, {115, 1}};
        QTest::newRow("Orvane: GOTO PRESET") << "Orvane" << "btn_goto_preset" << Bytes{{88, 1}, {89, 1}, {116, 1}};
    }
    void blinksThroughRepeatedStatuses()
    {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(Bytes, on);
        HubModelWindow *w = fx.openHubModel(window);
        w->setBlinkPeriod(repeatedBlinkMs);
        const QStringList faces = facesWhileRepeated([&] { fx.reply(status(on)); }, [&] { return fx.faceOf(key); });
        QVERIFY2(keptBlinking(faces), qPrintable(faces.join(QLatin1Char(','))));
        QCOMPARE(runningCoarseTimerPeriods(w), QList<int>());
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
    }
};

QTEST_MAIN(TestHubModelBlinks)
#include "tst_hubmodel_blinks.moc"
