// The main menu page per model, its device and network settings, the wheel
// filter, help and back. Every frame is checked as the test switcher received it.

#include "tst_mainmenu_harness.h"

#include "echoguardscope.h"
#include "fieldink.h"
#include "grabsaver.h"
#include "urlcatcher.h"

#include <QAbstractSpinBox>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <memory>

using PageAction = std::function<void(MenuHarness &)>;
// The data tables carry a PageAction from row to test inside a QVariant, which needs the type
// registered. The macro has to stand outside any namespace and before the first
// addColumn<PageAction>().
Q_DECLARE_METATYPE(PageAction)

namespace {

// The order counts, not just the content: the tests reach a format by stepping down the box. Two
// steps from the top give 1080I60 here and 2160P30 in the list below.
const QStringList hdList{"1080P60", "1080P50", "1080I60", "1080I50", "1080P30", "1080P25", "1080P24"};
const QStringList uhdList{"2160P60", "2160P50", "2160P30", "2160P25", "2160P24"};

// These ten entries end the GPI lists of the four, six and twelve input models; kelGpiList goes
// without them.
QStringList wipes()
{
    return {"WIPE1", "WIPE2", "WIPE3", "WIPE4", "WIPE5", "WIPE6", "WIPE7", "WIPE8", "WIPE9", "WIPE10"};
}

// The position of an entry is the value exchanged with the switcher: BAR is 5 and CUT is 6.
// Inserting an entry shifts the value of all that follow it.
const QStringList kelGpiList{"OFF", "PGM1", "PGM2", "PGM3", "PGM4", "BAR",
                             "CUT", "AUTO", "MUTE", "FTB",  "STILL"};
const QStringList fourInputGpiList = kelGpiList + wipes();
// Two more inputs move BAR from position 5 to 7 and CUT from 6 to 8, so a value cannot be carried
// over from the shorter list.
const QStringList sixInputGpiList = QStringList{"OFF",  "PGM1", "PGM2", "PGM3", "PGM4", "PGM5", "PGM6",
                                                "BAR",  "CUT",  "AUTO", "MUTE", "FTB",  "STLm"}
                                    + wipes();
// There is no BAR in this list, so CUT follows PGM12 directly, at position 13.
const QStringList twelveInputGpiList =
    QStringList{"OFF",   "PGM1",  "PGM2",  "PGM3", "PGM4", "PGM5", "PGM6", "PGM7", "PGM8", "PGM9",
                "PGM10", "PGM11", "PGM12", "CUT",  "AUTO", "MUTE", "FTB",  "STLm"}
    + wipes();

// Object names of the widgets that are shown or hidden together. modelLayout() looks each one up
// by name, so a widget renamed in the page has to be renamed here too.
const char *const streamWidgets[] = {
    "lineDNS",  "label_27", "label_7",  "label_10",     "label_17",     "label_20",         "label_8",
    "label_9",  "label_18", "label_19", "label_21",     "lineStreamIP", "combIndex",        "combRtmpRate",
    "combVideoQuality",     "combStorageType",          "combName",     "combURL",          "combEncoding",
    "combStreamType",
};

// Reads the entries in order, so a comparison also catches a swapped pair. A box with no entries
// gives an empty list, which is what the model without a row expects.
QStringList items(const QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

// Drops the spaces that keep the frames readable, so "05 01" becomes the two bytes 0x05 and 0x01.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void sendWheel(QWidget *w)
{
    // The event needs the position twice, in the widget's own coordinates and in those of the
    // screen. The angle of -120 is one notch towards the user, which moves an unfiltered combo box
    // one entry down.
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(centre, w->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers at once and passes through the widget's event filters, so the caller
    // can read the result on the next line without running the event loop.
    QApplication::sendEvent(w, &wheel);
}

void saveGrab(QWidget *page, const QString &name)
{
    QVERIFY(GrabSaver::save(page, name));
}

// The spin boxes, combo boxes and line edits the page shows.
QList<QWidget *> shownFields(QWidget *page)
{
    QList<QWidget *> fields;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // A spin box holds a line edit of its own. It is left out by its parent, or each spin box
        // would be counted twice, the second time under the inner edit's name.
        const bool field = qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
                           || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()));
        // isVisible() is also false when a parent is hidden or the page is not on screen yet, so
        // the page has to be shown before this is called.
        if (field && w->isVisible())
            fields << w;
    }
    return fields;
}

// Two ways of fixing a field count alike: disabled, or enabled but read-only. The read-only test
// applies to spin boxes and line edits; a combo box has no such state, so for it only the enabled
// flag decides.
bool canBeChanged(const QWidget *field)
{
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(field))
        return spin->isEnabled() && !spin->isReadOnly();
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->isEnabled() && !edit->isReadOnly();
    return field->isEnabled();
}


} // namespace

