#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "net/older/OlderLinkRecords.h"

namespace olderlink {
class RPCmsg;
}

namespace VornNet {

class LinkInClient;

// The functions one end of an older link may call on the other.
enum class RPCTYPE : std::int32_t {
    test = 0,
    LimitedMatchEnter = 1,
    LimitedMatchOpenMagicBox = 2,
    LimitedMatchSaveDeck = 3,
    GM_SeacchPC = 4,
    GM_GiveGift = 5,
};

std::string RPCTYPEName(RPCTYPE function);

// Older-link settings the client is built with.
struct OlderLinkSettings {
    // Whether the GM tool's two remote functions may be answered at all. Off: any peer could otherwise
    // hand out gifts or read player records through them.
    // Read on the worker threads that answer calls.
    static inline std::atomic<bool> GmRemoteCalls{false};
    static void ResetStatics() { GmRemoteCalls.store(false); }
};

// The caller's handle of one call: `msg` is stored before `Received` is set, so a waiter that sees
// Received also sees the result. As a routine wait object it holds the routine until the answer is in;
// an unanswered call stays not received for good, so a waiter bounds its own wait.
template <class T>
class RPC_Ret : public engine::CustomWait {
public:
    T msg{};
    std::atomic<bool> Received{false};

    bool KeepWaiting() override { return !Received.load(std::memory_order_acquire); }
    bool Current() const { return Received.load(std::memory_order_acquire); }
    void Reset() {}
};

// The table a link answers incoming calls from, one slot per function. No slot is filled in this client,
// so every call is logged and left unanswered.
class RPCFuncs {
public:
    std::function<std::int32_t(LinkInClient&, std::int32_t)> test;
    std::function<LimitedMatchEntryResult(LinkInClient&, std::int32_t)> LimitedMatchEnter;
    std::function<std::shared_ptr<LimitedMatchMagicBoxResult>(LinkInClient&, std::int32_t)> LimitedMatchOpenMagicBox;
    std::function<LimitedMatchSaveDeckResultEnum(LinkInClient&, const std::vector<std::int32_t>&)>
        LimitedMatchSaveDeck;

    using GiveGiftSlot = std::function<std::string(LinkInClient&, const std::shared_ptr<GmGiveItems>&)>;
    using SearchPcSlot = std::function<std::shared_ptr<GmPlayerView>(LinkInClient&, const std::string&)>;
    // The GM slots fill only while OlderLinkSettings::GmRemoteCalls is on; refused with one log line.
    bool SetGM_GiveGift(GiveGiftSlot slot);
    bool SetGM_SeacchPC(SearchPcSlot slot);

    // Runs the slot the call names (an unknown function number runs `test`) and gives the result's
    // bytes; throws for an empty slot ("没有RPC处理函数") or an argument that does not decode.
    std::string Call(const olderlink::RPCmsg& call, LinkInClient& link);
    // The slot a function number selects.
    static RPCTYPE Select(std::int32_t function);

private:
    GiveGiftSlot GM_GiveGift;
    SearchPcSlot GM_SeacchPC;
};

}  // namespace VornNet
