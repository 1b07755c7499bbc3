#pragma once

// The process's resident memory in kilobytes (VmRSS), or -1 where it cannot
// be read.
long residentKilobytes();
