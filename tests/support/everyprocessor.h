#pragma once

#include <sys/types.h>

// Lets a thread (0: the calling one) or a process run on every processor
// again: a flood or a switcher stands for another machine, so it takes no
// share of a processor a benchmark pinned its window to.
void allowEveryProcessor(pid_t threadOrProcess = 0);
