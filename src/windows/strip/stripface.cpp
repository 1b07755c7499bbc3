#include "stripface.h"

#include "restyle.h"

#include <QAbstractButton>
#include <QVector>

namespace {

// Upper and lower case as the images are named.
const StripFace::Images transitionKeys[] = {
    {"white/MIX.bmp", "green/MIX.bmp"},     {"white/FADE.bmp", "green/FADE.bmp"},
    {"white/up.bmp", "green/UP.bmp"},       {"white/down.bmp", "green/DOWN.bmp"},
    {"white/Left.bmp", "green/LEFT.bmp"},   {"white/Right.bmp", "green/Right.bmp"},
};

QString writtenBaseSheet(StripFace::Base base, StripFace::Backing backing)
{
    using Base = StripFace::Base;
    using Backing = StripFace::Backing;
    struct Colours
    {
        const char *hover;
        const char *pressed;
    };
    static const Colours colours[] = {
        {"189,189,189", "213,213,213"}, // Grey
        {"229,97,97", "205,5,5"},       // Red
        {"41,129,36", "19,218,0"},      // Green
    };
    const Colours &c = colours[int(base)];
    const bool lighterPress = base == Base::Grey && backing == Backing::BareMiddle;
    const QString key = backing == Backing::Filled
        ? QStringLiteral("QPushButton{border-radius:5px;background-color:rgb(58,58,58);}")
        : QStringLiteral("QPushButton{border-radius:5px;}");
    // The idle sheets end with a stray ";", as they always have.
    return key
        + QStringLiteral("QPushButton:hover{border:1px solid rgb(%1);border-radius:5px}QPushButton:pressed{border:1px "
                         "solid rgb(86,86,86);background-color:rgb(%2);border-radius:5px;border-style:flat;}")
              .arg(QLatin1String(c.hover), QLatin1String(lighterPress ? "196,196,196" : c.pressed))
        + (base == Base::Grey ? QStringLiteral(";") : QString());
}

const int backingCount = 3;

} // namespace

const StripFace::Images &StripFace::transitionImages(int type)
{
    return transitionKeys[type - 1];
}

QString StripFace::baseSheet(Base base, Backing backing)
{
    // Nine sheets in all, written out once: the strips show their faces on
    // every status.
    static const QVector<QString> sheets = [] {
        QVector<QString> all;
        for (Base b : {Base::Grey, Base::Red, Base::Green})
            for (Backing k : {Backing::Filled, Backing::Bare, Backing::BareMiddle})
                all.append(writtenBaseSheet(b, k));
        return all;
    }();
    return sheets[int(base) * backingCount + int(backing)];
}

QString StripFace::sheet(const QString &image, Base base, Backing backing)
{
    return QStringLiteral("QPushButton{image:url(:/images/%1);}").arg(image) + baseSheet(base, backing);
}

QString StripFace::middleSheet(const QString &image, bool selected)
{
    return QStringLiteral("QPushButton{image: url(:/images/%1)}").arg(image)
        + baseSheet(selected ? Base::Green : Base::Grey, Backing::BareMiddle);
}

void StripFace::show(QAbstractButton *key, const QString &image, Base base, Backing backing)
{
    restyle(key, sheet(image, base, backing));
}
