/*
 * Builds the controls that the derived boxes share and lays them out at fixed coordinates, without
 * a layout object. A row number ties everything together: it picks the label's text, its colour
 * and the height at which both label and control sit. Nothing is connected here; a derived box
 * adds its own controls through makeCombo and placeControl and then connects them all.
 */
#include "placementbox.h"

#include "pagestyles.h"
#include "pipchoices.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Indexed by the Row enum, so the texts have to keep its order and number.
const char *const rowTexts[] = {"Window",       "H Position",   "V Position",  "Size",
                                "Border Enable", "Border Width", "Border Color"};

constexpr int controlX = 150;
constexpr int controlWidth = 80;

// Rows are 40 pixels apart: WindowRow (0) sits at 55, SizeRow (3) at 175 and BorderColorRow (6) at
// 295.
int rowY(int row)
{
    return 55 + 40 * row;
}

// The pages' spin sheet, with the box's own colour for a pressed arrow.
QString spinSheet(const char *pressed)
{
    // A plain text replacement: it takes effect only while the shared sheet spells the colour
    // exactly like this, without spaces.
    return PageStyle::classicSpin().replace(QLatin1String("rgb(25,25,25)"), QLatin1String(pressed));
}

} // namespace

// The look may be a temporary: it is read during construction only, and no reference to it is
// kept.
PlacementBox::PlacementBox(QWidget *parent, Estrin_workdata *link, const Look &look)
    : QGroupBox(parent)
    , link(link)
{
    buildLayout(look);
}

QSpinBox *PlacementBox::makeSpin(const char *name, int minimum, int maximum, int step, const QString &sheet)
{
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setStyleSheet(sheet);
    return spin;
}

QComboBox *PlacementBox::makeCombo(QWidget *parent, const char *name, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    // Adding items to an empty combo selects the first one. Going back to -1 shows no choice, and
    // lets a later pick of item 0 count as a change.
    combo->setCurrentIndex(-1);
    combo->setStyleSheet(QLatin1String(PageStyle::classicCombo));
    return combo;
}

void PlacementBox::buildLayout(const Look &look)
{
    setStyleSheet(QStringLiteral("QGroupBox{border:1px solid white;border-radius:25px};"));
    titleLabel = new QLabel(tr(look.title), this);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(220,220,220);"
                                             "border-top-left-radius:15px;border-top-right-radius:15px;}"));
    titleLabel->setGeometry(0, 0, 250, 20);
    for (int row = 0; row < RowCount; ++row) {
        auto *label = new QLabel(tr(rowTexts[row]), this);
        label->setStyleSheet(QStringLiteral("font-weight:600;color:%1;")
                                 .arg(QLatin1String(row == look.unusableRow ? PageStyle::greyColour
                                                                            : PageStyle::lightColour)));
        label->setGeometry(25, rowY(row), 120, 20);
        rowLabels[row] = label;
    }

    windowButton = new QPushButton(QStringLiteral("---"), this);
    windowButton->setObjectName(QStringLiteral("windowButton"));
    windowButton->setStyleSheet(QLatin1String(look.windowButtonSheet));
    placeControl(windowButton, WindowRow);
    const QString sheet = spinSheet(look.spinPressed);
    hPosSpin = makeSpin("hPosSpin", 0, 960, 10, sheet);
    vPosSpin = makeSpin("vPosSpin", 0, 540, 10, sheet);
    // The range lifts the spin's initial 0 to 2. No slot is connected yet, so this goes unnoticed.
    borderWidthSpin = makeSpin("borderWidthSpin", 2, 7, 1, sheet);
    placeControl(hPosSpin, HPosRow);
    placeControl(vPosSpin, VPosRow);
    placeControl(borderWidthSpin, BorderWidthRow);
    borderColorCombo = makeCombo(this, "borderColorCombo", PipChoices::borderColours());
    placeControl(borderColorCombo, BorderColorRow, 24);
}

void PlacementBox::placeControl(QWidget *control, Row row, int height)
{
    control->setGeometry(controlX, rowY(row), controlWidth, height);
}