// Slots ending in _data fill the table for the test of the same name. There is no init() or
// cleanup(): each test builds its own MenuHarness as a local, so page and switcher are new for
// every row and gone when the test returns, even after a failed check.
class tst_MainMenu : public QObject
{
    Q_OBJECT

private slots:
    void modelLayout_data();
    void modelLayout();
    void wheelChangesNothing();
    void settersUnderGuard_data();
    void settersUnderGuard();
    void pgmOutFromDevice_data();
    void pgmOutFromDevice();
    void deviceFrames_data();
    void deviceFrames();
    void resetReturnsToList();
    void ipAcquisitionLocksFields();
    void fixedFieldsTakeTheGreyOfTheirLabels_data();
    void fixedFieldsTakeTheGreyOfTheirLabels();
    void save_data();
    void save();
    void saveReaimsLink();
    void helpOpensSupportPage();
    void backLeavesPageToWindow();
    void closedOnlyClosesPageNoWindowTakesBack_data();
    void closedOnlyClosesPageNoWindowTakesBack();
    void wayBackMayDeleteThePage_data();
    void wayBackMayDeleteThePage();
};

void tst_MainMenu::modelLayout_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<bool>("streamColumn");
    QTest::addColumn<QStringList>("gpiItems");
    QTest::addColumn<QStringList>("pgmItems");
    QTest::addColumn<bool>("networkEditable");
    QTest::addColumn<bool>("hdrShown");
    QTest::addColumn<QPoint>("ipPos");
    QTest::addColumn<QPoint>("savePos");
    QTest::addColumn<QString>("streamIp");
    QTest::addColumn<QString>("grab");

    // The address block has two places: in the middle beside the stream column, and further right
    // on the 4K model, which hides that column.
    const QPoint middleIp(660, 600), middleSave(805, 808);
    const QPoint rightIp(1088, 260), rightSave(1236, 440);
    QTest::newRow("Kel 0x27") << 0x27 << true << kelGpiList << hdList << false << false << middleIp
                              << middleSave << "127.0.0.2" << "mainmenu_0x27.png";
    QTest::newRow("Kel 0x28") << 0x28 << true << kelGpiList << hdList << true << false << middleIp
                              << middleSave << "127.0.0.2" << "mainmenu_0x28.png";
    QTest::newRow("4K 0x69") << 0x69 << false << fourInputGpiList << uhdList << true << true << rightIp
                             << rightSave << "" << "mainmenu_0x69.png";
    QTest::newRow("six inputs 0x29") << 0x29 << true << sixInputGpiList << hdList << false << false
                                     << middleIp << middleSave << "127.0.0.2" << "";
    QTest::newRow("twelve inputs 0x04") << 0x04 << true << twelveInputGpiList << hdList << false << false
                                        << middleIp << middleSave << "127.0.0.2" << "";
    // A model without a row gets empty GPI and format lists, while the stream column, the HDR box
    // and the network fields all stay shown and usable.
    QTest::newRow("no row 0x42") << 0x42 << true << QStringList() << QStringList() << true << true
                                 << middleIp << middleSave << "" << "";
}

