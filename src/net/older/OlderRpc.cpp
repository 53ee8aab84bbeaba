/*
 * Answers remote calls arriving over an older link. Call maps the function number to a slot,
 * decodes the argument to the type that slot takes, runs it and returns the encoded result.
 * Failures leave as exceptions for the caller to handle. The two GM slots depend on a setting that
 * is read both when they are filled and when they are called.
 */
#include "net/older/OlderRpc.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include "foundation/FLogger.h"
#include "net/older/LinkInClient.h"
#include "net/older/OlderCodec.h"
#include "net/proto/OlderLinkValues.pb.h"

namespace VornNet {

namespace {

// The answer of a slot: the argument decoded, the slot run, the result encoded.
template <class TArg, class Slot>
std::string DoRPCFunc(const Slot& slot, const olderlink::RPCmsg& call, LinkInClient& link) {
    // Tested before decoding, so an empty slot gives this error even when the argument is
    // malformed.
    if (!slot) throw std::runtime_error("没有RPC处理函数");
    const TArg argument = Decode<TArg>(call.msg());
    return Encode(slot(link, argument));
}

// A GM slot stays empty while the GM remote calls are off.
template <class Slot>
bool SetGmSlot(Slot& into, Slot slot, const char* name) {
    // A refusal leaves `into` as it was and does not clear a slot filled earlier, which is why
    // Call reads the setting again.
    if (!OlderLinkSettings::GmRemoteCalls) {
        FLogger::LogWarning(fmt::format("RPCFuncs: {} stays empty while the GM remote calls are off", name));
        return false;
    }
    into = std::move(slot);
    return true;
}

}  // namespace

std::string RPCTYPEName(RPCTYPE function) {
    switch (function) {
        case RPCTYPE::test: return "test";
        case RPCTYPE::LimitedMatchEnter: return "LimitedMatchEnter";
        case RPCTYPE::LimitedMatchOpenMagicBox: return "LimitedMatchOpenMagicBox";
        case RPCTYPE::LimitedMatchSaveDeck: return "LimitedMatchSaveDeck";
        case RPCTYPE::GM_SeacchPC: return "GM_SeacchPC";
        case RPCTYPE::GM_GiveGift: return "GM_GiveGift";
    }
    // Reached for a value outside the enum: 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(function));
}

// Total over all numbers: 4 selects GM_SeacchPC, while 42 or -1 falls to `test`.
RPCTYPE RPCFuncs::Select(std::int32_t function) {
    switch (function) {
        case 1: return RPCTYPE::LimitedMatchEnter;
        case 2: return RPCTYPE::LimitedMatchOpenMagicBox;
        case 3: return RPCTYPE::LimitedMatchSaveDeck;
        case 4: return RPCTYPE::GM_SeacchPC;
        case 5: return RPCTYPE::GM_GiveGift;
        default: return RPCTYPE::test;
    }
}

bool RPCFuncs::SetGM_GiveGift(GiveGiftSlot slot) { return SetGmSlot(GM_GiveGift, std::move(slot), "GM_GiveGift"); }

bool RPCFuncs::SetGM_SeacchPC(SearchPcSlot slot) { return SetGmSlot(GM_SeacchPC, std::move(slot), "GM_SeacchPC"); }

// The template argument fixes how the message bytes are read, so it must match the slot's
// parameter type.
std::string RPCFuncs::Call(const olderlink::RPCmsg& call, LinkInClient& link) {
    switch (Select(call.function())) {
        case RPCTYPE::LimitedMatchEnter: return DoRPCFunc<std::int32_t>(LimitedMatchEnter, call, link);
        case RPCTYPE::LimitedMatchOpenMagicBox: return DoRPCFunc<std::int32_t>(LimitedMatchOpenMagicBox, call, link);
        case RPCTYPE::LimitedMatchSaveDeck:
            return DoRPCFunc<std::vector<std::int32_t>>(LimitedMatchSaveDeck, call, link);
        case RPCTYPE::GM_SeacchPC:
            // A slot filled while the setting was on still answers nothing once it is off.
            if (!OlderLinkSettings::GmRemoteCalls) throw std::runtime_error("没有RPC处理函数");
            return DoRPCFunc<std::string>(GM_SeacchPC, call, link);
        case RPCTYPE::GM_GiveGift:
            if (!OlderLinkSettings::GmRemoteCalls) throw std::runtime_error("没有RPC处理函数");
            return DoRPCFunc<std::shared_ptr<GmGiveItems>>(GM_GiveGift, call, link);
        case RPCTYPE::test:
            break;
    }
    return DoRPCFunc<std::int32_t>(test, call, link);
}

}  // namespace VornNet
