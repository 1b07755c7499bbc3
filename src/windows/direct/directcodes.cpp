/*
 * Turns device codes into list positions and texts, and positions back into codes. The position is
 * the common key: a window searches a code table for it, then uses it to index a parallel table or
 * to step to the next code. Reordering one table therefore means reordering those that share its
 * positions.
 */
#include "directcodes.h"

#include <iterator>

namespace {

struct SourceText
{
    int code;
    const char *text;
};

// Searched by code, so the order of these rows is free, unlike that of the stepping tables below.
const SourceText sourceTexts[] = {
    {7, "PHONE_IN"}, {3, "IN1"}, {4, "IN2"}, {5, "IN3"},
    {6, "IN4"},      {8, "MIC_IN1"}, {0, "MIC_IN2"},
};

const int hollinSourceCodes[] = {7, 3, 4, 5, 6, 8, 0};
const int ivrelSourceCodes[] = {3, 4, 8, 0};
// Each entry lines up with the same row of wipeDirections: code 4 is at position 2, which gives
// WIPE-R and type 6.
const int hollinWipeCodes[] = {0, 2, 4, 6};
const int ivrelWipeCodes[] = {0, 3, 1, 2};

// The HD output-format table of the program-wide tables.
constexpr int hdFormatTable = 1;

} // namespace

const CodeTable DirectCodes::hollinAudioSources = {hollinSourceCodes, int(std::size(hollinSourceCodes))};
const CodeTable DirectCodes::ivrelAudioSources = {ivrelSourceCodes, int(std::size(ivrelSourceCodes))};
const CodeTable DirectCodes::hollinWipeValues = {hollinWipeCodes, int(std::size(hollinWipeCodes))};
const CodeTable DirectCodes::ivrelWipeValues = {ivrelWipeCodes, int(std::size(ivrelWipeCodes))};

const DirectCodes::WipeDirection DirectCodes::wipeDirections[4] = {
    {"WIPE-L", 5},
    {"WIPE-U", 3},
    {"WIPE-R", 6},
    {"WIPE-D", 4},
};

// Indexed directly by the status's size value, so isPipSize has to pass first.
const DirectCodes::PipSize DirectCodes::pipSizes[3] = {
    {'S', 1440, 810},
    {'M', 1280, 720},
    {'L', 960, 540},
};

int DirectCodes::position(const CodeTable &table, int code)
{
    for (int i = 0; i < table.count; ++i) {
        if (table.codes[i] == code)
            return i;
    }
    return -1;
}

QString DirectCodes::audioSourceText(int code)
{
    for (const SourceText &source : sourceTexts) {
        if (source.code == code)
            return QString::fromLatin1(source.text);
    }
    return QString();
}

const CodeTable &DirectCodes::outputFormats()
{
    return *formatCodeTable(hdFormatTable);
}

QString DirectCodes::formatText(int code)
{
    return formatCodeText(code, hdFormatTable);
}
