#pragma once
// A main menu page on a real hub whose link talks to a test switcher on
// 127.0.0.2, as a control window would set them up.

#include "estrin_workdata.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "programwide.h"
#include "testswitcher.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class MenuHarness
{
public:
    static constexpr char deviceIp[] = "127.0.0.2";

    explicit MenuHarness(int modelId)
    {
        currentModelId = modelId;
        formatIndex = 0;
        hub = new onlyFun(&owner);
        hub->setDeviceInfo(QString::fromLatin1(deviceIp), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        page = std::make_unique<MainMenu>(nullptr, hub);
        PageRig::holdStreamSlots(page.get());
        page->setCurrentIP(QString::fromLatin1(deviceIp));
        page->show();
        // Replies go back to where the hub's first frame came from.
        if (!switcher.waitForFrameWithCode(TestSwitcher::codeFullState))
            qWarning("the hub's full-state request did not arrive");
    }

    template<typename T = QWidget>
    T *child(const char *name) const
    {
        T *w = page->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s on the page", name);
        return w;
    }

    // The frames the page caused: everything but the hub's own heartbeat and
    // its full-state request.
    QVector<ReceivedFrame> settingFrames() const
    {
        QVector<ReceivedFrame> result;
        for (const ReceivedFrame &f : switcher.frames()) {
            if (f.code() != TestSwitcher::codeHeartbeat && f.code() != TestSwitcher::codeFullState)
                result << f;
        }
        return result;
    }

    // Waits until the page has caused n frames, then returns them.
    QVector<ReceivedFrame> waitForSettingFrames(int n, int timeoutMs = 3000) const
    {
        // The caller checks what arrived; a timeout just returns fewer frames.
        (void)QTest::qWaitFor([&] { return settingFrames().size() >= n; }, timeoutMs);
        return settingFrames();
    }

    // Every frame the page caused so far, a stray one included: a marker
    // the switcher sends itself arrives after all sent before it.
    QVector<ReceivedFrame> allSettingFrames()
    {
        switcher.receiveAllSent();
        return settingFrames();
    }

    // Shortens the page's deferred connection of its stream slots, and
    // waits until it is made.
    bool connectStreamSlots() { return PageRig::connectStreamSlots(page.get()); }

    // Sends the link a heartbeat reply and waits until it is read: the link
    // reads in order, so every reply sent to it before is handled by then.
    bool repliesHandled()
    {
        QSignalSpy read(hub->link, &Estrin_workdata::on_signals_heartData);
        return switcher.replyToLastSender(TestSwitcher::heartbeatReply())
               && QTest::qWaitFor([&] { return !read.isEmpty(); }, 10000);
    }

    // Chooses the entry `steps` below the current one, as the keyboard does.
    static void stepDown(QComboBox *box, int steps = 1)
    {
        box->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // "Static" sits above "Dynamic", which the page starts with.
    void chooseStatic() const
    {
        auto *mode = child<QComboBox>("comboBoxIPA");
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Up);
    }

    static void retype(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    TestSwitcher switcher;
    QObject owner;
    onlyFun *hub = nullptr;
    std::unique_ptr<MainMenu> page;
};
