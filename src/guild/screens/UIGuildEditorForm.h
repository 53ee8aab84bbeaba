/*
 * Declares the form that edits a guild's profile on top of GuildProfileForm, from which it
 * inherits the parts it does not declare itself, such as the join choices. Refresh loads the
 * state, Choose changes it and OnClickSaveBtn sends it.
 */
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

// Editing the viewed guild: introduction, icon and join method (the name is shown only).
class UIGuildEditorForm : public GuildProfileForm<UIGuildEditorForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildEditorForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UIGuildEditorForm";

    void OnInit() override;

    void Refresh();
    void OnClickSaveBtn();
    void Choose(std::int32_t method);

    // ---- state (named as the game names it) ----
    std::int32_t choiceMethod = 0;
    // Taken from the viewed guild's record in Refresh and sent back on save, so it names the guild
    // on display.
    std::int64_t guildID = 0;
    // Result of the last introduction check, worked out anew on each save.
    bool isInfoRight = false;

    // ---- elements ----
    SCREEN_PARTS(
        (engine::Text, guildTitleText, "BG/up/guildTitleImage/guildTitleText")
        (engine::Image, guildIconFrame, "BG/up/guildIconFrame")
        (engine::Button, editIcon, "BG/up/editIcon")
        (engine::Button, saveBtn, "BG/down/saveBtn"))
};
