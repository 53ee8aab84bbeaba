/*
 * Decides when the computer opponent speaks and what it says. InitPVPAI must run first in a
 * battle, since it draws the cap that TriggerAIState checks. A trigger picks a rule, rolls its
 * rate and lets PrepareLine store the line in AISendWord and AIWordDelay. Most moments then send
 * at once through the screen, while an OverTime line waits behind isAIOverTime until
 * SendOverTimeLineWhenDue sees the deploy time run low.
 */
#include "battlesession/BattleAIChat.h"

#include "config/SrcFactory.h"
#include "engine/runtime/Random.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"

namespace {

// Looks the containers up at each call instead of keeping them, so tables loaded after the chat
// was built are still seen.
class LoadedAIChatTables : public AIChatTables {
public:
    const std::vector<Rule>& Rules() const override {
        // Rules returns a reference, so the empty answer needs an object that outlives the call.
        static const std::vector<Rule> none;
        const auto& table = SrcFactory::t_aiBehaviorContainer;
        return table ? table->ListResolve() : none;
    }
    Other OtherRow() const override {
        const auto& table = SrcFactory::t_aiBehaviorOtherContainer;
        return table ? table->GetResolve(1) : nullptr;
    }
};

}  // namespace

std::shared_ptr<const AIChatTables> AIChatTables::Loaded() { return std::make_shared<LoadedAIChatTables>(); }

BattleAIChat::BattleAIChat(std::shared_ptr<const AIChatTables> tables) : tables_(std::move(tables)) {}

void BattleAIChat::InitPVPAI() {
    // Weights are kept from battle to battle until Reset zeroes the total. A missing row also
    // leaves the total at 0, so the read is tried again at the next battle.
    if (!AIWeights || AIWeightTotal == 0) InitAIInfo();
    AISendMsgCount = 0;
    AIMaxMsgCount = GetThisBattleAICount();
}

void BattleAIChat::InitAIInfo() {
    AIWeightTotal = 0;
    const AIChatTables::Other row = tables_ ? tables_->OtherRow() : nullptr;
    if (!row) {
        FLogger::LogError("BattleAIChat: t_aiBehaviorOther has no row 1; the computer opponent stays silent");
        AIWeights = std::vector<std::int32_t>();
        return;
    }
    AIWeights = row->Weights();
    for (std::int32_t w : *AIWeights) AIWeightTotal += w;
    AIOverTimes = row->Overtimes();
}

std::int32_t BattleAIChat::GetThisBattleAICount() {
    if (!AIWeights || AIWeightTotal <= 0) return 0;
    const std::int32_t r = engine::Random::Range(0, AIWeightTotal);
    std::int32_t passed = 0;
    const std::vector<std::int32_t>& weights = *AIWeights;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (passed >= r) return static_cast<std::int32_t>(i);
        passed += weights[i];
    }
    // Reached when the draw exceeds the sum of all weights but the last: with [50, 30, 20], a draw
    // of 81 or more.
    return static_cast<std::int32_t>(weights.size());
}

// Filters by moment first, keeping table order. Without content the first candidate wins and its
// send_id is not looked at; with content the text is turned into its id, and the first candidate
// with that send_id answers.
AIChatTables::Rule BattleAIChat::ChooseRule(AIState state, const std::string& content) const {
    if (!tables_) return nullptr;
    std::vector<AIChatTables::Rule> candidates;
    for (const AIChatTables::Rule& rule : tables_->Rules()) {
        if (rule && rule->Send_time() == static_cast<std::int32_t>(state)) candidates.push_back(rule);
    }
    if (content.empty()) return candidates.empty() ? nullptr : candidates.front();

    // The player's text answers by its id in the text map; a text the map lacks is never answered.
    const AIChatTables::Other other = tables_->OtherRow();
    if (!other) return nullptr;
    std::optional<std::int32_t> textId;
    // The map is keyed by id, so finding a text means scanning the values; if two ids share a
    // text, the first one met counts.
    for (const auto& entry : other->ExpressionDict()) {
        if (entry.Value == content) {
            textId = entry.Key;
            break;
        }
    }
    if (!textId) return nullptr;
    for (const AIChatTables::Rule& rule : candidates) {
        if (rule->Send_id() == *textId) return rule;
    }
    return nullptr;
}

