/*
 * Builds the hub under a throwaway parent, points it at the in-process switcher and turns what
 * arrives there into hex text. Rebuilding resets the program-wide state first and drains the new
 * hub's opening request last, so each list of frames starts empty.
 */
#include "hubbench.h"

#include "estrin_workdata.h"
#include "onlyfun.h"
#include "programwide.h"

#include <QTest>
#include <QTimer>

namespace {
constexpr quint8 markerCode = 0xD7; // F8: a key the hub never sends
const int initialPatterns[transitionGroupCount] = {1, 12, 30, 39, 55, 64, 71, 78, 82, 88};
} // namespace

HubBench::HubBench(int modelId)
{
    m_switcher.setAnswersHeartbeat(false);
    m_switcher.setAnswersFullState(false);
    if (!m_switcher.isBound())
        qFatal("test switcher not bound: %s", qPrintable(m_switcher.errorString()));
    rebuild(modelId);
}

HubBench::~HubBench()
{
    destroyHub();
}

void HubBench::destroyHub()
{
    // Deleting the parent deletes the hub as its child; if a test already did so, the QPointer is
    // null and this does nothing.
    delete m_owner.data();
    m_hub = nullptr;
}

void HubBench::rebuild(int modelId)
{
    destroyHub();
    currentModelId = modelId;
    std::copy(std::begin(initialPatterns), std::end(initialPatterns), transitionPattern);
    activeFormatTable = nullptr;
    formatCount = 0;
    formatIndex = 0;
    pipRangeUpdating = false;

    m_owner = new QObject;
    m_hub = new onlyFun(m_owner);
    m_hub->heartbeatTimer->stop();
    m_hub->watchdogTimer->stop();
    m_hub->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    received(); // the full-state request of setDeviceInfo
}

QStringList HubBench::received()
{
    m_hub->link->sendF8();
    if (!m_switcher.waitForFrameWithCode(markerCode, 10000))
        qWarning("marker frame did not arrive");
    QStringList frames;
    for (const ReceivedFrame &frame : m_switcher.framesBefore(markerCode))
        frames << describe(frame.bytes);
    // Removes the marker too, or the next call's wait would end on this old one.
    m_switcher.clear();
    return frames;
}

QString HubBench::describe(const QByteArray &frame)
{
    // Code at byte 16, parameters up to the two sum bytes and the end byte.
    if (frame.size() < 20)
        return QStringLiteral("runt ") + QString::fromLatin1(frame.toHex(' '));
    // 19 is 16 leading bytes plus 3 closing ones: a 20-byte frame yields the code alone, a 21-byte
    // one the code and one parameter.
    return QString::fromLatin1(frame.mid(16, frame.size() - 19).toHex(' '));
}
