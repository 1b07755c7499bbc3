#include "hubmodelfixture.h"

#include "estrin.h"
#include "garvik.h"
#include "lornak.h"
#include "mavrel.h"
#include "nolvix.h"
#include "orvane.h"

#include <QStringList>

namespace {

// A name the fixture does not know is a fault in the test: it must not
// quietly open some other window.
void requireKnownWindow(const QString &name)
{
    static const QStringList known = {QStringLiteral("Lornak"), QStringLiteral("Nolvix"),
                                      QStringLiteral("Orvane"), QStringLiteral("Mavrel"),
                                      QStringLiteral("Estrin"), QStringLiteral("Garvik")};
    if (!known.contains(name))
        qFatal("no hub model window is named \"%s\"", qPrintable(name));
}

} // namespace

HubModelWindow *HubModelFixture::openHubModel(const QString &name, bool answerFullState)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Nolvix"))
        return open<Nolvix>(modelNolvix, answerFullState);
    if (name == QLatin1String("Orvane"))
        return open<Orvane>(modelOrvane, answerFullState);
    if (name == QLatin1String("Mavrel"))
        return open<Mavrel>(modelMavrel, answerFullState);
    if (name == QLatin1String("Estrin"))
        return open<Estrin>(modelEstrin, answerFullState);
    if (name == QLatin1String("Garvik"))
        return open<Garvik>(modelGarvik, answerFullState);
    return open<Lornak>(modelLornak, answerFullState);
}

HubModelWindow *HubModelFixture::buildHubModel(const QString &name)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Nolvix"))
        return build<Nolvix>(modelNolvix);
    if (name == QLatin1String("Orvane"))
        return build<Orvane>(modelOrvane);
    if (name == QLatin1String("Mavrel"))
        return build<Mavrel>(modelMavrel);
    if (name == QLatin1String("Estrin"))
        return build<Estrin>(modelEstrin);
    if (name == QLatin1String("Garvik"))
        return build<Garvik>(modelGarvik);
    return build<Lornak>(modelLornak);
}

HubModelWindow *HubModelFixture::hubModel() const
{
    return qobject_cast<HubModelWindow *>(window.data());
}
