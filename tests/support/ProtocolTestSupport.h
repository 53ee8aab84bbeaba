/*
 * Supplies protocol tests with filled records, byte conversions and fake hooks. FixtureFiller
 * walks a record's fields and draws values from one running counter, and the encode and decode
 * helpers pass records through a ByteBuffer. Each recording fake appends a line to a call log it
 * holds by reference, and many also keep the objects they were given. Fakes owns that log, builds
 * the fakes around it and registers them, after which RunHandler can drive a handler and the test
 * can compare the log, including the order of calls across different hooks.
 */
#pragma once

// What the protocol's tests share: a fixture filler that gives every field of a record a distinct value,
// the byte form of a record, and recording fakes of the hooks the handlers call. Tests only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "foundation/ByteBuffer.h"
#include "foundation/FLogger.h"
#include "foundation/Fields.h"
#include "foundation/Hex.h"
#include "net/hooks/BattleHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/ReplayHook.h"
#include "net/hooks/SdkHook.h"
#include "net/LinkSystems.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "support/NetHookDoubles.h"

namespace prototest {

// Fills every field with a value no other field of the record holds: numbers from one counter (spread
// so that varints take several bytes and some values are negative), texts "s<n>", nested records made
// and filled, lists with `listLength` elements.
class FixtureFiller : public FieldVisitor<FixtureFiller> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }

    // The counter is held by reference and has to outlive the filler. Nested records are visited
    // with this same filler, so their numbers continue the outer sequence.
    FixtureFiller(std::int64_t& next, std::size_t listLength) : next_(next), listLength_(listLength) {}

    template <class T>
    static void Fill(T& record, std::size_t listLength = 2, std::int64_t start = 0) {
        // The counter is raised before use, so a start of 0 gives the first field number 1.
        // Another start fills a second record of the same type with different values.
        std::int64_t next = start;
        FixtureFiller f(next, listLength);
        VisitFields(record, f);
    }

    template <FieldKind K, class T>
    void Field(const FieldInfo&, T& value) {
        Value<K>(value);
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>& list) {
        // Clearing first makes the result exactly listLength_ elements long even when the record
        // was filled before; a length of 0 leaves the list empty.
        list.clear();
        for (std::size_t i = 0; i < listLength_; ++i) {
            T element{};
            Value<E>(element);
            list.push_back(std::move(element));
        }
    }

private:
    template <FieldKind K, class T>
    void Value(T& v) {
        // Each call takes a number, even for a nested record, which does not show it: a record
        // that draws 4 has its own first field filled from 5.
        const std::int64_t n = ++next_;
        // Every third number yields a negative value in the Int32, Enum and Long branches, so sign
        // handling is exercised too.
        const bool negative = n % 3 == 0;
        if constexpr (K == FieldKind::Bean) {
            auto made = std::make_shared<typename fieldsdetail::IsShared<T>::element>();
            VisitFields(*made, *this);
            v = std::move(made);
        } else if constexpr (K == FieldKind::String) {
            v = "s" + std::to_string(n);
        } else if constexpr (K == FieldKind::Int8) {
            // Multiplying by 37 and keeping the low byte reaches negative values as well: 4 gives
            // 148, stored as -108. As 37 is odd, values repeat only after 256 numbers.
            v = static_cast<std::int8_t>(static_cast<std::uint8_t>(n * 37));
        } else if constexpr (K == FieldKind::Int32 || K == FieldKind::Enum) {
            // 1 gives 1000003, 2 gives 2000006 and 3 gives -3. The product fits in 32 bits up to
            // number 2147.
            v = static_cast<T>(static_cast<std::int32_t>(negative ? -n : n * 1000003));
        } else if constexpr (K == FieldKind::Long) {
            // The factor has bits 40 and 0 set, so 1 fills both a high and a low part of the
            // 64-bit value, while 3 gives -3.
            v = negative ? -n : n * 0x10000000001LL;
        } else if constexpr (K == FieldKind::Id) {
            // The number appears in the upper and the lower part, so losing either half changes
            // the value. Unlike the branch above, 3 stays positive here: 0x30000000003.
            v = (n << 40) | n;
        } else {
            // Int32 was handled above, so this condition is false whenever the branch is
            // instantiated. Because it depends on K, it stops the build only for a record with an
            // unsupported kind.
            static_assert(K == FieldKind::Int32,
                          "the protocol's records use int, enumerations, long, id, text, records and lists");
        }
    }

    std::int64_t& next_;
    std::size_t listLength_;
};

