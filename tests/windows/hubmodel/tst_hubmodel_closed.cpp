// A hub model window closed (or deleted outright) while a key holds its
// face, which then sends nothing more.

#include <QPointer>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "hubmodelfixture.h"
#include "lastturnclose.h"

class TestHubModelClosed : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

private slots:
    void cleanup() { fx.closeWindow(); }

    // A window closed (or deleted outright) while a key holds its face: the
    // deletion waits for the hold when it can, and the key's command is not
    // sent.
    void closedWhileFaceHeld_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Bytes>("opening");   // the status it opens on; none: opened bare
        QTest::addColumn<QStringList>("ready"); // keys the opening status makes usable
        QTest::addColumn<QString>("first");   // a key clicked before
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("closeAfterMs");
        // 0: closed closeAfterMs into the hold; else closed in the last turn
        // of a hold that long, in the pass that ends it.
        QTest::addColumn<int>("lastTurnOfMs");
        QTest::addColumn<bool>("outright");
        QTest::addColumn<bool>("checkedAfterClick"); // whether the window still lives then
        QTest::addColumn<bool>("audioPageGoes");
        const Bytes mix{{20, 1}};
        const Bytes ready{{20, 1}, {88, 1}, {89, 1}};
        QTest::newRow("Lornak: CUT, disposed of") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_cut" << 80 << 0 << false << true << false;
        QTest::newRow("Lornak: SRC1, disposed of") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_src1" << 80 << 0 << false << true << false;
        QTest::newRow("Lornak: CUT, deleted outright") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_cut" << 80 << 0 << true << true << false;
        QTest::newRow("Lornak: CUT, disposed of in the last turn") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_cut" << 0 << 300 << false << true << false;
        QTest::newRow("Nolvix: keypad 7") << "Nolvix" << Bytes{} << QStringList()
            << "" << "btn_7" << 80 << 0 << false << true << false;
        QTest::newRow("Nolvix: PVW 4 under SHIFT") << "Nolvix" << Bytes{} << QStringList()
            << "btn_shift" << "btn_pvw_4" << 80 << 0 << false << true << false;
        QTest::newRow("Nolvix: CAM") << "Nolvix" << Bytes{} << QStringList()
            << "" << "btn_cam" << 80 << 0 << false << true << false;
        QTest::newRow("Nolvix: CAM, disposed of in the last turn") << "Nolvix" << Bytes{} << QStringList()
            << "" << "btn_cam" << 0 << 200 << false << true << false;
        QTest::newRow("Orvane: keypad 3, disposed of") << "Orvane" << ready << QStringList{"btn_ch3", "btn_0"}
            << "" << "btn_3" << 80 << 0 << false << true << false;
        QTest::newRow("Orvane: keypad 3, deleted outright") << "Orvane" << ready << QStringList{"btn_ch3", "btn_0"}
            << "" << "btn_3" << 80 << 0 << true << true << false;
        // MIC CFG's flash: the audio page goes with the window.
        QTest::newRow("Garvik: MIC CFG, disposed of") << "Garvik" << Bytes{} << QStringList()
            << "" << "btn_mic_cfg" << 150 << 0 << false << false << true;
    }
    void closedWhileFaceHeld()
    {
        QFETCH(QString, window);
        QFETCH(Bytes, opening);
        QFETCH(QStringList, ready);
        QFETCH(QString, first);
        QFETCH(QString, object);
        QFETCH(int, closeAfterMs);
        QFETCH(int, lastTurnOfMs);
        QFETCH(bool, outright);
        QFETCH(bool, checkedAfterClick);
        QFETCH(bool, audioPageGoes);
        HubModelWindow *w = opening.isEmpty() ? fx.openHubModel(window)
                                              : fx.openOnStatus(window, opening, ready);
        QPointer<AUDIO_PAGE> page;
        if (audioPageGoes)
            page = w->audioPage;
        if (!first.isEmpty())
            fx.click(first);
        const auto dispose = [w] {
            w->close();
            w->deleteLater();
        };
        if (outright)
            QTimer::singleShot(closeAfterMs, w, [w] { delete w; });
        else
            LastTurnClose::arm(w, lastTurnOfMs, closeAfterMs, dispose);
        fx.click(object);
        if (checkedAfterClick)
            QCOMPARE(fx.window.isNull(), outright);
        QTRY_VERIFY(fx.window.isNull());
        if (audioPageGoes)
            QVERIFY(page.isNull());
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
    }
};

QTEST_MAIN(TestHubModelClosed)
#include "tst_hubmodel_closed.moc"
