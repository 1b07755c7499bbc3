/*
 * Owns a test switcher and the link aimed at it, and turns the frames the switcher records into
 * hex text. Frames are read either after the switcher has settled or up to a marker sent through
 * the link itself.
 */
#include "linkbench.h"

#include "estrin_workdata.h"

namespace {
constexpr quint8 markerCode = 0xD7; // F8

QString codeAndParameters(const ReceivedFrame &frame)
{
    // Drops the 16 bytes before the code and the 3 after the parameters: a 21-byte frame leaves
    // two bytes, such as "A3 01".
    return QString::fromLatin1(frame.bytes.mid(16, frame.bytes.size() - 19).toHex(' ').toUpper());
}
} // namespace

LinkBench::~LinkBench()
{
    closeLink();
}

bool LinkBench::openLink()
{
    const bool bound = openSwitcher();
    // The link is made even when the bind failed; the caller learns of that from the result.
    link = new Estrin_workdata;
    link->setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    return bound;
}

bool LinkBench::openSwitcher()
{
    // The old switcher must go first, as it holds the port the new one binds.
    closeLink();
    switcher = new TestSwitcher;
    return switcher->isBound();
}

QString LinkBench::linkError() const
{
    return switcher ? switcher->errorString() : QString();
}

void LinkBench::closeLink()
{
    // Clearing both pointers lets this run again, from the next open or the destructor.
    delete link;
    link = nullptr;
    delete switcher;
    switcher = nullptr;
}

QStringList LinkBench::received(const TestSwitcher &switcher)
{
    QStringList frames;
    for (const ReceivedFrame &frame : switcher.frames())
        frames << codeAndParameters(frame);
    return frames;
}

QStringList LinkBench::settledFrames()
{
    switcher->receiveAllSent();
    return received(*switcher);
}

QStringList LinkBench::receivedBeforeMarker(Estrin_workdata *sender)
{
    // Sent last through the same link, the marker shows that the earlier frames have had their
    // turn.
    sender->sendF8();
    if (!switcher->waitForFrameWithCode(markerCode))
        return {QStringLiteral("no marker")};
    QStringList frames;
    for (const ReceivedFrame &frame : switcher->framesBefore(markerCode))
        frames << codeAndParameters(frame);
    switcher->clear();
    return frames;
}
