/*
 * Runs one control window against a test switcher and keeps a single ordered list, entries, of
 * what the window did. Two sources fill it: an event filter notes face changes of watched widgets,
 * and a Qt message handler picks the sent frames out of the link's log. Opening goes through
 * prepare(), adopt() and showAndSettle(), which leaves the list empty for the test; closeWindow()
 * undoes it all. The comparing helpers set the logged frames against those the switcher received,
 * so a frame lost or added on the way shows up.
 */
#include "windowfixture.h"

#include <QEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "onlyfun.h"
#include "programwide.h"

// A Qt message handler is a plain function without a context argument, so logHandler() finds its
// fixture through this pointer.
WindowFixture *WindowFixture::current = nullptr;

QByteArray status(const Bytes &bytes, int length)
{
    StatusReplyBuilder builder(length);
    for (const auto &b : bytes) {
        // Trailer indexes start at -1 because 0 is an ordinary status byte: -1 becomes trailer
        // byte 0, -5 becomes 4.
        if (b.first < 0)
            builder.setTrailerByte(-b.first - 1, quint8(b.second));
        else
            builder.setByte(b.first, quint8(b.second));
    }
    return builder.build();
}

namespace {

// The link logs "<text> "<hex>"" for every frame it sends.
const QRegularExpression sentLine(QStringLiteral("^(.*senbuf.*|视频推杆:.*) \"([0-9a-f ]+)\"$"));
// The lazy group stops at the first image suffix followed by a bracket:
// "url(:/images/4k/red/cut.png)" gives "4k/red/cut.png".
const QRegularExpression imageUrl(QStringLiteral(R"(url\(:/images/(.*?\.(?:png|bmp))\))"));

} // namespace

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture()
{
    closeWindow();
}

void WindowFixture::logHandler(QtMsgType type, const QMessageLogContext &context,
                                const QString &message)
{
    if (current) {
        const QRegularExpressionMatch m = sentLine.match(message);
        if (m.hasMatch()) {
            // Without the spaces the text has the form toHex() gives, which receivedFrames() is
            // compared in.
            const QString hex = m.captured(2).remove(QLatin1Char(' '));
            const QByteArray frame = QByteArray::fromHex(hex.toLatin1());
            if (frame.size() <= 16 || quint8(frame.at(16)) != TestSwitcher::codeHeartbeat)
                current->entries << QStringLiteral("frame ") + hex;
        }
        if (current->previousHandler)
            current->previousHandler(type, context, message);
    }
}

void WindowFixture::prepare(int modelId, bool answerFullState)
{
    // Must come before the handler is installed: with this fixture's handler still in place,
    // logHandler() would be stored as its own predecessor and call itself without end.
    closeWindow();
    // Installed per window, inside the running test, so the test framework's
    // own handler is the one chained to.
    current = this;
    previousHandler = qInstallMessageHandler(&WindowFixture::logHandler);
    currentModelId = modelId;
    // These values are shared by the whole program and outlive a window, so each new one starts
    // from the same state.
    formatIndex = 0;
    const int initialPatterns[] = {1, 12, 30, 39, 55, 64, 71, 78, 82, 88};
    std::copy(std::begin(initialPatterns), std::end(initialPatterns), transitionPattern);
    switcher.setAnswersFullState(answerFullState);
    switcher.clear();
}

void WindowFixture::adopt(QWidget *w)
{
    window = w;
}

onlyFun *WindowFixture::hub() const
{
    // An empty name matches any object name; the search stays with direct children, so a hub
    // nested deeper, in a page say, is not taken.
    return window->findChild<onlyFun *>(QString(), Qt::FindDirectChildrenOnly);
}

void WindowFixture::showAndSettle()
{
    // The spy has to exist before the waits below run the event loop, or it could miss the answer.
    QSignalSpy applied(hub(), &onlyFun::getDateSignals);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the control window was not exposed");
    // The opening full-state request, and its answer when there is one.
    switcher.waitForFrameWithCode(TestSwitcher::codeFullState);
    // The answer may have come during the earlier waits, so the spy's record is checked rather
    // than a fresh signal awaited.
    if (switcher.answersFullState() && !QTest::qWaitFor([&] { return !applied.isEmpty(); }, 10000))
        qWarning("the opening status was not applied");
    clearTimeline();
}

void WindowFixture::closeWindow()
{
    // The window goes while the handler is still installed; what it logs on the way out is cleared
    // with the rest below.
    delete window.data();
    // The keys are bare pointers to widgets that may have just been deleted.
    lastFace.clear();
    entries.clear();
    // A fixture that is not the current one must leave the other's handler alone.
    if (current == this) {
        qInstallMessageHandler(previousHandler);
        current = nullptr;
    }
}

QWidget *WindowFixture::widget(const QString &objectName) const
{
    return window->findChild<QWidget *>(objectName);
}

QString WindowFixture::faceImage(const QString &styleSheet)
{
    // Without a match the capture is empty, so a style sheet with no image gives an empty string.
    return imageUrl.match(styleSheet).captured(1);
}

QString WindowFixture::faceOf(const QString &objectName) const
{
    QWidget *w = widget(objectName);
    return w ? faceImage(w->styleSheet()) : QStringLiteral("<no widget %1>").arg(objectName);
}

void WindowFixture::watch(const QStringList &objectNames)
{
    for (const QString &name : objectNames) {
        QWidget *w = widget(name);
        Q_ASSERT(w);
        // The face of this moment is the baseline: only a different image makes an entry.
        lastFace.insert(w, faceImage(w->styleSheet()));
        w->installEventFilter(this);
    }
}