void tst_MainMenu::modelLayout()
{
    QFETCH(int, modelId);
    QFETCH(bool, streamColumn);
    QFETCH(QStringList, gpiItems);
    QFETCH(QStringList, pgmItems);
    QFETCH(bool, networkEditable);
    QFETCH(bool, hdrShown);
    QFETCH(QPoint, ipPos);
    QFETCH(QPoint, savePos);
    QFETCH(QString, streamIp);
    QFETCH(QString, grab);

    MenuHarness h(modelId);
    MainMenu &page = *h.page;
    QCOMPARE(page.windowTitle(), QStringLiteral("KX-Travix"));
    // Comparing the flags as one number checks the whole set, so an added flag fails as well as a
    // missing one.
    QCOMPARE(int(page.windowFlags()), 0x803);
    QCOMPARE(page.windowModality(), Qt::ApplicationModal);
    QCOMPARE(page.size(), QSize(1400, 923));

    // isHidden() tells whether the widget itself was hidden, whatever its parents do. With a
    // stream column it must be false and without one true, hence the "not equal".
    for (const char *name : streamWidgets)
        QVERIFY2(h.child(name)->isHidden() != streamColumn, name);
    for (int port = 1; port <= 6; ++port)
        QCOMPARE(items(h.child<QComboBox>(qPrintable(QStringLiteral("comboBox_GPI%1").arg(port)))), gpiItems);
    QCOMPARE(items(h.child<QComboBox>("comboBoxPGM")), pgmItems);
    QCOMPARE(h.child("comboBoxIPA")->isEnabled(), networkEditable);
    QCOMPARE(h.child("btnSave")->isEnabled(), networkEditable);
    // The label's grey goes with the locked network fields, so it must be there exactly when they
    // are not editable.
    QCOMPARE(h.child("label_2")->styleSheet().contains("#787878"), !networkEditable);
    QCOMPARE(h.child("comboBoxHDR_CFG")->isHidden(), !hdrShown);
    QCOMPARE(h.child("label_26")->isHidden(), !hdrShown);
    QCOMPARE(h.child("lineIP")->pos(), ipPos);
    QCOMPARE(h.child("btnSave")->pos(), savePos);

    // The window's first call: the found address, a derived mask and gateway.
    QCOMPARE(h.child<QLineEdit>("lineIP")->text(), QStringLiteral("127.0.0.2"));
    QCOMPARE(h.child<QLineEdit>("lineMask")->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(h.child<QLineEdit>("lineGateWay")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(h.child<QLabel>("lineStreamIP")->text(), streamIp);

    // Filling the lists and choosing "Dynamic" must not reach the switcher.
    QVERIFY(h.allSettingFrames().isEmpty());

    // A grab is saved only for the rows that give a file name; the others are checked by the
    // values alone.
    if (!grab.isEmpty())
        saveGrab(&page, grab);
}

void tst_MainMenu::wheelChangesNothing()
{
    MenuHarness h(0x28);
    {
        EchoGuardScope guard;
        h.page->setFanModeFromDevice(1); // unlocks the fan speed box
    }
    QList<QWidget *> valueWidgets;
    for (QComboBox *box : h.page->findChildren<QComboBox *>())
        valueWidgets << box;
    for (QAbstractSpinBox *spin : h.page->findChildren<QAbstractSpinBox *>())
        valueWidgets << spin;

    for (QWidget *w : valueWidgets) {
        // A disabled or hidden box would keep its value with or without a filter, so it proves
        // nothing and is passed over.
        if (!w->isEnabled() || w->isHidden())
            continue;
        // Combo boxes have a "currentText" property and spin boxes do not, so an invalid value
        // there means the shown text has to be read from "text" instead.
        const QString before = w->property("currentText").isValid() ? w->property("currentText").toString()
                                                                     : w->property("text").toString();
        sendWheel(w);
        const QString after = w->property("currentText").isValid() ? w->property("currentText").toString()
                                                                    : w->property("text").toString();
        QVERIFY2(before == after, qPrintable(w->objectName()));
    }
    QVERIFY(h.allSettingFrames().isEmpty());

    // The same wheel moves a box the page does not filter, so the check above means something.
    QComboBox plain;
    // The box starts on "a", so one notch down has to end on index 1.
    plain.addItems({"a", "b", "c"});
    plain.show();
    sendWheel(&plain);
    QCOMPARE(plain.currentIndex(), 1);
}

void tst_MainMenu::settersUnderGuard_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<PageAction>("apply");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // The lambda turns the plain strings into QString and QByteArray, because QTest wants the type
    // of each value to match its column exactly.
    auto row = [](const char *name, int model, PageAction apply, const char *widget, const char *property,
                  QVariant expected) {
        QTest::newRow(name) << model << apply << QString::fromLatin1(widget) << QByteArray(property) << expected;
    };
    // The first argument is the high byte: 0x01 and 0x90 make 0x0190, which is 400. The frame the
    // page sends has the low byte first, see "fan speed 310" below.
    row("fan speed 0x01 0x90", 0x28, [](MenuHarness &h) { h.page->setFanSpeedFromDevice(0x01, 0x90); },
        "spinBox_fanSpeed", "value", 400);
    // 100 lies under the box's lowest value, so the box shows its minimum of 150.
    row("fan speed below range", 0x28, [](MenuHarness &h) { h.page->setFanSpeedFromDevice(0, 100); },
        "spinBox_fanSpeed", "value", 150);
    row("fan mode custom unlocks speed", 0x28, [](MenuHarness &h) { h.page->setFanModeFromDevice(1); },
        "spinBox_fanSpeed", "readOnly", false);
    row("fan mode custom whitens label", 0x28, [](MenuHarness &h) { h.page->setFanModeFromDevice(1); },
        "label_6", "styleSheet", QString("width: 100px;height: 16px;font-family: 'Arial';font-style: normal;"
                                         "font-weight: 400;font-size: 14px;line-height: 16px;color: #FFFFFF;"));
    // The device counts from 0 while the box starts at -18, so 38 shows as 20 and 0 as -18.
    row("mic 38", 0x28, [](MenuHarness &h) { h.page->setMicFromDevice(38); }, "spinBoxMIC", "value", 20);
    row("mic 0", 0x28, [](MenuHarness &h) { h.page->setMicFromDevice(0); }, "spinBoxMIC", "value", -18);
    // One device step is worth 3 in the box, so 4 shows as 12. A 9 would be 27 and ends at the
    // upper limit of 24.
    row("line gain 4", 0x28, [](MenuHarness &h) { h.page->setLineGainFromDevice(4); }, "spinBoxLineGain",
        "value", 12);
    row("line gain 9 clamps", 0x28, [](MenuHarness &h) { h.page->setLineGainFromDevice(9); },
        "spinBoxLineGain", "value", 24);
    row("line gain disables", 0x28, [](MenuHarness &h) { h.page->setLineGainFromDevice(4); },
        "spinBoxLineGain", "enabled", false);
    row("audio delay clamps", 0x28, [](MenuHarness &h) { h.page->setAudioDelayFromDevice(251); },
        "spinBoxAudioDelay", "value", 250);
    row("audio delay disables", 0x28, [](MenuHarness &h) { h.page->setAudioDelayFromDevice(10); },
        "spinBoxAudioDelay", "enabled", false);
    // The shift drops the lowest bit before the setter sees the value: 5 becomes 2, which is
    // HDR10.
    row("HDR 5 >> 1", 0x69, [](MenuHarness &h) { h.page->setHdrCfgFromDevice(5 >> 1); }, "comboBoxHDR_CFG",
        "currentText", QString("HDR10"));
    row("GPI3 5", 0x69, [](MenuHarness &h) { h.page->setGPI3FromDevice(5); }, "comboBox_GPI3", "currentText",
        QString("BAR"));
    // A value past the end of the list clears the selection to -1 and does not leave the previous
    // entry standing as if it were current.
    row("GPI6 beyond the list", 0x69, [](MenuHarness &h) { h.page->setGPI6FromDevice(200); }, "comboBox_GPI6",
        "currentIndex", -1);
    // The same call is checked field by field in the rows below. Slot and rate count from 0, so 1
    // shows as "2" and 4 as "5 Mbps"; a quality of 2 is "High".
    row("stream slot", 0x28, [](MenuHarness &h) { h.page->setStreamFromDevice(1, 4, 2, 0, 1); }, "combIndex",
        "currentText", QString("2"));
    row("stream rate", 0x28, [](MenuHarness &h) { h.page->setStreamFromDevice(1, 4, 2, 0, 1); },
        "combRtmpRate", "currentText", QString("5 Mbps"));
    row("video quality", 0x28, [](MenuHarness &h) { h.page->setStreamFromDevice(1, 4, 2, 0, 1); },
        "combVideoQuality", "currentText", QString("High"));
    row("encoding", 0x28, [](MenuHarness &h) { h.page->setStreamFromDevice(1, 4, 2, 0, 1); }, "combEncoding",
        "currentText", QString("CBR"));
    row("storage", 0x28, [](MenuHarness &h) { h.page->setStreamFromDevice(1, 4, 2, 0, 1); },
        "combStorageType", "currentText", QString("USB"));
    row("storage disabled", 0x28, [](MenuHarness &h) { h.page->setStreamFromDevice(1, 4, 2, 0, 1); },
        "combStorageType", "enabled", false);
    row("rate beyond the list", 0x28, [](MenuHarness &h) { h.page->setStreamFromDevice(0, 10, 1, 1, 0); },
        "combRtmpRate", "currentIndex", -1);
}

void tst_MainMenu::settersUnderGuard()
{
    QFETCH(int, modelId);
    QFETCH(PageAction, apply);
    QFETCH(QString, widget);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    MenuHarness h(modelId);
    {
        // The guard has to be alive while the setter runs, since that is when the changed box
        // would report to the switcher. It ends before the page is read.
        EchoGuardScope guard;
        apply(h);
    }
    // Reading by property name lets one table check values, texts, styles and flags alike. A
    // property that does not exist gives an invalid QVariant, so a misspelt name fails.
    QCOMPARE(h.child(qPrintable(widget))->property(property.constData()), expected);
    QVERIFY(h.allSettingFrames().isEmpty());
}

void tst_MainMenu::pgmOutFromDevice_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");

    // The device's code is no list position: 9 stands for 1080I60, which is at position 2.
    QTest::newRow("1080 model, 9") << 0x27 << QList<int>{9} << "1080I60" << 2;
    QTest::newRow("2160 model, 13") << 0x69 << QList<int>{13} << "2160P25" << 3;
    // The 3 first selects 2160P30. The 9 belongs to the 1080 formats and has no place here, so
    // both the text and the position have to stay.
    QTest::newRow("2160 model, 9 keeps the format") << 0x69 << QList<int>{3, 9} << "2160P30" << 2;
    QTest::newRow("no format table") << 0x42 << QList<int>{7} << "" << 0;
}

