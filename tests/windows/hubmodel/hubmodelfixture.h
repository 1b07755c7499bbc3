#pragma once
// The window fixture for the hub model windows, by their class names.

#include <QString>

#include "hubmodelwindow.h"
#include "windowfixture.h"

class HubModelFixture : public WindowFixture
{
public:
    // The model each window is opened for in the tests: one with a capability
    // row and an audio-source table, other than the 4K edition's.
    static constexpr int modelLornak = 0x60;
    // Mavrel's: one of the models whose panel has the media block.
    static constexpr int modelMavrel = 0x64;

    // "Lornak" or "Mavrel"; any other name ends the test program with a fatal error.
    HubModelWindow *openHubModel(const QString &name, bool answerFullState = false);
    HubModelWindow *buildHubModel(const QString &name);
    HubModelWindow *hubModel() const;
};