bool WindowFixture::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StyleChange && lastFace.contains(watched)) {
        const QString image = faceImage(static_cast<QWidget *>(watched)->styleSheet());
        // A style change may leave the image as it was, for instance when only a colour differs;
        // such events make no entry.
        if (image != lastFace.value(watched)) {
            lastFace.insert(watched, image);
            entries << QStringLiteral("face %1 %2").arg(watched->objectName(), image);
        }
    }
    return QObject::eventFilter(watched, event);
}

QStringList WindowFixture::sentFrames() const
{
    QStringList frames;
    for (const QString &entry : entries) {
        if (entry.startsWith(QLatin1String("frame ")))
            frames << entry.mid(6);
    }
    return frames;
}

void WindowFixture::clearTimeline()
{
    // Frames still on their way belong to what came before.
    switcher.receiveAllSent();
    entries.clear();
    switcher.clear();
    // Faces are read anew, so that later entries tell only of changes from how the widgets look
    // now.
    for (auto it = lastFace.begin(); it != lastFace.end(); ++it)
        it.value() = faceImage(static_cast<QWidget *>(it.key())->styleSheet());
}

QStringList WindowFixture::receivedFrames() const
{
    QStringList frames;
    for (const ReceivedFrame &f : switcher.frames()) {
        if (f.code() != TestSwitcher::codeHeartbeat)
            frames << QString::fromLatin1(f.bytes.toHex());
    }
    return frames;
}

QStringList WindowFixture::facesThroughTicks(QTimer *timer, int count)
{
    // Connected after the window's own handler, so it runs after it.
    QObject ticking;
    int ticks = 0;
    // The connection ends with the local context object on return, so the lambda cannot run once
    // the counter it refers to is gone.
    connect(timer, &QTimer::timeout, &ticking, [&] {
        entries << QStringLiteral("tick");
        ++ticks;
    });
    (void)QTest::qWaitFor([&] { return ticks >= count; }, 30000);
    return entries.filter(QRegularExpression(QStringLiteral("^(face|tick)")));
}

bool WindowFixture::waitForSent(int count, int timeoutMs)
{
    // The log can be ahead of the network, so the frames must be both logged and received before
    // the lists are compared.
    const bool arrived = QTest::qWaitFor(
        [&] { return sentFrames().size() >= count && receivedFrames().size() >= sentFrames().size(); }, timeoutMs);
    return arrived && receivedFrames() == sentFrames();
}

QStringList WindowFixture::framesBeforeMarker()
{
    if (!switcher.receiveAllSent())
        return {QStringLiteral("<the marker did not arrive>")};
    QStringList received;
    for (const ReceivedFrame &f : switcher.framesBeforeMarker())
        received << QString::fromLatin1(f.bytes.toHex());
    const QStringList sent = sentFrames();
    if (received == sent)
        return sent;
    // Both lists go into the result, so a failed comparison prints them: sent a, b and received a
    // gives a, b, <received>, a.
    return sent + QStringList{QStringLiteral("<received>")} + received;
}

void WindowFixture::reply(const QByteArray &datagram)
{
    // The link listens on port 7000 of every local address.
    switcher.sendReply(datagram, QHostAddress::LocalHost, 7000);
}

bool WindowFixture::applyStatus(const QByteArray &datagram)
{
    return replyPassedOn(datagram, &onlyFun::getDateSignals);
}

bool WindowFixture::applyLever(const QByteArray &datagram)
{
    return replyPassedOn(datagram, &onlyFun::getTXSliderDateSignals);
}

bool WindowFixture::applyPopState(const QByteArray &datagram)
{
    return replyPassedOn(datagram, &onlyFun::getPOPWinStateSignals);
}

// The window's readers are connected before the spy: they have run when it
// records the signal.
bool WindowFixture::replyPassedOn(const QByteArray &datagram, void (onlyFun::*passedOn)(QByteArray))
{
    // The signal passed in decides which kind of reply counts; a datagram the hub passes on
    // through another one ends in false after the timeout.
    QSignalSpy applied(hub(), passedOn);
    reply(datagram);
    return applied.wait(10000);
}

QString WindowFixture::frameHex(quint8 code, const QByteArray &params)
{
    // The same two bytes as open() gives the window in setDeviceInfo(), so expected frames match
    // the window's own.
    return QString::fromLatin1(TestSwitcher::frame(0xA5, 0xFF, code, params).toHex());
}

QString WindowFixture::faceEntry(const QString &object, const QString &image)
{
    return QStringLiteral("face %1 %2").arg(object, image);
}

QString WindowFixture::frameEntry(quint8 code, std::initializer_list<quint8> params)
{
    QByteArray bytes;
    for (quint8 p : params)
        bytes.append(char(p));
    return QStringLiteral("frame ") + frameHex(code, bytes);
}

int WindowFixture::frameCount(const QStringList &timeline)
{
    return int(std::count_if(timeline.begin(), timeline.end(),
                             [](const QString &e) { return e.startsWith(QLatin1String("frame ")); }));
}

void WindowFixture::clickAndCompare(const QString &object, const QStringList &watched,
                                    const QStringList &expected)
{
    QWidget *button = widget(object);
    QVERIFY2(button, qPrintable(object));
    // Watching starts before the click, to have the old faces as baseline. The timeline is not
    // cleared here, so entries made since the last clearTimeline() count in the comparison.
    watch(watched);
    QTest::mouseClick(button, Qt::LeftButton);
    // A failed check returns from this helper only; the calling test goes on.
    QVERIFY2(waitForSent(frameCount(expected)), qPrintable(timeline().join('\n')));
    // All the window sent by now has arrived: a frame too many shows too.
    QVERIFY(switcher.receiveAllSent());
    QCOMPARE(timeline(), expected);
    QCOMPARE(receivedFrames(), sentFrames());
}
