#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "social/SocialSystem.h"

class UIManagement;

// The emote picker: a grid of the emotes found among the sprites; choosing one sends its name as a chat
// line on the channel the picker was last opened for (world, private or guild). A successful send hides
// the picker, a refused one leaves it open (the social system has shown its tip).
class UIExpressionForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIExpressionForm";
    static constexpr const char* kTemplate = "UI/Social/UIExpressionForm";
    static constexpr const char* kItemTemplate = "UI/Social/ExpressionItem";
    // The emotes offered: "&01" to "&05".
    static constexpr std::int32_t kExpressionCount = 5;

    SCREEN_FIELDS(UIExpressionForm,
        (engine::Ref<engine::Transform>, m_transform)
        (engine::Ref<engine::Transform>, m_scrollView))
    std::shared_ptr<engine::Template> m_expressionItem;
    std::int64_t m_playerID = 0;
    SocialSystem::ChatTypeEnum m_chatType = SocialSystem::ChatTypeEnum::ChatType_World;
    engine::Ref<UIManagement> m_UIment;

    void ShowExpressionUI(std::int64_t playerID);
    void ShowGuildExpression(std::int64_t playerID);
    void sendExpression(const std::string& expression);
    engine::Routine LoadAllSprite();
    void updatePositon();

    void OnCreated() override;

private:
    void Hide();
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIExpressionFormTypes();
