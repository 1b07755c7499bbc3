/*
 * Holds the per-model tables, the lookups over them and the variables the windows share. A model
 * id leads to a capability row, whose table numbers, counted from 1, pick a source and a format
 * code table; format codes then become display texts. A lookup that finds nothing says so through
 * nullptr, an empty string or -1, while an effect number out of range falls back to its group's
 * first.
 */
#include "programwide.h"

#include <iterator>

int currentModelId = 0;

const QString versionText = QStringLiteral("V2.0.2");

// clang-format off
const ModelCapability modelCapabilityTable[19] = {
    // id    r1  r2 strm gpi r5 gpiN net srcN srcT fmtN fmtT hdr
    {0x04, 30, 40, 1, 1, 2, 12, 0, 13, 4, 7, 1, 0},
    {0x27, 30, 40, 1, 1, 2,  4, 0,  7, 2, 7, 1, 0},
    {0x28, 30, 40, 1, 1, 2,  4, 1,  7, 2, 7, 1, 0},
    {0x29, 30, 40, 1, 1, 2,  6, 0,  9, 1, 7, 1, 0},
    {0x30, 10, 20, 1, 1, 2,  4, 0,  9, 1, 7, 1, 0},
    {0x4F, 10, 20, 0, 0, 2,  4, 1,  7, 2, 7, 1, 0},
    {0x53, 10, 20, 1, 0, 2,  4, 0,  7, 2, 7, 1, 0},
    {0x54, 10, 20, 1, 0, 2,  4, 0,  7, 2, 7, 1, 0},
    {0x60, 10, 20, 0, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x61, 10, 20, 0, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x62, 10, 20, 0, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x63, 10, 20, 0, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x64, 10, 20, 1, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x65, 10, 20, 1, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x66, 10, 20, 1, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x67, 10, 20, 1, 1, 4,  6, 1,  7, 3, 5, 2, 1},
    {0x68, 10, 20, 0, 1, 4,  4, 1,  7, 3, 5, 2, 1},
    {0x69, 10, 20, 0, 1, 4,  4, 1,  7, 3, 5, 2, 1},
    {0x72, 10, 20, 1, 1, 4,  6, 1,  7, 2, 5, 2, 1},
};
// clang-format on

int modelCapabilityCount()
{
    return int(std::size(modelCapabilityTable));
}

const ModelCapability *findModelCapability(int modelId)
{
    for (int row = 0; row < modelCapabilityCount(); ++row) {
        if (modelCapabilityTable[row].modelId == modelId)
            return &modelCapabilityTable[row];
    }
    return nullptr;
}

const ModelCapability *currentModelCapability()
{
    // The id starts at 0, which has no row, so this gives nullptr until a listed model is set.
    return findModelCapability(currentModelId);
}

namespace {

const int sourceCodes1[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
const int sourceCodes2[] = {0, 3, 4, 5, 6, 7, 8};
const int sourceCodes3[] = {0, 1, 2, 3, 4, 5, 6};
const int sourceCodes4[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Order matters: table number n is entry n - 1. The lengths 9, 7, 7 and 13 agree with sourceCount
// in the capability rows that name each table.
const CodeTable sourceTables[] = {
    {sourceCodes1, int(std::size(sourceCodes1))},
    {sourceCodes2, int(std::size(sourceCodes2))},
    {sourceCodes3, int(std::size(sourceCodes3))},
    {sourceCodes4, int(std::size(sourceCodes4))},
};

const int formatCodes1[] = {7, 11, 9, 1, 3, 13, 5};
const int formatCodes2[] = {7, 11, 3, 13, 5};

const CodeTable formatTables[] = {
    {formatCodes1, int(std::size(formatCodes1))},
    {formatCodes2, int(std::size(formatCodes2))},
};

struct FormatText {
    int code;
    const char *hd;  // table 1
    const char *uhd; // table 2, nullptr when table 2 has no such code
};

// Found by code, so the order of rows here does not affect the order of a format list.
const FormatText formatTexts[] = {
    {7, "1080P60", "2160P60"},
    {11, "1080P50", "2160P50"},
    {9, "1080I60", nullptr},
    {1, "1080I50", nullptr},
    {3, "1080P30", "2160P30"},
    {13, "1080P25", "2160P25"},
    {5, "1080P24", "2160P24"},
};

template <typename T, size_t N>
const T *numberedEntry(const T (&table)[N], int number)
{
    // For the four source tables, 1 gives entry 0 and 4 gives entry 3, while 0 and 5 give nullptr.
    return number >= 1 && number <= int(N) ? &table[number - 1] : nullptr;
}

} // namespace

const CodeTable *sourceCodeTable(int number)
{
    return numberedEntry(sourceTables, number);
}

const CodeTable *formatCodeTable(int number)
{
    return numberedEntry(formatTables, number);
}

const int *activeFormatTable = nullptr;
int formatCount = 0;
int formatIndex = 0;

QString formatCodeText(int code, int formatTable)
{
    // Needed because the choice below takes every number but 1 as UHD: table 3 would otherwise
    // yield 2160P texts.
    if (!formatCodeTable(formatTable))
        return QString();
    for (const FormatText &entry : formatTexts) {
        if (entry.code != code)
            continue;
        const char *text = formatTable == 1 ? entry.hd : entry.uhd;
        // Codes 9 and 1 have no UHD text, so with table 2 they come back empty.
        return text ? QString::fromLatin1(text) : QString();
    }
    return QString();
}

QStringList formatTextList(int formatTable)
{
    QStringList texts;
    if (const CodeTable *table = formatCodeTable(formatTable)) {
        // Keeps one text per code, so a list position is also the position in the code table:
        // entry 1 of table 2 is code 11, "2160P50".
        for (int i = 0; i < table->count; ++i)
            texts << formatCodeText(table->codes[i], formatTable);
    }
    return texts;
}

// Each start value is the lo of its group's range below; keep the two in step.
int transitionPattern[transitionGroupCount] = {1, 12, 30, 39, 55, 64, 71, 78, 82, 88};

const PatternRange transitionPatternRange[transitionGroupCount] = {
    {1, 11}, {12, 27}, {30, 38}, {39, 54}, {55, 63},
    {64, 70}, {71, 77}, {78, 81}, {82, 87}, {88, 102},
};

int effectNumberInGroup(int group, int number)
{
    if (group < 0 || group >= transitionGroupCount)
        return number;
    const PatternRange &range = transitionPatternRange[group];
    // In group 1 (12 to 27), 27 stays 27, while 28 and -1 both become 12.
    return number >= range.lo && number <= range.hi ? number : range.lo;
}

const int transitionCodes4K[transitionGroupCount] = {116, 117, 118, 119, 120,
                                                     121, 122, 123, 124, 125};
const int transitionCodesDefault[4] = {37, 35, 41, 39};

int lookupTransitionCode(int modelId, int group)
{
    const bool is4K = modelId == modelId4KEdition;
    const int *codes = is4K ? transitionCodes4K : transitionCodesDefault;
    const int count = is4K ? int(std::size(transitionCodes4K))
                           : int(std::size(transitionCodesDefault));
    // Group 5 gives 121 for the 4K edition but -1 for other models, whose table ends at group 3.
    return group >= 0 && group < count ? codes[group] : -1;
}

// Two nested spans take it through 1, 2, 1 and 0, so sending resumes only when the outer one ends.
int sendSuppressed = 0;

bool pipRangeUpdating = false;
