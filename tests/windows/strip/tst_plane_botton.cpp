// The bottom bar: SET opens the "SWITCHER IP" dialog inside the screen, Set IP
// sends a complete address and aims the link at it, and anything else is
// refused without a frame.
#include "deliverposted.h"
#include "estrin_workdata.h"
#include "expecteddialog.h"
#include "linkbench.h"
#include "modalboxcloser.h"
#include "plane_botton.h"
#include "screenfit.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The bar with its His and URL groups built on a holder of their own, as a
// dialog of the bar would hold them.
class GroupsBar : public Plane_Botton
{
public:
    // The base class part is complete and holder exists by the time this body runs, so the
    // builders can put their widgets on it right away.
    explicit GroupsBar(Estrin_workdata *link)
        : Plane_Botton(nullptr, link)
    {
        buildHisGroup(&holder);
        buildUrlGroup(&holder);
    }

    // As a member of the subclass, holder is destroyed before the Plane_Botton part, so its child
    // widgets go while the bar they were built by still exists.
    QWidget holder;
};

} // namespace

class tst_plane_botton : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void barAsConstructed();
    void placementFormula_data();
    void placementFormula();
    void keptInsideTheArea_data();
    void keptInsideTheArea();
    void dialogOpensInsideTheScreenAndIsDeletedOnClose();
    void setIp_data();
    void setIp();
    void returnLeavesTheDialogOpenAndSendsNothing_data();
    void returnLeavesTheDialogOpenAndSendsNothing();
    void hisAndUrlGroups_data();
    void hisAndUrlGroups();
    void hisAndUrlReaders();

private:
    // Presses SET and runs `inside` while the dialog is open, then closes it
    // with its close key; should a check fail, the dialog is closed all the
    // same and the caller ends the test.
    void withDialog(const std::function<void(QDialog *)> &inside);

    // Made anew by init() for each row and owned by the test: it has no parent, so cleanup() has
    // to delete it.
    Plane_Botton *bar = nullptr;
};

void tst_plane_botton::init()
{
    QVERIFY2(openLink(), qPrintable(linkError()));
    bar = new Plane_Botton(nullptr, link);
    bar->resize(600, 30);
    bar->show();
    // The tests click the SET key and ask for the bar's screen, so they wait until the window is
    // really shown.
    QVERIFY(QTest::qWaitForWindowExposed(bar));
}

void tst_plane_botton::cleanup()
{
    // The bar was built on the link and goes first, so it can't reach for a link that is already
    // closed.
    delete bar;
    closeLink();
}

void tst_plane_botton::withDialog(const std::function<void(QDialog *)> &inside)
{
    // The watcher has to be in place before SET is clicked, because the callback runs while the
    // dialog is up and its outcome is read straight after the click.
    ExpectedDialog expected(QDialog::staticMetaObject, QStringLiteral("_dlog"), [&](QDialog *dialog) {
        QCOMPARE(bar->switcherDialog(), dialog);
        // A failed check inside this function leaves only that function, so the close key below is
        // still clicked and the dialog doesn't stay open.
        inside(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_close")), Qt::LeftButton);
    });
    QTest::mouseClick(bar->setKey(), Qt::LeftButton);
    // This check leaves only withDialog() when it fails, not the test that called it. Callers with
    // further steps therefore ask QTest::currentTestFailed() before they go on.
    QVERIFY(expected.checked());
}

void tst_plane_botton::barAsConstructed()
{
    QCOMPARE(bar->objectName(), QStringLiteral("bwidgt"));
    QVERIFY(bar->testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(bar->setKey()->size(), QSize(20, 20));
    QVERIFY(bar->setKey()->text().isEmpty());
    QVERIFY(bar->setKey()->geometry().left() < 20);
    QVERIFY(bar->normalSize);
    // No dialog exists until SET is pressed.
    QVERIFY(!bar->switcherDialog());
}

void tst_plane_botton::placementFormula_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("normalSize");
    QTest::addColumn<QPoint>("position");
    // Both normal rows fit x = width / 8 - 134 and y = height / 2 + 360. A desktop of 1920x1080
    // gives 240 - 134 = 106 and 540 + 360 = 900; one of 2560x1440 gives 320 - 134 = 186 and 720 +
    // 360 = 1080.
    QTest::newRow("1920x1080 normal") << QSize(1920, 1080) << true << QPoint(106, 900);
    // On the same desktop the maximised bar puts the dialog 40 further left and 400 higher.
    QTest::newRow("1920x1080 maximised") << QSize(1920, 1080) << false << QPoint(66, 500);
    QTest::newRow("2560x1440 normal") << QSize(2560, 1440) << true << QPoint(186, 1080);
}

void tst_plane_botton::placementFormula()
{
    QFETCH(QSize, desktop);
    QFETCH(bool, normalSize);
    QFETCH(QPoint, position);
    QCOMPARE(Plane_Botton::dialogPosition(desktop, normalSize), position);
}

void tst_plane_botton::keptInsideTheArea_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("kept");
    const QRect fullHd(0, 0, 1920, 1040);
    // The dialog measured here is 300x60. Its bottom edge comes to 900 + 60 = 960, which is within
    // 1040, so nothing moves.
    QTest::newRow("fits: unchanged") << QPoint(106, 900) << fullHd << QPoint(106, 900);
    // The point is what the normal placement gives for an 800x600 desktop: 100 - 134 = -34 and 300
    // + 360 = 660. Both axes are corrected, x to the left edge 0 and y to 600 - 60 = 540.
    QTest::newRow("below the bottom") << QPoint(-34, 660) << QRect(0, 0, 800, 600) << QPoint(0, 540);
    // The furthest x that still shows the whole width is 1920 - 300 = 1620; y already fits and
    // stays.
    QTest::newRow("right of the edge") << QPoint(1900, 10) << fullHd << QPoint(1620, 10);
    // The area need not start at 0: x = 10 lies left of this screen and moves to its left edge at
    // 1920, while y = 10 is kept.
    QTest::newRow("second screen") << QPoint(10, 10) << QRect(1920, 0, 1280, 1024) << QPoint(1920, 10);
}

