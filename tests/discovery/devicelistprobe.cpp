#include "devicelistprobe.h"

#include "showsearch.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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

} // namespace DeviceListProbe
