/*
 * Drives a page's real widgets and reads back what reached the test switcher. The constructor
 * points a hub at a loopback address; the input helpers find a widget by grid cell or fixed
 * position and send it key or mouse events. The resulting frames collect in the switcher, and
 * takeCommands() hands out those past m_taken, the count already given out. The menu helpers
 * prepare a way out of the menu page, run it inside the event loop and report how that loop ended.
 */
#include "pagerig.h"

#include "grabsaver.h"
#include "periods.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include "mainmenu.h"
#include "onlyfun.h"
#include "top_page.h"

namespace {

const char switcherIp[] = "127.0.0.2";
const int waitMs = 10000;

bool isHousekeeping(const ReceivedFrame &frame)
{
    return frame.code() == TestSwitcher::codeHeartbeat || frame.code() == TestSwitcher::codeFullState;
}

// Looks one level down only: the first grid directly inside the page's own layout is taken. Null
// makes cellAt() treat the page as a placed one.
QGridLayout *rowGrid(QWidget *page)
{
    QLayout *box = page->layout();
    if (!box)
        return nullptr;
    for (int i = 0; i < box->count(); ++i) {
        if (auto *grid = qobject_cast<QGridLayout *>(box->itemAt(i)->layout()))
            return grid;
    }
    return nullptr;
}

QWidget *placedAt(QWidget *page, int x, int row)
{
    // Rows are 40 pixels apart, so row 2 lies at 55 + 80 = 135. The corner must match exactly.
    const int y = 55 + 40 * row;
    for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->geometry().topLeft() == QPoint(x, y))
            return child;
    }
    return nullptr;
}

QWidget *cellAt(QWidget *page, int row, int column)
{
    if (QGridLayout *grid = rowGrid(page)) {
        QLayoutItem *item = grid->itemAtPosition(row, column);
        // An empty cell gives null, as does one that holds no widget.
        return item ? item->widget() : nullptr;
    }
    return placedAt(page, column == 0 ? 25 : 150, row);
}

} // namespace

QString commandBody(const QByteArray &frame)
{
    // Drops 16 bytes in front and 3 behind: a 22-byte frame gives bytes 16 to 18, six hex digits.
    return QString::fromLatin1(frame.mid(16, frame.size() - 19).toHex());
}

PageRig::PageRig()
{
    // Heartbeats are answered, so the watchdog stays quiet however long a test runs.
    m_switcher.setAnswersFullState(false);
    m_hub = std::make_unique<onlyFun>();
    m_hub->setDeviceInfo(QString::fromLatin1(switcherIp), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0,
                         0);
}

// Defined here, where onlyFun is a complete type, as unique_ptr needs to delete it. The hub is
// declared after the switcher and so goes first.
PageRig::~PageRig() = default;

bool PageRig::isReady() const
{
    return m_switcher.isBound();
}

QStringList PageRig::pageCommands() const
{
    QStringList commands;
    for (const ReceivedFrame &frame : m_switcher.frames()) {
        if (!isHousekeeping(frame))
            commands.append(commandBody(frame.bytes));
    }
    return commands;
}

QStringList PageRig::takeCommands(int expected)
{
    // A short list then shows up in the caller's comparison.
    (void)QTest::qWaitFor([&] { return pageCommands().size() - m_taken >= expected; }, waitMs);
    // The count can be met while a later frame is still on its way, so the list is read again
    // after this.
    m_switcher.receiveAllSent();
    const QStringList all = pageCommands();
    const QStringList fresh = all.mid(m_taken);
    // Counts commands without housekeeping, so a heartbeat arriving in between does not shift the
    // position.
    m_taken = all.size();
    return fresh;
}

void PageRig::forget()
{
    m_switcher.receiveAllSent();
    m_taken = pageCommands().size();
}

QWidget *PageRig::inputAt(QWidget *page, int row)
{
    return cellAt(page, row, 1);
}

QLabel *PageRig::labelAt(QWidget *page, int row)
{
    return qobject_cast<QLabel *>(cellAt(page, row, 0));
}

