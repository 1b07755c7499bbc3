#include "hubmodelfixture.h"

#include "estrin.h"
#include "lornak.h"

namespace {

// A name the fixture does not know is a fault in the test: it must not
// quietly open some other window.
void requireKnownWindow(const QString &name)
{
    if (name != QLatin1String("Lornak") && name != QLatin1String("Estrin"))
        qFatal("no hub model window is named \"%s\"", qPrintable(name));
}

} // namespace

HubModelWindow *HubModelFixture::openHubModel(const QString &name, bool answerFullState)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Estrin"))
        return open<Estrin>(modelEstrin, answerFullState);
    return open<Lornak>(modelLornak, answerFullState);
}

HubModelWindow *HubModelFixture::buildHubModel(const QString &name)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Estrin"))
        return build<Estrin>(modelEstrin);
    return build<Lornak>(modelLornak);
}

HubModelWindow *HubModelFixture::hubModel() const
{
    return qobject_cast<HubModelWindow *>(window.data());
}
