/*
 * Constructing an EconomyFakes installs one fake per hook through Hook<T>::Set, and the hook
 * operations a handler then calls leave text lines on one call log. The fakes hold a reference to
 * that same log, so a test can check the order of calls across different hooks. A message handed
 * over by pointer goes into the `kept` list of the fake that received it, beside a line with just
 * the operation's name. Plain values such as ids are written into the line itself.
 */
#pragma once

// Recording fakes of the hooks that the economy, campaign, star-sea and PvP-mode handlers call, on the
// call log of prototest::Fakes. Tests only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/FLogger.h"
#include "net/hooks/BuffHook.h"
#include "net/hooks/HeadHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/OceanStarHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PurchaseHook.h"
#include "net/hooks/PveHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/TaskHook.h"
#include "net/hooks/TournamentHook.h"
#include "net/hooks/TreasuryHook.h"
#include "net/hooks/WeekMatchHook.h"
#include "protocol/buff/BuffMessages.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/pve/PveMessages.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"
#include "support/NetHookDoubles.h"

namespace economytest {

using prototest::Calls;

// Every message a fake was handed, in order, so a test can see it is the very object the handler held.
using Kept = std::vector<std::shared_ptr<const Message>>;

// The player with a stored rename count and the fun-match wins.
class EconomyPlayer : public prototest::RecordingPlayer {
public:
    using prototest::RecordingPlayer::ChangeNameCount;
    using prototest::RecordingPlayer::RecordingPlayer;
    // Stores the count for the getter below, then passes it to the base class. The qualified name
    // is needed: an unqualified call would call this override again without end.
    void ChangeNameCount(std::int32_t v) override {
        nameCount = v;
        RecordingPlayer::ChangeNameCount(v);
    }
    // Leaves no line on the log. It answers 0 until a count is stored, either through the setter
    // or by a test writing nameCount directly.
    std::int32_t ChangeNameCount() override { return nameCount; }
    void YuLeWinTime(std::int32_t v) override { calls.push_back("YuLeWinTime " + std::to_string(v)); }
    std::int32_t nameCount = 0;
};

// The overlays with the floating tip: "ShowMessage key" and each argument after a '|'.
class EconomyTips : public prototest::RecordingTips {
public:
    using prototest::RecordingTips::RecordingTips;
    // Arguments are combined one at a time so that '|' stands between them instead of the logger's
    // own separator. With no arguments the line is just "ShowMessage key".
    void ShowMessage(const std::string& key, FLogger::Args args) override {
        std::string line = "ShowMessage " + key;
        for (const engine::Boxed& a : args) {
            // Combine ends each part with its separator.
            const std::string text = FLogger::Combine({a});
            // Cuts exactly one separator off the end: if it were two characters long, a text of
            // five would keep its first three. An argument that itself contains the separator
            // keeps it.
            line += "|" + text.substr(0, text.size() - FLogger::_splitSymbol1.size());
        }
        calls.push_back(line);
    }
};

// Has its own Hold and kept list instead of deriving from KeepingFake, because the base already
// brings a `calls` member and a second one would make the name ambiguous.
class EconomyPvp : public prototest::RecordingPvp {
public:
    using prototest::RecordingPvp::RecordingPvp;
    void ResEnterPVP(std::shared_ptr<const ResEnterPvpMessage> m) override { Hold("ResEnterPVP", m); }
    void onResYuleRewardHandler(std::shared_ptr<const ResYuleRewardMessage> m) override {
        Hold("onResYuleRewardHandler", m);
    }
    void onResYuleLevelRewardHandler(std::shared_ptr<const ResYuleLevelRewardMessage> m) override {
        Hold("onResYuleLevelRewardHandler", m);
    }
    Kept kept;

private:
    // The shared pointer is moved into the list, so the message lives at least as long as the fake
    // keeps it, even after the handler has let go.
    void Hold(const char* what, std::shared_ptr<const Message> m) {
        calls.push_back(what);
        kept.push_back(std::move(m));
    }
};

// The base of the fakes below: each call is "Operation" on the shared log, its message kept.
class KeepingFake {
public:
    // The log is held by reference, so it must outlive every call made through the fake.
    explicit KeepingFake(Calls& c) : calls(c) {}
    Calls& calls;
    Kept kept;

protected:
    // Adds one line and one message per call. The log is shared but kept is not, so a position in
    // kept counts only this fake's messages and does not match a position in the log.
    void Hold(const char* what, std::shared_ptr<const Message> m) {
        calls.push_back(what);
        kept.push_back(std::move(m));
    }
};

// Only the deletion is recorded. The double it derives from supplies whatever else the hook
// requires, which lets this class be instantiated.
class RecordingTask : public TaskHookDouble, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void DeleteTask(std::shared_ptr<const ResDeleteTaskMessage> m) override { Hold("DeleteTask", m); }
};

