/*
 * Scans the process's status text for its resident size, with -1 as the answer until the line is
 * found.
 */
#include "residentmemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

long residentKilobytes()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kilobytes = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // The conversion skips the leading blanks and stops at the unit.
            kilobytes = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}