void tst_MainMenu::pgmOutFromDevice()
{
    QFETCH(int, modelId);
    QFETCH(QList<int>, codes);
    QFETCH(QString, shown);
    QFETCH(int, position);

    MenuHarness h(modelId);
    {
        EchoGuardScope guard;
        for (int code : codes)
            h.page->setPgmOutFromDevice(uint8_t(code));
    }
    QCOMPARE(h.child<QComboBox>("comboBoxPGM")->currentText(), shown);
    // The shown text and formatIndex are kept apart, so a setter that moves only one of them would
    // pass a check of the other.
    QCOMPARE(formatIndex, position);
    QVERIFY(h.allSettingFrames().isEmpty());
}

void tst_MainMenu::deviceFrames_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<PageAction>("act");
    QTest::addColumn<QByteArray>("lastFrame");

    // The returned lambda copies its captures, as the rows run after this function has returned
    // and a reference to steps would dangle. The box name may stay a pointer, since it points to a
    // string literal.
    auto down = [](const char *box, int steps) {
        return [=](MenuHarness &h) { MenuHarness::stepDown(h.child<QComboBox>(box), steps); };
    };
    // The payload is the port counted from 0, then the position in the list: GPI1 with CUT is 00
    // 06, and GPI6 with PGM1 is 05 01.
    QTest::newRow("GPI1 CUT") << 0x69 << PageAction(down("comboBox_GPI1", 6))
                              << TestSwitcher::frame(0xA5, 0xFF, 0x6E, hex("00 06"));
    QTest::newRow("GPI6 PGM1") << 0x69 << PageAction(down("comboBox_GPI6", 1))
                               << TestSwitcher::frame(0xA5, 0xFF, 0x6E, hex("05 01"));
    // The payload is the same code that the device reports for the format, so 1080I60 goes out as
    // 09 and not as its position 2.
    QTest::newRow("PGM OUT 1080I60") << 0x27 << PageAction(down("comboBoxPGM", 2))
                                     << TestSwitcher::frame(0xA5, 0xFF, 0xA3, hex("09"));
    QTest::newRow("PGM OUT 2160P30") << 0x69 << PageAction(down("comboBoxPGM", 2))
                                     << TestSwitcher::frame(0xA5, 0xFF, 0xA3, hex("03"));
    QTest::newRow("HDR CFG HLG") << 0x69 << PageAction(down("comboBoxHDR_CFG", 3))
                                 << TestSwitcher::frame(0xA5, 0xFF, 0xE0, hex("03"));
    QTest::newRow("fan custom") << 0x28 << PageAction(down("comboBox_fanCtrl", 1))
                                << TestSwitcher::frame(0xA5, 0xFF, 0x6C, hex("01"));
    QTest::newRow("fan speed 310") << 0x28 << PageAction([](MenuHarness &h) {
        // The speed box is read-only until the fan is set to custom, so the mode has to change
        // first. That sends a frame of its own, which is why the test compares only the last one.
        MenuHarness::stepDown(h.child<QComboBox>("comboBox_fanCtrl"));
        auto *speed = h.child<QSpinBox>("spinBox_fanSpeed");
        speed->setFocus();
        QTest::keyClick(speed, Qt::Key_Up);
    }) << TestSwitcher::frame(0xA5, 0xFF, 0x6D, hex("36 01"));
    // Quality and rate share one command, and the first payload byte tells them apart: 00 for the
    // quality, 01 for the rate. The second is the value, so 4 Mbps is 03.
    QTest::newRow("video quality high") << 0x28 << PageAction(down("combVideoQuality", 1))
                                        << TestSwitcher::frame(0xE0, 0xFF, 0x31, hex("00 02"));
    QTest::newRow("stream rate 4 Mbps") << 0x28 << PageAction(down("combRtmpRate", 1))
                                        << TestSwitcher::frame(0xE0, 0xFF, 0x31, hex("01 03"));
}

