/*
 * Gathers the static state of the network code behind one reset, registered under "net". Classes
 * named in ResetNetStatics are reset directly; others add a function through TrackStaticReset, and
 * those run last.
 */
#include "net/NetStatics.h"

#include "engine/runtime/StaticResets.h"
#include "foundation/StaticState.h"
#include "net/LinkSystems.h"
#include "net/LinkWait.h"
#include "net/MessageData.h"
#include "net/SocketInputStream.h"
#include "net/SocketLog.h"

namespace {

// Built on first use, so a reset can be tracked even while other static objects are still being
// initialised.
foundationdetail::TrackedResets& Tracked() {
    static foundationdetail::TrackedResets resets;
    return resets;
}

[[maybe_unused]] const bool kNetStaticsRegistered = RegisterNetStatics();

}  // namespace

namespace netdetail {

void TrackStaticReset(void (*reset)()) {
    RegisterNetStatics();
    Tracked().Add(reset);
}

}  // namespace netdetail

void ResetNetStatics() {
    MessageData::ResetStatics();
    LinkSystems::ResetStatics();
    LinkWait::ResetStatics();
    SocketInputStream::ResetStatics();
    SocketLog::ResetStatics();
    Tracked().RunAll();
}

bool RegisterNetStatics() {
    // The initialiser of a local static runs once, so repeated calls from TrackStaticReset
    // register nothing more.
    static const bool once = [] {
        engine::StaticResets::Register("net", &ResetNetStatics);
        return true;
    }();
    return once;
}
