// The Orvane window: the form as built; clicks with the faces they show and
// the frames the test switcher receives, in one timeline; the preset blinks;
// the camera menu switched off by a click; the AUX colour of the PVW row; the
// device list's opening routine; a picture of it. The clicks it shares with
// other windows, its status bytes (the auxiliary output first, the camera
// menu, presets, the group switch, CH3 and the trailer) and its window closed
// during the keypad flash are rows of the family test.

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "cam_page.h"
#include "grabsaver.h"
#include "hubmodelfixture.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "orvane.h"
#include "pagerig.h"
#include "periods.h"
#include "programwide.h"
#include "showsearch.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

// A status whose length field claims another length than it has.
QByteArray statusClaimingLength(const Bytes &bytes, quint16 claimed)
{
    QByteArray d = status(bytes);
    d[2] = char(claimed & 0xFF);
    d[3] = char(claimed >> 8);
    return d;
}

QStringList numbered(const char *prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QLatin1String(prefix) + QString::number(n);
    return names;
}

const QStringList cameraRow = numbered("btn_cam_p", 1, 6);
const QStringList keypadKeys = numbered("btn_", 0, 9);
const QStringList cameraKeys = cameraRow
    + QStringList{"btn_z_add", "btn_z_sub", "btn_focus_add", "btn_focus_sub", "btn_grpsw"} + keypadKeys
    + QStringList{"btn_set_preset", "btn_clear_preset", "btn_goto_preset"};
const QStringList audioKeys{"btn_ch1", "btn_ch2", "btn_ch3", "btn_src1", "btn_src2", "btn_src3"};
const QStringList presetKeys{"btn_set_preset", "btn_clear_preset", "btn_goto_preset"};

const QString deviceAddress = QStringLiteral("127.0.0.2");

} // namespace