void tst_MainMenu::deviceFrames()
{
    QFETCH(int, modelId);
    QFETCH(PageAction, act);
    QFETCH(QByteArray, lastFrame);

    MenuHarness h(modelId);
    act(h);
    // Byte 16 of a frame is its command code, after the six bytes of the head and ten zeros.
    // Waiting for that code lets the frame arrive before the list is read.
    QVERIFY(h.switcher.waitForFrameWithCode(quint8(lastFrame.at(16))));
    const QVector<ReceivedFrame> frames = h.allSettingFrames();
    QVERIFY(!frames.isEmpty());
    QCOMPARE(frames.last().bytes.toHex(' '), lastFrame.toHex(' '));
}

void tst_MainMenu::resetReturnsToList()
{
    MenuHarness h(0x69);
    // The spy has to exist before the click, or it would miss the signal sent during it.
    QSignalSpy exit(h.hub, &onlyFun::ExitSignals);
    QTest::mouseClick(h.child<QPushButton>("btnReset"), Qt::LeftButton);
    QVERIFY(h.switcher.waitForFrameWithCode(0x0B));
    QCOMPARE(h.settingFrames().last().bytes.toHex(' '), TestSwitcher::frame(0xA5, 0xFF, 0x0B).toHex(' '));
    QCOMPARE(exit.count(), 1);
    // No question asked: a box would fail the test.
}

void tst_MainMenu::ipAcquisitionLocksFields()
{
    MenuHarness h(0x28);
    const char *const fields[] = {"lineIP", "lineMask", "lineGateWay", "lineDNS"};
    const char *const labels[] = {"label_3", "label_5", "label_24", "label_27"};
    // Both directions are checked: the fields must be read-only and their labels grey in dynamic
    // mode, and neither in static mode.
    auto check = [&](bool dynamic) {
        for (const char *f : fields)
            QVERIFY2(h.child<QLineEdit>(f)->isReadOnly() == dynamic, f);
        for (const char *l : labels)
            QVERIFY2(h.child(l)->styleSheet().contains("#787878") == dynamic, l);
    };
    check(true);

    h.chooseStatic();
    auto *mode = h.child<QComboBox>("comboBoxIPA");
    QCOMPARE(mode->currentText(), QStringLiteral("Static"));
    check(false);
    // A DNS typed in static mode has to survive the switch back to dynamic, which locks the field
    // but must not clear it.
    MenuHarness::retype(h.child<QLineEdit>("lineDNS"), "1.1.1.1");

    QTest::keyClick(mode, Qt::Key_Down);
    check(true);
    QCOMPARE(h.child<QLineEdit>("lineDNS")->text(), QStringLiteral("1.1.1.1"));
    // Changing the mode or an address stays on the page until Save is clicked.
    QVERIFY(h.allSettingFrames().isEmpty());
}

