/*
 * Builds a face's style sheet from a table row: the image path, the written form and the frame
 * text are each picked for the idle or the lit state and joined.
 */
#include "facerow.h"

namespace {

// Indexed by FaceForm.
const char *const formTexts[] = {
    "QPushButton{border-image:url(:/images/%1);}",
    "QPushButton{border-image: url(:/images/%1)}",
    "QPushButton{border-image:url(:/images/%1)}",
    "QLabel{border-image: url(:/images/%1)}",
    "QPushButton{image:url(:/images/%1);}",
    "QPushButton{image: url(:/images/%1)}",
    "QPushButton{image:url(:/images/%1)}",
};

} // namespace

QString FaceScheme::sheet(const FaceRow &row, bool lit) const
{
    const QString rowFolder = row.folder ? QString::fromLatin1(row.folder) : folder;
    const QString image = QString::fromUtf8(lit ? row.litImage : row.idleImage);
    const QString path = rowFolder.isEmpty() ? image : rowFolder + QLatin1Char('/') + image;
    // AsIdle has no text in formTexts, so it is swapped for row.form before the lookup; row.form
    // itself must therefore never be AsIdle.
    const FaceForm form = lit && row.litForm != FaceForm::AsIdle ? row.litForm : row.form;
    const FaceFrame frame = lit ? row.litFrame : idleFrame;
    // The path goes in whole: an effect group's "%1" stays for the face to fill.
    return QString::fromLatin1(formTexts[static_cast<int>(form)]).replace(QLatin1String("%1"), path)
           + frames[static_cast<int>(frame)];
}
