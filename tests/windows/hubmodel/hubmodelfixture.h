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
    // Garvik: a model with a streaming board whose status carries the trailer.
    static constexpr int modelGarvik = 0x53;

    // "Lornak" or "Garvik"; any other name ends the test program with a fatal error.
    HubModelWindow *openHubModel(const QString &name, bool answerFullState = false);
    HubModelWindow *buildHubModel(const QString &name);
    HubModelWindow *hubModel() const;
};
