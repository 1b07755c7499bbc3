/*
 * Turns colours into yes-or-no answers with fixed thresholds. A pixel is first blended with its
 * ground, then counted by its difference in lightness, and the count is measured against the
 * image's size.
 */
#include "pixellooks.h"

bool hasLook(const QColor &c, const QString &look)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (look == QLatin1String("light"))
        return r > 200 && g > 200 && b > 200;
    if (look == QLatin1String("green"))
        return g > r + 50 && g > b + 50;
    if (look == QLatin1String("red"))
        return r > g + 80 && r > b + 80;
    if (look == QLatin1String("yellow"))
        return r > 150 && g > 150 && b < 100;
    if (look == QLatin1String("dark"))
        return r < 80 && g < 80 && b < 80;
    // Every other name ends here and is taken as grey: neighbouring channels less than 10 apart,
    // red from 80 to 200.
    return qAbs(r - g) < 10 && qAbs(g - b) < 10 && r >= 80 && r <= 200;
}

QColor over(const QColor &pixel, const QColor &ground)
{
    const double a = pixel.alphaF();
    // Alpha 0 gives the ground and alpha 1 the pixel; white at one half over black gives middle
    // grey.
    return QColor::fromRgbF(pixel.redF() * a + ground.redF() * (1 - a),
                            pixel.greenF() * a + ground.greenF() * (1 - a),
                            pixel.blueF() * a + ground.blueF() * (1 - a));
}

int pixelsStandingOut(const QImage &image, const QColor &ground)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAbs(over(image.pixelColor(x, y), ground).lightness() - ground.lightness()) >= 60)
                ++count;
        }
    }
    return count;
}

bool standsOut(const QImage &image, const QColor &ground)
{
    // A full outline is about twice this sum: an 80x50 image needs 130 pixels.
    return pixelsStandingOut(image, ground) >= image.width() + image.height();
}

QString standingOutText(const QImage &image, const QColor &ground)
{
    return QStringLiteral("%1 of %2 pixels stand out")
        .arg(pixelsStandingOut(image, ground))
        .arg(image.width() * image.height());
}
