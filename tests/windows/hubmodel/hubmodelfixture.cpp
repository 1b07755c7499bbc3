#include "hubmodelfixture.h"

#include "lornak.h"
#include "mavrel.h"

namespace {

// A name the fixture does not know is a fault in the test: it must not
// quietly open some other window.
void requireKnownWindow(const QString &name)
{
    if (name != QLatin1String("Lornak") && name != QLatin1String("Mavrel"))
        qFatal("no hub model window is named \"%s\"", qPrintable(name));
}

} // namespace

HubModelWindow *HubModelFixture::openHubModel(const QString &name, bool answerFullState)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Mavrel"))
        return open<Mavrel>(modelMavrel, answerFullState);
    return open<Lornak>(modelLornak, answerFullState);
}

HubModelWindow *HubModelFixture::buildHubModel(const QString &name)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Mavrel"))
        return build<Mavrel>(modelMavrel);
    return build<Lornak>(modelLornak);
}

HubModelWindow *HubModelFixture::hubModel() const
{
    return qobject_cast<HubModelWindow *>(window.data());
}
