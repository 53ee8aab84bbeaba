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
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"

class ChoseGuildIcon;
class UIManagement;

// The three join-method choices both guild forms carry, each with its "on" mark.
struct GuildJoinChoices {
    engine::Ref<engine::Button> buttons[3];
    engine::Ref<engine::SceneObject> marks[3];
    // Finds "joinAny", "joinManager" and "joinBoss" with their marks under `root`'s `list`.
    void Find(const engine::SceneObject* root, const std::string& list);
    // The chosen mark at scale 1, the others at 0; a value outside 0-2 leaves them.
    void Mark(std::int32_t method) const;
};

// Founding a guild: name, introduction, icon and join method, with the cost on the create button. Lives in
// the search form's creation container.
class UICreateGuildForm : public guildforms::GuildForm<UICreateGuildForm> {
public:
    static constexpr std::string_view kFormName = "UICreateGuildForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UICreateGuildForm";

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    void Refresh();
    void OnClickCreateGuildBtn();
    void OnClickJoinAnyBtn() { Choose(0); }
    void OnClickJoinManagerBtn() { Choose(1); }
    void OnClickJoinBossBtn() { Choose(2); }
    void OnClickOKGuildIconBtn(std::int32_t num);
    void CheckGuildName(const std::string& text);
    void CheckGuildInfo(const std::string& text);

    // ---- state (named as the game names it) ----
    std::int32_t joinMethod = 0;
    bool isNameRight = false;
    bool isInfoRight = false;
    std::int32_t currentIcon = 0;
    engine::Ref<UIManagement> ment;

    // ---- elements ----
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::TextInput> guildName;
    engine::Ref<engine::TextInput> guildInfoInput;
    engine::Ref<engine::Image> guildIcon;
    engine::Ref<engine::Button> guildIconBtn;
    GuildJoinChoices joinChoices;
    engine::Ref<engine::Button> createBtn;
    engine::Ref<engine::Image> material;
    engine::Ref<engine::Text> materialText;
    engine::Ref<engine::SceneObject> picker;

private:
    void Choose(std::int32_t method);
    guildforms::FormEvents handlers_;
};
