#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/events/Subscription.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UITextChangeValue;

// The lobby's player panel: avatar, name, level and the three currencies, with the buttons that open the
// avatar form, the national-flag chooser and the role-name window.
class UIPlayerNameForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIPlayerNameForm";
    static constexpr std::string_view kTypeName = "UIPlayerNameForm";

    SCREEN_FIELDS(UIPlayerNameForm,
        (engine::Ref<engine::Image>, playerIcon)
        (engine::Ref<engine::Text>, playerName)
        (engine::Ref<engine::Text>, plyaerLv)
        (engine::Ref<engine::Text>, diamondText)
        (engine::Ref<engine::Text>, fenchenText)
        (engine::Ref<engine::Text>, goldText)
        (engine::Ref<UITextChangeValue>, diamondValue)
        (engine::Ref<UITextChangeValue>, fenchenValue)
        (engine::Ref<UITextChangeValue>, goldValue)
        (engine::Ref<engine::Button>, m_renameBtn)
        (engine::Ref<engine::Image>, m_renameTips))

    // Registers the component and its template fields on the current runtime. Idempotent.
    static void RegisterTypes();

    // The name; the rename button shows exactly while renames are left.
    void SetPlayerName(const std::string& name);
    // The avatar of that row; an id without a row changes nothing.
    void SetPlayerHead(std::int32_t headId);
    void SetPlayerLv(std::int32_t lv);
    // Rolls each currency from the number its text shows to the current amount (jumps without a roller).
    void RefreshWealthInfo();
    void OnOpenHeadIonc();
    void OnOpenNationalFlag();
    void OnChangeHead(std::int32_t headId) { SetPlayerHead(headId); }
    void OnChangeLv(std::int32_t lv) { SetPlayerLv(lv); }
    void showRenameUI() {}

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // The bus handlers the bar holds from its start to its end.
    void Listen(bool on);
    void RenameRefresh();
    bool started_ = false;
    engine::Subscription rename_;
};
