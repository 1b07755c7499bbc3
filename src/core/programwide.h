#pragma once
// Program-wide values shared by the device list, the hub, the pages and the
// control windows. GUI thread only.

#include <QString>
#include <QStringList>

// Model id of the device whose control window was opened last.
extern int currentModelId;

// The program's version text, shown in the hub windows' title bars.
extern const QString versionText;

// Model ids the hub itself tells apart.
constexpr int modelId4KEdition = 0x69;

// ---------------------------------------------------------------------------
// Capability table: one row per switcher model, looked up by model id.

struct ModelCapability {
    int modelId;
    int reserved1;       // carried, read by nothing
    int reserved2;       // carried, read by nothing
    int hasStreamBoard;  // 1: second ("His") board with stream and DNS settings
    int hasGpi;          // 1: the main menu page offers the GPI settings
    int reserved5;       // carried, read by nothing
    int gpiSourceCount;  // 4, 6 or 12: which GPI function list the menu fills
    int networkEditable; // 1: the menu page's network fields are enabled
    int sourceCount;     // length of the model's audio-source code table
    int sourceTable;     // which audio-source code table (1 to 4)
    int formatCount;     // length of the model's output-format code table
    int formatTable;     // which output-format code table (1 or 2)
    int hasHdrCfg;       // 1: the menu page shows the HDR configuration
};

extern const ModelCapability modelCapabilityTable[19];

// Number of rows of modelCapabilityTable (19).
int modelCapabilityCount();

// The row of the given model id, or nullptr for a model without a row.
const ModelCapability *findModelCapability(int modelId);

// The row of currentModelId, or nullptr.
const ModelCapability *currentModelCapability();

// ---------------------------------------------------------------------------
// Code tables. A capability row names its tables by number.

struct CodeTable {
    const int *codes;
    int count;
};

// Audio-source code tables 1 to 4; nullptr for any other number.
const CodeTable *sourceCodeTable(int number);

// Output-format code tables 1 (HD) and 2 (UHD); nullptr for any other number.
const CodeTable *formatCodeTable(int number);

// The output-format table of the opened model (none until a hub set it up),
// its length and the position of the current output format in it.
extern const int *activeFormatTable;
extern int formatCount;
extern int formatIndex;

// Display text of an output-format code in table 1 or 2 ("1080P60",
// "2160P50", ...); empty when the table has no such code.
QString formatCodeText(int code, int formatTable);

// The texts of one output-format table in table order; empty for an unknown
// table number.
QStringList formatTextList(int formatTable);

// ---------------------------------------------------------------------------
// Transition effects.

constexpr int transitionGroupCount = 10;

// Selected effect number of each of the ten effect groups (transition
// buttons 2 to 11). Initial values 1, 12, 30, 39, 55, 64, 71, 78, 82, 88.
extern int transitionPattern[transitionGroupCount];

struct PatternRange {
    int lo;
    int hi;
};

// Inclusive effect-number range of each group; a repeat press wraps hi -> lo.
extern const PatternRange transitionPatternRange[transitionGroupCount];

// number when it lies in the group's range, otherwise the group's first
// number (a device group byte of 0 arrives as -1). Returns number unchanged
// for a group outside 0..9.
int effectNumberInGroup(int group, int number);

// Transition codes for the effect buttons, indexed by button - 2.
extern const int transitionCodes4K[transitionGroupCount];
extern const int transitionCodesDefault[4];

// Transition code of effect group `group` (button - 2) for the given model,
// or -1 when that model's table has no code for the group.
int lookupTransitionCode(int modelId, int group);

// ---------------------------------------------------------------------------
// Guards.

// Echo guard: a nesting depth, non-zero while device data is being applied to
// widgets. Guarded hub members send nothing while it is non-zero. Never assign
// it; hold an EchoGuardScope (echoguardscope.h) instead.
extern int sendSuppressed;

// Set by the PIP page while it changes the ranges of its position spin boxes;
// the hub's PIP position members send nothing while it is true.
extern bool pipRangeUpdating;
