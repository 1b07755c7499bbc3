// The PIP side panel: a user's change goes out at once (a narrower size
// clamps the position first), positions wait for a size, and status applied
// through the setters sends nothing and warns about nothing.
#include "estrin_workdata.h"
#include "linkbench.h"
#include "modalboxcloser.h"
#include "plane_right.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

class tst_plane_right : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void asConstructedSendsNothing();
    void userChangesAreSent_data();
    void userChangesAreSent();
    void positionBeforeSizeWarnsAndSendsNothing();
    void sizeRangesFollowTheChoice();
    void statusIsShownWithoutSending_data();
    void statusIsShownWithoutSending();

private:
    Plane_Right *panel = nullptr;
};

void tst_plane_right::init()
{
    QVERIFY2(openLink(), qPrintable(linkError()));
    // The panel is created but not shown; each test shows it itself when it needs to.
    panel = new Plane_Right(nullptr, link);
}

void tst_plane_right::cleanup()
{
    // Deleted ahead of the link it was built on.
    delete panel;
    closeLink();
}

void tst_plane_right::asConstructedSendsNothing()
{
    QCOMPARE(panel->hPosition()->objectName(), QStringLiteral("hPositionSpin"));
    QCOMPARE(panel->vPosition()->objectName(), QStringLiteral("vPositionSpin"));
    QCOMPARE(panel->size()->objectName(), QStringLiteral("sizeCombo"));
    QCOMPARE(panel->hPosition()->maximum(), 960);
    QCOMPARE(panel->vPosition()->maximum(), 960);
    QCOMPARE(panel->hPosition()->singleStep(), 10);
    // No size, border state or colour is chosen at the start. The panel therefore shows that the
    // device's settings aren't known yet, and a first choice of any entry counts as a change.
    QCOMPARE(panel->size()->currentIndex(), -1);
    QCOMPARE(panel->borderEnable()->currentIndex(), -1);
    QCOMPARE(panel->borderColor()->currentIndex(), -1);
    QCOMPARE(panel->borderWidth()->value(), 2);
    QCOMPARE(panel->borderWidth()->maximum(), 7);
    QCOMPARE(panel->size()->itemText(2), QStringLiteral("Large"));
    QCOMPARE(panel->borderColor()->itemText(3), QStringLiteral("Green"));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(settledFrames(), QStringList());
}

void tst_plane_right::userChangesAreSent_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("frames");
    // Value is an index for the combo boxes and the number itself for the spin box. Each differs
    // from the start state (-1, or 2 for the width), since an unchanged value would emit no signal
    // and send nothing.
    QTest::newRow("size Medium") << "sizeCombo" << 1 << QStringList{"A2 01"};
    QTest::newRow("border on") << "borderEnableCombo" << 1 << QStringList{"9D 01"};
    QTest::newRow("border Blue") << "borderColorCombo" << 2 << QStringList{"9E 02"};
    QTest::newRow("border width 5") << "borderWidthSpin" << 5 << QStringList{"9F 05"};
}

void tst_plane_right::userChangesAreSent()
{
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QStringList, frames);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    if (auto *combo = panel->findChild<QComboBox *>(control))
        combo->setCurrentIndex(value);
    else
        panel->findChild<QSpinBox *>(control)->setValue(value);
    QVERIFY(switcher->waitForFrames(frames.size()));
    QCOMPARE(settledFrames(), frames);
}

void tst_plane_right::positionBeforeSizeWarnsAndSendsNothing()
{
    // One expected text covers two boxes here, as each of the two position changes brings up the
    // same warning.
    ModalBoxCloser boxes({QStringLiteral("please choose Size")});
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QSpinBox *h = panel->hPosition();
    h->setFocus();
    QTest::keyClick(h, Qt::Key_Up);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Warning"));
    QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("please choose Size"));
    // The refusal concerns sending only: the spin box keeps the step of 10 that the user made.
    QCOMPARE(h->value(), 10);
    panel->vPosition()->setValue(30);
    QVERIFY(boxes.waitForBoxes(2));
    QCOMPARE(panel->vPosition()->value(), 30);
    QCOMPARE(settledFrames(), QStringList());
}

void tst_plane_right::sizeRangesFollowTheChoice()
{
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    panel->size()->setCurrentIndex(0);
    // The range depends on the size: Small allows 1440 by 810, Large only 960 by 540.
    QCOMPARE(panel->hPosition()->maximum(), 1440);
    QCOMPARE(panel->vPosition()->maximum(), 810);
    panel->hPosition()->setValue(1200);
    // Large narrows H to 960: the clamped position goes out before the size.
    panel->size()->setCurrentIndex(2);
    QCOMPARE(panel->hPosition()->value(), 960);
    QCOMPARE(panel->vPosition()->maximum(), 540);
    // Small widens again without moving a position.
    panel->size()->setCurrentIndex(0);
    QVERIFY(switcher->waitForFrames(5));
    // Positions go out low byte first: 1200 is 04B0 in hex and is sent as B0 04, and 960 is 03C0,
    // sent as C0 03. V stood at 0 and wasn't clamped, so no frame for it appears, and the last
    // change to Small sends just the size.
    QCOMPARE(settledFrames(), (QStringList{"A2 00", "A0 B0 04", "A0 C0 03", "A2 02", "A2 00"}));
}