void tst_MainMenu::fixedFieldsTakeTheGreyOfTheirLabels_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<PageAction>("apply");
    QTest::addColumn<QStringList>("fixed");

    const PageAction asBuilt = [](MenuHarness &) {};
    // A status from the device fixes the audio delay, the line gain and three of the stream boxes,
    // so the rows using it list more fixed fields than the page as built.
    const PageAction afterStatus = [](MenuHarness &h) {
        EchoGuardScope guard;
        h.page->setAudioDelayFromDevice(0);
        h.page->setLineGainFromDevice(0);
        h.page->setStreamFromDevice(0, 2, 1, 1, 0);
    };
    const PageAction staticCustom = [afterStatus](MenuHarness &h) {
        // The order keeps chooseStatic() outside any guard, as it stands for the user. The guard
        // inside afterStatus has ended by then, and the one below covers only the fan mode.
        afterStatus(h);
        h.chooseStatic();
        EchoGuardScope guard;
        h.page->setFanModeFromDevice(1);
    };
    const QStringList dynamicAddress{"lineIP", "lineMask", "lineGateWay"};
    const QStringList deviceValues{"spinBoxAudioDelay", "spinBoxLineGain"};
    const QStringList kelStream{"combStreamType", "combEncoding", "combStorageType"};
    const QStringList autoFan{"spinBox_fanSpeed"};
    const QStringList mic{"spinBoxMIC"};
    QTest::newRow("4K as built") << 0x69 << asBuilt << mic + autoFan + dynamicAddress;
    QTest::newRow("4K after a status") << 0x69 << afterStatus << mic + autoFan + dynamicAddress + deviceValues;
    QTest::newRow("4K static, fan custom") << 0x69 << staticCustom << mic + deviceValues;
    QTest::newRow("Kel 0x28 after a status")
        << 0x28 << afterStatus << mic + autoFan + dynamicAddress + QStringList{"lineDNS"} + deviceValues + kelStream;
    QTest::newRow("Kel 0x28 static, fan custom") << 0x28 << staticCustom << mic + deviceValues + kelStream;
    // On this model the network is locked as a whole, so the box that picks dynamic or static is
    // fixed too.
    QTest::newRow("Kel 0x27 after a status") << 0x27 << afterStatus
                                             << mic + autoFan + dynamicAddress + QStringList{"lineDNS", "comboBoxIPA"}
                                                    + deviceValues + kelStream;
}

