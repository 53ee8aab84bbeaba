#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/FLogger.h"
#include "foundation/HookSlot.h"
#include "net/NetStatics.h"

// The services of later libraries that handlers of the link and the protocol call, one small interface per
// header beside this one (net/hooks/PvpHook.h ...). Each has its owner, which registers it at start-up
// (Hook<MessageBoxHook>::Set(...)); tests register recording doubles. A handler whose hook is missing logs
// one error line and does nothing.

// The slot of one hook interface H: the client's one slot (HookSlot), under the spelling the link's and the
// protocol's callers use. Owners set it at start-up on the main thread, before the link's threads start;
// reads take no lock. The only link-thread work (the heartbeat answer, the loss report) reads no hook, and
// the battle's two hooks, set while a battle lives, are read on the main thread alone (its frame's battle
// queue and the handlers that queue runs). The slot also goes back empty with the net statics.
template <class H>
class Hook {
public:
    static void Set(std::shared_ptr<H> hook) {
        netdetail::TrackStaticReset(&HookSlot<H>::Reset);
        HookSlot<H>::Set(std::move(hook));
    }
    static std::shared_ptr<H> Get() { return HookSlot<H>::Get(); }
    // The hook, or none after one error line naming `user` and the missing hook.
    static std::shared_ptr<H> Require(std::string_view user) {
        std::shared_ptr<H> hook = HookSlot<H>::Get();
        if (!hook) FLogger::LogError(std::string(user) + ": " + HookSlot<H>::EmptyLine());
        return hook;
    }
};
