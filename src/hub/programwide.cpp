/*
 * Defines the shared values once; the model id starts at 0.
 */
#include "programwide.h"

int currentModelId = 0;

const QString versionText = QStringLiteral("V2.0.2");