template <class T>
std::vector<std::uint8_t> Encode(const T& record) {
    ByteBuffer buf(64);
    record.WriteBuff(buf);
    // Switches the buffer from writing to reading, so that Unread covers just what was written.
    buf.Flip();
    const auto bytes = buf.Unread();
    // Copied into a vector of its own because the buffer ends with this function.
    return {bytes.begin(), bytes.end()};
}

inline std::string EncodeHex(const Bean& record) {
    ByteBuffer buf(64);
    record.WriteBuff(buf);
    buf.Flip();
    return hex::ToHex(buf.Unread());
}

// Reads `bytes` into `record`; the bytes left over.
template <class T>
std::int32_t Decode(const std::vector<std::uint8_t>& bytes, T& record) {
    ByteBuffer buf = ByteBuffer::Wrap(bytes);
    record.ReadBuff(buf);
    // A result of 0 means the record consumed the whole input, which is how a test can tell that
    // no trailing bytes were ignored.
    return buf.Remain();
}

// ---- recording fakes ----

// Every hook call in order, as "Operation argument".
using Calls = std::vector<std::string>;

inline std::string Str(bool b) { return b ? "true" : "false"; }

// The value of the preference `key` (-1 when absent) as " key=value"; nothing for no key. The fakes below
// note it at their calls, so a test sees whether a preference was stored before the call.
inline std::string Watch(const std::string& key) {
    // With 3 stored under "k" the result is " k=3". The leading space lets a fake append it
    // straight to its log line, and a stored -1 reads the same as an absent key.
    return key.empty() ? std::string() : " " + key + "=" + std::to_string(engine::Prefs::GetInt(key, -1));
}