class RecordingHead : public HeadHookDouble, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    // There is no message object to hold, so the id goes into the line, as in
    // "SetUndoActivationHead 12", and kept stays empty.
    void SetUndoActivationHead(std::int32_t id) override {
        calls.push_back("SetUndoActivationHead " + std::to_string(id));
    }
};

class RecordingBuff : public BuffHookDouble, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    // Logged like the head above: id 7 gives "RemoveBuff 7".
    void RemoveBuff(std::int32_t id) override { calls.push_back("RemoveBuff " + std::to_string(id)); }
};

class RecordingPve : public PveHookDouble, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void OnChallengeBattleResult(std::shared_ptr<const ResChallengeBattleResultMessage> m) override {
        Hold("OnChallengeBattleResult", m);
    }
    void RefreshFailTimes(std::shared_ptr<const ResDungeonFailTimesMessage> m) override { Hold("RefreshFailTimes", m); }
};

class RecordingTreasury : public TreasuryHookDouble, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    // The week match and magic box fakes log this same text, so the line alone does not tell which
    // hook was called. Compare the kept lists for that.
    void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> m) override { Hold("onResEnterPvpHandler", m); }
};

// Derives from the hook itself, not from a double, so a pure operation added to the hook must be
// overridden here before the tests build again.
class RecordingWeekMatch : public WeekMatchHook, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> m) override { Hold("onResEnterPvpHandler", m); }
    void onResZhousaiWinTimesHandler(std::shared_ptr<const ResZhousaiWinTimesMessage> m) override {
        Hold("onResZhousaiWinTimesHandler", m);
    }
    void onResZhousaiRewardHandler(std::shared_ptr<const ResZhousaiRewardMessage> m) override {
        Hold("onResZhousaiRewardHandler", m);
    }
};

class RecordingMagicBox : public MagicBoxHookDouble, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> m) override { Hold("onResEnterPvpHandler", m); }
    void onResMoheWinTimesHandler(std::shared_ptr<const ResMoheWinTimesMessage> m) override {
        Hold("onResMoheWinTimesHandler", m);
    }
    void onResMoheRewardHandler(std::shared_ptr<const ResMoheRewardMessage> m) override {
        Hold("onResMoheRewardHandler", m);
    }
    void onResMoheCompleteVictoryRewardHandler(std::shared_ptr<const ResMoheCompleteVictoryRewardMessage> m) override {
        Hold("onResMoheCompleteVictoryRewardHandler", m);
    }
    // The log line repeats the method name as spelled, so this one ends in "Message" where its
    // neighbours end in "Handler", and expected logs must follow that.
    void onResOpenMoheFailMessage(std::shared_ptr<const ResOpenMoheFailMessage> m) override {
        Hold("onResOpenMoheFailMessage", m);
    }
    void onResDrawMoheFailHandler(std::shared_ptr<const ResDrawMoheFailMessage> m) override {
        Hold("onResDrawMoheFailHandler", m);
    }
};

