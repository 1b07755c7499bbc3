/*
 * Keeps the host's deletion deferred for exactly as long as the wait runs.
 */
#include "hostwait.h"

#include "deletiondeferral.h"
#include "onlyfun.h"

#include <optional>

void HostWait::waitMsec(DeletionDeferral *host, int ms)
{
    std::optional<DeletionDeferral::Scope> keepHost;
    if (host)
        keepHost.emplace(*host);
    onlyFun::waitMsec(ms);
}