// Logs battle hook calls and stores the messages that come with them. Plain getters answer from
// public fields that a test may set beforehand, and they leave no trace in the log.
class RecordingBattle : public BattleHook {
public:
    explicit RecordingBattle(Calls& c) : calls(c) {}
    void InitPlayerInfo(std::shared_ptr<ResBoxerInfoMessage> m) override { Keep("InitPlayerInfo", m); }
    void InitDeployInfo(std::shared_ptr<ResRoundInfoMessage> m) override { Keep("InitDeployInfo", m); }
    void StartDeploy() override { calls.push_back("StartDeploy"); }
    void OnReconnectFight(std::shared_ptr<ResReconnectFightMessage> m) override { Keep("OnReconnectFight", m); }
    void FightResult(std::shared_ptr<ResFightResultMessage> m) override { Keep("FightResult", m); }
    void OnDeployRecordReceived(std::shared_ptr<ResDeployInfoMessage> m) override { Keep("OnDeployRecordReceived", m); }
    void OnChangeCardInfo(std::shared_ptr<ResChangeCardInfoMessage> m) override { Keep("OnChangeCardInfo", m); }
    void OnChangeCardHandler(std::shared_ptr<ResChangeCardMessage> m) override { Keep("OnChangeCardHandler", m); }
    void OnResDeploye(std::shared_ptr<ResDeployedMessage> m) override { Keep("OnResDeploye", m); }
    void OnJoinFailed(std::shared_ptr<ResJoinFailedMessage> m) override { Keep("OnJoinFailed", m); }
    void OnEnterFight() override { calls.push_back("OnEnterFight"); }
    void InitPVPAI() override { calls.push_back("InitPVPAI"); }
    void OnStartRound() override { calls.push_back("OnStartRound"); }
    bool isBattleBreak() override { return battleBreak; }
    // The setter changes what the getter of the same name returns, so code that writes the flag
    // and reads it later sees its own value.
    void isBattleBreak(bool value) override {
        battleBreak = value;
        calls.push_back("isBattleBreak " + Str(value));
    }
    void FightId(std::int64_t id) override { calls.push_back("FightId " + std::to_string(id)); }
    void fightType(std::int32_t type) override { calls.push_back("fightType " + std::to_string(type)); }
    void CardChangeDone(std::int32_t index, bool done) override {
        calls.push_back("CardChangeDone " + std::to_string(index) + " " + Str(done));
    }
    void HasCardChangePhase(bool value) override { calls.push_back("HasCardChangePhase " + Str(value)); }
    void CurrentPhase(std::int32_t phase) override { calls.push_back("CurrentPhase " + std::to_string(phase)); }
    float DeployTimeLeft() override { return deployTimeLeft; }
    void DeployTimeLeft(float seconds) override {
        deployTimeLeft = seconds;
        // The number is formatted by the logger's own Combine, so the text matches what a Logdebug
        // line would show for the same float.
        calls.push_back("DeployTimeLeft " + FLogger::Combine({engine::Boxed(seconds)}));
    }
    // Only logged: no field holds this value, in contrast to DeployTimeLeft.
    void CardChangeTimeLeft(float seconds) override {
        calls.push_back("CardChangeTimeLeft " + FLogger::Combine({engine::Boxed(seconds)}));
    }
    bool IsReplay() override { return replay; }
    void Logdebug(FLogger::Args parts) override {
        const std::string line = FLogger::Combine(parts);
        // Kept twice: `log` holds the bare lines for checking text alone, and `calls` places them
        // among the other hook calls.
        log.push_back(line);
        calls.push_back("Logdebug " + line);
    }
    void WaitMask(bool shown) override { calls.push_back("WaitMask " + Str(shown)); }
    void CountdownFlag(bool set) override { calls.push_back("CountdownFlag " + Str(set)); }
    void ReturnToMenu() override { calls.push_back("ReturnToMenu"); }

    // A reference to the log shared by the fakes, so the owner of the log has to outlive this
    // object.
    Calls& calls;
    std::vector<std::string> log;
    std::vector<std::shared_ptr<Message>> messages;
    bool battleBreak = false;
    bool replay = false;
    float deployTimeLeft = 30.0f;

private:
    // Only the name goes into the log; the message itself goes into `messages`. The two lists do
    // not share indexes, since calls without a message add to `calls` alone. Messages of different
    // types sit together as the base type, in order of arrival.
    void Keep(const char* what, std::shared_ptr<Message> m) {
        calls.push_back(what);
        messages.push_back(std::move(m));
    }
};

// Logs player setters as a name and a value. Of these, only IsInBattle feeds a getter; the lists,
// the guide message and the honor record are kept in fields for the test to inspect.
class RecordingPlayer : public PlayerHookDouble {
public:
    explicit RecordingPlayer(Calls& c) : calls(c) {}
    void ClearInof() override { calls.push_back("ClearInof"); }
    void Name(const std::string& v) override { calls.push_back("Name " + v); }
    bool IsInBattle() override { return inBattle; }
    void IsInBattle(bool v) override {
        inBattle = v;
        calls.push_back("IsInBattle " + Str(v));
    }
    void EnsureSaveData() override { calls.push_back("EnsureSaveData"); }
    void InitGuide(std::shared_ptr<ResPlayerNewbieInfoMessage> m) override {
        calls.push_back("InitGuide");
        guide = std::move(m);
    }
    void PlayerAccount(const std::string& v) override { calls.push_back("PlayerAccount " + v); }
    void PlayerId(std::int64_t v) override { Num("PlayerId", v); }
    void Head(std::int32_t v) override { Num("Head", v); }
    void Country(std::int32_t v) override { Num("Country", v); }
    void Gold(std::int32_t v) override { Num("Gold", v); }
    void Diamonds(std::int32_t v) override { Num("Diamonds", v); }
    void Dust(std::int32_t v) override { Num("Dust", v); }
    void Vitality(std::int32_t v) override { Num("Vitality", v); }
    void PVE_TotalNum(std::int32_t v) override { Num("PVE_TotalNum", v); }
    void MaxPower(std::int32_t v) override { Num("MaxPower", v); }
    void ChangeNameCount(std::int32_t v) override { Num("ChangeNameCount", v); }
    void PlayerCreatTime(std::int32_t v) override { Num("PlayerCreatTime", v); }
    void UnLockList(std::vector<std::int32_t> v) override {
        // The log line carries just the element count, read before the list is moved into the
        // field.
        calls.push_back("UnLockList " + std::to_string(v.size()));
        unlockList = std::move(v);
    }
    void PlayerHonorList(std::vector<std::shared_ptr<GuildHonorInfo>> v) override {
        calls.push_back("PlayerHonorList " + std::to_string(v.size()));
        honorList = std::move(v);
    }
    void ClearDeckList() override { calls.push_back("ClearDeckList"); }
    void playerHonor(std::shared_ptr<PlayerBriefInfo> v) override {
        calls.push_back("playerHonor");
        honor = std::move(v);
    }
    // Answers from the `account` field, which PlayerAccount does not change.
    std::string Account() override { return account; }