void tst_plane_right::statusIsShownWithoutSending_data()
{
    // Each row: the size setter's byte first (0xFF: none), then the other
    // setters, then what the controls show.
    QTest::addColumn<int>("size");
    // The setters take the high byte first, the reverse of the order in which the panel sends a
    // position.
    QTest::addColumn<QByteArray>("position");  // H high, H low, V high, V low
    QTest::addColumn<QByteArray>("border");    // enable, colour, width
    QTest::addColumn<int>("expectSize");
    QTest::addColumn<int>("expectH");
    QTest::addColumn<int>("expectV");
    QTest::addColumn<QList<int>>("expectBorder");
    // 05A0 in hex is 1440, exactly the largest H that Small allows, and 0100 is 256.
    QTest::newRow("Small, H 1440") << 0 << QByteArray("\x05\xA0\x01\x00", 4) << QByteArray("\x01\x02\x05", 3)
                                   << 0 << 1440 << 256 << QList<int>{1, 2, 5};
    // V is clamped as well as H: 0300 in hex is 768, above the 540 that Large allows.
    QTest::newRow("Large clamps H to 960") << 2 << QByteArray("\x05\xA0\x03\x00", 4)
                                           << QByteArray("\x00\x03\x07", 3) << 2 << 960 << 540
                                           << QList<int>{0, 3, 7};
    // The border values 2, 4 and 8 are all outside what the controls offer, so these keep their
    // start state. The width stays at 2 and isn't pulled to its maximum 7.
    QTest::newRow("no size: position shown, no warning")
        << 0xFF << QByteArray("\x00\x50\x00\x28", 4) << QByteArray("\x02\x04\x08", 3) << -1 << 80 << 40
        << QList<int>{-1, -1, 2};
    // Size 3 follows the last entry and changes nothing. The border state and colour are taken,
    // while width 1 still leaves 2 on display.
    QTest::newRow("size out of table ignored") << 3 << QByteArray("\x00\x00\x00\x00", 4)
                                               << QByteArray("\x01\x00\x01", 3) << -1 << 0 << 0
                                               << QList<int>{1, 0, 2};
}

void tst_plane_right::statusIsShownWithoutSending()
{
    QFETCH(int, size);
    QFETCH(QByteArray, position);
    QFETCH(QByteArray, border);
    QFETCH(int, expectSize);
    QFETCH(int, expectH);
    QFETCH(int, expectV);
    QFETCH(QList<int>, expectBorder);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // The size has to come before the positions because it sets the range they are clamped to. For
    // 0xFF the setter is left out, so the positions arrive with no size chosen.
    if (size != 0xFF)
        panel->setSizeFromDevice(uint8_t(size));
    const auto at = [](const QByteArray &bytes, int i) { return uint8_t(bytes.at(i)); };
    panel->setHPositionFromDevice(at(position, 0), at(position, 1));
    panel->setVPositionFromDevice(at(position, 2), at(position, 3));
    panel->setBorderEnableFromDevice(at(border, 0));
    panel->setBorderColorFromDevice(at(border, 1));
    panel->setBorderWidthFromDevice(at(border, 2));

    QCOMPARE(panel->size()->currentIndex(), expectSize);
    QCOMPARE(panel->hPosition()->value(), expectH);
    QCOMPARE(panel->vPosition()->value(), expectV);
    QCOMPARE(panel->borderEnable()->currentIndex(), expectBorder.at(0));
    QCOMPARE(panel->borderColor()->currentIndex(), expectBorder.at(1));
    QCOMPARE(panel->borderWidth()->value(), expectBorder.at(2));
    // The clamped positions count too: here the smaller value isn't sent back, whereas a size
    // chosen by the user does send it, as sizeRangesFollowTheChoice() shows.
    QCOMPARE(settledFrames(), QStringList());

    // The controls still answer the user afterwards.
    panel->borderWidth()->setValue(expectBorder.at(2) == 7 ? 6 : 7);
    // The new width is 7, or 6 where 7 is already shown, so the value really changes and a frame
    // is due.
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(switcher->frames().at(0).code(), 0x9F);
}

QTEST_MAIN(tst_plane_right)
#include "tst_plane_right.moc"
