// MySlider jumps to the pressed position at once.
#include "myslider.h"

#include <QSignalSpy>
#include <QtTest>

class tst_myslider : public QObject
{
    Q_OBJECT

private slots:
    void pressSetsTheValueAtThePoint_data();
    void pressSetsTheValueAtThePoint();
};

void tst_myslider::pressSetsTheValueAtThePoint_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected");
    QTest::newRow("0..100 middle") << 0 << 100 << 200 << 100 << 50;
    // Half of 255 is 127.5, and the row expects it rounded up to 128 rather than cut to 127.
    QTest::newRow("0..255 middle rounds") << 0 << 255 << 200 << 100 << 128;
    QTest::newRow("-50..50 middle") << -50 << 50 << 300 << 150 << 0;
}

void tst_myslider::pressSetsTheValueAtThePoint()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, height);
    QFETCH(int, y);
    QFETCH(int, expected);
    QWidget window;
    window.resize(100, height + 20);
    auto *slider = new MySlider(&window);
    slider->setRange(minimum, maximum);
    // Starts away from every expected value, and before the spy exists, so the press has to change
    // the value and this call is not counted.
    slider->setValue(maximum);
    slider->setGeometry(10, 10, 22, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(slider, &QSlider::valueChanged);

    // The slider is as tall as the row's height, so y is measured along its whole length; x 11 is
    // the middle of its 22 pixels.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(11, y));
    QCOMPARE(slider->value(), expected);
    // One signal means one jump, not a series of steps towards the point.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), expected);
    // Letting go at the same point must leave the value alone.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(11, y));
    QCOMPARE(slider->value(), expected);
}

QTEST_MAIN(tst_myslider)
#include "tst_myslider.moc"
