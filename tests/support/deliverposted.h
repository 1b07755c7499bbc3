#pragma once

// Delivers the events posted so far, deferred deletions included, as a turn
// of the event loop does: what a click, a close or a reply posted is handled
// once it returns, with no time waited.
void deliverPosted();
