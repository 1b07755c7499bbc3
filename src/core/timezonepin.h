#pragma once
// With TZ unset, the C library looks at the system's zone file again on every
// local-time conversion, and Qt converts a file's modification time to local
// time for every image it loads, those named by a style sheet included: each
// face change of a window would stat the zone file. Called at start-up, before
// any conversion, this points TZ at the system's zone file, so the library
// reads it once and local time stays what it was. A TZ already set, empty
// included, is left as it is.
void pinTimeZone();
