#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;
class showsearch;

// Reads and drives a device list the way a user sees it: its lines, its
// interface box and its SEARCH button.
namespace DeviceListProbe {

QListWidget *listWidget(showsearch &list);
QStringList lines(showsearch &list);
QComboBox *interfaceBox(showsearch &list);
QPushButton *panelButton(showsearch &list, const char *idleFace);
void clickSearch(showsearch &list);

} // namespace DeviceListProbe
