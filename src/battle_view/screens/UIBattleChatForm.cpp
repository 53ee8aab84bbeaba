/*
 * Fills the in-battle chat form with buttons and sends the line of whichever is pressed. OnCreated
 * fetches the emote template before building, because BuildExpressions instantiates it; the
 * quick-chat buttons are copies of m_textItem instead. Each click closure carries its own line, an
 * emote name or a language key rather than the translated label, into SendBattleChat. That method
 * chooses between a local echo and the server by looking at the opponent, then hides the form.
 */
#include "battle_view/screens/UIBattleChatForm.h"

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "battle/playBattleData.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UISpriteAnimation.h"

namespace ui_battle_chat_form_local {

// The button's click sends `line` through the form, while the form lives.
void OnClickSend(engine::SceneObject* item, const engine::Ref<UIBattleChatForm>& form, const std::string& line) {
    auto* button = item->GetComponent<engine::Button>();
    if (button == nullptr) return;
    // The closure owns a copy of the line, so the caller's string may go out of scope. The form is
    // asked for again at each click, because it may be gone by then.
    button->onClick.AddListener(Callback<>::FromClosure(form, [form, line] {
        if (UIBattleChatForm* f = form.TryGet()) f->SendBattleChat(line);
    })).Release();
}

// Looks at direct children only and returns the first match; a null parent gives null, the same
// answer as no match.
engine::SceneObject* ChildNamed(engine::Transform* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->Owner()->Name() == name) return child->Owner();
    }
    return nullptr;
}

}  // namespace ui_battle_chat_form_local

namespace chatform = ui_battle_chat_form_local;


void UIBattleChatForm::OnCreated() {
    m_transform = GetTransform();
    m_expressionItem = CustomResources::GetTemplateByName(kExpressionItemPath);
    BuildExpressions();
    BuildQuickChat();
}

void UIBattleChatForm::BuildExpressions() {
    const engine::Ref<UIBattleChatForm> self(this);
    engine::Transform* view = m_expressionScrollView.TryGet();
    for (int n = 1; n <= kEmotes; ++n) {
        auto sprite = GameDatas::UseSprite(Format(kButtonFrameFormat, n));
        // A missing frame skips this emote only, and the loop goes on to the next number. The name
        // must begin with "&" because its first three characters become the chat line: a sprite
        // named "&02_1" gives "&02".
        if (!sprite || sprite->Name().empty() || sprite->Name().front() != '&') continue;
        // The emote's name: "&", "0" and its number.
        const std::string name = sprite->Name().substr(0, 3);
        // An item that already bears the name is reused and only gains the frame. Its click
        // listener is not added again, so one press does not send the emote twice.
        engine::SceneObject* item = chatform::ChildNamed(view, name);
        if (item == nullptr) {
            if (!m_expressionItem || view == nullptr) continue;
            item = UITool::CreateObject(m_expressionItem, view);
            if (item == nullptr) continue;
            item->SetName(name);
            chatform::OnClickSend(item, self, name);
        }
        if (auto* animation = item->GetComponent<UISpriteAnimation>()) animation->SpriteFrames.push_back(sprite);
    }
}

void UIBattleChatForm::BuildQuickChat() {
    const engine::Ref<UIBattleChatForm> self(this);
    const engine::SceneObject* original = m_textItem.TryGet();
    engine::Transform* view = m_textScrollView.TryGet();
    if (original == nullptr || view == nullptr) return;
    for (int n = 1; n <= kQuickLines; ++n) {
        const std::string key = kQuickChatKeyPrefix + std::to_string(n);
        if (!LanguageTool::isHaveKey(key)) break;
        engine::SceneObject* item = UITool::CreateObject(original, view);
        if (item == nullptr) continue;
        item->SetName(key);
        // The original is kept inactive, so the copy is switched on explicitly.
        item->SetActive(true);
        chatform::OnClickSend(item, self, key);
        if (engine::Transform* label = item->GetTransform()->Find("text")) {
            if (auto* text = label->Owner()->GetComponent<engine::Text>()) text->SetText(LanguageTool::GetTextByKey(key));
        }
    }
}

void UIBattleChatForm::SendBattleChat(const std::string& chatText) {
    BattleSystem* session = BattleSessionSystem::Current();
    if (session != nullptr && session->State) {
        const playBattleData& opponent = session->OpponentPlayerData();
        // The echo uses the same event that BattleAIChat::AISendWordRoutine broadcasts; the two
        // speakers differ by the sender id.
        if (opponent.IsAI) {
            EventManager::Instance().Broadcast(UIEventDefine::UISocialReceivePVPMsg,
                                               session->LocalPlayerData().playerID, chatText);
        } else {
            AppHook<SocialHooks>::Current().SendChatMsg(kChatTypePvp, opponent.playerID, chatText);
        }
    } else {
        FLogger::LogError("UIBattleChatForm: no battle; the line is not sent");
    }
    // Reached on the no-battle path too, so a press closes the form even when nothing was sent.
    Owner()->SetActive(false);
}

void RegisterUIBattleChatFormType() { SCREEN_TYPE(UIBattleChatForm); }
