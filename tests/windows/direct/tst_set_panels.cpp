// The Hollin window's set panels: SetDialog (RESO, RATE, PIP_S, RESET and
// the SN line) and F1QWidget, sending through a link aimed at the test
// switcher.
#include "estrin_workdata.h"
#include "f1qwidget.h"
#include "linkbench.h"
#include "panelpress.h"
#include "setdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The search also covers nested children and gives null for an unknown name. The callers
// dereference the result at once, so the name must match an object name exactly.
QLabel *label(QWidget *panel, const char *name)
{
    return panel->findChild<QLabel *>(QLatin1String(name));
}

QPushButton *button(QWidget *panel, const char *name)
{
    return panel->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// QObject has to be the first base for moc to accept the class. LinkBench supplies the link, the
// switcher at its other end and their opening and closing. init() builds a new SetDialog on that
// link for each test function and each data row, so no position or lock state passes from one run
// to the next.
class tst_set_panels : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void setDialogAsConstructed();
    void f1PanelAsConstructed();
    void deviceIpLine_data();
    void deviceIpLine();
    void resoStepsThroughTheFormats_data();
    void resoStepsThroughTheFormats();
    void sendingComesAfterTheWaitWithTheRedFace();
    void twoQuickPressesAdvanceTwice();
    void rateWrapsAfterTheDevicesValue();
    void pipSizeOnlyWhileUnlocked();
    void resetSendsTheResetCommand();
    void serialNumberLineFollowsTheStatus();

private:
    SetDialog *panel = nullptr;
};

void tst_set_panels::init()
{
    QVERIFY2(openLink(), qPrintable(linkError()));
    panel = new SetDialog(nullptr, link);
}

void tst_set_panels::cleanup()
{
    delete panel;
    closeLink();
}

void tst_set_panels::setDialogAsConstructed()
{
    QCOMPARE(panel->objectName(), QStringLiteral("SetDialog"));
    QCOMPARE(panel->windowTitle(), QStringLiteral("Set"));
    QCOMPARE(int(panel->windowFlags()), 0x803);
    QCOMPARE(panel->size(), QSize(300, 268));
    QCOMPARE(label(panel, "label_SM")->text(), QStringLiteral("SN:00-00-00--00--00--00--00--00"));
    QCOMPARE(label(panel, "label_IP")->text(), QStringLiteral("IP:192.168.2.190"));
    QCOMPARE(panel->resoIndex(), 0);
    QCOMPARE(panel->rate(), 0);
    QCOMPARE(panel->pipSize(), 2);
    QVERIFY(!panel->pipSizeUnlocked());
    QStringList disabled;
    for (QPushButton *b : panel->findChildren<QPushButton *>()) {
        QCOMPARE(b->styleSheet(), PanelPress::idleFace());
        if (!b->isEnabled())
            disabled << b->objectName();
    }
    disabled.sort();
    QCOMPARE(disabled, (QStringList{"btn_fan", "btn_key", "btn_l_1", "btn_l_2", "btn_micvol"}));

    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // The window is exposed before these clicks, so the silence that follows comes from the
    // disabled state and not from a hidden window.
    for (const QString &name : disabled)
        QTest::mouseClick(panel->findChild<QPushButton *>(name), Qt::LeftButton);
    QVERIFY(switcher->nothingSent());
}

void tst_set_panels::f1PanelAsConstructed()
{
    F1QWidget f1(nullptr, link);
    QCOMPARE(f1.hostLink(), link);
    QCOMPARE(f1.objectName(), QStringLiteral("F1QWidget"));
    QCOMPARE(f1.windowTitle(), QStringLiteral("F1"));
    QCOMPARE(f1.size(), QSize(300, 200));
    QCOMPARE(label(&f1, "label_IP")->text(), QStringLiteral("IP:0.0.0.0"));
    const QList<QPushButton *> buttons = f1.findChildren<QPushButton *>();
    // Without this count an empty list would let the loop below pass untested.
    QCOMPARE(buttons.size(), 6);
    f1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f1));
    for (QPushButton *b : buttons) {
        QVERIFY(!b->isEnabled());
        QCOMPARE(b->styleSheet(), PanelPress::idleFace());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QVERIFY(switcher->nothingSent());
}

void tst_set_panels::deviceIpLine_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("line");
    QTest::newRow("address") << "192.168.2.7" << "IP:192.168.2.7";
    QTest::newRow("empty") << "" << "IP:";
}

void tst_set_panels::deviceIpLine()
{
    QFETCH(QString, ip);
    QFETCH(QString, line);
    F1QWidget f1(nullptr, link);
    panel->showDeviceIp(ip);
    f1.showDeviceIp(ip);
    QCOMPARE(label(panel, "label_IP")->text(), line);
    QCOMPARE(label(&f1, "label_IP")->text(), line);
}

void tst_set_panels::resoStepsThroughTheFormats_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("code");
    QTest::newRow("first press after construction") << 0 << "A3 01" << 11;
    // One press moves one position on: from 4 the frame carries 5 and the host is told 13. From 6
    // the next position is 0, so the list runs from 0 to 6.
    QTest::newRow("from the device's 1080P30") << 4 << "A3 05" << 13;
    QTest::newRow("wraps from the last") << 6 << "A3 00" << 7;
}

