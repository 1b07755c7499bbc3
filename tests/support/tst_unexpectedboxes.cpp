// A message box, or a dialog running its own event loop, that no test
// expects fails that test, named by its words, and the program goes on with
// the next test instead of waiting for a click; what a test expects passes,
// one dialog an expectation, and a dialog whose checks fail is closed.
#include <QProcess>
#include <QTest>

// The program is run once, in initTestCase(), and each data row then looks for one piece of its
// log in the text kept. Rows depend on that run but not on each other, so they can be added or
// reordered freely.
class TestUnexpectedBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachTestEndsAsExpected_data();
    void eachTestEndsAsExpected();

private:
    // Filled once before the first row and only read afterwards.
    QString output;
};

void TestUnexpectedBoxes::initTestCase()
{
    QProcess program;
    // readAll() reads one channel, so the error channel is merged into it; messages and results
    // then stand in one text.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(KX_BOX_PROGRAM), QStringList());
    // Far beyond what the program needs; only bounds a hang.
    QVERIFY(program.waitForFinished(120000));
    output = QString::fromUtf8(program.readAll());
    // Checked before the exit code, which means nothing after a crash. The whole log is shown, as
    // it is the only trace of what went wrong.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(output));
    // A QtTest program exits with the number of its failed tests, here the ten rows below that
    // start with FAIL!. A new expected failure needs both its row and a higher number here.
    QCOMPARE(program.exitCode(), 10);
}

void TestUnexpectedBoxes::eachTestEndsAsExpected_data()
{
    QTest::addColumn<QString>("line");
    // The wording comes from UnexpectedBoxGuard::refuseBox(), the title first and then the text,
    // so a change of the message there must be made here too.
    QTest::newRow("box") << "FAIL!  : BoxNobodyExpects::showsAWarning() a message box no test expects: "
                            "\"Warning\": \"Device offline\"";
    // A PASS of a later test shows that the program went on after the refused box.
    QTest::newRow("after the box") << "PASS   : BoxNobodyExpects::runsOnAfterIt()";
    QTest::newRow("box of other words") << "FAIL!  : BoxNobodyExpects::showsAWarningItsCloserDoesNotExpect() a "
                                           "message box no test expects: \"Reset\": \"Sure?\"";
    // The word in parentheses is the data tag inside the program; the words from the class name on
    // come from ModalExpectation::nameOf().
    QTest::newRow("application-modal dialog") << "FAIL!  : BoxNobodyExpects::runsADialog(application-modal) a "
                                                 "dialog no test expects: AddressDialog named \"addressDialog\" titled \"Address\"";
    QTest::newRow("window-modal dialog") << "FAIL!  : BoxNobodyExpects::runsADialog(window-modal) a dialog no "
                                            "test expects: AddressDialog named \"addressDialog\" titled \"Address\"";
    QTest::newRow("after the dialogs") << "PASS   : BoxNobodyExpects::runsOnAfterTheDialog()";
    QTest::newRow("expected box and dialog") << "PASS   : BoxNobodyExpects::leavesWhatTheTestExpects()";
    QTest::newRow("dialog of the expected object name")
        << "PASS   : BoxNobodyExpects::leavesTheDialogOfItsObjectName()";
    QTest::newRow("two expectations of one kind")
        << "PASS   : BoxNobodyExpects::givesEachExpectationADialogOfItsOwn()";
    QTest::newRow("second dialog of the expected kind")
        << "FAIL!  : BoxNobodyExpects::runsAnotherDialogThanTheExpectedOne(a second of its kind) a dialog no test "
           "expects: AddressDialog named \"addressDialog\" titled \"Address\"";
    QTest::newRow("dialog of another title")
        << "FAIL!  : BoxNobodyExpects::runsAnotherDialogThanTheExpectedOne(another title) a dialog no test "
           "expects: AddressDialog named \"addressDialog\" titled \"Mask\"";
    // An empty title is still printed, as a pair of quotes.
    QTest::newRow("plain dialog") << "FAIL!  : BoxNobodyExpects::runsAnotherDialogThanTheExpectedOne(a plain dialog) "
                                     "a dialog no test expects: QDialog named \"_dlog\" titled \"\"";
    QTest::newRow("after another dialog") << "PASS   : BoxNobodyExpects::runsOnAfterAnotherDialog()";
    QTest::newRow("failing check") << "FAIL!  : BoxNobodyExpects::failsACheckOnTheExpectedDialog() "
                                      "'dialog->windowTitle() == QStringLiteral(\"Mask\")' returned FALSE. "
                                      "(the check on the dialog)";
    // The FAIL! row above shows only that the check failed; this line shows that the dialog's loop
    // also ended, rejected.
    QTest::newRow("failing check, dialog closed")
        << "QINFO  : BoxNobodyExpects::failsACheckOnTheExpectedDialog() the run ended rejected, the checks failed";
    QTest::newRow("dialog left open") << "FAIL!  : BoxNobodyExpects::leavesTheExpectedDialogOpen() the checks left "
                                         "the expected dialog AddressDialog named \"addressDialog\" titled "
                                         "\"Address\" open";
    QTest::newRow("dialog left open, closed")
        << "QINFO  : BoxNobodyExpects::leavesTheExpectedDialogOpen() the run ended rejected, the checks failed";
    QTest::newRow("after the failed checks") << "PASS   : BoxNobodyExpects::runsOnAfterTheFailedChecks()";
    QTest::newRow("second box left open")
        << "FAIL!  : BoxNobodyExpects::showsASecondBoxItsCloserLeavesOpen() a message box no test expects: "
           "\"Offline\": \"Device offline\"";
    QTest::newRow("modal windows that wait for no one")
        << "PASS   : BoxNobodyExpects::leavesModalWindowsThatDoNotWait()";
}

void TestUnexpectedBoxes::eachTestEndsAsExpected()
{
    QFETCH(QString, line);
    // A plain substring search: it proves that the line is there, not how often or in what order.
    QVERIFY2(output.contains(line), qPrintable(output));
}

// No widgets are made in this process, so it needs no GUI application.
QTEST_GUILESS_MAIN(TestUnexpectedBoxes)
#include "tst_unexpectedboxes.moc"
