/*
 * Works the settings screen from the lobby: opens it, flips one push row off and on, then calls
 * the GM button's handler and checks the console against UIGM::Enabled. One stage handler runs a
 * frame, and the stages only move forward. Each handler finds the screen again through the lobby's
 * panel, so no pointer is kept between frames. A switch is checked in the same call that sets it,
 * on the widget and in GameSettingSystem, so no server answer is awaited.
 */
#include "main/SettingsWalk.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/GameSettingSystem.h"
#include "app/gm/UIGM.h"
#include "app/lobby/GameMain.h"
#include "app/settings/GameSetting.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "pvp/tournaments/UITourPushItem.h"
#include "ui/widgets/UISwitchToggleForm.h"

namespace cardclient {

namespace settingswalk {

// Shown within the settings screen: the object and every parent up to the screen's root are active. A fresh
// player's guide hides the lobby's canvas, which holds the screen, at a moment of its own, so the walk
// calls the handlers its buttons call rather than tapping them.
bool ShownInForm(const engine::SceneObject* o, const engine::SceneObject* form) {
    // The climb ends with true only at the form itself, after the form's own active flag has been
    // checked. Parents above the form are not looked at, so a hidden lobby canvas does not matter.
    // An active button on an inactive page gives false at the page; a null object, or one outside
    // the form, gives false as well.
    for (const engine::Transform* t = o ? o->GetTransform() : nullptr; t; t = t->Parent()) {
        if (!t->Owner()->ActiveSelf()) return false;
        if (t->Owner() == form) return true;
    }
    return false;
}

class SettingsWalk : public Walk {
public:
    explicit SettingsWalk(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        if (!lobby) return Fail("the lobby is gone");
        switch (stage_) {
            case Stage::OpenSettings: return OpenSettings(*lobby);
            case Stage::SwitchOff: return SwitchOff();
            case Stage::SwitchOn: return SwitchOn();
            case Stage::TapGm: return TapGm();
            case Stage::CheckGm: return CheckGm();
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    std::string Waiting() const override {
        switch (stage_) {
            case Stage::OpenSettings: return "the settings screen did not show its notification rows";
            case Stage::SwitchOff:
            case Stage::SwitchOn: return "the push row " + std::to_string(rowId_) + " did not take its switch";
            case Stage::TapGm: return "the settings screen shows no GM button";
            case Stage::CheckGm: return "the GM console did not settle";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { OpenSettings, SwitchOff, SwitchOn, TapGm, CheckGm, Failed };

    // Null while the lobby, its settings panel or the panel's GameSetting component is missing.
    // The stages choose what that means: OpenSettings waits, the later ones fail.
    GameSetting* Settings() const {
        GameMain* lobby = GameMain::Instance.TryGet();
        engine::SceneObject* panel = lobby ? lobby->m_setPanel.TryGet() : nullptr;
        return panel ? panel->GetComponent<GameSetting>() : nullptr;
    }

    // A row without a toggle reads as off, so SwitchOn fails for it.
    static bool IsSwitchedOn(const UITourPushItem& row) {
        const UISwitchToggleForm* toggle = row.switchToggle.TryGet();
        return toggle != nullptr && toggle->isOn;
    }

    // The player taps the row's switch to `on`.
    static void Tap(UITourPushItem& row, bool on) {
        // Without a toggle nothing happens here; the check that follows each tap in SwitchOff and
        // SwitchOn decides the outcome.
        if (UISwitchToggleForm* toggle = row.switchToggle.TryGet()) toggle->SetIsOn(on);
    }

    // Gives the first push item that already carries its config row and passes over items that are
    // gone or not filled yet. If the first item has no row and the second has one, the second is
    // returned.
    UITourPushItem* Row() const {
        GameSetting* settings = Settings();
        if (!settings) return nullptr;
        for (const auto& ref : settings->pushItems) {
            engine::SceneObject* item = ref.TryGet();
            UITourPushItem* row = item ? item->GetComponent<UITourPushItem>() : nullptr;
            if (row && row->Row) return row;
        }
        return nullptr;
    }

    Step OpenSettings(GameMain& lobby) {
        // This stage is polled over several frames, and opened_ keeps the opener to a single call.
        // The screen is looked at from the next frame on.
        if (!opened_) {
            // The lobby's settings opener, as its settings button calls it.
            trace_("walk settings: the lobby opens the settings screen");
            lobby.ShowSetUI(true);
            opened_ = true;
            return Step::Going;
        }
        GameSetting* settings = Settings();
        if (!settings || !settings->Owner()->ActiveSelf()) return Step::Going;
        // The notification page, as its tab button opens it.
        settings->OnPushBtnOnClick();
        UITourPushItem* row = Row();
        if (!ShownInForm(settings->TourPushGroup.TryGet(), settings->Owner()) || !row) return Step::Going;
        // Kept for the messages only, so that a later failure can still name the row once it is
        // gone.
        rowId_ = row->Row->Id();
        startedOn_ = IsSwitchedOn(*row);
        trace_("walk settings: the notification page shows push row " + std::to_string(rowId_) + " (" +
               (startedOn_ ? "on" : "off") + ")");
        stage_ = Stage::SwitchOff;
        return Step::Going;
    }

    Step SwitchOff() {
        UITourPushItem* row = Row();
        if (!row) return Fail("push row " + std::to_string(rowId_) + " is gone");
        Tap(*row, false);
        // The widget and the stored setting must both have followed the tap; either one still on
        // fails the walk.
        if (IsSwitchedOn(*row) || GameSettingSystem::RowIsOn(*row->Row)) {
            return Fail("push row " + std::to_string(rowId_) + " is still on after switching it off");
        }
        trace_("walk settings: push row " + std::to_string(rowId_) + " switched off");
        stage_ = Stage::SwitchOn;
        return Step::Going;
    }

    Step SwitchOn() {
        UITourPushItem* row = Row();
        if (!row) return Fail("push row " + std::to_string(rowId_) + " is gone");
        Tap(*row, true);
        // The mirror of the check in SwitchOff: either side still off is a failure.
        if (!IsSwitchedOn(*row) || !GameSettingSystem::RowIsOn(*row->Row)) {
            return Fail("push row " + std::to_string(rowId_) + " is still off after switching it on");
        }
        trace_("walk settings: push row " + std::to_string(rowId_) + " switched back on");
        stage_ = Stage::TapGm;
        return Step::Going;
    }

    Step TapGm() {
        GameSetting* settings = Settings();
        UIGM* gm = settings ? settings->Owner()->GetComponentInChildren<UIGM>(true) : nullptr;
        engine::Button* open = gm ? gm->mActiveBtn.TryGet() : nullptr;
        // A missing button fails at once, while one that exists but is not shown within the screen
        // is waited for on the next line.
        if (!open) return Fail("the settings screen has no GM button");
        if (!ShownInForm(open->Owner(), settings->Owner())) return Step::Going;
        trace_("walk settings: the GM button tapped");
        gm->ActiveBtn();
        // The console is judged on the following frame, not in the call that pressed the button.
        stage_ = Stage::CheckGm;
        return Step::Going;
    }

    // Decides on its first call, without waiting. An enabled console must show its panel; a
    // disabled one must show neither the panel nor the send button. A missing panel reads as not
    // shown, so it fails the first case and fits the second.
    Step CheckGm() {
        GameSetting* settings = Settings();
        UIGM* gm = settings ? settings->Owner()->GetComponentInChildren<UIGM>(true) : nullptr;
        if (!gm) return Fail("the GM console is gone");
        // settings cannot be null here, because gm was found through it.
        const bool panelShown = ShownInForm(gm->mPanel.TryGet(), settings->Owner());
        const engine::Button* send = gm->mChatSend.TryGet();
        if (UIGM::Enabled()) {
            if (!panelShown) return Fail("the GM button did not open the enabled console");
            trace_("walk settings: the GM console is enabled and opened");
        } else {
            if (panelShown || (send && ShownInForm(send->Owner(), settings->Owner()))) {
                return Fail("the GM button opened the console while it is off");
            }
            trace_("walk settings: the GM console stays folded");
        }
        return Step::Done;
    }

    // Stores the reason before the stage changes, so Waiting can return it from then on.
    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk settings: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    Stage stage_ = Stage::OpenSettings;
    // Set once the opener has been called.
    bool opened_ = false;
    bool startedOn_ = false;
    std::int32_t rowId_ = 0;
    std::string failure_;
};

}  // namespace settingswalk

std::unique_ptr<Walk> MakeSettingsWalk(Walk::TraceFn trace) {
    return std::make_unique<settingswalk::SettingsWalk>(std::move(trace));
}

}  // namespace cardclient