// A field the user cannot change shows its text and its arrows in the grey
// of its label, with nothing light left; a field the user can change keeps
// its light text and arrows.
void tst_MainMenu::fixedFieldsTakeTheGreyOfTheirLabels()
{
    QFETCH(int, modelId);
    QFETCH(PageAction, apply);
    QFETCH(QStringList, fixed);

    MenuHarness h(modelId);
    apply(h);
    // The grab and the visibility test both need a page that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(h.page.get()));
    // Every field shows a text, so that an empty one cannot pass for grey.
    for (QLineEdit *edit : h.page->findChildren<QLineEdit *>()) {
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("10.0.0.9"));
    }
    // Focus is taken from the fields, as a cursor or a selection would add light pixels to the one
    // that has it.
    h.page->setFocus();
    const QImage page = h.page->grab().toImage();
    saveGrab(h.page.get(), QStringLiteral("pages/mainmenu_fields_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

    QStringList seenFixed;
    for (QWidget *field : shownFields(h.page.get())) {
        const QString name = field->objectName();
        // geometry() counts from the field's parent and copy() in pixels of the image. The two
        // agree for fields placed directly on the page and a grab with one pixel per unit.
        const FieldInk ink = FieldInk::of(page.copy(field->geometry()));
        if (canBeChanged(field)) {
            // The limit of 20 pixels asks for real text or arrows rather than a few stray pixels.
            // A fixed field has the stricter rule: not one light pixel, and more than 20 grey
            // ones.
            QVERIFY2(ink.light > 20, qPrintable(name));
            continue;
        }
        seenFixed << name;
        QVERIFY2(ink.light == 0, qPrintable(QStringLiteral("%1: %2 light pixels").arg(name).arg(ink.light)));
        QVERIFY2(ink.grey > 20, qPrintable(QStringLiteral("%1: %2 grey pixels").arg(name).arg(ink.grey)));
    }
    // The page's children come in their own order, so both lists are sorted. Comparing them whole
    // catches a field that is wrongly fixed as well as one that is wrongly free.
    seenFixed.sort();
    fixed.sort();
    QCOMPARE(seenFixed, fixed);
}

void tst_MainMenu::save_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<PageAction>("edit");
    QTest::addColumn<QByteArray>("frame"); // empty: nothing may be sent

    auto typed = [](const char *field, const char *text) {
        // The lambda switches to static first, because in dynamic mode the address fields are
        // read-only and would not take the text.
        return PageAction([=](MenuHarness &h) {
            h.chooseStatic();
            MenuHarness::retype(h.child<QLineEdit>(field), QString::fromLatin1(text));
        });
    };
    const PageAction nothing = [](MenuHarness &) {};

    // After the code 05 come address, netmask and gateway, then 01 for dynamic or 00 for static.
    // The third byte is the frame's length, 0x21 for 33 bytes. Before the closing ae stands the
    // sum of all bytes ahead of it, low byte first: 1754 is 0x06da, sent as da 06.
    QTest::newRow("4K dynamic, right after opening")
        << 0x69 << nothing
        << hex("a5 6c 21 00 a5 ff 00 00 00 00 00 00 00 00 00 00 05 7f 00 00 02 ff ff ff 00 7f 00 00 01 01 da 06 ae");
    QTest::newRow("4K static, new netmask")
        << 0x69 << typed("lineMask", "255.255.0.0")
        << hex("a5 6c 21 00 a5 ff 00 00 00 00 00 00 00 00 00 00 05 7f 00 00 02 ff ff 00 00 7f 00 00 01 00 da 05 ae");
    QTest::newRow("4K static, cleared gateway sends the stored one")
        << 0x69 << typed("lineGateWay", "")
        << hex("a5 6c 21 00 a5 ff 00 00 00 00 00 00 00 00 00 00 05 7f 00 00 02 ff ff ff 00 7f 00 00 01 00 d9 06 ae");
    // The Kel frame carries four more bytes for the DNS after the mode, so its length is 0x25. An
    // empty field is sent as 8.8.8.8.
    QTest::newRow("Kel dynamic, empty DNS sends 8.8.8.8")
        << 0x28 << nothing
        << hex("a5 6c 25 00 a5 ff 00 00 00 00 00 00 00 00 00 00 05 7f 00 00 02 ff ff ff 00 7f 00 00 01 01 08 08 08 "
               "08 fe 06 ae");
    QTest::newRow("Kel static, gateway and DNS")
        << 0x28 << PageAction([](MenuHarness &h) {
               h.chooseStatic();
               MenuHarness::retype(h.child<QLineEdit>("lineGateWay"), "127.0.0.254");
               MenuHarness::retype(h.child<QLineEdit>("lineDNS"), "1.1.1.1");
           })
        << hex("a5 6c 25 00 a5 ff 00 00 00 00 00 00 00 00 00 00 05 7f 00 00 02 ff ff ff 00 7f 00 00 fe 00 01 01 01 "
               "01 de 07 ae");
    QTest::newRow("Kel, DNS takes no letters")
        << 0x28 << typed("lineDNS", "dns.example")
        << hex("a5 6c 25 00 a5 ff 00 00 00 00 00 00 00 00 00 00 05 7f 00 00 02 ff ff ff 00 7f 00 00 01 00 08 08 08 "
               "08 fd 06 ae");
    QTest::newRow("model without a row") << 0x42 << nothing << QByteArray();
    // An unfinished address stops the whole save, in whichever field it stands. An empty gateway
    // or DNS is different: it is replaced by a value and sent.
    QTest::newRow("half-typed IP") << 0x69 << typed("lineIP", "127.0.0.") << QByteArray();
    QTest::newRow("half-typed netmask") << 0x69 << typed("lineMask", "255.255") << QByteArray();
    QTest::newRow("half-typed gateway") << 0x28 << typed("lineGateWay", "127.") << QByteArray();
    QTest::newRow("half-typed DNS") << 0x28 << typed("lineDNS", "8.8.8.") << QByteArray();
}

void tst_MainMenu::save()
{
    QFETCH(int, modelId);
    QFETCH(PageAction, edit);
    QFETCH(QByteArray, frame);

    MenuHarness h(modelId);
    edit(h);
    QTest::mouseClick(h.child<QPushButton>("btnSave"), Qt::LeftButton);
    if (frame.isEmpty()) {
        QVERIFY(h.allSettingFrames().isEmpty());
        return;
    }
    QVERIFY(h.switcher.waitForFrameWithCode(0x05));
    // One click must give exactly one frame; a second, even an identical one, fails here.
    QCOMPARE(h.settingFrames().size(), 1);
    QCOMPARE(h.settingFrames().first().bytes.toHex(' '), frame.toHex(' '));
}