    Calls& calls;
    bool inBattle = false;
    std::string account = "acc";
    std::shared_ptr<ResPlayerNewbieInfoMessage> guide;
    std::vector<std::int32_t> unlockList;
    std::vector<std::shared_ptr<GuildHonorInfo>> honorList;
    std::shared_ptr<PlayerBriefInfo> honor;

private:
    // Taking 64 bits lets one helper serve both the 32-bit setters and PlayerId. A Gold of 5 is
    // logged as "Gold 5".
    void Num(const char* what, std::int64_t v) { calls.push_back(std::string(what) + " " + std::to_string(v)); }
};

class RecordingGameState : public GameStateHookDouble {
public:
    explicit RecordingGameState(Calls& c) : calls(c) {}
    void ResetSystem() override { calls.push_back("ResetSystem"); }
    void ChangeGameStateToLogin() override { calls.push_back("ChangeGameStateToLogin"); }
    // The request is logged but `current` stays as it is, so a test that needs a new state has to
    // set it itself. With watchKey "k" and nothing stored there, state 3 is logged as
    // "ChangeGameState 3 k=-1".
    void ChangeGameState(std::int32_t id) override {
        calls.push_back("ChangeGameState " + std::to_string(id) + Watch(watchKey));
    }
    std::int32_t CurrentState() override { return current; }
    void UnloadUnusedAssets() override { calls.push_back("UnloadUnusedAssets"); }
    Calls& calls;
    std::int32_t current = GameStateHook::kLogin;
    std::string watchKey;
};

// Starts out as a lobby that does not exist and shows no treasury; a test switches either flag on
// to reach the code that depends on it.
class RecordingLobby : public LobbyHookDouble {
public:
    explicit RecordingLobby(Calls& c) : calls(c) {}
    bool Exists() override { return exists; }
    void CrossDayMess() override { calls.push_back("CrossDayMess"); }
    void iNewPlayerStep(std::int32_t v) override { calls.push_back("iNewPlayerStep " + std::to_string(v)); }
    bool isTreasuryPVPShow() override { return treasuryShown; }
    Calls& calls;
    bool exists = false;
    bool treasuryShown = false;
};

// Adds the loading and reconnect displays to the shared log, which makes their order relative to
// network and state calls testable.
class RecordingTips : public LoadingTipHookDouble {
public:
    explicit RecordingTips(Calls& c) : calls(c) {}
    void BeginLoading(std::int32_t seconds) override { calls.push_back("BeginLoading " + std::to_string(seconds)); }
    void ShowReconnect() override { calls.push_back("ShowReconnect"); }
    void HideReconnect() override { calls.push_back("HideReconnect"); }
    void EndLoading() override { calls.push_back("EndLoading"); }
    void HideLoadingBattle() override { calls.push_back("HideLoadingBattle"); }
    Calls& calls;
};

