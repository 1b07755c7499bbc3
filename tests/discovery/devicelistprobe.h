#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <cstdint>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class SWITCHER_DATA;
class showsearch;

// Reads and drives a device list the way a user sees it: its lines, its
// interface box and its SEARCH button.
namespace DeviceListProbe {

QListWidget *listWidget(showsearch &list);
QStringList lines(showsearch &list);
QComboBox *interfaceBox(showsearch &list);
QPushButton *panelButton(showsearch &list, const char *idleFace);
void clickSearch(showsearch &list);

// A discovery reply as a switcher at the address would send it.
struct Reply
{
    uint8_t modelId;
    QByteArray name;
    QString address;
};
SWITCHER_DATA *linkOf(showsearch &list);
// Hands the replies to the list's link as if they had come from the
// network, so records are built without one.
void feed(showsearch &list, const QVector<Reply> &replies);

// The occurrence-th line (from 0) with exactly that text, or nullptr.
QListWidgetItem *lineWithText(showsearch &list, const QString &text, int occurrence = 0);
// Clicks the line, then double-clicks it, as a user opens a device. The
// list must be shown.
void doubleClick(showsearch &list, QListWidgetItem *item);

} // namespace DeviceListProbe
