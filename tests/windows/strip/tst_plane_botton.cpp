// The bottom bar: SET opens the "SWITCHER IP" dialog inside the screen, Set IP
// sends a complete address and aims the link at it, and anything else is
// refused without a frame.
#include "estrin_workdata.h"
#include "modalboxcloser.h"
#include "plane_botton.h"
#include "screenfit.h"
#include "testswitcher.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

class tst_plane_botton : public QObject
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

private:
    // Presses SET and runs `inside` while the dialog is open, then closes it
    // with its close key.
    void withDialog(const std::function<void(QDialog *)> &inside);

    TestSwitcher *switcher = nullptr;
    Estrin_workdata *link = nullptr;
    Plane_Botton *bar = nullptr;
    ModalBoxCloser *boxes = nullptr;
};

void tst_plane_botton::init()
{
    switcher = new TestSwitcher;
    QVERIFY2(switcher->isBound(), qPrintable(switcher->errorString()));
    link = new Estrin_workdata;
    link->setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    bar = new Plane_Botton(nullptr, link);
    bar->resize(600, 30);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    boxes = new ModalBoxCloser;
}

void tst_plane_botton::cleanup()
{
    delete boxes;
    delete bar;
    delete link;
    delete switcher;
}

void tst_plane_botton::withDialog(const std::function<void(QDialog *)> &inside)
{
    bool ran = false;
    QTimer::singleShot(50, this, [&] {
        QDialog *dialog = bar->switcherDialog();
        QVERIFY(dialog && dialog->isVisible());
        inside(dialog);
        ran = true;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_close")), Qt::LeftButton);
    });
    QTest::mouseClick(bar->setKey(), Qt::LeftButton);
    QVERIFY(ran);
}

void tst_plane_botton::barAsConstructed()
{
    QCOMPARE(bar->objectName(), QStringLiteral("bwidgt"));
    QVERIFY(bar->testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(bar->setKey()->size(), QSize(20, 20));
    QVERIFY(bar->setKey()->text().isEmpty());
    QVERIFY(bar->setKey()->geometry().left() < 20);
    QVERIFY(bar->normalSize);
    QVERIFY(!bar->switcherDialog());
}

void tst_plane_botton::placementFormula_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("normalSize");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("1920x1080 normal") << QSize(1920, 1080) << true << QPoint(106, 900);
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
    QTest::newRow("fits: unchanged") << QPoint(106, 900) << fullHd << QPoint(106, 900);
    QTest::newRow("below the bottom") << QPoint(-34, 660) << QRect(0, 0, 800, 600) << QPoint(0, 540);
    QTest::newRow("right of the edge") << QPoint(1900, 10) << fullHd << QPoint(1620, 10);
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
    QPointer<QDialog> first;
    const QRect available = bar->screen()->availableGeometry();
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
        QVERIFY(first.isNull());
        QVERIFY(!bar->switcherDialog());
    }
    QTest::qWait(100);
    QVERIFY(switcher->frames().isEmpty());
}

void tst_plane_botton::setIp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << "" << QStringList{"Text cannot be empty"} << false;
    QTest::newRow("three parts") << "192.168.1" << QStringList{} << false;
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
    withDialog([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>()->setText(text);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_set_ip")), Qt::LeftButton);
        QTest::qWait(150);
    });
    QCOMPARE(boxes->texts(), warnings);
    for (const ModalBoxCloser::Box &box : boxes->boxes())
        QCOMPARE(box.title, QStringLiteral("Warning"));
    if (!sent) {
        QVERIFY(switcher->frames().isEmpty());
        QCOMPARE(link->mainTargetIp(), QStringLiteral("127.0.0.2"));
        return;
    }
    QVERIFY(switcher->waitForFrames(1));
    const QByteArray frame = switcher->frames().first().bytes;
    QCOMPARE(frame.size(), 33);
    QCOMPARE(frame.mid(16, 5).toHex(' '), QByteArray("05 7f 00 00 03"));
    QCOMPARE(frame.mid(21, 9), QByteArray(9, '\0'));
    QCOMPARE(link->mainTargetIp(), QStringLiteral("127.0.0.3"));
    // The next SET shows the new address.
    withDialog([&](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QLineEdit *>()->text(), QStringLiteral("127.0.0.3"));
    });
}

QTEST_MAIN(tst_plane_botton)
#include "tst_plane_botton.moc"
