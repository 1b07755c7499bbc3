#include "placementbox.h"

#include "pagestyles.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

const char *const rowTexts[] = {"Window",       "H Position",   "V Position",  "Size",
                                "Border Enable", "Border Width", "Border Color"};
const char *const borderColours[] = {"White", "Red", "Blue", "Green"};

constexpr int controlX = 150;
constexpr int controlWidth = 80;

int rowY(int row)
{
    return 55 + 40 * row;
}

QString spinSheet(const char *pressed)
{
    return QStringLiteral(
               "QSpinBox{color:rgb(225,225,225);padding-right:15px;border:1px solid rgb(100,100,100);"
               "border-radius:5px;background:rgb(100,100,100);}"
               "QSpinBox::up-button{subcontrol-origin:border;subcontrol-position:right;"
               "border-image:url(:/images/StyleSheet/toright.png);width: 12px;height: 20px;"
               "border-top-right-radius:5px;border-bottom-right-radius:5px;"
               "border:1px solid rgb(83,83,83);background:rgb(83,83,83);}"
               "QSpinBox::down-button{subcontrol-origin:border;subcontrol-position:left;"
               "border-image:url(:/images/StyleSheet/toleft.png);width: 12px;height: 20px;"
               "border-top-left-radius:5px;border-bottom-left-radius:5px;"
               "border:1px solid rgb(83,83,83);background:rgb(83,83,83);}"
               "QSpinBox::up-button:pressed {background:%1;border-style:flat;}"
               "QSpinBox::down-button:pressed {background:%1;border-style:flat;}")
        .arg(QLatin1String(pressed));
}

} // namespace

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
        label->setStyleSheet(row == look.unusableRow ? QStringLiteral("font-weight:600;color:#787878;")
                                                     : QStringLiteral("font-weight:600;color:#ffffff;"));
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
    borderWidthSpin = makeSpin("borderWidthSpin", 2, 7, 1, sheet);
    placeControl(hPosSpin, HPosRow);
    placeControl(vPosSpin, VPosRow);
    placeControl(borderWidthSpin, BorderWidthRow);
    QStringList colours;
    for (const char *colour : borderColours)
        colours << QLatin1String(colour);
    borderColorCombo = makeCombo(this, "borderColorCombo", colours);
    placeControl(borderColorCombo, BorderColorRow, 24);
}

void PlacementBox::placeControl(QWidget *control, Row row, int height)
{
    control->setGeometry(controlX, rowY(row), controlWidth, height);
}
