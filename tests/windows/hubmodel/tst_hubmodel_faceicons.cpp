// The hub model windows draw their faces with the program's icon plugin: the
// same pixels as Qt's own engine, on the window as opened and lit by a status.

#include <QTest>

#include "hubmodelfixture.h"
#include "plainfaces.h"
#include "builtplugins.h"

class TestHubModelFaceIcons : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;
    PlainFaces plain;

private slots:
    void initTestCase() { useBuiltPlugins(); }
    void cleanup() { fx.closeWindow(); }

    void samePixels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Bytes>("bytes");
        const Bytes lit{{18, 2}, {19, 3}, {20, 1}, {21, 1}, {23, 70}, {26, 40}, {28, 90}, {29, 2},
                        {52, 1}, {88, 1}, {89, 4}, {110, 1}};
        for (const char *window : {"Lornak", "Estrin"}) {
            QTest::addRow("%s idle", window) << QString::fromLatin1(window) << Bytes{};
            QTest::addRow("%s lit", window) << QString::fromLatin1(window) << lit;
        }
    }
    void samePixels()
    {
        QFETCH(QString, window);
        QFETCH(Bytes, bytes);
        QVERIFY(plain.isValid());
        HubModelWindow *w = fx.openHubModel(window);
        if (!bytes.isEmpty()) {
            fx.reply(status(bytes));
            QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        }
        const QImage shown = w->grab().toImage();
        plain.showPlain(w);
        QCOMPARE(shown, w->grab().toImage());
    }
};

QTEST_MAIN(TestHubModelFaceIcons)
#include "tst_hubmodel_faceicons.moc"
