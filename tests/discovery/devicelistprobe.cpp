/*
 * Finds the widgets of a device list by object name, type or style sheet and drives them with
 * simulated mouse clicks. Replies built by the test switcher go straight into the reply handler of
 * the list's own link, so the lines appear through the program's normal path. Tests usually feed
 * replies first, then look a line up by its text and pass it on to be double-clicked.
 */
#include "devicelistprobe.h"

#include "showsearch.h"
#include "switcher_data.h"
#include "testswitcher.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Reaches the link's reply handling.
struct LinkFeeder : SWITCHER_DATA
{
    using SWITCHER_DATA::handleDatagram;
};

} // namespace

namespace DeviceListProbe {

QListWidget *listWidget(showsearch &list)
{
    return list.findChild<QListWidget *>(QStringLiteral("listWidget"));
}

QStringList lines(showsearch &list)
{
    QListWidget *view = listWidget(list);
    QStringList texts;
    for (int row = 0; row < view->count(); ++row)
        texts << view->item(row)->text();
    return texts;
}

QComboBox *interfaceBox(showsearch &list)
{
    return list.findChild<QComboBox *>(QStringLiteral("comboBox_network_card"));
}

// The panel's buttons have no text and no name: their faces tell them apart.
QPushButton *panelButton(showsearch &list, const char *idleFace)
{
    for (QPushButton *button : list.findChildren<QPushButton *>()) {
        if (button->styleSheet().contains(QLatin1String(idleFace)))
            return button;
    }
    return nullptr;
}

void clickSearch(showsearch &list)
{
    QTest::mouseClick(panelButton(list, "SEARCH_D.png"), Qt::LeftButton);
}

SWITCHER_DATA *linkOf(showsearch &list)
{
    return list.findChild<SWITCHER_DATA *>();
}

void feed(showsearch &list, const QVector<Reply> &replies)
{
    // The using-declaration only opens access. The pointer still has the base class's member type,
    // so it can be called on the list's real link, which is not a LinkFeeder.
    const auto handle = &LinkFeeder::handleDatagram;
    for (const Reply &reply : replies)
        (linkOf(list)->*handle)(QHostAddress(reply.address), TestSwitcher::discoveryReply(reply.modelId, reply.name));
}

QListWidgetItem *lineWithText(showsearch &list, const QString &text, int occurrence)
{
    QListWidget *view = listWidget(list);
    for (int row = 0; row < view->count(); ++row) {
        QListWidgetItem *item = view->item(row);
        // The counter drops only on lines whose text matches: with occurrence 1 the first match
        // lowers it to 0 and the second is returned.
        if (item->text() == text && occurrence-- == 0)
            return item;
    }
    return nullptr;
}

void doubleClick(showsearch &list, QListWidgetItem *item)
{
    // A failed check returns from this helper only; the calling test runs on with the failure
    // recorded.
    QVERIFY(item);
    QListWidget *view = listWidget(list);
    view->scrollToItem(item);
    QCoreApplication::processEvents(); // lets the view lay its lines out
    const QPoint centre = view->visualItemRect(item).center();
    // A view takes a double-click only on the line the press went to.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace DeviceListProbe