class RecordingBox : public MessageBoxHookDouble {
public:
    explicit RecordingBox(Calls& c) : calls(c) {}
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                     Callback<> onOk, Callback<> onCancel, const std::string& okText,
                     const std::string& cancelText) override {
        // The optional parts appear only when used: title "T", text "hi", no warning, mode 1 and
        // no cancel callback give "ShowMessage T hi false 1". A cancel callback adds " cancel",
        // and at least one non-empty button text adds " labels".
        calls.push_back("ShowMessage " + title + " " + text + " " + Str(isWarning) + " " + std::to_string(mode) +
                        (onCancel.IsNull() ? "" : " cancel") + (okText.empty() && cancelText.empty() ? "" : " labels"));
        // Kept so that a test can play the user's OK later. Each new box replaces the earlier
        // callback, and of the cancel callback only its presence is recorded.
        lastOk = std::move(onOk);
    }
    Calls& calls;
    Callback<> lastOk;
};

class RecordingSdk : public SdkHookDouble {
public:
    explicit RecordingSdk(Calls& c) : calls(c) {}
    void LogMark(std::int32_t mark, const std::string& text) override {
        // The quotes make an empty text visible, as in "LogMark 5 ''".
        calls.push_back("LogMark " + std::to_string(mark) + " '" + text + "'");
    }
    void Area(const std::string& v) override { calls.push_back("Area " + v); }
    void DealThird(const std::string& v) override { calls.push_back("DealThird " + v); }
    // Notes the watched preference at the moment of the call, which shows whether it had been
    // stored by then.
    void LoginEventOnClick() override { calls.push_back("LoginEventOnClick" + Watch(watchKey)); }
    Calls& calls;
    std::string watchKey;
};

class RecordingPvp : public PvpHookDouble {
public:
    explicit RecordingPvp(Calls& c) : calls(c) {}
    void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage> m) override { Keep("ResMatchPVP", m); }
    void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage> m) override {
        Keep("onResMatchFailedHandler", m);
    }
    void onResMatchHandler(std::shared_ptr<ResMatchMessage> m) override { Keep("onResMatchHandler", m); }
    void RequestYuLeWinTimes() override { calls.push_back("RequestYuLeWinTimes"); }
    void RequestWinTimes() override { calls.push_back("RequestWinTimes"); }
    Calls& calls;
    std::vector<std::shared_ptr<Message>> messages;

private:
    // Logs the name and stores the message separately, so the contents of a match reply can be
    // checked after the handler has finished.
    void Keep(const char* what, std::shared_ptr<Message> m) {
        calls.push_back(what);
        messages.push_back(std::move(m));
    }
};

class RecordingPopupTips : public PopupTipsHookDouble {
public:
    explicit RecordingPopupTips(Calls& c) : calls(c) {}
    void IsShowTip(bool show) override { calls.push_back("IsShowTip " + Str(show)); }
    Calls& calls;
};

// Both record replies end up in the same `messages` list, and the names in the log tell which kind
// came first.
class RecordingReplay : public ReplayHook {
public:
    explicit RecordingReplay(Calls& c) : calls(c) {}
    void OnFightRecord(std::shared_ptr<ResFightRecordMessage> m) override {
        calls.push_back("OnFightRecord");
        messages.push_back(std::move(m));
    }
    void OnFightRecordList(std::shared_ptr<ResFightRecordListMessage> m) override {
        calls.push_back("OnFightRecordList");
        messages.push_back(std::move(m));
    }
    Calls& calls;
    std::vector<std::shared_ptr<Message>> messages;
};

