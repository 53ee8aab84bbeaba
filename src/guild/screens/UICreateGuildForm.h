#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/Callback.h"
#include "foundation/UIEventDefine.h"
#include "guild/screens/GuildProfileForm.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

// Founding a guild: name, introduction, icon and join method, with the cost on the create button. Lives in
// the search form's creation container.
class UICreateGuildForm : public GuildProfileForm<UICreateGuildForm> {
public:
    static constexpr std::string_view kFormName = "UICreateGuildForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UICreateGuildForm";

    void OnInit() override;

    void Refresh();
    void OnClickCreateGuildBtn();
    void OnClickJoinAnyBtn() { Choose(0); }
    void OnClickJoinManagerBtn() { Choose(1); }
    void OnClickJoinBossBtn() { Choose(2); }
    void CheckGuildName(const std::string& text);
    void CheckGuildInfo(const std::string& text);

    // ---- state (named as the game names it) ----
    std::int32_t joinMethod = 0;
    bool isNameRight = false;
    bool isInfoRight = false;

    // ---- elements ----
    SCREEN_PARTS(
        (engine::TextInput, guildName, "BG/up/nameInputBG/guildName")
        (engine::Button, guildIconBtn, "BG/up/guildIconBtn")
        (engine::Button, createBtn, "BG/down/createBtn")
        (engine::Image, material, "BG/down/createBtn/material")
        (engine::Text, materialText, "BG/down/createBtn/material/materialText"))

    void Choose(std::int32_t method);
};
