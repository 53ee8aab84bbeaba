/*
 * Drives a running lobby through an unlock and a flag choice, one stage per frame call. OnFrame
 * dispatches on stage_: Search records the button in key_, AwaitGrow waits on that button and then
 * broadcasts the event that opens the chooser, and PickFlag presses the buttons and checks the
 * player's country. A stage that must wait returns Step::Going and is entered again on the next
 * call. Failures go through Fail, which keeps the reason for Waiting to report.
 */
#include "main/LobbyWalk.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/guoqitem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/EnumValue.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/widgets/UIChangeScale.h"

namespace cardclient {

namespace lobbywalk {

// The names of the hidden objects above `t`, which keep it off screen.
std::string HiddenAbove(engine::Transform* t) {
    std::string names;
    // Starts at the parent, so the state of `t` itself is not reported, and a null `t` gives an
    // empty string. Each name brings its own leading comma, so callers append the result straight
    // to a message.
    for (engine::Transform* p = t ? t->Parent() : nullptr; p; p = p->Parent()) {
        if (!p->Owner()->ActiveSelf()) names += ", hidden: " + p->Owner()->Name();
    }
    return names;
}

// Frames the walk gives the unlock's presentation (box, flight, grow) before it gives up.
constexpr int kGrowFrames = 600;

class LobbyWalk : public Walk {
public:
    explicit LobbyWalk(TraceFn trace) : trace_(std::move(trace)) {}