// The command carries the list position, the host is told the format code.
void tst_set_panels::resoStepsThroughTheFormats()
{
    QFETCH(int, from);
    QFETCH(QString, sent);
    QFETCH(int, code);
    panel->setResoIndex(from);
    // The spy is attached after the position is set, so the one report counted below belongs to
    // the press.
    QSignalSpy reported(panel, &SetDialog::setRESO_Style);
    panel->show();
    QTest::mouseClick(button(panel, "btn_reso"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(received(*switcher), QStringList{sent});
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().first().toInt(), code);
    QCOMPARE(button(panel, "btn_reso")->styleSheet(), PanelPress::idleFace());
}

void tst_set_panels::sendingComesAfterTheWaitWithTheRedFace()
{
    panel->show();
    QPushButton *reso = button(panel, "btn_reso");
    QString faceDuringWait;
    // No real count is -1, so the comparison with 0 fails if the timer has not fired by the time
    // the click returns.
    int framesDuringWait = -1;
    // mouseClick returns once the button's slot has run, wait included. That wait keeps the event
    // loop turning, so this timer fires inside it and records the face and the frame count 50 ms
    // into the press.
    QTimer::singleShot(50, panel, [&] {
        faceDuringWait = reso->styleSheet();
        framesDuringWait = switcher->frames().size();
    });
    QTest::mouseClick(reso, Qt::LeftButton);
    QCOMPARE(faceDuringWait, PanelPress::redFace());
    QCOMPARE(framesDuringWait, 0);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(reso->styleSheet(), PanelPress::idleFace());
}

// A second press runs to its end inside the first one's wait; each advances
// once.
void tst_set_panels::twoQuickPressesAdvanceTwice()
{
    panel->show();
    QPushButton *reso = button(panel, "btn_reso");
    QSignalSpy reported(panel, &SetDialog::setRESO_Style);
    QTimer::singleShot(50, panel, [reso] { QTest::mouseClick(reso, Qt::LeftButton); });
    QTest::mouseClick(reso, Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(2));
    // This order shows that the position moves on after the wait. The inner press finishes first,
    // going from 0 to 1 and sending 01; the outer one then resumes, goes from 1 to 2 and sends 02.
    // Were the position moved before the wait, 02 would be sent first.
    QCOMPARE(received(*switcher), (QStringList{"A3 01", "A3 02"}));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(1).first().toInt(), 9);
    QCOMPARE(panel->resoIndex(), 2);
}

void tst_set_panels::rateWrapsAfterTheDevicesValue()
{
    panel->show();
    QSignalSpy reported(panel, &SetDialog::setRATE_Style);
    QTest::mouseClick(button(panel, "btn_rate"), Qt::LeftButton);
    // This replaces the 1 left by the first press. The next press goes from 2 to 0, so 2 is the
    // last rate position.
    panel->setRateIndex(2);
    QTest::mouseClick(button(panel, "btn_rate"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(2));
    QCOMPARE(received(*switcher), (QStringList{"B1 01", "B1 00"}));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(1).first().toInt(), 0);
}

void tst_set_panels::pipSizeOnlyWhileUnlocked()
{
    panel->show();
    QPushButton *pipSize = button(panel, "btn_pip_s");
    QSignalSpy reported(panel, &SetDialog::setPIPSZ_Style);
    // The button itself is enabled, so it is the lock that must stop this press: no frame, no
    // report, and the face idle.
    QTest::mouseClick(pipSize, Qt::LeftButton);
    QCOMPARE(pipSize->styleSheet(), PanelPress::idleFace());
    QVERIFY(switcher->nothingSent());
    QVERIFY(reported.isEmpty());

    panel->setPIP_size_unlock_falg_slots(true);
    QTest::mouseClick(pipSize, Qt::LeftButton);
    QTest::mouseClick(pipSize, Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(2));
    // The size starts at 2, so the first unlocked press wraps to 0 and the second goes on to 1.
    // The locked press before them must have left the 2 alone.
    QCOMPARE(received(*switcher), (QStringList{"A2 00", "A2 01"}));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(0).first().toInt(), 0);

    panel->setPIP_size_unlock_falg_slots(false);
    // The frames of the unlocked presses are dropped first, so the check below concerns the locked
    // press alone.
    switcher->clear();
    QTest::mouseClick(pipSize, Qt::LeftButton);
    QVERIFY(switcher->nothingSent());
}

void tst_set_panels::resetSendsTheResetCommand()
{
    panel->show();
    QTest::mouseClick(button(panel, "btn_reset"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(switcher->frames().first().bytes, TestSwitcher::frame(0xA5, 0xFF, 0x0B));
}

void tst_set_panels::serialNumberLineFollowsTheStatus()
{
    panel->showSerialNumber(QByteArray::fromHex("0004a500"));
    // Zero bytes are left out and the others written in hex without a leading zero, each followed
    // by a blank: 00 gives nothing, 04 gives "4 ", a5 gives "a5 ". Twenty zero bytes therefore
    // leave the bare prefix.
    QCOMPARE(label(panel, "label_SM")->text(), QStringLiteral("SN:4 a5 "));
    panel->showSerialNumber(QByteArray(20, '\0'));
    QCOMPARE(label(panel, "label_SM")->text(), QStringLiteral("SN:"));
}

QTEST_MAIN(tst_set_panels)
#include "tst_set_panels.moc"
