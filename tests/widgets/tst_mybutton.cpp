// The hover tip of MyButton: where it appears, what it shows, when it goes.
#include "mybutton.h"

#include <QEnterEvent>
#include <QLabel>
#include <QtTest>

class tst_mybutton : public QObject
{
    Q_OBJECT

private slots:
    void tipShowsBelowTheButtonWhileHovered();
};

void tst_mybutton::tipShowsBelowTheButtonWhileHovered()
{
    QWidget window;
    window.setGeometry(300, 200, 400, 100);
    auto *button = new MyButton(&window);
    button->setGeometry(50, 10, 60, 30);
    button->setTipText(QStringLiteral("SET"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *tip = button->findChild<QWidget *>(QStringLiteral("MyButton"));
    QVERIFY(tip);
    QVERIFY(tip->isWindow());
    QVERIFY(!tip->isVisible());
    auto *label = tip->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("SET"));

    // The pointer comes in at x 20.4 inside the button: the tip goes to x 15.
    const QPointF at(20.4, 7);
    QEnterEvent enter(at, at + QPointF(button->pos()), at + QPointF(button->mapToGlobal(QPoint(0, 0))));
    QApplication::sendEvent(button, &enter);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->pos(), button->mapToGlobal(QPoint(15, 30)));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QVERIFY(!tip->isVisible());
}

QTEST_MAIN(tst_mybutton)
#include "tst_mybutton.moc"
