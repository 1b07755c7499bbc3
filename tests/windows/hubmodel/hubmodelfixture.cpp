#include "hubmodelfixture.h"

#include "garvik.h"
#include "lornak.h"

namespace {

// A name the fixture does not know is a fault in the test: it must not
// quietly open some other window.
void requireKnownWindow(const QString &name)
{
    if (name != QLatin1String("Lornak") && name != QLatin1String("Garvik"))
        qFatal("no hub model window is named \"%s\"", qPrintable(name));
}

} // namespace

HubModelWindow *HubModelFixture::openHubModel(const QString &name, bool answerFullState)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Garvik"))
        return open<Garvik>(modelGarvik, answerFullState);
    return open<Lornak>(modelLornak, answerFullState);
}

HubModelWindow *HubModelFixture::buildHubModel(const QString &name)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Garvik"))
        return build<Garvik>(modelGarvik);
    return build<Lornak>(modelLornak);
}

HubModelWindow *HubModelFixture::hubModel() const
{
    return qobject_cast<HubModelWindow *>(window.data());
}
