/*
 * Polls a child process from inside QTest::qWaitFor: standard error for the listening report,
 * standard output for newline-ended lines parsed as frames, with an unfinished line held in
 * pending between reads.
 */
#include "switcheroutput.h"

#include <QProcess>
#include <QTest>

SwitcherOutput::SwitcherOutput(QProcess *switcher) : switcher(switcher) {}

bool SwitcherOutput::waitUntilListening(int timeoutMs)
{
    QByteArray said;
    return QTest::qWaitFor(
        [&] {
            said += switcher->readAllStandardError();
            return said.contains("listening");
        },
        timeoutMs);
}

void SwitcherOutput::skipPrinted()
{
    switcher->readAllStandardOutput();
    pending.clear();
}

bool SwitcherOutput::waitForCode(quint8 code, PrintedFrame *found, int timeoutMs)
{
    return QTest::qWaitFor([&] { return takeUntil(code, found); }, timeoutMs);
}

bool SwitcherOutput::takeUntil(quint8 code, PrintedFrame *found)
{
    pending += switcher->readAllStandardOutput();
    int end;
    while ((end = pending.indexOf('\n')) >= 0) {
        const PrintedFrame frame = PrintedFrame::parse(pending.left(end));
        // The line goes before its code is compared, so frames passed over are gone for later
        // waits, while those behind a match stay pending.
        pending.remove(0, end + 1);
        if (frame.code() == code) {
            *found = frame;
            return true;
        }
    }
    return false;
}