void PageRig::act(QWidget *input, Action action, const QString &argument)
{
    // Type needs a spin box, Pick a combo box or a spin box; the other actions take whatever
    // widget they are given.
    auto *spin = qobject_cast<QSpinBox *>(input);
    auto *combo = qobject_cast<QComboBox *>(input);
    switch (action) {
    case Action::Type:
        spin->setFocus();
        // With the old text selected, the typed text replaces it instead of joining it.
        spin->selectAll();
        QTest::keyClicks(spin, argument);
        break;
    case Action::StepUp:
    case Action::StepDown:
        for (int n = argument.toInt(); n > 0; --n)
            QTest::keyClick(input, action == Action::StepUp ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Action::Pick:
        // findText() gives -1 for a text that is not there, which leaves the combo box with no
        // current item.
        if (combo)
            combo->setCurrentIndex(combo->findText(argument));
        else
            spin->setValue(argument.toInt());
        break;
    case Action::Click:
        // An empty argument converts to 0 and still clicks once.
        for (int n = qMax(1, argument.toInt()); n > 0; --n)
            QTest::mouseClick(input, Qt::LeftButton);
        break;
    }
}

QString PageRig::shown(QWidget *input)
{
    if (auto *spin = qobject_cast<QSpinBox *>(input))
        return QString::number(spin->value());
    if (auto *combo = qobject_cast<QComboBox *>(input))
        return combo->currentText();
    if (auto *field = qobject_cast<QLineEdit *>(input))
        return field->text();
    if (auto *button = qobject_cast<QAbstractButton *>(input))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(input))
        return label->text();
    return QString();
}

bool PageRig::saveGrab(QWidget *page, const QString &name)
{
    return GrabSaver::save(page, QStringLiteral("pages/") + name + QStringLiteral(".png"));
}

void PageRig::holdStreamSlots(MainMenu *menu)
{
    menu->setStreamSlotConnectDelay(heldPeriodMs);
}

bool PageRig::connectStreamSlots(MainMenu *menu)
{
    menu->setStreamSlotConnectDelay(0);
    return QTest::qWaitFor([menu] { return menu->streamSlotsConnected(); }, 10000);
}

QPushButton *PageRig::menuCloseKey(MainMenu *menu)
{
    auto *titleBar = menu->findChild<TOP_PAGE *>();
    if (!titleBar)
        return nullptr;
    // The key is told from the title bar's others by the picture its style sheet names.
    for (QPushButton *key : titleBar->findChildren<QPushButton *>()) {
        if (key->styleSheet().contains(QLatin1String("close.png")))
            return key;
    }
    return nullptr;
}

std::function<void()> PageRig::menuWayOut(MainMenu *menu, const QString &how)
{
    // The window handle is looked up when the returned function runs, not here.
    if (how == QLatin1String("window system close"))
        return [menu] { menu->windowHandle()->close(); };
    QPushButton *key = how == QLatin1String("Back") ? menu->findChild<QPushButton *>(QStringLiteral("btn_back"))
                                                    : menuCloseKey(menu);
    if (!key)
        return {};
    return [key] { QTest::mouseClick(key, Qt::LeftButton); };
}

int PageRig::exitCodeOfLoopDoing(const std::function<void()> &what)
{
    // Goes with this call: an end left queued when something else ended the
    // loop goes with it, and ends no later loop.
    QObject ender;
    const auto later = [&ender](const std::function<void()> &next) {
        QMetaObject::invokeMethod(&ender, next, Qt::QueuedConnection);
    };
    later([&what, &later] {
        what();
        // A turn of the loop delivers the events posted before it began. The
        // quit a close posts comes in the next turn; the loop ends after
        // that turn, before the one after it, which ends it with -1.
        later([&later] { later([] { QCoreApplication::exit(-1); }); });
    });
    // The calls queued above run only in here. They hold references to locals and to the caller's
    // function, which stay valid because exec() returns before those go.
    return QCoreApplication::exec();
}

int PageRig::exitCodeOfClickInLoop(QAbstractButton *key)
{
    return exitCodeOfLoopDoing([key] { QTest::mouseClick(key, Qt::LeftButton); });
}
