#pragma once
// A strip's press wait (events are handled meanwhile) that holds back the
// deletion of the dialog the strip lives in, so the strip's slot finishes on
// a living dialog whatever is clicked during the wait.

class DeletionDeferral;

class HostWait
{
public:
    // host: the dialog's deferral; none for a strip on its own.
    static void waitMsec(DeletionDeferral *host, int ms);
};
