#include "pixellooks.h"

QColor over(const QColor &pixel, const QColor &ground)
{
    const double a = pixel.alphaF();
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
    return pixelsStandingOut(image, ground) >= image.width() + image.height();
}

QString standingOutText(const QImage &image, const QColor &ground)
{
    return QStringLiteral("%1 of %2 pixels stand out")
        .arg(pixelsStandingOut(image, ground))
        .arg(image.width() * image.height());
}
