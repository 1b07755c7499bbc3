// The device list's opening routine of the Hollin window: icon, device
// address, the list hidden, the window shown; no way back.
#include "deliverposted.h"
#include "hollin.h"
#include "setdialog.h"
#include "showsearch.h"
#include "testswitcher.h"

#include <QLabel>
#include <QtTest>

class tst_hollin_open : public QObject
{
    Q_OBJECT

private slots:
    void openHollinReplacesTheList();
};

void tst_hollin_open::openHollinReplacesTheList()
{
    TestSwitcher switcher;
    QVERIFY2(switcher.isBound(), qPrintable(switcher.errorString()));
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    switcher.clear();

    list.openHollin(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    QVERIFY(!list.isVisible());
    Hollin *window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *hollin = qobject_cast<Hollin *>(w))
            window = hollin;
    }
    QVERIFY(window);
    QScopedPointer<Hollin> owned(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(window->findChild<SetDialog *>()->findChild<QLabel *>("label_IP")->text(),
             QStringLiteral("IP:127.0.0.2"));

    QVERIFY(switcher.waitForFrameWithCode(TestSwitcher::codeFullState));
    QVERIFY(switcher.receiveAllSent());
    QCOMPARE(switcher.framesWithCode(TestSwitcher::codeFullState).size(), 1);
    QCOMPARE(switcher.framesWithCode(TestSwitcher::codeFullState).first().bytes,
             TestSwitcher::frame(0xA5, 0xFF, 0x0A));

    // Closing it brings nothing back.
    window->close();
    // What the close posted is handled by now.
    deliverPosted();
    QVERIFY(!list.isVisible());
}

QTEST_MAIN(tst_hollin_open)
#include "tst_hollin_open.moc"
