#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The in-battle quick chat form: one button per emote whose first frame exists and one per quick-chat line
// whose key the language table holds (stopping at the first missing one). A press sends the line and hides
// the form. Made once per battle screen under its chat node.
class UIBattleChatForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIBattleChatForm";
    static constexpr const char* kTemplatePath = "UI/Social/UIBattleChatForm";
    static constexpr const char* kExpressionItemPath = "UI/Social/ExpressionItem";
    // The first frame of emote n's button, and the quick-chat keys (n from 1).
    static constexpr const char* kButtonFrameFormat = "BattleExpression/&0{0}_1";
    static constexpr const char* kQuickChatKeyPrefix = "brul_快捷聊天";
    static constexpr int kEmotes = 4;
    static constexpr int kQuickLines = 4;
    // ChatType_PVP: the battle chat, sent without a cool-down.
    static constexpr std::int32_t kChatTypePvp = 3;

    engine::Ref<engine::Transform> m_transform;
    SCREEN_FIELDS(UIBattleChatForm,
        (engine::Ref<engine::Transform>, m_expressionScrollView)
        (engine::Ref<engine::Transform>, m_textScrollView)
        // The quick-chat button (inactive original with a child "text").
        (engine::Ref<engine::SceneObject>, m_textItem))
    std::shared_ptr<engine::Template> m_expressionItem;

    void OnCreated() override;
    // Against a computer the line is echoed as the local player's at once; against a player it goes to the
    // server for the opponent. The form hides either way.
    void SendBattleChat(const std::string& chatText);

private:
    void BuildExpressions();
    void BuildQuickChat();
};

// Registers the battle chat form with the fields its template sets.
void RegisterUIBattleChatFormType();
