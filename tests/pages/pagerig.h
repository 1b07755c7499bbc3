#pragma once
// What every page test needs: a hub whose link talks to the test switcher,
// a way to collect the commands that really left the socket, and a way to
// find a page's input of row n by the page's own geometry or grid.

#include <QByteArray>
#include <QMetaType>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

#include "testswitcher.h"

class MainMenu;
class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;
class onlyFun;

class PageRig
{
public:
    PageRig();
    ~PageRig();

    onlyFun *hub() const { return m_hub.get(); }
    bool isReady() const;

    // A page of this rig's hub, built without a parent and shown; the page's
    // own extra constructor arguments (a keyer page's name) follow.
    template <typename Page, typename... Extra>
    std::unique_ptr<Page> showPage(Extra... extra)
    {
        auto page = std::make_unique<Page>(nullptr, hub(), extra...);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            return nullptr;
        return page;
    }

    // The commands received since the last call, each as its code and
    // parameters in lower-case hex ("de0001"); heartbeats and state requests
    // are left out. Waits for `expected` of them, then for all that was sent
    // so far (by a marker), so that a stray extra command is seen too.
    QStringList takeCommands(int expected);

    // Drops whatever arrived so far.
    void forget();

    // Row n of a laid-out page (grid) or of a placed page (fixed geometry).
    static QWidget *inputAt(QWidget *page, int row);
    static QLabel *labelAt(QWidget *page, int row);

    // What a person does to an input: type text into a spin box, press the
    // arrow keys n times, pick a value (a combo item by its text, a spin box
    // value, as the popup or a paste would), or click a button n times.
    enum class Action { Type, StepUp, StepDown, Pick, Click };
    static void act(QWidget *input, Action action, const QString &argument);

    // What an input shows: a spin box's value, a combo box's current text
    // (empty with no current item), a field's, button's or label's text.
    static QString shown(QWidget *input);

    // Writes the page's picture to $KX_BUILD_DIR/grabs/pages/<name>.png.
    static bool saveGrab(QWidget *page, const QString &name);

    // Holds the menu page's deferred connection of its stream slots, so that
    // no test outruns it, however long the page took to open: until
    // connectStreamSlots(), the page takes no slot choice and no slot reply.
    static void holdStreamSlots(MainMenu *menu);
    // Shortens the menu page's deferred connection of its stream slots, and
    // waits until it is made; false when it was not within ten seconds.
    static bool connectStreamSlots(MainMenu *menu);

    // The close key of the menu page's title bar.
    static QPushButton *menuCloseKey(MainMenu *menu);
    // One way out of the menu page, by its name: "Back", "title bar close"
    // or "window system close"; empty where the page lacks the key.
    static std::function<void()> menuWayOut(MainMenu *menu, const QString &how);
    // Runs the application's event loop, does `what` in it and returns the
    // loop's exit code: -1 when only this ended it, after whatever `what`
    // posted was handled; whatever quit() or exit() gave otherwise.
    static int exitCodeOfLoopDoing(const std::function<void()> &what);
    // As exitCodeOfLoopDoing(), clicking the key.
    static int exitCodeOfClickInLoop(QAbstractButton *key);

private:
    QStringList pageCommands() const;

    TestSwitcher m_switcher;
    std::unique_ptr<onlyFun> m_hub;
    int m_taken = 0;
};

Q_DECLARE_METATYPE(PageRig::Action)

// Bytes 16 .. n-4 of a frame (code and parameters) in lower-case hex.
QString commandBody(const QByteArray &frame);
