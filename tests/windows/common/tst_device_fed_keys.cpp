// Keys that step on from a value the device reports through a page (RESO
// from the output format, HDR CFG from the HDR configuration, both taken in
// by the menu page) step from the device's value at the first press, though
// the page was never opened, and a format the model does not list keeps the
// last one it does.

#include <QComboBox>
#include <QTest>

#include "dravon_new.h"
#include "garvik.h"
#include "kestiv.h"
#include "mainmenu.h"
#include "windowfixture.h"

Q_DECLARE_METATYPE(QVector<Bytes>)

namespace {

const quint8 resolutionCode = 0xA3;
const quint8 hdrConfigCode = 0xE0;

QString frame(quint8 code, quint8 value)
{
    return WindowFixture::frameHex(code, QByteArray(1, char(value)));
}

} // namespace

class TestDeviceFedKeys : public QObject
{
    Q_OBJECT

private:
    WindowFixture fx;

    HubWindow *open(const QString &window, int model)
    {
        if (window == QLatin1String("Kestiv"))
            return fx.open<Kestiv>(model);
        if (window == QLatin1String("Dravon_NEW"))
            return fx.open<Dravon_NEW>(model);
        return fx.open<Garvik>(model);
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    void firstPressStepsFromTheDevice_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("model");
        QTest::addColumn<QVector<Bytes>>("statuses");
        QTest::addColumn<QString>("key");
        // The menu page's box that shows the value, and its index.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("twoPresses");

        const auto reso = [](quint8 a, quint8 b) {
            return QStringList{frame(resolutionCode, a), frame(resolutionCode, b)};
        };
        QTest::newRow("Garvik: RESO from 1080I60")
            << "Garvik" << 0x4F << QVector<Bytes>{{{53, 0x09}}} << "btn_F4" << "comboBoxPGM" << 2
            << reso(0x01, 0x03);
        QTest::newRow("Kestiv: RESO from 2160P30")
            << "Kestiv" << 0x69 << QVector<Bytes>{{{53, 0x03}}} << "btn_F1" << "comboBoxPGM" << 2
            << reso(0x0D, 0x05);
        QTest::newRow("Dravon_NEW: RESO from 1080I60")
            << "Dravon_NEW" << 0x27 << QVector<Bytes>{{{53, 0x09}}} << "btn_F1" << "comboBoxPGM" << 2
            << reso(0x01, 0x03);
        QTest::newRow("Kestiv: HDR CFG from HLG")
            << "Kestiv" << 0x69 << QVector<Bytes>{{{110, 0x06}}} << "btn_F7" << "comboBoxHDR_CFG" << 3
            << QStringList{frame(hdrConfigCode, 0x01), frame(hdrConfigCode, 0x02)};
        // 1080I60 is no 2160 format; 0x20 and 0 are no format at all.
        QTest::newRow("Kestiv: RESO after a format it does not list")
            << "Kestiv" << 0x69 << QVector<Bytes>{{{53, 0x03}}, {{53, 0x09}}} << "btn_F1" << "comboBoxPGM"
            << 2 << reso(0x0D, 0x05);
        QTest::newRow("Dravon_NEW: RESO after no format")
            << "Dravon_NEW" << 0x27 << QVector<Bytes>{{{53, 0x09}}, {{53, 0x20}}} << "btn_F1"
            << "comboBoxPGM" << 2 << reso(0x01, 0x03);
        QTest::newRow("Garvik: RESO after no format")
            << "Garvik" << 0x4F << QVector<Bytes>{{{53, 0x09}}, {{53, 0x00}}} << "btn_F4" << "comboBoxPGM"
            << 2 << reso(0x01, 0x03);
    }

    void firstPressStepsFromTheDevice()
    {
        QFETCH(QString, window);
        QFETCH(int, model);
        QFETCH(QVector<Bytes>, statuses);
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(int, shown);
        QFETCH(QStringList, twoPresses);

        HubWindow *w = open(window, model);
        // As a window opened earlier may have left it.
        formatIndex = 3;
        for (const Bytes &bytes : statuses)
            QVERIFY(fx.applyStatus(status(bytes)));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        fx.clearTimeline();

        QTest::mouseClick(fx.widget(key), Qt::LeftButton);
        QTest::mouseClick(fx.widget(key), Qt::LeftButton);
        QCOMPARE(fx.framesBeforeMarker(), twoPresses);
        QVERIFY(!w->mainMenu->isVisible());
        // The page shows the device's value; the presses step only what the
        // keys read, until the next status.
        QCOMPARE(w->mainMenu->findChild<QComboBox *>(box)->currentIndex(), shown);
    }
};

QTEST_MAIN(TestDeviceFedKeys)
#include "tst_device_fed_keys.moc"
