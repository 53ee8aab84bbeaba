#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSystemCore.h"
#include "config/tables/AiBehaviorTables.h"
#include "engine/routines/Routine.h"

// The battle screen as the computer opponent's chat sees it.
class AIChatScreen {
public:
    virtual ~AIChatScreen() = default;
    // A PvP-type battle (not PvE campaign, star-sea or tutorial) with a computer participant, not a replay.
    virtual bool isPvpAI() const = 0;
    // Starts the screen's routine BattleAIChat::AISendWordRoutine(delay, text).
    virtual void AISendWord(float delay, const std::string& text) = 0;

protected:
    AIChatScreen() = default;
    AIChatScreen(const AIChatScreen&) = default;
    AIChatScreen& operator=(const AIChatScreen&) = default;
};

// The chat's two tables: the answer rules of t_aiBehavior in table order, and row 1 of t_aiBehaviorOther.
class AIChatTables {
public:
    using Rule = std::shared_ptr<T_aiBehaviorResolve>;
    using Other = std::shared_ptr<T_aiBehaviorOtherResolve>;

    virtual ~AIChatTables() = default;
    virtual const std::vector<Rule>& Rules() const = 0;
    // None when the row is missing.
    virtual Other OtherRow() const = 0;

    // The loaded config tables (SrcFactory); a table that is not loaded reads as empty.
    static std::shared_ptr<const AIChatTables> Loaded();

protected:
    AIChatTables() = default;
    AIChatTables(const AIChatTables&) = default;
    AIChatTables& operator=(const AIChatTables&) = default;
};

// Tables held in memory, for tests and tools.
class MemoryAIChatTables : public AIChatTables {
public:
    MemoryAIChatTables(std::vector<Rule> rules, Other other) : rules_(std::move(rules)), other_(std::move(other)) {}
    const std::vector<Rule>& Rules() const override { return rules_; }
    Other OtherRow() const override { return other_; }

private:
    std::vector<Rule> rules_;
    Other other_;
};

// The computer opponent's voice in a PvP-type battle: at set moments it posts an emote or a word chosen from
// the chat tables, up to a per-battle cap drawn from the table's weights. Every draw uses the engine's
// general random integers (engine::Random), never the battle generator, so the chat cannot move the
// lockstep. The battle system holds one for the life of the app: AIOverTimeState survives from battle to
// battle, the rest is reset by Reset and InitPVPAI.
class BattleAIChat {
public:
    static constexpr std::int64_t kSenderId = 1000;

    explicit BattleAIChat(std::shared_ptr<const AIChatTables> tables = AIChatTables::Loaded());

    // On entering a battle: reads the weights when they are not loaded, then draws the battle's cap.
    void InitPVPAI();
    // Reads the weights and the overtime range from row 1 of t_aiBehaviorOther; a missing row gives an error
    // line and no weights, so the cap is 0.
    void InitAIInfo();
    // The cap: r drawn from [0, AIWeightTotal); the first index whose preceding weights add up to at least r,
    // else the number of weights. [50, 30, 20]: r 0 gives 0, 1-50 gives 1, 51-80 gives 2, 81-99 gives 3.
    std::int32_t GetThisBattleAICount();
    // A moment of the battle; `content` is the player's own chat text for SendIcon and SendWords.
    void TriggerAIState(AIState state, const std::string& content);
    // Sends the prepared line through the screen, after AIWordDelay seconds.
    void AIBeginSendWord();

    // The client state's round start: no overtime line is pending.
    void OnRoundStart() { isAIOverTime = false; }
    // The deploy handler, once per round: raises OverTime the first time it runs for a round other than
    // AIOverTimeState.
    void RaiseOverTimeOncePerRound(std::int32_t roundNumber);
    // The deploy handler, every frame: sends the pending overtime line once the deploy time left drops below
    // AIIconTime.
    void SendOverTimeLineWhenDue(float deployTimeLeft);
    // The battle system's reset: the next battle reads the table again and counts from 0.
    void Reset();

    // The screen's routine: waits `delay` scaled seconds, then broadcasts UISocialReceivePVPMsg (200132)
    // with sender kSenderId and the text.
    static engine::Routine AISendWordRoutine(float delay, std::string text);

    // The battle screen; none while it is not open (then nothing is ever sent).
    AIChatScreen* screen = nullptr;

    std::int32_t AISendMsgCount = 0;
    std::int32_t AIMaxMsgCount = 0;
    std::int32_t AIWeightTotal = 0;
    std::optional<std::vector<std::int32_t>> AIWeights;
    bool isAIOverTime = false;
    float AIIconTime = 0;
    std::array<std::int32_t, 2> AIOverTimes{};
    float AIWordDelay = 0;
    std::string AISendWord;
    std::int32_t AIOverTimeState = 0;

private:
    // The rule that answers `state` (and `content`), or none.
    AIChatTables::Rule ChooseRule(AIState state, const std::string& content) const;
    // Draws the delay, the line and, for OverTime, the icon time from the rule. False, with an error line,
    // for a rule that cannot give a line.
    bool PrepareLine(const T_aiBehaviorResolve& rule, AIState state);

    std::shared_ptr<const AIChatTables> tables_;
};