class TestOrvane : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    Orvane *open() { return static_cast<Orvane *>(fx.openHubModel(QStringLiteral("Orvane"))); }
    // Opened on the device's state (the switcher answers the window's
    // request): MIX, so the audio keys can be clicked, and the camera menu
    // on camera 1, so the camera keys can.
    Orvane *openReady() { return static_cast<Orvane *>(fx.openForClicks(QStringLiteral("Orvane"))); }

    static Orvane *orvaneWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<Orvane *>(widget))
                return window;
        }
        return nullptr;
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    // The form's building blocks the Estrin and Garvik forms share, and the
    // places where Orvane's form is its own.
    void formAsBuilt()
    {
        open();
        auto *audio = fx.find<QGroupBox>(QStringLiteral("groupBox_audio"));
        QCOMPARE(audio->title(), QStringLiteral("AUDIO MIXER"));
        QCOMPARE(audio->geometry(), QRect(230, 20, 231, 341));
        // The channel cells are created CH2, MASTER, CH1, CH3 and sit in
        // columns 0 to 3 as CH1, CH2, CH3, MASTER.
        QStringList sliders;
        for (QObject *child : audio->children()) {
            if (qobject_cast<QSlider *>(child))
                sliders << child->objectName();
        }
        QCOMPARE(sliders, (QStringList{"verticalSlider_2", "verticalSlider_master", "verticalSlider_1",
                                       "verticalSlider_3"}));
        auto *cells = qobject_cast<QGridLayout *>(audio->layout());
        const QStringList columns{"verticalSlider_1", "verticalSlider_2", "verticalSlider_3", "verticalSlider_master"};
        const QStringList upper{"btn_ch1", "btn_ch2", "btn_ch3", "btn_master"};
        const QStringList lower{"btn_src1", "btn_src2", "btn_src3", "btn_afv_mix"};
        for (int c = 0; c < 4; ++c) {
            auto *cell = qobject_cast<QGridLayout *>(cells->itemAtPosition(0, c)->layout());
            QVERIFY(cell);
            QCOMPARE(cell->verticalSpacing(), 20);
            QCOMPARE(cell->itemAtPosition(0, 2)->widget()->objectName(), columns[c]);
            QCOMPARE(cell->itemAtPosition(1, 1)->widget()->objectName(), upper[c]);
            QCOMPARE(cell->itemAtPosition(2, 1)->widget()->objectName(), lower[c]);
            QCOMPARE(fx.widget(columns[c])->size(), QSize(19, 180));
        }
        // The source strips: twelve keys in row 1, 60 x 60.
        auto *pgmStrip = qobject_cast<QGridLayout *>(fx.widget(QStringLiteral("widget_pgm"))->layout());
        auto *pvwStrip = qobject_cast<QGridLayout *>(fx.widget(QStringLiteral("widget_pvw"))->layout());
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(pgmStrip->itemAtPosition(1, n - 1)->widget()->objectName(), QStringLiteral("btn_pgm_%1").arg(n));
            QCOMPARE(pvwStrip->itemAtPosition(1, n - 1)->widget()->objectName(), QStringLiteral("btn_pvw_%1").arg(n));
            QCOMPARE(fx.widget(QStringLiteral("btn_pvw_%1").arg(n))->size(), QSize(60, 60));
        }
        QCOMPARE(fx.widget(QStringLiteral("widget_pgm"))->geometry(), QRect(0, 9, 1021, 127));
        QCOMPARE(fx.widget(QStringLiteral("widget_pvw"))->geometry(), QRect(0, 142, 1021, 127));
        // The T-bar column.
        QCOMPARE(fx.find<QLabel>(QStringLiteral("label_a_bus"))->text(), QStringLiteral("A_BUS"));
        QCOMPARE(fx.find<QLabel>(QStringLiteral("label_b_bus"))->text(), QStringLiteral("B-BUS"));
        QCOMPARE(fx.find<QLabel>(QStringLiteral("label_b_bus"))->font().pointSize(), 12);
        QCOMPARE(fx.widget(QStringLiteral("verticalSlider_4"))->size(), QSize(126, 300));
        // The camera block and the key grid with its two wider keys.
        QCOMPARE(fx.widget(QStringLiteral("widget_2"))->geometry(), QRect(20, 30, 151, 151));
        QCOMPARE(fx.widget(QStringLiteral("btn_cam_p3"))->pos(), QPoint(120, 240));
        QCOMPARE(fx.widget(QStringLiteral("btn_grpsw"))->pos(), QPoint(170, 240));
        QCOMPARE(fx.widget(QStringLiteral("btn_menu"))->pos(), QPoint(170, 290));
        QCOMPARE(fx.widget(QStringLiteral("btn_cam_meun"))->pos(), QPoint(170, 30));
        auto *grid = qobject_cast<QGridLayout *>(fx.widget(QStringLiteral("layoutWidget"))->layout());
        QCOMPARE(grid->itemAtPosition(0, 7)->widget()->objectName(), QStringLiteral("btn_aux"));
        QCOMPARE(grid->itemAtPosition(4, 8)->widget()->objectName(), QStringLiteral("btn_still"));
        QCOMPARE(grid->itemAtPosition(3, 4)->widget()->objectName(), QStringLiteral("btnGroup9"));
        for (const QString &wide : QStringList{"btn_2", "btn_fade"}) {
            QCOMPARE(fx.widget(wide)->minimumSize(), QSize(50, 50));
            QCOMPARE(fx.widget(wide)->maximumSize(), QSize(55, 55));
        }
        QCOMPARE(fx.widget(QStringLiteral("btn_3"))->maximumSize(), QSize(50, 50));
        for (QPushButton *button : fx.window->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(button->text().isEmpty(), qPrintable(button->objectName()));
    }

    // At the end of construction: every face idle but AFV, the camera and
    // audio keys unusable, no blink running, the camera page without its
    // zoom row, the auxiliary output mode off.
    void asConstructed()
    {
        Orvane *w = open();
        QCOMPARE(fx.faceOf(QStringLiteral("btn_afv_mix")), QStringLiteral("green/AFV.bmp"));
        const QStringList others = numbered("btn_pgm_", 1, 12) + numbered("btn_pvw_", 1, 12) + cameraKeys
            + audioKeys + QStringList{"btn_master", "btn_rec", "btn_pause", "btn_stream", "btn_aux",
                                      "btn_cam_meun", "btn_speed", "btn_menu", "btn_shift", "btn_ftb",
                                      "btn_still", "btn_cut", "btn_auto", "btn_mix", "btnGroup3"};
        for (const QString &key : others)
            QVERIFY2(fx.faceOf(key).contains(QLatin1String("white/")), qPrintable(key + " " + fx.faceOf(key)));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_cam_p1")), QStringLiteral("Orvane/white/cam_p1.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_7")), QStringLiteral("Orvane/white/cal_7.bmp"));
        for (const QString &key : cameraKeys + audioKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
        QVERIFY(fx.widget(QStringLiteral("btn_master"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_cam_meun"))->isEnabled());
        for (QTimer *timer : {w->ftbBlink.timer(), HubModelProbe::setPresetTimer(w), HubModelProbe::clearPresetTimer(w), HubModelProbe::gotoPresetTimer(w)})
            QVERIFY(!timer->isActive());
        QVERIFY(!HubModelProbe::auxMode(w));
        QVERIFY(!w->hub->camGroupOn);
        QVERIFY(w->audioPage);
        QVERIFY(!w->sourcePage);
        int zoomRow = 0;
        for (QComboBox *box : w->camPage->findChildren<QComboBox *>()) {
            if (box->itemText(0) == QLatin1String("ZOOM")) {
                QVERIFY(box->isHidden());
                ++zoomRow;
            }
        }
        for (QLabel *label : w->camPage->findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("ZOOM")) {
                QVERIFY(label->isHidden());
                ++zoomRow;
            }
        }
        QCOMPARE(zoomRow, 2);
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_3"))->maximum(), 100);
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->tickInterval(), 20);
        QCOMPARE(fx.widget(QStringLiteral("label_a_bus"))->styleSheet(), QStringLiteral("color:white;"));
        QVERIFY(fx.widget(QStringLiteral("groupBox_audio"))->styleSheet().startsWith(QLatin1String("QGroupBox{")));
    }

    // The window's face first (held for its pulse), the hub's frame after
    // it; keys without a face step show what the hub signals back.
    void clicks_data()
    {
        HubModelFixture::addClickColumns();
        const auto row = &HubModelFixture::clickRow;
        row("PGM 12", "btn_pgm_12", {"btn_pgm_12"}, {face("btn_pgm_12", "red/png/12.png"), frame(0x80, {0x0C})});
        row("PVW 11", "btn_pvw_11", {"btn_pvw_11"}, {face("btn_pvw_11", "green/png/11.png"), frame(0x81, {11})});
        row("SRC3", "btn_src3", {"btn_src3"},
            {face("btn_src3", "Mavrel/green/SRC3.bmp"), face("btn_src3", "Mavrel/white/SRC3.bmp"),
             frame(0xBB, {3})});
        row("AUX on", "btn_aux", {"btn_aux"}, {face("btn_aux", "Estrin/green/M_AUX.bmp"), frame(0xC8, {1})});
        row("GRPSW on", "btn_grpsw", {"btn_grpsw"},
            {face("btn_grpsw", "Orvane/green/GRPSW.bmp"), frame(0x76, {1})});
        row("camera 4", "btn_cam_p4", {"btn_cam_p1", "btn_cam_p4"},
            {face("btn_cam_p1", "Orvane/white/cam_p1.bmp"), face("btn_cam_p4", "Orvane/green/cam_p4.bmp"),
             frame(0xAF, {4})});
        row("keypad 7: lit, idle, then the digit", "btn_7", {"btn_7"},
            {face("btn_7", "Orvane/green/cal_7.bmp"), face("btn_7", "Orvane/white/cal_7.bmp"), frame(0x7C, {7})});
        row("focus +", "btn_focus_add", {"btn_focus_add"},
            {face("btn_focus_add", "Orvane/green/F+.bmp"), frame(0x77, {1}),
             face("btn_focus_add", "Orvane/white/F+.bmp"), frame(0x77, {0})});
        row("focus -", "btn_focus_sub", {"btn_focus_sub"},
            {face("btn_focus_sub", "Orvane/green/F-.bmp"), frame(0x78, {1}),
             face("btn_focus_sub", "Orvane/white/F-.bmp"), frame(0x78, {0})});
        row("zoom -", "btn_z_sub", {"btn_z_sub"},
            {face("btn_z_sub", "Estrin/green/Z-.bmp"), frame(0x73, {1}), face("btn_z_sub", "Estrin/white/Z-.bmp"),
             frame(0x73, {0})});
        // The blink starts without a face change; the command goes with it.
        row("SET PRESET", "btn_set_preset", {"btn_set_preset"}, {frame(0x79)});
        row("CLEAR PRESET", "btn_clear_preset", {"btn_clear_preset"}, {frame(0x7A)});
        row("GOTO PRESET", "btn_goto_preset", {"btn_goto_preset"}, {frame(0x7B)});
        row("SPEED", "btn_speed", {"btn_speed"}, {});
        row("MENU", "btn_menu", {"btn_menu"}, {});
        row("SHIFT", "btn_shift", {"btn_shift"}, {});
    }
    void clicks() { fx.runClickRow(QStringLiteral("Orvane")); }

    // A trailer whose claimed length puts it outside the reply's block
    // changes nothing: recording and streaming stay on.
    void trailerOutsideTheReply_data()
    {
        QTest::addColumn<int>("claimed");
        QTest::newRow("1070") << 1070;
        QTest::newRow("0xFFFF") << 0xFFFF;
        QTest::newRow("7") << 7;
    }
    void trailerOutsideTheReply()
    {
        QFETCH(int, claimed);
        Orvane *w = open();
        fx.reply(status({{-1, 0x12}, {-2, 0x04}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_stream")), QStringLiteral("Estrin/green/STREAM.bmp"));
        fx.reply(statusClaimingLength({{18, 3}}, quint16(claimed)));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_3")), QStringLiteral("red/png/3.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_stream")), QStringLiteral("Estrin/green/STREAM.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        QVERIFY(w->hub->recOn && w->hub->streamOn);
    }

    // The trailer's stream slot reaches the menu page once its index box is
    // connected: the index is not sent back, the slot's settings are asked
    // for a moment later, from outside the reader; the window lives on.
    void streamSlotFromTheTrailer()
    {
        Orvane *w = open();
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        fx.clearTimeline();
        fx.reply(status({{-4, 0x03}, {-5, 0x21}}));
        auto *slotBox = w->mainMenu->findChild<QComboBox *>(QStringLiteral("combIndex"));
        QTRY_COMPARE(slotBox->currentIndex(), 3);
        QCOMPARE(w->mainMenu->findChild<QComboBox *>(QStringLiteral("combRtmpRate"))->currentIndex(), 2);
        QVERIFY(fx.waitForSent(1));
        const QStringList sent = fx.framesBeforeMarker();
        QCOMPARE(sent.size(), 1);
        const QByteArray request = QByteArray::fromHex(sent.first().toLatin1());
        QCOMPARE(quint8(request.at(4)), quint8(0xE0));
        QCOMPARE(quint8(request.at(16)), quint8(0x6A));
        QCOMPARE(quint8(request.at(17)), quint8(3));
        QVERIFY(fx.window);
    }

    // A REC click that ends recording puts PAUSE idle at once; REC keeps
    // its face until the device's trailer says otherwise.
    void recClickEndsRecording()
    {
        open();
        fx.reply(status({{-1, 0x12}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        fx.watch({QStringLiteral("btn_rec"), QStringLiteral("btn_pause")});
        QTimer::singleShot(100, this, [this] {
            QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        });
        fx.click(QStringLiteral("btn_rec"));
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_pause", "Estrin/white/PAUSE.bmp"), frame(0xB2, {0}),
                                             frame(0x0A)}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
    }

    // A preset key blinks green, beginning with a tick that shows the idle
    // face; another preset key's click stops it and starts its own; a second
    // click ends a blink. Every click sends.
    void presetBlinks()
    {
        Orvane *w = openReady();
        fx.watch(presetKeys);
        fx.click(QStringLiteral("btn_set_preset"));
        QVERIFY(HubModelProbe::setPresetBlinking(w));
        QVERIFY(HubModelProbe::setPresetTimer(w)->isActive());
        w->setBlinkPeriod(shortPeriodMs);
        QCOMPARE(fx.facesThroughTicks(HubModelProbe::setPresetTimer(w), 3),
                 (QStringList{QStringLiteral("tick"), face("btn_set_preset", "Orvane/green/SET_PRESET.bmp"),
                              QStringLiteral("tick"), face("btn_set_preset", "Orvane/white/SET_PRESET.bmp"),
                              QStringLiteral("tick")}));

        fx.click(QStringLiteral("btn_goto_preset"));
        QVERIFY(!HubModelProbe::setPresetBlinking(w));
        QVERIFY(!HubModelProbe::setPresetTimer(w)->isActive());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_set_preset")), QStringLiteral("Orvane/white/SET_PRESET.bmp"));
        QVERIFY(HubModelProbe::gotoPresetBlinking(w));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_goto_preset")), QStringLiteral("Orvane/green/GOTO_PRESET.bmp"));
        fx.click(QStringLiteral("btn_goto_preset"));
        QVERIFY(!HubModelProbe::gotoPresetBlinking(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_goto_preset")), QStringLiteral("Orvane/white/GOTO_PRESET.bmp"));
        QVERIFY(fx.waitForSent(3));
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0x79), WindowFixture::frameHex(0x7B),
                                              WindowFixture::frameHex(0x7B)}));
        fx.clearTimeline();
        // Past a blink tick: a blink left running would have turned a face.
        QVERIFY(waitPastPeriod(shortPeriodMs));
        QCOMPARE(fx.timeline(), QStringList());
    }

    // Blinks the device reports run side by side; a status 1 for a running
    // blink leaves it on its beat, its phase kept.
    void presetBlinksFromStatus()
    {
        Orvane *w = open();
        fx.reply(status({{114, 1}, {116, 1}}));
        QTRY_VERIFY(HubModelProbe::setPresetBlinking(w) && HubModelProbe::gotoPresetBlinking(w));
        QTRY_COMPARE_WITH_TIMEOUT(fx.faceOf(QStringLiteral("btn_set_preset")),
                                  QStringLiteral("Orvane/green/SET_PRESET.bmp"), 10000);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_goto_preset")), QStringLiteral("Orvane/green/GOTO_PRESET.bmp"));
        const bool phase = HubModelProbe::setPresetPhase(w);
        HubModelProbe::setSetPresetBlink(w, 1);
        QCOMPARE(HubModelProbe::setPresetPhase(w), phase);
        QVERIFY(HubModelProbe::setPresetTimer(w)->isActive());
        fx.reply(status({{114, 0}, {116, 1}}));
        QTRY_VERIFY(!HubModelProbe::setPresetBlinking(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_set_preset")), QStringLiteral("Orvane/white/SET_PRESET.bmp"));
        QVERIFY(HubModelProbe::gotoPresetBlinking(w));
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    // The CAM MENU key: on lights camera 1 and makes the 24 keys usable;
    // off stops the blinks and puts the group off with no frame of its own.
    void cameraMenuClicks()
    {
        Orvane *w = open();
        fx.click(QStringLiteral("btn_cam_p2"));
        fx.click(QStringLiteral("btn_5"));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());

        fx.watch({QStringLiteral("btn_cam_meun"), QStringLiteral("btn_cam_p1")});
        fx.click(QStringLiteral("btn_cam_meun"));
        QVERIFY(w->camPage->isVisible());
        for (const QString &key : cameraKeys)
            QVERIFY2(fx.widget(key)->isEnabled(), qPrintable(key));
        QVERIFY(fx.widget(QStringLiteral("widget_2"))->isEnabled());
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_cam_meun", "Estrin/green/CAM_MEUN.bmp"),
                                             face("btn_cam_p1", "Orvane/green/cam_p1.bmp"), frame(0x70, {1})}));

        fx.click(QStringLiteral("btn_grpsw"));
        fx.click(QStringLiteral("btn_clear_preset"));
        QVERIFY(HubModelProbe::clearPresetBlinking(w) && w->hub->camGroupOn);
        QVERIFY(fx.waitForSent(3));
        fx.clearTimeline();
        fx.click(QStringLiteral("btn_cam_meun"));
        QVERIFY(w->camPage->isHidden());
        QVERIFY(!HubModelProbe::clearPresetBlinking(w));
        QVERIFY(!HubModelProbe::clearPresetTimer(w)->isActive());
        QVERIFY(!w->hub->camGroupOn);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_grpsw")), QStringLiteral("Orvane/white/GRPSW.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_clear_preset")), QStringLiteral("Orvane/white/CLEAR_PRESET.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_cam_p1")), QStringLiteral("Orvane/white/cam_p1.bmp"));
        for (const QString &key : cameraKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.framesBeforeMarker(), QStringList{WindowFixture::frameHex(0x70, QByteArray(1, '\0'))});
    }

    // The lit PVW key takes the colour of the mode it was drawn in: AUX off
    // leaves a yellow key yellow until the row is drawn again.
    void auxColourOfThePreviewRow()
    {
        Orvane *w = open();
        fx.click(QStringLiteral("btn_aux"));
        QVERIFY(HubModelProbe::auxMode(w));
        fx.click(QStringLiteral("btn_pvw_7"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_7")), QStringLiteral("Orvane/yellow/7.bmp"));
        QCOMPARE(fx.widget(QStringLiteral("btn_pvw_7"))->styleSheet(),
                 QStringLiteral("QPushButton{image:url(:/images/Orvane/yellow/7.bmp);}") + HubModelProbe::yellowStyle(w));
        fx.click(QStringLiteral("btn_aux"));
        QVERIFY(!HubModelProbe::auxMode(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_aux")), QStringLiteral("Estrin/white/M_AUX.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_7")), QStringLiteral("Orvane/yellow/7.bmp"));
        fx.click(QStringLiteral("btn_pvw_1"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_1")), QStringLiteral("green//png/1.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_7")), QStringLiteral("white/png/7.png"));
        QVERIFY(fx.waitForSent(4));
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0xC8, QByteArray(1, '\1')),
                                              WindowFixture::frameHex(0x81, QByteArray(1, '\7')),
                                              WindowFixture::frameHex(0xC8, QByteArray(1, '\0')),
                                              WindowFixture::frameHex(0x81, QByteArray(1, '\1'))}));
    }

    // The device list's routine: the window for the switcher, its state
    // shown, a click reaching the switcher, and EXIT back to the list.
    void openedFromTheDeviceList()
    {
        fx.closeWindow();
        fx.switcher.setModelId(quint8(HubModelFixture::modelOrvane));
        fx.switcher.setStatus(status({{18, 2}, {118, 1}, {119, 4}, {88, 1}, {89, 8}}));
        fx.switcher.setAnswersFullState(true);
        fx.switcher.clear();
        currentModelId = HubModelFixture::modelOrvane;
        showsearch list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.openOrvane(deviceAddress, 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        QPointer<Orvane> window = orvaneWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!list.isVisible());
        QVERIFY(!window->parentWidget());
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(fx.switcher.waitForFrameWithCode(TestSwitcher::codeFullState));
        QCOMPARE(fx.switcher.framesWithCode(TestSwitcher::codeFullState).first().bytes,
                 TestSwitcher::frame(0xA5, 0xFF, 0x0A));
        auto faceIn = [&window](const char *object) {
            return WindowFixture::faceImage(window->findChild<QWidget *>(QLatin1String(object))->styleSheet());
        };
        QTRY_COMPARE(faceIn("btn_pvw_4"), QStringLiteral("Orvane/yellow/4.bmp"));
        QCOMPARE(faceIn("btn_pgm_2"), QStringLiteral("red/png/2.png"));
        QCOMPARE(faceIn("btn_cam_p2"), QStringLiteral("Orvane/green/cam_p2.bmp"));
        QCOMPARE(faceIn("btn_aux"), QStringLiteral("Estrin/green/M_AUX.bmp"));

        fx.switcher.clear();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btn_pgm_12")), Qt::LeftButton);
        QVERIFY(fx.switcher.waitForFrameWithCode(0x80));
        QCOMPARE(fx.switcher.framesWithCode(0x80).first().bytes,
                 TestSwitcher::frame(0xA5, 0xFF, 0x80, QByteArray(1, '\x0C')));

        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btn_exit")), Qt::LeftButton);
        QVERIFY(list.isVisible());
        QTRY_VERIFY(window.isNull());
    }

    void grab()
    {
        HubModelWindow *w = open();
        fx.reply(status({{18, 2}, {118, 1}, {119, 5}, {20, 1}, {21, 1}, {111, 1}, {23, 70}, {26, 40},
                         {113, 55}, {28, 90}, {29, 2}, {52, 1}, {88, 1}, {89, 3}, {114, 1}, {117, 1},
                         {-1, 0x02}, {-2, 0x04}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pvw_5")), QStringLiteral("Orvane/yellow/5.bmp"));
        QVERIFY(GrabSaver::save(w, QStringLiteral("hubmodel/orvane.png")));
    }
};

QTEST_MAIN(TestOrvane)
#include "tst_orvane.moc"
