/*
 * Builds the strip and turns clicks into signals. Minimise and maximise each drive two slots, so
 * one click emits two signals, and a dialog can listen to whichever of the pair it uses. The strip
 * never resizes the window itself; its only state is the flag that alternates with each maximise
 * click.
 */
#include "plane_top.h"

#include "titlestrip.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct ModelName
{
    uint8_t type;
    const char *name;
};

// Device types with a known label; a new model needs just a new row here.
constexpr ModelName modelNames[] = {{0x21, "Belmic"}, {0x26, "BelmicP"}, {0x22, "Culvar"}};

} // namespace

Plane_Top::Plane_Top(QWidget *parent, int)
    : DragBar(parent, Grip::AnyButton)
{
    QHBoxLayout *row = buildStripes(TitleStrip::greyGradient(0x41), TitleStrip::lowerStripeStyle());
    // Logo, label and buttons belong to the upper stripe, whose layout places them.
    QWidget *upper = row->parentWidget();
    logoLabel = TitleStrip::logo(upper, QStringLiteral(":/images/StyleSheet/devlog.png"), QSize(180, 22));
    modelLabel = TitleStrip::titleText(upper);
    modelLabel->setObjectName(QStringLiteral("modelLabel"));
    minButton = TitleStrip::button(upper, QStringLiteral(":/images/StyleSheet/min.png"));
    minButton->setObjectName(QStringLiteral("minButton"));
    maxButton = TitleStrip::button(upper, QStringLiteral(":/images/StyleSheet/max.png"));
    maxButton->setObjectName(QStringLiteral("maxButton"));
    closeButton = TitleStrip::button(upper, QStringLiteral(":/images/StyleSheet/close.png"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    row->addWidget(logoLabel);
    row->addStretch();
    row->addWidget(modelLabel);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(minButton);
    row->addWidget(maxButton);
    row->addWidget(closeButton);

    connect(closeButton, &QPushButton::clicked, this, [] { endProgram(); });
    // Slots run in the order they were connected, so a maximise click emits on_signals_setWinmax
    // before setWinmaxSignals; the minimise pair follows the same pattern.
    connect(maxButton, &QPushButton::clicked, this, &Plane_Top::on_btnclicked_max);
    connect(minButton, &QPushButton::clicked, this, &Plane_Top::on_btnclicked_min);
    connect(maxButton, &QPushButton::clicked, this, &Plane_Top::on_btnclicked_max_forGarvik);
    connect(minButton, &QPushButton::clicked, this, &Plane_Top::on_btnclicked_min_forGarvik);
}

void Plane_Top::setDeviceTypeLabel(uint8_t type)
{
    qDebug("Plane_Top:子设备类型:%02x", type);
    // A type that matches no row leaves the earlier text standing, so a label set for one device
    // survives an unknown type.
    for (const ModelName &model : modelNames) {
        if (model.type == type)
            modelLabel->setText(QLatin1String(model.name));
    }
}

void Plane_Top::on_btnclicked_max()
{
    // The flag counts clicks and does not ask the window for its state: the first click sends
    // false, the second true, the third false. A window maximised or restored by other means
    // leaves it unchanged.
    emit on_signals_setWinmax(maxToggle);
    maxToggle = !maxToggle;
}

void Plane_Top::on_btnclicked_min()
{
    emit on_signals_setWinmin();
}

void Plane_Top::on_btnclicked_max_forGarvik()
{
    emit setWinmaxSignals();
}

void Plane_Top::on_btnclicked_min_forGarvik()
{
    emit setWinminSignals();
}
