/*
 * Fills the upper of two stripes with logo, text and two buttons, then wires the buttons: close
 * goes to endProgram, minimise to the widget that holds the bar.
 */
#include "jorvat_top.h"

#include "titlestrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Jorvat_TOP::Jorvat_TOP(QWidget *parent)
    : DragBar(parent, Grip::AnyButton)
{
    QHBoxLayout *row = buildStripes(TitleStrip::greyGradient(0x20), TitleStrip::lowerStripeStyle());
    // The children are created on the widget that owns the row's layout, not on the bar itself.
    QWidget *upper = row->parentWidget();
    logoLabel = TitleStrip::logo(upper, QStringLiteral(":/images/StyleSheet/devlog.png"), QSize(180, 22));
    textLabel = TitleStrip::titleText(upper);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    minButton = TitleStrip::button(upper, QStringLiteral(":/images/StyleSheet/min.png"));
    minButton->setObjectName(QStringLiteral("minButton"));
    closeButton = TitleStrip::button(upper, QStringLiteral(":/images/StyleSheet/close.png"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    row->addWidget(logoLabel);
    // Two equal stretches share the spare width, so the text stays between the logo and the
    // buttons.
    row->addStretch();
    row->addWidget(textLabel);
    row->addStretch();
    row->addWidget(minButton);
    row->addWidget(closeButton);

    connect(closeButton, &QPushButton::clicked, this, [] { endProgram(); });
    connect(minButton, &QPushButton::clicked, this, &Jorvat_TOP::on_btnclicked_min);
}

void Jorvat_TOP::on_btnclicked_min()
{
    // Only the direct parent is minimised, so the bar must sit right on the window; without a
    // parent the click does nothing.
    if (parentWidget())
        parentWidget()->showMinimized();
}
