/*
 * Puts together the style text that gives a key its picture and its colours. A sheet is an image
 * rule followed by a base sheet, and the base sheets come from a table filled on first use and
 * read by index after that. The sheet functions only return text; show passes it on to restyle for
 * a key. The order of the enums, the colour list and the table must agree, since enum values serve
 * as indexes.
 */
#include "stripface.h"

#include "framesheets.h"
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

// Base indexes colours directly, so the list must keep the order Grey, Red, Green. Bare and
// BareMiddle give the same fill and differ only for Grey, where BareMiddle adds the lighter press
// colour.
QString writtenBaseSheet(StripFace::Base base, StripFace::Backing backing)
{
    using Base = StripFace::Base;
    using Backing = StripFace::Backing;
    const FrameSheets::Colour colours[] = {FrameSheets::Colour::White, FrameSheets::Colour::Red,
                                           FrameSheets::Colour::Green};
    const FrameSheets::Fill fill = backing == Backing::Filled ? FrameSheets::Fill::Dark : FrameSheets::Fill::Bare;
    const bool lighterPress = base == Base::Grey && backing == Backing::BareMiddle;
    return FrameSheets::key(colours[int(base)], fill, lighterPress ? "196,196,196" : nullptr);
}

const int backingCount = 3;

} // namespace

const StripFace::Images &StripFace::transitionImages(int type)
{
    // Types start at 1 and the table at 0, so type 6 reads entry 5. The range is not checked here;
    // callers must pass 1 to 6.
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
    // Matches the nested loops above, with the backing running fastest: Green with Bare is 2 * 3 +
    // 1 = 7, the eighth sheet. A new Backing value needs backingCount and the inner loop changed
    // together.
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