// The members are written only after all checks have passed, so a failing row leaves the previous
// line and delay untouched. TriggerAIState relies on the result to know whether AISendWord is
// fresh.
bool BattleAIChat::PrepareLine(const T_aiBehaviorResolve& rule, AIState state) {
    // The table pads a list of one number with 0, so [4] reads as (4, 0): a range whose end lies before its
    // start is taken for a list of fewer than two numbers.
    const auto& delay = rule.Delay_timeList();
    const auto& content = rule.Send_content();
    if (!delay || (*delay)[1] < (*delay)[0] || content.empty()) {
        FLogger::LogError("BattleAIChat: t_aiBehavior row " + std::to_string(rule.Id()) +
                          " needs delay_time [min, max] and a non-empty send_content; it sends nothing");
        return false;
    }
    if (state == AIState::OverTime && AIOverTimes[1] < AIOverTimes[0]) {
        FLogger::LogError("BattleAIChat: t_aiBehaviorOther remain_time needs [min, max]; row " +
                          std::to_string(rule.Id()) + " sends nothing");
        return false;
    }
    // Range excludes its upper end: [2, 5] gives 2, 3 or 4 seconds.
    const float wordDelay = static_cast<float>(engine::Random::Range((*delay)[0], (*delay)[1]));
    const auto position = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(content.size())));
    const std::int32_t textId = content[position];
    const AIChatTables::Other other = tables_->OtherRow();
    std::string text;
    if (!other || !other->ExpressionDict().TryGetValue(textId, text)) {
        FLogger::LogError("BattleAIChat: t_aiBehavior row " + std::to_string(rule.Id()) + " names text " +
                          std::to_string(textId) + ", which t_aiBehaviorOther lacks; it sends nothing");
        return false;
    }
    AIWordDelay = wordDelay;
    AISendWord = std::move(text);
    if (state == AIState::OverTime) {
        AIIconTime = static_cast<float>(engine::Random::Range(AIOverTimes[0], AIOverTimes[1]));
    }
    return true;
}

void BattleAIChat::TriggerAIState(AIState state, const std::string& content) {
    if (!screen || !screen->isPvpAI() || AISendMsgCount >= AIMaxMsgCount) return;
    if (state == AIState::OverTime) isAIOverTime = true;

    const AIChatTables::Rule rule = ChooseRule(state, content);
    // The order matters: the rate is rolled only when a rule exists, and PrepareLine runs last
    // because it overwrites AISendWord. The roll is 0 to 99, so rate 0 never passes, 100 always
    // does, and 30 passes on 0 to 29.
    const bool prepared = rule && engine::Random::Range(0, 100) < rule->Rate() && PrepareLine(*rule, state);
    if (state == AIState::OverTime) {
        // Only a line chosen for this round may wait for the deploy timer; the previous round's line, still
        // in AISendWord, must not go out again because this round's draw failed.
        if (!prepared) isAIOverTime = false;
        return;
    }
    if (prepared) AIBeginSendWord();
}

// Clearing the flag keeps the per-frame check from sending the same line again. A line sent for
// another moment clears it too, having replaced the waiting overtime text in AISendWord.
void BattleAIChat::AIBeginSendWord() {
    if (AISendWord.empty()) return;
    ++AISendMsgCount;
    if (screen) screen->AISendWord(AIWordDelay, AISendWord);
    isAIOverTime = false;
}

void BattleAIChat::RaiseOverTimeOncePerRound(std::int32_t roundNumber) {
    if (roundNumber == AIOverTimeState || isAIOverTime) return;
    TriggerAIState(AIState::OverTime, std::string());
    // Recorded even when the trigger prepared nothing, so a failed roll is not repeated every
    // frame of the round.
    AIOverTimeState = roundNumber;
}

void BattleAIChat::SendOverTimeLineWhenDue(float deployTimeLeft) {
    if (isAIOverTime && deployTimeLeft < AIIconTime) AIBeginSendWord();
}

// The zero total is what makes InitPVPAI read the table again; the old AIWeights stay until then.
void BattleAIChat::Reset() {
    AISendMsgCount = 0;
    AIWeightTotal = 0;
}

// The text is taken by value so that the suspended coroutine owns its copy; a reference could
// dangle once the caller returns.
engine::Routine BattleAIChat::AISendWordRoutine(float delay, std::string text) {
    co_await engine::Seconds{delay};
    EventManager::Instance().Broadcast(UIEventDefine::UISocialReceivePVPMsg, kSenderId, text);
}