void tst_plane_botton::keptInsideTheArea()
{
    QFETCH(QPoint, topLeft);
    QFETCH(QRect, area);
    QFETCH(QPoint, kept);
    QCOMPARE(ScreenFit::keptInside(topLeft, QSize(300, 60), area), kept);
}

void tst_plane_botton::dialogOpensInsideTheScreenAndIsDeletedOnClose()
{
    // A QPointer becomes null when its object is deleted, which tells a deleted dialog from one
    // that is merely hidden.
    QPointer<QDialog> first;
    const QRect available = bar->screen()->availableGeometry();
    // The two settings lead to different wanted positions, and both have to end up inside the
    // available area.
    for (bool normal : {true, false}) {
        bar->normalSize = normal;
        withDialog([&](QDialog *dialog) {
            first = dialog;
            QCOMPARE(dialog->objectName(), QStringLiteral("_dlog"));
            QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(dialog->isModal());
            QCOMPARE(dialog->findChild<QGroupBox *>()->title(), QStringLiteral("SWITCHER IP"));
            QCOMPARE(dialog->findChild<QLineEdit *>()->text(), QStringLiteral("127.0.0.2"));
            QVERIFY2(available.contains(dialog->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(dialog->x()).arg(dialog->y())
                                    .arg(dialog->width()).arg(dialog->height())));
        });
        if (QTest::currentTestFailed())
            return;
        // Checked after withDialog() has clicked the close key. The bar has to forget the dialog
        // as well, or a later SET would meet a dangling pointer.
        QVERIFY(first.isNull());
        QVERIFY(!bar->switcherDialog());
    }
    QVERIFY(switcher->nothingSent());
}

void tst_plane_botton::setIp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << "" << QStringList{"Text cannot be empty"} << false;
    // Only an empty text brings up a warning. This row and the next three are refused without a
    // box, so their lists of warnings are empty.
    QTest::newRow("three parts") << "192.168.1" << QStringList{} << false;
    // Splitting at the dots does give four parts here, but the last one is empty, so counting the
    // parts isn't enough to accept an address.
    QTest::newRow("empty fourth part") << "192.168.1." << QStringList{} << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << QStringList{} << false;
    QTest::newRow("number too large") << "127.0.0.300" << QStringList{} << false;
    QTest::newRow("complete") << "127.0.0.3" << QStringList{} << true;
}

