/*
 * Builds formChild's failure text; className() gives the form's most derived Q_OBJECT class.
 */
#include "formchild.h"

#include <QMetaObject>

QString missingFormChildText(const QObject *form, const QString &name)
{
    return QStringLiteral("%1: the form has no widget \"%2\" of the kind its table needs")
        .arg(QLatin1String(form->metaObject()->className()), name);
}
