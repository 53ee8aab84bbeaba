/*
 * Opens the battle's chat form and puts received lines into the two speech bubbles. A line first
 * passes a check of its sender, then appears on its side as an emote animation or as looked-up
 * text, and sets that bubble's time. The local player's lines are also reported to the battle
 * system, so that a computer opponent can react. The emote check runs twice, when the display is
 * chosen and again before a sprite path is built.
 */
#include <string>
#include <utility>

#include "app/player/Player.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleUI_SysViews.h"
#include "battle_view/screens/UIBattleChatForm.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UISpriteAnimation.h"

namespace battle_ui_sys_chat_local {

constexpr float kBubbleSeconds = 5;
constexpr int kMaxEmoteFrames = 9;

}  // namespace battle_ui_sys_chat_local

namespace chatl = battle_ui_sys_chat_local;


// The length is tested first, so the three indexes are in range. With four emotes &04 passes,
// while &00 and &011 do not.
bool BattleUI_Sys::IsEmote(const std::string& content) {
    // Only the four emotes' own names: the text becomes part of a sprite path.
    return content.size() == 3 && content[0] == '&' && content[1] == '0' && content[2] >= '1' &&
           content[2] <= '0' + kEmoteCount;
}

// Builds the form on the first call and shows the same one later, or a new one if it was
// destroyed. After a failed build the reference stays empty, so the next call tries again.
void BattleUI_Sys::ShowChatUI() {
    if (m_battleChatForm.TryGet() == nullptr) {
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName(UIBattleChatForm::kTemplatePath), m_chatFormNode.TryGet());
        if (made == nullptr) {
            FLogger::LogError("BattleUI_Sys: no battle chat form");
            return;
        }
        m_battleChatForm = made->GetComponent<UIBattleChatForm>();
    }
    if (UIBattleChatForm* form = m_battleChatForm.TryGet()) form->Owner()->SetActive(true);
}

void BattleUI_Sys::ShowChatMsg(std::int64_t sender, std::string content) {
    if (system_ == nullptr || !system_->State) return;
    const std::int64_t localRecordId = system_->LocalPlayerData().playerID;
    // A record id of 0 is not compared, or a line with sender 0 would match it and pass as the
    // player's own.
    const bool own = (Player::PlayerData && sender == Player::PlayerData->PlayerId) ||
                     (localRecordId != 0 && sender == localRecordId);
    if (!own) {
        // Only the opponent speaks in its bubble: the computer's lines carry its fixed sender.
        const playBattleData& opponent = system_->OpponentPlayerData();
        const bool fromOpponent =
            opponent.IsAI ? sender == BattleAIChat::kSenderId || sender == opponent.playerID : sender == opponent.playerID;
        if (!fromOpponent) {
            FLogger::Log("BattleUI_Sys: chat line from " + std::to_string(sender) + " is not the opponent's; dropped");
            return;
        }
    }
    engine::SceneObject* bubble = own ? m_slefChatMsgPanel.TryGet() : m_targetChatMsgPanel.TryGet();
    const bool emote = IsEmote(content);
    engine::SceneObject* expression = uiparts::ChildObject(bubble, "expressionMsg");
    engine::SceneObject* textMsg = uiparts::ChildObject(bubble, "textMsg");
    if (expression != nullptr) expression->SetActive(emote);
    if (textMsg != nullptr) textMsg->SetActive(!emote);
    if (emote) {
        if (engine::SceneObject* frames = uiparts::ChildObject(expression, "text")) {
            if (auto* animation = frames->GetComponent<UISpriteAnimation>()) loadExpression(*animation, content);
        }
    } else if (engine::SceneObject* label = uiparts::ChildObject(textMsg, "text")) {
        // Looked up as a key without arguments, so remote text is never a format.
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(LanguageTool::GetTextByKey(content));
    }
    if (own) {
        // The opponent's lines do not get here, so the computer's answer cannot set off another
        // answer.
        system_->TriggerAIState(emote ? AIState::SendIcon : AIState::SendWords, content);
        // Set, not added to: a new line within the five seconds starts the time over.
        m_selfChatTime = battle_ui_sys_chat_local::kBubbleSeconds;
    } else {
        m_targetChatTime = battle_ui_sys_chat_local::kBubbleSeconds;
    }
    if (bubble != nullptr) bubble->SetActive(true);
}

void BattleUI_Sys::loadExpression(UISpriteAnimation& spriteUI, const std::string& expression) {
    spriteUI.SpriteFrames.clear();
    if (!IsEmote(expression)) return;
    // Frames count from 1 and the first gap ends them: with 1, 2, 3 and 5 present, three are
    // loaded.
    for (int i = 1; i <= battle_ui_sys_chat_local::kMaxEmoteFrames; ++i) {
        auto sprite = GameDatas::UseSprite("Expression/" + expression + "_" + std::to_string(i));
        if (!sprite) break;
        spriteUI.SpriteFrames.push_back(std::move(sprite));
    }
    spriteUI.Restart();
}

void BattleUI_Sys::BeginAISendWord(float delay, const std::string& AIWords) {
    // The delay is spent in the routine the screen runs, so the caller is not held up.
    StartRoutine(BattleAIChat::AISendWordRoutine(delay, AIWords));
}