void tst_plane_botton::setIp()
{
    QFETCH(QString, text);
    QFETCH(QStringList, warnings);
    QFETCH(bool, sent);
    // In place before the dialog opens, because a warning comes up while the Set IP click is still
    // being handled.
    ModalBoxCloser boxes(warnings);
    withDialog([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>()->setText(text);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_set_ip")), Qt::LeftButton);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxes.texts(), warnings);
    for (const ModalBoxCloser::Box &box : boxes.boxes())
        QCOMPARE(box.title, QStringLiteral("Warning"));
    // A refusal has to leave the link alone too: the target stays at the address it had before the
    // dialog opened.
    if (!sent) {
        QVERIFY(switcher->nothingSent());
        QCOMPARE(link->mainTargetIp(), QStringLiteral("127.0.0.2"));
        return;
    }
    QVERIFY(switcher->waitForFrames(1));
    const QByteArray frame = switcher->frames().first().bytes;
    QCOMPARE(frame.size(), 33);
    QCOMPARE(frame.mid(16, 5).toHex(' '), QByteArray("05 7f 00 00 03"));
    // The Set IP row of hisAndUrlGroups_data() fills these nine bytes with mask, gateway and a
    // closing 00 after the same 05. The main address goes out with all of them zero.
    QCOMPARE(frame.mid(21, 9), QByteArray(9, '\0'));
    QCOMPARE(link->mainTargetIp(), QStringLiteral("127.0.0.3"));
    // The next SET shows the new address.
    withDialog([&](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QLineEdit *>()->text(), QStringLiteral("127.0.0.3"));
    });
}

void tst_plane_botton::returnLeavesTheDialogOpenAndSendsNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("focus");
    // Qt has separate codes for the main Return key and the keypad's Enter, and a QDialog by
    // default lets either one click a button. Each is tried from three places, which makes six
    // rows.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const QString keyName = key == Qt::Key_Return ? QStringLiteral("Return") : QStringLiteral("Enter");
        for (const char *focus : {"edit_main_ip", "btn_set_ip", "btn_close"})
            QTest::newRow(qPrintable(keyName + QStringLiteral(" in ") + QLatin1String(focus))) << key << focus;
    }
}

// An operator who types an address and presses Return must not see the
// dialog vanish as if the address were set: Return presses no key, the
// dialog stays open, and only Set IP sends.
void tst_plane_botton::returnLeavesTheDialogOpenAndSendsNothing()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, focus);
    withDialog([&](QDialog *dialog) {
        // Only an active window gives its child widgets the keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // A complete address different from the current one, so that a Set IP set off by mistake
        // would show up as a frame and a changed target.
        dialog->findChild<QLineEdit *>()->setText(QStringLiteral("127.0.0.3"));
        QWidget *focused = dialog->findChild<QWidget *>(focus);
        focused->setFocus();
        QTest::keyClick(focused, key);
        // A close or deletion that was merely queued by the key has to take effect before the
        // dialog is checked, or it would go unnoticed.
        deliverPosted();
        QVERIFY(dialog->isVisible());
        QCOMPARE(bar->switcherDialog(), dialog);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(switcher->nothingSent());
    QCOMPARE(link->mainTargetIp(), QStringLiteral("127.0.0.2"));
}

void tst_plane_botton::hisAndUrlGroups_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("framePrefixes");
    QTest::addColumn<QStringList>("warnings");
    // The map's keys are the object names of the controls to fill, and the test looks them up as
    // they stand.
    const QVariantMap hisAddress{{"edit_his_ip", "127.0.0.2"}, {"edit_his_mask", "255.255.255.0"},
                                 {"edit_his_gateway", "127.0.0.1"}};
    QVariantMap shortMask = hisAddress;
    shortMask["edit_his_mask"] = "255.255";
    QTest::newRow("Set DNS, two parts") << QVariantMap{{"edit_his_dns", "8.8"}} << "btn_set_dns" << QStringList{}
                                        << QStringList{};
    QTest::newRow("Set DNS") << QVariantMap{{"edit_his_dns", "8.8.4.4"}} << "btn_set_dns"
                             << QStringList{"23 08 08 04 04 02 50 3B 8C"} << QStringList{};
    QTest::newRow("Read Staus") << QVariantMap{} << "btn_read_his" << QStringList{"24 00 00"} << QStringList{};
    QTest::newRow("Set IP") << hisAddress << "btn_set_his_ip"
                            << QStringList{"05 7F 00 00 02 FF FF FF 00 7F 00 00 01 00"} << QStringList{};
    QTest::newRow("Set IP, mask incomplete") << shortMask << "btn_set_his_ip" << QStringList{} << QStringList{};
    // The list counts from 1 for the user and from 0 in the frame: 3 goes out as 02.
    QTest::newRow("Read Status of 3") << QVariantMap{{"combo_url_index", "3"}} << "btn_read_url"
                                      << QStringList{"6A 02"} << QStringList{};
    QTest::newRow("Read Status, no index") << QVariantMap{} << "btn_read_url" << QStringList{} << QStringList{};
    // 08 is the length of the name, and 61 to 68 are the letters a to h.
    QTest::newRow("Set Url") << QVariantMap{{"combo_url_index", "1"}, {"edit_url_name", "abcdefgh"},
                                            {"edit_url", "rtmp://a"}}
                             << "btn_set_url" << QStringList{"67 00 00 08 61 62 63 64 65 66 67 68 00"}
                             << QStringList{};
    QTest::newRow("Set Url, no index") << QVariantMap{{"edit_url_name", "abc"}} << "btn_set_url" << QStringList{}
                                       << QStringList{};
    // The name is one byte too long: in the record that hisAndUrlReaders() builds, it has bytes 3
    // to 18, which is 16. Unlike a missing index, this brings up a box.
    QTest::newRow("Set Url, 17-byte name") << QVariantMap{{"combo_url_index", "2"}, {"edit_url_name", QString(17, 'n')}}
                                           << "btn_set_url" << QStringList{} << QStringList{"OtherName Text Errors"};
    QTest::newRow("Set Url, 769-byte URL") << QVariantMap{{"combo_url_index", "2"}, {"edit_url", QString(769, 'u')}}
                                           << "btn_set_url" << QStringList{} << QStringList{"Url Text Errors"};
}

