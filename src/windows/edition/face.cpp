/*
 * Turns a face line into style sheet text: sheet() picks the folder, state and file, and
 * styleSheet() puts the image path into the text of the requested form. Effect group images take
 * their path from effectImage() instead.
 */
#include "face.h"

namespace {

const char *const idleState = "default";

// Indexed by FaceForm.
const char *const formTexts[] = {
    "QPushButton{border-image:url(:/images/%1);}",
    "QPushButton{border-image: url(:/images/%1)}",
    "QPushButton{border-image:url(:/images/%1)}",
    "QLabel{border-image: url(:/images/%1)}",
};

} // namespace

QString Face::sheet(const FaceSpec &spec, const QString &windowFolder, bool lit)
{
    const QString folder = spec.folder ? QString::fromLatin1(spec.folder) : windowFolder;
    const QString state = lit ? QString::fromLatin1(spec.litState) : QString::fromLatin1(idleState);
    if (spec.effectGroup > 0)
        return styleSheet(spec.form, effectImage(folder, state, spec.effectGroup, QStringLiteral("%1")));
    const char *file = lit ? spec.litFile : spec.idleFile;
    return styleSheet(spec.form, folder + QLatin1Char('/') + state + QLatin1Char('/') + QString::fromUtf8(file));
}

QString Face::styleSheet(FaceForm form, const QString &image)
{
    return QString::fromLatin1(formTexts[static_cast<int>(form)]).arg(image);
}

QString Face::effectImage(const QString &folder, const QString &state, int group,
                          const QString &number)
{
    // The number is appended after the arg() calls because it may itself be "%1". Inside the
    // pattern, arg(group) would fill that marker first, and the sheet would have no place left for
    // the effect number.
    return QStringLiteral("%1/%2/special_effect/GROUP%3/SFX").arg(folder, state).arg(group) + number
           + QStringLiteral(".png");
}

QString Face::effectImage(const QString &folder, const QString &state, int group, int number)
{
    return effectImage(folder, state, group, QString::number(number));
}
