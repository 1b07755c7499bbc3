/*
 * Opens a Hollin window against a test switcher, sends it replies and reads back what it shows and
 * sends. open() sets the switcher's answer before the window exists, then waits for the opening
 * exchange and drops its frames, so commands() starts with what the test causes. Faces and texts
 * are read straight from the widgets.
 */
#include "hollinfixture.h"

#include "estrin_workdata.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

HollinFixture::HollinFixture() = default;

HollinFixture::~HollinFixture()
{
    close();
}

Hollin *HollinFixture::open(const QByteArray &status)
{
    close();
    // One flag for all Hollin windows: each test starts as a fresh program.
    Hollin::tbarAtEnd = true;
    // An empty status means a switcher that stays silent; the wait for an answer below is then
    // left out.
    switcher.setAnswersFullState(!status.isEmpty());
    switcher.setStatus(status);
    switcher.clear();
    window = new Hollin;
    QSignalSpy applied(window->link(), &Estrin_workdata::on_signals_allData);
    window->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the Hollin window was not exposed");
    switcher.waitForFrameWithCode(TestSwitcher::codeFullState);
    if (!status.isEmpty() && !applied.wait(10000))
        qWarning("the opening status did not arrive");
    // Opening frames still on their way are taken in first, or they would turn up after the clear
    // among the test's own.
    switcher.receiveAllSent();
    switcher.clear();
    return window;
}

void HollinFixture::close()
{
    delete window.data();
}

QPushButton *HollinFixture::button(const QString &objectName) const
{
    return find<QPushButton>(objectName);
}

QString HollinFixture::face(const QString &objectName) const
{
    const QWidget *w = find<QWidget>(objectName);
    // The whole style sheet is returned, not just the image path; a missing widget gives a text
    // that shows in a failed comparison.
    return w ? w->styleSheet() : QStringLiteral("<no %1>").arg(objectName);
}

QString HollinFixture::text(const QString &objectName) const
{
    if (const auto *label = find<QLabel>(objectName))
        return label->text();
    if (const auto *b = find<QAbstractButton>(objectName))
        return b->text();
    return QStringLiteral("<no %1>").arg(objectName);
}

void HollinFixture::reply(const QByteArray &datagram)
{
    QSignalSpy taken(window->link(), &Estrin_workdata::on_signals_allData);
    switcher.sendReply(datagram, QHostAddress::LocalHost, 7000);
    if (!taken.wait(10000))
        qWarning("the window's link did not take the reply");
}

QStringList HollinFixture::commands() const
{
    QStringList list;
    for (const ReceivedFrame &frame : switcher.frames()) {
        // Code and parameters: byte 16 up to the checksum.
        const QByteArray body = frame.bytes.mid(16, frame.bytes.size() - 19);
        // The 19 is the 16 bytes ahead of the code plus 3 from the checksum on: a 22-byte frame
        // leaves 3 bytes, the code and two parameters, written like "82 00 01".
        list << QString::fromLatin1(body.toHex(' ').toUpper());
    }
    return list;
}

bool HollinFixture::waitForCommands(int count)
{
    // The second call takes in frames beyond the count, so a surplus shows in commands().
    return switcher.waitForFrames(count) && switcher.receiveAllSent();
}

void HollinFixture::clearAfter(int count)
{
    if (!waitForCommands(count))
        qWarning("fewer frames arrived than were sent");
    clear();
}

bool HollinFixture::nothingSent()
{
    return switcher.nothingSent();
}
