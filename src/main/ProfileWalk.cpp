/*
 * Plays through the profile screens from the lobby, checking once a frame how far the game has
 * come. OnFrame hands each frame to the function of the current stage, which returns Going until
 * what it waits for is there, then acts and moves stage_ on, so that an action is not repeated on
 * the next frame. The avatar's id and the old honour record are carried between stages to
 * recognise the server's answers. Waiting puts the current stage into words, and Fail ends the
 * walk for good.
 */
#include "main/ProfileWalk.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/UIHeadItem.h"
#include "app/profile/UIHeadList.h"
#include "app/profile/UIHeadPreview.h"
#include "app/profile/UIHonorForm.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "app/profile/UIPlayerNameForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/records/PlayerRecords.h"
#include "ui/framework/UIManager.h"

namespace cardclient {

namespace profilewalk {

// Accepts null, so callers can pass the result of TryGet or of a failed lookup directly.
bool Shown(const engine::Script* script) { return script && script->Owner() && script->Owner()->ActiveInHierarchy(); }

// A label that is gone gives an empty string, so a trace line can still be built.
std::string TextOf(const engine::Ref<engine::Text>& text) {
    const engine::Text* t = text.TryGet();
    return t ? t->GetText() : std::string();
}

class ProfileWalk : public Walk {
public:
    explicit ProfileWalk(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        // Tested ahead of each stage, because the stage functions use PlayerData without checking
        // it again.
        if (!lobby || !Player::PlayerData) return Fail("the lobby is gone");
        switch (stage_) {
            case Stage::OpenForm: return OpenForm(*lobby);
            case Stage::UseAvatar: return UseAvatar();
            case Stage::AwaitAvatar: return AwaitAvatar(*lobby);
            case Stage::AwaitHonour: return AwaitHonour();
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    std::string Waiting() const override {
        switch (stage_) {
            case Stage::OpenForm: return "the lobby's player panel did not come up";
            case Stage::UseAvatar: return "the avatar form did not show its slots";
            case Stage::AwaitAvatar:
                return "the server did not answer the use of avatar " + std::to_string(chosen_);
            case Stage::AwaitHonour: return "the honour screen was not filled from the server's honour answer";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { OpenForm, UseAvatar, AwaitAvatar, AwaitHonour, Failed };

    Step OpenForm(GameMain& lobby) {
        UIPlayerNameForm* panel = lobby.playerNameForm.TryGet();
        // Waits for the head system too, since the next stage reaches the avatar form through it.
        if (!panel || !GameCenter::headSystem) return Step::Going;
        // The panel's avatar handler, as its avatar button calls it: at the start the campaign map covers
        // the lobby's main group, which holds the panel, so there is nothing to tap yet.
        trace_("walk profile: the player panel opens the avatar form");
        panel->OnOpenHeadIonc();
        stage_ = Stage::UseAvatar;
        return Step::Going;
    }

    Step UseAvatar() {
        UIPlayerHeadIconForm* form = GameCenter::headSystem ? GameCenter::headSystem->plaerHeadForm.TryGet() : nullptr;
        UIHeadList* list = form ? form->headList.TryGet() : nullptr;
        UIHeadPreview* preview = form ? form->headPreview.TryGet() : nullptr;
        // An empty slot list counts as a form that is still filling, so the walk waits. Only a
        // filled form without an owned avatar fails below.
        if (!Shown(form) || !list || !preview || list->HeadObject.empty()) return Step::Going;
        const std::int32_t shown = Player::PlayerData->Head;
        // An owned avatar other than the one shown, so that the answer visibly changes it; else the one shown.
        UIHeadItem* pick = nullptr;
        for (const auto& ref : list->HeadObject) {
            UIHeadItem* slot = ref.TryGet();
            if (!Shown(slot) || !slot->Data || !slot->Data->isHave) continue;
            // The first owned slot is taken, then swapped at most once, when it is the avatar
            // already shown and another owned one turns up. With 3 shown and 3, 5 and 7 owned, the
            // pick goes from 3 to 5 and stays there.
            if (!pick || (pick->Data->Id() == shown && slot->Data->Id() != shown)) pick = slot;
        }
        if (!pick) return Fail("the avatar form shows no owned avatar");
        chosen_ = pick->Data->Id();
        pick->OnClick();
        engine::Button* use = preview->useButton.TryGet();
        // The click must have put the slot into the preview by the time it returns, as this is
        // checked in the same frame.
        if (preview->headItem.TryGet() != pick || !use || !use->IsInteractable()) {
            return Fail("the preview does not offer avatar " + std::to_string(chosen_) + " for use");
        }
        trace_("walk profile: avatar " + std::to_string(chosen_) + " chosen (shown: " + std::to_string(shown) +
               "), use pressed");
        use->Press();
        stage_ = Stage::AwaitAvatar;
        return Step::Going;
    }

    Step AwaitAvatar(GameMain& lobby) {
        if (Player::PlayerData->Head != chosen_) return Step::Going;
        trace_("walk profile: the server set avatar " + std::to_string(chosen_));
        // Kept before the form is asked for, so that a record arriving later can be told from the
        // old one.
        honourBefore_ = Player::PlayerData->playerHonor;
        lobby.EnterHonorForm(Player::PlayerData->PlayerId);
        stage_ = Stage::AwaitHonour;
        return Step::Going;
    }

    Step AwaitHonour() {
        const auto& honour = Player::PlayerData->playerHonor;
        UIHonorForm* form = UIManager::HasInstance() ? UIManager::Instance().Get<UIHonorForm>() : nullptr;
        // Compares the pointers, not the contents: a new record counts as the answer even if its
        // numbers are the same, and an update has to replace the object to be noticed.
        if (!honour || honour == honourBefore_ || !Shown(form)) return Step::Going;
        trace_("walk profile: the honour screen shows week best " + TextOf(form->weekBestCount) +
               ", box win rate " + TextOf(form->boxWinRate));
        return Step::Done;
    }

    // Keeps the reason for Waiting. The Failed stage has no way out, so later frames report the
    // failure too.
    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk profile: " + failure_);
        return Step::Failed;
    }

    // Called without a check, so the walk must be given a callable one.
    TraceFn trace_;
    Stage stage_ = Stage::OpenForm;
    std::int32_t chosen_ = 0;
    // Sharing ownership keeps the old record alive, so a new one cannot get the same address and
    // pass for it.
    std::shared_ptr<PlayerBriefInfo> honourBefore_;
    std::string failure_;
};

}  // namespace profilewalk

std::unique_ptr<Walk> MakeProfileWalk(Walk::TraceFn trace) {
    return std::make_unique<profilewalk::ProfileWalk>(std::move(trace));
}

}  // namespace cardclient