    // The lobby and the player data are looked up again on each call, so the stages may use both
    // without checking them.
    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        if (!lobby || !Player::PlayerData) return Fail("the lobby is gone");
        switch (stage_) {
            case Stage::Search: return Search(*lobby);
            case Stage::AwaitGrow: return AwaitGrow(*lobby);
            case Stage::PickFlag: return PickFlag(*lobby);
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    std::string Waiting() const override {
        switch (stage_) {
            case Stage::Search: return "the lobby did not start";
            case Stage::AwaitGrow: return "button " + std::to_string(key_) + " did not grow after its unlock box";
            case Stage::PickFlag: return "the national flag chooser did not open with its flags";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { Search, AwaitGrow, PickFlag, Failed };

    // Finds the unlocked button by comparison: the keys still locked are noted first, the unlock
    // search runs, and the same keys are read again.
    Step Search(GameMain& lobby) {
        if (!lobby.IsStarted()) return Step::Going;
        std::vector<std::int32_t> locked;
        for (std::int32_t key = 0; key < GameMain::kButtonCount; ++key) {
            if (lobby.UnlockMap.ContainsKey(key) && !lobby.UnlockMap[key]) locked.push_back(key);
        }
        // Cleared first, so that a box found below was put there by this call and is not a
        // leftover.
        MessageBox::UnlockBox = nullptr;
        // As a feature screen does when it closes.
        lobby.OnUnlockFunction();
        for (std::int32_t key : locked) {
            // With keys 2 and 5 locked before and only 5 unlocked now, key_ becomes 5. If several
            // unlock, the highest key wins.
            if (lobby.UnlockMap[key]) key_ = key;
        }
        MessageBoxUnlock* box = MessageBox::UnlockBox.TryGet();
        if (!box || key_ < 0) return Fail("no newly met function unlock was presented");
        engine::Button* ok = box->okBtn.TryGet();
        if (!ok) return Fail("the unlock box has no OK button");
        trace_("walk lobby: unlock box for button " + std::to_string(key_) + ", OK pressed");
        ok->Press();
        stage_ = Stage::AwaitGrow;
        return Step::Going;
    }

    Step AwaitGrow(GameMain& lobby) {
        // The cast relies on key_ being 0 or more, which Search ensures before it enters this
        // stage.
        const auto index = static_cast<std::size_t>(key_);
        UIChangeScale* button = index < lobby.BtnList.size() ? lobby.BtnList[index].TryGet() : nullptr;
        if (!button) return Fail("button " + std::to_string(key_) + " is not in the lobby");
        // The count runs only in this stage: 600 calls may wait, and the 601st fails.
        if (++frames_ > kGrowFrames) {
            // Waiting picks its text by stage_, so it has to be evaluated before Fail changes the
            // stage.
            return Fail(Waiting() + " (box open: " + (MessageBox::UnlockBox.TryGet() ? "yes" : "no") +
                        ", button shown: " + (button->Owner()->ActiveSelf() ? "yes" : "no") +
                        ", grow on: " + (button->Enabled() ? "yes" : "no") + HiddenAbove(button->GetTransform()) + ")");
        }
        // The grow plays once the button is on screen: at the start the campaign map and the guide may still
        // cover the lobby, so the walk brings it back as the player would by closing them.
        if (button->Owner()->ActiveSelf() && !button->Owner()->ActiveInHierarchy() && !mainShown_) {
            // Set before the work, so the lobby is brought back at most once per walk.
            mainShown_ = true;
            // Traced before the objects are switched on, since HiddenAbove lists only those still
            // inactive.
            trace_("walk lobby: the lobby brought back for the grow" + HiddenAbove(button->GetTransform()));
            lobby.ShowMainUIAnima(true);
            for (engine::Transform* p = button->GetTransform()->Parent(); p; p = p->Parent()) {
                if (!p->Owner()->ActiveSelf()) p->Owner()->SetActive(true);
            }
        }
        // The end of the grow switches the button's scale effect off and shows its marker.
        if (!button->Owner()->ActiveSelf() || button->Enabled()) return Step::Going;
        trace_("walk lobby: button " + std::to_string(key_) + " grew to scale " +
               std::to_string(button->GetTransform()->LocalScale().x).substr(0, 4));
        EventManager::Instance().Broadcast(engine::EnumValue(UIEventDefine::UINationalFlagOpen));
        stage_ = Stage::PickFlag;
        return Step::Going;
    }

    // Waits until the chooser is active and its flags are filled in, then picks, confirms and
    // checks within one call.
    Step PickFlag(GameMain& lobby) {
        engine::SceneObject* chooser = lobby.nationalFlagObj.TryGet();
        if (!chooser || !chooser->ActiveSelf() || lobby.SelectableFlags.empty()) return Step::Going;
        const std::int32_t before = Player::PlayerData->Country;
        guoqitem* pick = nullptr;
        for (const auto& ref : lobby.SelectableFlags) {
            guoqitem* item = ref.TryGet();
            // Takes the first flag, then swaps it once for the first one that differs from the
            // current country. With country 4 and flags 4, 7, 9, the pick goes from 4 to 7 and
            // stays there. If 4 is the only flag, it is kept.
            if (item && (!pick || (pick->index == before && item->index != before))) pick = item;
        }
        engine::Button* flag = pick ? pick->bu.TryGet() : nullptr;
        engine::Transform* confirmAt = chooser->GetTransform()->Find("Confirm");
        engine::Button* confirm = confirmAt ? confirmAt->Owner()->GetComponent<engine::Button>() : nullptr;
        if (!flag || !confirm) return Fail("the chooser has no flag or confirm button to press");
        flag->Press();
        confirm->Press();
        if (Player::PlayerData->Country != pick->index) {
            return Fail("the confirm did not set country " + std::to_string(pick->index));
        }
        trace_("walk lobby: flag " + std::to_string(pick->index) + " picked (was " + std::to_string(before) +
               ") and confirmed");
        return Step::Done;
    }

    // Moving to Stage::Failed makes the failure final: later calls to OnFrame do not resume the
    // walk.
    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk lobby: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    Stage stage_ = Stage::Search;
    // -1 means that no newly unlocked button has been found yet.
    std::int32_t key_ = -1;
    int frames_ = 0;
    bool mainShown_ = false;
    std::string failure_;
};

}  // namespace lobbywalk

std::unique_ptr<Walk> MakeLobbyWalk(Walk::TraceFn trace) {
    return std::make_unique<lobbywalk::LobbyWalk>(std::move(trace));
}

}  // namespace cardclient
