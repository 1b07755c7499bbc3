#pragma once
// The window fixture for the two edition windows, by their short names.

#include <QString>

#include "editionwindow.h"
#include "windowfixture.h"

class EditionFixture : public WindowFixture
{
public:
    static constexpr int model4K = 0x69;
    static constexpr int modelKel = 0x27;

    // "4K" (Kestiv for 0x69) or "Kel" (Dravon_NEW for 0x27); any other name
    // ends the test program with a fatal error.
    EditionWindow *openEdition(const QString &which, bool answerFullState = false);
    EditionWindow *openSharedEdition(const QString &which);
    EditionWindow *edition() const;
};
