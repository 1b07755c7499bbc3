#include "face.h"

#include <QWidget>

#include "programwide.h"
#include "restyle.h"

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

Face::Face(QWidget *widget, const QString &windowFolder, const FaceSpec &spec)
    : widget(widget),
      folder(spec.folder ? QString::fromLatin1(spec.folder) : windowFolder),
      idleFile(QString::fromUtf8(spec.idleFile ? spec.idleFile : "")),
      litState(QString::fromLatin1(spec.litState)),
      litFile(QString::fromUtf8(spec.litFile ? spec.litFile : "")),
      form(spec.form),
      effectGroup(spec.effectGroup)
{
    // An effect-group face follows the stored effect number, so its sheet is
    // made when it is shown; every other face has two sheets for good.
    if (effectGroup == 0) {
        idleSheet = styleSheet(form, image(false));
        litSheet = styleSheet(form, image(true));
    }
}

void Face::show(bool lit) const
{
    if (!widget)
        return;
    // Every status reply shows whole rows; only a changed sheet is set.
    if (effectGroup > 0)
        restyle(widget, styleSheet(form, image(lit)));
    else
        restyle(widget, lit ? litSheet : idleSheet);
}

QString Face::image(bool lit) const
{
    const QString state = lit ? litState : QString::fromLatin1(idleState);
    if (effectGroup > 0) {
        // A number outside the group (a device byte 0 stores -1) is shown as
        // the group's first effect, as the hub steps it.
        const int number = effectNumberInGroup(effectGroup - 1, transitionPattern[effectGroup - 1]);
        return effectImage(folder, state, effectGroup, number);
    }
    return folder + QLatin1Char('/') + state + QLatin1Char('/') + (lit ? litFile : idleFile);
}

QString Face::styleSheet(FaceForm form, const QString &image)
{
    return QString::fromLatin1(formTexts[static_cast<int>(form)]).arg(image);
}

QString Face::effectImage(const QString &folder, const QString &state, int group, int number)
{
    return QStringLiteral("%1/%2/special_effect/GROUP%3/SFX%4.png")
        .arg(folder, state)
        .arg(group)
        .arg(number);
}
