// A message box no test expects fails that test, with its title and text,
// and the program goes on with the next test instead of waiting for a click.
#include <QProcess>
#include <QTest>

class TestUnexpectedBoxes : public QObject
{
    Q_OBJECT

private slots:
    void boxFailsTheTestThatShowedIt()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(KX_BOX_PROGRAM), QStringList());
        // Far beyond what the program needs; only bounds a hang.
        QVERIFY(program.waitForFinished(120000));
        const QString output = QString::fromUtf8(program.readAll());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(output.contains(QStringLiteral("FAIL!  : BoxNobodyExpects::showsAWarning() a message box no "
                                                "test expects: \"Warning\": \"Device offline\"")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : BoxNobodyExpects::runsOnAfterIt()")), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestUnexpectedBoxes)
#include "tst_unexpectedboxes.moc"
