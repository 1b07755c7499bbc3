#include "editionfixture.h"

#include "dravon_new.h"
#include "kestiv.h"

namespace {

// A name the fixture does not know is a fault in the test: it must not
// quietly open some other window.
void requireKnownEdition(const QString &which)
{
    if (which != QLatin1String("4K") && which != QLatin1String("Kel"))
        qFatal("no edition window is named \"%s\"", qPrintable(which));
}

} // namespace

EditionWindow *EditionFixture::openEdition(const QString &which, bool answerFullState)
{
    requireKnownEdition(which);
    if (which == QLatin1String("4K"))
        return open<Kestiv>(model4K, answerFullState);
    return open<Dravon_NEW>(modelKel, answerFullState);
}

EditionWindow *EditionFixture::openSharedEdition(const QString &which)
{
    requireKnownEdition(which);
    if (which == QLatin1String("4K"))
        return openShared<Kestiv>(model4K);
    return openShared<Dravon_NEW>(modelKel);
}

EditionWindow *EditionFixture::edition() const
{
    return dynamic_cast<EditionWindow *>(window.data());
}