// Stands in for the reconnect system. The two flags are real state, so a handler that sets one
// reads it back, while StartReconnect and ResetStatus are only logged and leave the flags alone.
class RecordingReconnect : public LinkReconnect {
public:
    explicit RecordingReconnect(Calls& c) : calls(c) {}
    void StartReconnect(const std::string& key) override { calls.push_back("StartReconnect " + key); }
    void ResetStatus() override { calls.push_back("ResetStatus"); }
    bool IsReconnectLoging() const override { return reconnectLoging; }
    void IsReconnectLoging(bool v) override {
        reconnectLoging = v;
        calls.push_back("IsReconnectLoging " + Str(v));
    }
    bool IsDisplacement() const override { return displacement; }
    void IsDisplacement(bool v) override {
        displacement = v;
        calls.push_back("IsDisplacement " + Str(v));
    }
    Calls& calls;
    bool reconnectLoging = false;
    bool displacement = false;
};

// Records each request frame sent through the Networker as "Send <id>".
class RecordingSendQueue : public SendQueue {
public:
    explicit RecordingSendQueue(Calls& c) : calls(c) {}
    void Post(std::vector<std::uint8_t> frame) override {
        std::int32_t id = 0;
        // Reads bytes 8 to 11 as a big-endian number: 00 01 86 A1 gives 100001. The size check
        // keeps a short frame from being read past its end, and a frame of 8 bytes or fewer is
        // logged as "Send 0".
        for (std::size_t i = 8; i < 12 && i < frame.size(); ++i) id = (id << 8) | frame[i];
        calls.push_back("Send " + std::to_string(id));
        // Moved last, because the loop above still reads the frame. The whole frame is kept so
        // that its body can be checked too.
        frames.push_back(std::move(frame));
    }
    Calls& calls;
    std::vector<std::vector<std::uint8_t>> frames;
};

// Every fake registered, sharing one call log; the Networker sends into a recording queue.
struct Fakes {
    // Registers the fakes once the members below have been built. Keep this object alive while the
    // hooks can still be called, because each fake writes to `calls` through a reference.
    Fakes() {
        Hook<BattleHook>::Set(battle);
        Hook<PlayerHook>::Set(player);
        Hook<GameStateHook>::Set(state);
        Hook<LobbyHook>::Set(lobby);
        Hook<LoadingTipHook>::Set(tips);
        Hook<MessageBoxHook>::Set(box);
        Hook<SdkHook>::Set(sdk);
        Hook<PvpHook>::Set(pvp);
        Hook<PopupTipsHook>::Set(popupTips);
        Hook<ReplayHook>::Set(replay);
        LinkSystems::SetReconnectSystem(reconnect);
        Networker::Instance().SetSendQueue(sends);
    }

    // Has to stay the first member: the initializers below bind references to it, and members are
    // destroyed in reverse order, so it also goes last. A copied Fakes would share fakes that
    // still write to the log of the original.
    Calls calls;
    std::shared_ptr<RecordingBattle> battle = std::make_shared<RecordingBattle>(calls);
    std::shared_ptr<RecordingPlayer> player = std::make_shared<RecordingPlayer>(calls);
    std::shared_ptr<RecordingGameState> state = std::make_shared<RecordingGameState>(calls);
    std::shared_ptr<RecordingLobby> lobby = std::make_shared<RecordingLobby>(calls);
    std::shared_ptr<RecordingTips> tips = std::make_shared<RecordingTips>(calls);
    std::shared_ptr<RecordingBox> box = std::make_shared<RecordingBox>(calls);
    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>(calls);
    std::shared_ptr<RecordingPvp> pvp = std::make_shared<RecordingPvp>(calls);
    std::shared_ptr<RecordingPopupTips> popupTips = std::make_shared<RecordingPopupTips>(calls);
    std::shared_ptr<RecordingReplay> replay = std::make_shared<RecordingReplay>(calls);
    std::shared_ptr<RecordingReconnect> reconnect = std::make_shared<RecordingReconnect>(calls);
    std::shared_ptr<RecordingSendQueue> sends = std::make_shared<RecordingSendQueue>(calls);
};

// Runs a handler of type H on `message` once, as the link does, and destroys the handler.
template <class H, class M>
void RunHandler(std::shared_ptr<M> message) {
    H handler;
    // Action takes no argument, so the message has to be in place before it runs.
    handler.message(std::move(message));
    handler.Action();
}

}  // namespace prototest
