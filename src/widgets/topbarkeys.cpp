/*
 * Applies style sheets, hover tips and the version text to widgets that the caller has already
 * created. It makes no widgets and connects no signals, and all four pointers must be non-null.
 */
#include "topbarkeys.h"

#include "mybutton.h"

#include <QLabel>

namespace {

// The hover rule names only a background, so the border image of the first rule stays while the
// pointer is over the key.
const char *const setSheet =
    "QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}"
    "QPushButton:hover{background-color:rgb(83,83,83);}";
const char *const syncSheet =
    "QPushButton{border-image: url(:/images/StyleSheet/read.png)}"
    "QPushButton:hover{background-color:rgb(83,83,83);}";
const char *const exitSheet =
    "QPushButton{border-image:url(:/images/StyleSheet/getBack.png)}"
    "QPushButton:hover{background-color:rgb(83,83,83);}";

} // namespace

void TopBarKeys::style(MyButton *setBtn, MyButton *syncBtn, MyButton *exitBtn, QLabel *versionLabel,
                       const QString &version)
{
    versionLabel->setStyleSheet(QStringLiteral("color:#FFFFFF"));
    setBtn->setStyleSheet(QString::fromLatin1(setSheet));
    syncBtn->setStyleSheet(QString::fromLatin1(syncSheet));
    exitBtn->setStyleSheet(QString::fromLatin1(exitSheet));
    // This fills only the hover box that MyButton shows; the button's own text is left as it was.
    setBtn->setTipText(QStringLiteral("SET"));
    syncBtn->setTipText(QStringLiteral("SYNC. STATUS"));
    exitBtn->setTipText(QStringLiteral("EXIT"));
    versionLabel->setText(version);
}
