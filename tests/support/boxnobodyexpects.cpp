// A test program whose one test shows a warning that nothing closes: run by
// tst_unexpectedboxes, which checks that it fails with the box's words
// instead of waiting for a click.
#include <QMessageBox>
#include <QTest>

class BoxNobodyExpects : public QObject
{
    Q_OBJECT

private slots:
    void showsAWarning()
    {
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Device offline"));
    }
    void runsOnAfterIt() {}
};

QTEST_MAIN(BoxNobodyExpects)
#include "boxnobodyexpects.moc"