class RecordingOceanStar : public OceanStarHook, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void onResXinghaiBarriersHandler(std::shared_ptr<const ResXinghaiBarriersMessage> m) override {
        Hold("onResXinghaiBarriersHandler", m);
    }
    void onResChallengeXinghaiBarrierHandler(std::shared_ptr<const ResChallengeXinghaiBarrierMessage> m) override {
        Hold("onResChallengeXinghaiBarrierHandler", m);
    }
    // The longer name differs from the one above only by "Result", so compare whole log lines
    // rather than their beginnings.
    void onResChallengeXinghaiBarrierResultHandler(
        std::shared_ptr<const ResChallengeXinghaiBarrierResultMessage> m) override {
        Hold("onResChallengeXinghaiBarrierResultHandler", m);
    }
};

// A tournament scene that may be gone.
class RecordingTournament : public TournamentHook, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    // The attempt is logged either way, with a suffix when there is no scene, so a test can tell a
    // failed attempt from no call at all. Set exists to false before the handler runs to get the
    // false answer.
    bool SendEnterStarSea() override {
        calls.push_back(exists ? "SendEnterStarSea" : "SendEnterStarSea (no scene)");
        return exists;
    }
    bool exists = true;
};

// A ticket panel of `currency`, or none.
class RecordingPurchase : public PurchaseHook, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void SetPurchaseInfo(std::shared_ptr<const ResXinghaiEnterInfoMessage> m) override { Hold("SetPurchaseInfo", m); }
    std::optional<std::int32_t> CurrencyType() override { return currency; }
    // An empty optional means no panel, which is not the same as currency 0, the default. Reading
    // it through CurrencyType leaves no line on the log.
    std::optional<std::int32_t> currency = 0;
};

// prototest::Fakes with the player, tips and PvP fakes above in place of its own, and every new hook.
struct EconomyFakes : prototest::Fakes {
    // The base Fakes is built before this body runs, so the player, tips and PvP fakes set here
    // take over from the ones it installed. The members below are also initialised by then, so no
    // hook is given a null pointer.
    EconomyFakes() {
        Hook<PlayerHook>::Set(economyPlayer);
        Hook<LoadingTipHook>::Set(economyTips);
        Hook<PvpHook>::Set(economyPvp);
        Hook<TaskHook>::Set(task);
        Hook<HeadHook>::Set(head);
        Hook<BuffHook>::Set(buff);
        Hook<PveHook>::Set(pve);
        Hook<TreasuryHook>::Set(treasury);
        Hook<WeekMatchHook>::Set(week);
        Hook<MagicBoxHook>::Set(magicBox);
        Hook<OceanStarHook>::Set(oceanStar);
        Hook<TournamentHook>::Set(tournament);
        Hook<PurchaseHook>::Set(purchase);
    }

    // `calls` is the log inherited from Fakes, which exists before these members are made. A new
    // fake needs a member here with that log and a matching Set line in the constructor.
    std::shared_ptr<EconomyPlayer> economyPlayer = std::make_shared<EconomyPlayer>(calls);
    std::shared_ptr<EconomyTips> economyTips = std::make_shared<EconomyTips>(calls);
    std::shared_ptr<EconomyPvp> economyPvp = std::make_shared<EconomyPvp>(calls);
    std::shared_ptr<RecordingTask> task = std::make_shared<RecordingTask>(calls);
    std::shared_ptr<RecordingHead> head = std::make_shared<RecordingHead>(calls);
    std::shared_ptr<RecordingBuff> buff = std::make_shared<RecordingBuff>(calls);
    std::shared_ptr<RecordingPve> pve = std::make_shared<RecordingPve>(calls);
    std::shared_ptr<RecordingTreasury> treasury = std::make_shared<RecordingTreasury>(calls);
    std::shared_ptr<RecordingWeekMatch> week = std::make_shared<RecordingWeekMatch>(calls);
    std::shared_ptr<RecordingMagicBox> magicBox = std::make_shared<RecordingMagicBox>(calls);
    std::shared_ptr<RecordingOceanStar> oceanStar = std::make_shared<RecordingOceanStar>(calls);
    std::shared_ptr<RecordingTournament> tournament = std::make_shared<RecordingTournament>(calls);
    std::shared_ptr<RecordingPurchase> purchase = std::make_shared<RecordingPurchase>(calls);
};

}  // namespace economytest
