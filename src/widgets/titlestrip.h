#pragma once
// The pieces every frameless window's title strip is made of: shaded
// stripes, the logo, the white title text and the square title buttons.

#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

class TitleStrip
{
public:
    // A vertical gradient of 21 stops, from the grey topGrey (0x00..0xFF) at
    // the top down one grey step per stop.
    static QString greyGradient(int topGrey);
    // The thin band under a title row.
    static QString lowerStripeStyle();

    // A child widget that paints its own style sheet.
    static QWidget *stripe(QWidget *parent, const QString &style);
    // A label showing the image, of a fixed size.
    static QLabel *logo(QWidget *parent, const QString &image, QSize size);
    // The white 28-pixel title text, 110 x 21.
    static QLabel *titleText(QWidget *parent);
    // A 30 x 21 title button showing the image, white on hover.
    static QPushButton *button(QWidget *parent, const QString &image);
};