// The two groups the SET dialog does not hold: each button sends its frame
// to the His board or refuses what is incomplete or too long.
void tst_plane_botton::hisAndUrlGroups()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, button);
    QFETCH(QStringList, framePrefixes);
    QFETCH(QStringList, warnings);
    ModalBoxCloser boxes(warnings);
    // The His board gets the same address as the switcher, so that the frames of these buttons
    // arrive where settledFrames() reads them.
    link->setStreamBoardTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    GroupsBar groups(link);
    QCOMPARE(groups.holder.findChildren<QGroupBox *>().size(), 2);
    // Controls a row doesn't name keep their start state. The rows without an index depend on
    // this, as the combo box then has no choice.
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        if (auto *combo = groups.holder.findChild<QComboBox *>(field.key()))
            combo->setCurrentText(field.value().toString());
        else
            groups.holder.findChild<QLineEdit *>(field.key())->setText(field.value().toString());
    }
    // The holder is never shown, so the button is clicked through its own method and not by a
    // mouse event aimed at a visible widget.
    groups.holder.findChild<QPushButton *>(button)->click();
    QCOMPARE(boxes.texts(), warnings);
    const QStringList frames = settledFrames();
    // Has to come before the loop, which takes frames by the index of the expected list and would
    // run past the end if one were missing.
    QCOMPARE(frames.size(), framePrefixes.size());
    for (int i = 0; i < framePrefixes.size(); ++i)
        QVERIFY2(frames.at(i).startsWith(framePrefixes.at(i)), qPrintable(frames.at(i)));
    // The table lists only the start of the frame, so the size of the whole datagram is checked
    // here.
    if (button == QLatin1String("btn_set_url") && !framePrefixes.isEmpty())
        QCOMPARE(switcher->frames().first().bytes.size(), 809);
    if (button == QLatin1String("btn_set_his_ip") && !framePrefixes.isEmpty())
        QCOMPARE(link->streamBoardMask(), QStringLiteral("255.255.255.0"));
}

// The readers take the datagrams the link delivers while the holder lives.
void tst_plane_botton::hisAndUrlReaders()
{
    // Held by pointer so that the groups can be destroyed in the middle of the test while the link
    // lives on.
    auto groups = std::make_unique<GroupsBar>(link);
    QByteArray record(40, '\0');
    record[1] = 2;
    record[2] = 4;
    // Four bytes replace four, so the record stays 40 long and the later offsets still hold. Byte
    // 2 gives the length of this name, and byte 19 that of the URL starting at byte 21.
    record.replace(3, 4, "abcd");
    record[19] = 5;
    record.replace(21, 5, "rtmp:");
    emit link->on_signals_allData(record);
    QCOMPARE(groups->holder.findChild<QComboBox *>(QStringLiteral("combo_url_index"))->currentText(),
             QStringLiteral("3"));
    QCOMPARE(groups->holder.findChild<QLineEdit *>(QStringLiteral("edit_url_name"))->text(), QStringLiteral("abcd"));
    QCOMPARE(groups->holder.findChild<QLineEdit *>(QStringLiteral("edit_url"))->text(), QStringLiteral("rtmp:"));
    // The same datagram read as His settings: bytes 2..5, 6..9, 10..13 and 20..23.
    QCOMPARE(link->streamBoardIp(), QStringLiteral("4.97.98.99"));
    // Both readers take the same bytes. The address is the length 4 followed by a, b, c (97, 98,
    // 99); the mask starts with d, which is 100; the DNS is the zero at byte 20 followed by r, t,
    // m (114, 116, 109).
    QCOMPARE(link->streamBoardMask(), QStringLiteral("100.0.0.0"));
    QCOMPARE(link->streamBoardGateway(), QStringLiteral("0.0.0.0"));
    QCOMPARE(link->streamBoardDns(), QStringLiteral("0.114.116.109"));
    QCOMPARE(groups->holder.findChild<QLineEdit *>(QStringLiteral("edit_his_dns"))->text(),
             QStringLiteral("0.114.116.109"));

    // Gone with the holder: a later datagram reaches no reader.
    groups.reset();
    emit link->on_signals_allData(QByteArray(40, '\x01'));
    QCOMPARE(link->streamBoardIp(), QStringLiteral("4.97.98.99"));
}

QTEST_MAIN(tst_plane_botton)
#include "tst_plane_botton.moc"
