/*
 * Gives the settings pages their frameless window, their styled child widgets and two ways to
 * arrange them. A derived constructor makes its widgets first and then either hands them to
 * layOut, which puts them under Qt layouts, or sets fixed coordinates with placeTitle and
 * placeRow. The make functions parent what they create to the page, which deletes it. They connect
 * no signals, so start values set here reach no slot connected later.
 */
#include "settingspage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QSpinBox>
#include <QVBoxLayout>

#include "mylable.h"
#include "pagestyles.h"

namespace {

const QSize pageMinimum(334, 479);
const QSize laidOutTitle(340, 20);
const QSize laidOutLabel(100, 16);
const QSize laidOutInput(137, 40);

const int placedTitleWidth = 250;
const int placedTitleHeight = 20;
const int placedFirstRowY = 55;
const int placedRowPitch = 40;
const int placedLabelX = 25;
const int placedLabelWidth = 120;
const int placedInputX = 150;
const int placedInputWidth = 80;

} // namespace

SettingsPage::SettingsPage(QWidget *parent, onlyFun *fun, const QString &windowTitle,
                           const QString &objectName)
    // Dialog plus frameless makes the page its own window even with a parent.
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , fun(fun)
{
    setWindowIcon(QIcon(QStringLiteral(":/images/4k/default/logo.png")));
    setWindowTitle(windowTitle);
    setMinimumSize(pageMinimum);
    setObjectName(objectName);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the image on the page itself and off its children. It matches by
    // object name, so a later rename would lose the background.
    setStyleSheet(QStringLiteral("QWidget#%1{background-image:url(:/images/4k/default/childer_bk.png);};")
                      .arg(objectName));
}

myLable *SettingsPage::makeTitleStrip(const QString &text, const QString &style)
{
    auto *strip = new myLable(text, this, true);
    strip->setAlignment(Qt::AlignCenter);
    strip->setStyleSheet(style);
    return strip;
}

QLabel *SettingsPage::makeLabel(const QString &text, const QString &style)
{
    auto *label = new QLabel(text, this);
    label->setStyleSheet(style);
    return label;
}

QSpinBox *SettingsPage::makeSpin(int minimum, int maximum, int step, int value,
                                 const QString &style)
{
    auto *spin = new QSpinBox(this);
    // The range comes before the value because a new spin box allows only 0 to 99 and would cut a
    // larger start value.
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setValue(value);
    spin->setStyleSheet(style);
    return spin;
}

QComboBox *SettingsPage::makeCombo(const QStringList &items, int current, const QString &style)
{
    auto *combo = new QComboBox(this);
    combo->addItems(items);
    // Adding items to an empty box selects the first one, so the index is set afterwards; -1
    // clears the selection.
    combo->setCurrentIndex(current);
    combo->setStyleSheet(style);
    return combo;
}

// Call once, after the inputs have their styles: the page can hold one layout, and dimWhenDisabled
// adds to the sheet found at that moment.
void SettingsPage::layOut(myLable *strip, const QVector<GridRow> &rows)
{
    strip->setFixedSize(laidOutTitle);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(25, 0, 25, 9);
    for (int n = 0; n < rows.size(); ++n) {
        const GridRow &row = rows[n];
        if (row.fixedSize) {
            row.label->setFixedSize(laidOutLabel);
            row.input->setFixedSize(laidOutInput);
        }
        grid->addWidget(row.label, n, 0);
        grid->addWidget(row.input, n, 1);
        dimWhenDisabled(row.input);
    }

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(strip);
    // Spare height is split 1 to 2 around the rows: of 90 pixels, 30 go above and 60 below.
    box->addStretch(1);
    box->addLayout(grid);
    box->addStretch(2);

    // A list view as popup lets the item rules of the page combo style apply.
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->setView(new QListView);
}

// Appends to the present sheet, so a later setStyleSheet on the input would drop these rules.
// Inputs of other types, such as push buttons, are left as they are.
void SettingsPage::dimWhenDisabled(QWidget *input)
{
    // The rules go into the field's own sheet: there they outrank its page
    // spin or combo style, which a rule of the page's sheet would not.
    if (qobject_cast<QSpinBox *>(input) || qobject_cast<QComboBox *>(input))
        input->setStyleSheet(input->styleSheet() + QLatin1String(PageStyle::fixedField));
}

void SettingsPage::placeTitle(myLable *strip)
{
    strip->setGeometry(0, 0, placedTitleWidth, placedTitleHeight);
}

// Rows count from 0 at a pitch of 40: row 3 lands at 55 + 40 * 3 = 175. Heights above 40 would run
// into the next row.
void SettingsPage::placeRow(int row, QLabel *label, QWidget *input, int labelHeight,
                            int inputHeight)
{
    const int y = placedFirstRowY + placedRowPitch * row;
    label->setGeometry(placedLabelX, y, placedLabelWidth, labelHeight);
    input->setGeometry(placedInputX, y, placedInputWidth, inputHeight);
}
