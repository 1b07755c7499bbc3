/*
 * Sets every bit of the mask; the kernel ignores processors the machine lacks.
 */
#include "everyprocessor.h"

#include <sched.h>

void allowEveryProcessor(pid_t threadOrProcess)
{
    cpu_set_t every;
    CPU_ZERO(&every);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        CPU_SET(cpu, &every);
    sched_setaffinity(threadOrProcess, sizeof every, &every);
}
