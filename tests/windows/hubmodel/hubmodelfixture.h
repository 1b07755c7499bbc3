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
    static constexpr int modelNolvix = 0x61;
    // No model id leads to the Orvane window; one with the streaming board.
    static constexpr int modelOrvane = 0x72;
    // Mavrel's: one of the models whose panel has the media block.
    static constexpr int modelMavrel = 0x64;
    // Estrin reads the recording state whatever the model: one other than
    // 0x53, the model the Garvik window reads it for.
    static constexpr int modelEstrin = 0x60;
    // Garvik: a model with a streaming board whose status carries the trailer.
    static constexpr int modelGarvik = 0x53;

    // "Lornak", "Nolvix", "Orvane", "Mavrel", "Estrin", "Garvik"; any other
    // name ends the test program with a fatal error.
    HubModelWindow *openHubModel(const QString &name, bool answerFullState = false);
    HubModelWindow *buildHubModel(const QString &name);
    HubModelWindow *hubModel() const;
};