void tst_MainMenu::saveReaimsLink()
{
    MenuHarness h(0x69);
    // A second switcher listens on the new address before the save, so that the first frame sent
    // there can be received.
    TestSwitcher moved(QHostAddress(QStringLiteral("127.0.0.4")));
    QVERIFY2(moved.isBound(), qPrintable(moved.errorString()));

    h.chooseStatic();
    MenuHarness::retype(h.child<QLineEdit>("lineIP"), "127.0.0.4");
    QTest::mouseClick(h.child<QPushButton>("btnSave"), Qt::LeftButton);
    // The save itself still has to reach the old address, as the switcher is there until it has
    // taken the new one. Only what follows goes to 127.0.0.4.
    QVERIFY(h.switcher.waitForFrameWithCode(0x05));
    QCOMPARE(h.switcher.framesWithCode(0x05).first().bytes.toHex(' '),
             hex("a5 6c 21 00 a5 ff 00 00 00 00 00 00 00 00 00 00 05 7f 00 00 04 ff ff ff 00 7f 00 00 01 00 db 06 ae")
                 .toHex(' '));

    h.hub->m_on_SendCMD_CUT();
    QVERIFY(moved.waitForFrameWithCode(0x83));
    QCOMPARE(moved.framesWithCode(0x83).first().bytes.toHex(' '), TestSwitcher::frame(0xA5, 0xFF, 0x83).toHex(' '));
    // The cut must arrive at the new address alone; a copy to the old one would mean that the link
    // still points there.
    QVERIFY(h.switcher.framesWithCode(0x83).isEmpty());
}

void tst_MainMenu::helpOpensSupportPage()
{
    MenuHarness h(0x69);
    UrlCatcher catcher;
    // While the handler is set, https links go to the catcher's open slot and no browser starts.
    // It is removed before the comparison, which may leave the function early and would then leave
    // a handler pointing to a destroyed catcher.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QTest::mouseClick(h.child<QPushButton>("btn_help"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QString::fromLatin1(supportUrl))});
    QVERIFY(h.allSettingFrames().isEmpty());
}

void tst_MainMenu::backLeavesPageToWindow()
{
    MenuHarness h(0x28);
    QSignalSpy back(h.page.get(), &MainMenu::goBack);
    QTest::mouseClick(h.child<QPushButton>("btn_back"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QVERIFY(h.page->isVisible()); // no window connected: the page stays
}

void tst_MainMenu::closedOnlyClosesPageNoWindowTakesBack_data()
{
    QTest::addColumn<bool>("byWindowSystem");
    QTest::addColumn<bool>("spied");
    QTest::newRow("title bar close key") << false << false;
    QTest::newRow("window system") << true << false;
    // A listener that is no window changes nothing: the page closes all the
    // same, and asks once to go back.
    QTest::newRow("title bar close key, goBack spied") << false << true;
    QTest::newRow("window system, goBack spied") << true << true;
}

void tst_MainMenu::closedOnlyClosesPageNoWindowTakesBack()
{
    QFETCH(bool, byWindowSystem);
    QFETCH(bool, spied);
    // No window takes the way back here.
    MenuHarness h(0x28);
    // The pointer stays empty in the rows without a listener, since a spy that is always there
    // would itself be a connection to goBack.
    std::unique_ptr<QSignalSpy> back;
    if (spied)
        back = std::make_unique<QSignalSpy>(h.page.get(), &MainMenu::goBack);
    QPushButton *close = PageRig::menuCloseKey(h.page.get());
    QVERIFY(close);
    MainMenu *page = h.page.get();
    // In the running event loop, as in the program: the page is the only
    // window on screen, and its closing must not end the program.
    if (byWindowSystem)
        QCOMPARE(PageRig::exitCodeOfLoopDoing([page] { page->windowHandle()->close(); }), -1);
    else
        QCOMPARE(PageRig::exitCodeOfClickInLoop(close), -1);
    QVERIFY(h.page->isHidden());
    // Closing may pass through more than one handler, yet goBack has to be sent just once.
    if (back)
        QCOMPARE(back->count(), 1);
    QVERIFY(h.allSettingFrames().isEmpty());
}

void tst_MainMenu::wayBackMayDeleteThePage_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("title bar close key") << "title bar close";
    QTest::newRow("Back") << "Back";
    QTest::newRow("window system") << "window system close";
}

// Each way out has done with the page when it asks to go back, so a slot
// may delete the page there: the program runs on, and nothing is sent.
void tst_MainMenu::wayBackMayDeleteThePage()
{
    QFETCH(QString, how);
    MenuHarness h(0x28);
    // The QPointer turns null when the page is deleted, so the test can ask afterwards whether it
    // is gone without touching freed memory.
    QPointer<MainMenu> page = h.page.get();
    // The slot deletes the sender while its signal is still being delivered, so the page's code
    // must not use any member once goBack has been sent.
    connect(page, &MainMenu::goBack, [&h] { h.page.reset(); });
    // The way out is looked up by the name in the table, and the check stops the test if there is
    // no function to call for it.
    const std::function<void()> leave = PageRig::menuWayOut(page, how);
    QVERIFY(leave);
    QCOMPARE(PageRig::exitCodeOfLoopDoing(leave), -1);
    QVERIFY(page.isNull());
    // The harness outlives its page, so the received frames can still be read here.
    QVERIFY(h.allSettingFrames().isEmpty());
}

// Supplies main() with the application object the widgets need. The include after it brings in the
// meta-object code, which a Q_OBJECT class declared in a .cpp file requires.
QTEST_MAIN(tst_MainMenu)
#include "tst_mainmenu.moc"
