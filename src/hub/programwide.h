#pragma once
// Program-wide values shared by the device list, the hub, the pages and the
// control windows. GUI thread only.

#include <QString>

// Model id of the device whose control window was opened last.
extern int currentModelId;

// The program's version text, shown in the hub windows' title bars.
extern const QString versionText;
