/*
 * Builds a page of four combo boxes from one table. An entry gives the text and style of a row's
 * label and the onlyFun member its selector calls; the selector's position in the vector leads
 * back to the same entry when the signals are connected. The connecting comes last, so setting up
 * the boxes calls none of these members.
 */
#include "source_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "mylable.h"
#include "onlyfun.h"
#include "pagestyles.h"

namespace {

struct SourceRow {
    const char *label;
    const char *labelStyle;
    void (onlyFun::*send)(int); // none: the selector drives nothing
};

const SourceRow sourceRows[] = {
    {"SRC1", PageStyle::classicLabelShort, nullptr},
    {"SRC2", PageStyle::classicLabel, &onlyFun::m_on_SendCMD_PIP_Size},
    {"SRC3", PageStyle::classicLabel, &onlyFun::m_on_SendCMD_PIP_H_Position},
    {"SRC4", PageStyle::classicLabelShort, &onlyFun::m_on_SendCMD_PIP_V_Position},
};

const QStringList sizeItems = {"Small", "Medium", "Large"};

const char exitStyle[] = "QPushButton{color:#ffffff;border-radius:0px;font-size:10pt}"
                         "QPushButton:hover{background-color:rgb(83,83,83);}";

} // namespace

SOURCE_PAGE::SOURCE_PAGE(QWidget *parent, onlyFun *fun)
    : SettingsPage(parent, fun, QStringLiteral("SRC"), QStringLiteral("SOURCE"))
{
    titleStrip = makeTitleStrip(QStringLiteral("SOURCE"), PageStyle::classicTitle);
    placeTitle(titleStrip);

    for (const SourceRow &entry : sourceRows) {
        QLabel *label = makeLabel(QString::fromLatin1(entry.label), entry.labelStyle);
        QComboBox *selector = makeCombo(sizeItems, 0, PageStyle::classicCombo);
        // selectors.size() is read before the append and so is the row number: 0 for SRC1 (y =
        // 55), 3 for SRC4 (y = 175).
        placeRow(selectors.size(), label, selector, 20, 24);
        labels.append(label);
        selectors.append(selector);
    }

    exitButton = new QPushButton(QStringLiteral("Exit"), this);
    // 215 is 55 + 40 * 4, the place of the next row, so a fifth table entry would reach the
    // button's height.
    exitButton->setGeometry(25, 215, 30, 20);
    exitButton->setStyleSheet(exitStyle);

    for (int n = 0; n < selectors.size(); ++n) {
        // SRC1 has a null member, so its selector stays unconnected; the others pass on the new
        // index, 0 to 2.
        if (sourceRows[n].send)
            connect(selectors[n], qOverload<int>(&QComboBox::currentIndexChanged), fun,
                    sourceRows[n].send);
    }
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}
