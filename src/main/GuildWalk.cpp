/*
 * Takes a guild member through the guild screens as a state machine that makes one step a frame.
 * OnFrame hands the frame to the handler of stage_. A handler whose screen is not ready answers
 * Going and runs again next frame; otherwise it presses the next control and moves stage_ on, so a
 * press is made only after the result of the one before it has been seen. Fail is the one way into
 * the Failed stage and keeps its reason in failure_. Nothing here counts time: a caller that gives
 * up asks Waiting what the current stage lacked.
 */
#include "main/GuildWalk.h"

#include <string>
#include <utility>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/ui/DeckSelect.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "guild/GuildSetup.h"
#include "guild/LabourUnionSystem.h"
#include "guild/forms/UIFightNoticeItem.h"
#include "guild/forms/UIGuildMemberForm.h"
#include "guild/forms/UIGuildMemberItemForm.h"
#include "guild/forms/UILabourUnionForm.h"

namespace cardclient {

namespace guildwalk {

// Ends in a slash so that a control's path can be appended as it is: "LabourUnionMask/Center/" +
// "UnionChat".
constexpr const char* kCenter = "LabourUnionMask/Center/";
// Must not be empty: AwaitHome takes an empty input after the press as the sign that the line went
// out.
constexpr const char* kLine = "hello guild";

// Null stands for a form without an entity as well as for a path that finds no node, so callers
// need one check before they press.
template <class T>
T* At(const UILabourUnionForm& home, const std::string& path) {
    engine::SceneObject* root = home.CurrentEntity();
    engine::Transform* node = root != nullptr ? root->GetTransform()->Find(path) : nullptr;
    return node != nullptr ? node->Owner()->GetComponent<T>() : nullptr;
}

class GuildWalk : public Walk {
public:
    explicit GuildWalk(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        // Tested on each frame before the stage, because OpenHome takes the lobby by reference and
        // reads PlayerData without a check of its own.
        if (!lobby || !Player::PlayerData) return Fail("the lobby is gone");
        // Keeps the first reason: a failed walk whose home form is gone would otherwise fail again
        // below and overwrite failure_.
        if (stage_ == Stage::Failed) return Step::Failed;
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        // Comes before the form check: at this stage a missing system or form means waiting, at
        // the later ones it ends the walk.
        if (stage_ == Stage::OpenHome) return OpenHome(*lobby, system);
        UILabourUnionForm* home = system != nullptr ? system->labourUnionForm.get() : nullptr;
        if (home == nullptr) return Fail("the guild home screen is gone");
        switch (stage_) {
            case Stage::AwaitHome: return AwaitHome(*home);
            case Stage::AwaitEcho: return AwaitEcho(*home);
            case Stage::AwaitMembers: return AwaitMembers(*home);
            case Stage::AwaitPicker: return AwaitPicker();
            case Stage::AwaitNotice: return AwaitNotice(*home);
            case Stage::AwaitWithdrawn: return AwaitWithdrawn(*home);
            default: return Step::Failed;
        }
    }

    // Answers from the stage alone, so it works for a walk that is cut off as well as for one that
    // failed. The last stage is not left on success, so the text has a meaning only while the walk
    // is not done.
    std::string Waiting() const override {
        switch (stage_) {
            case Stage::OpenHome: return "the player's guild did not arrive with the sign-in (136108)";
            case Stage::AwaitHome: return "the guild button did not show the guild home screen";
            case Stage::AwaitEcho: return "the guild chat line was not echoed (131102 for 131201)";
            case Stage::AwaitMembers: return "the member list did not fill from the server's members (136109)";
            case Stage::AwaitPicker: return "the challenge button did not open the deck picker";
            case Stage::AwaitNotice: return "the posted challenge did not come back (132101 for 132201)";
            case Stage::AwaitWithdrawn: return "the withdrawal was not confirmed (132106 for 132204)";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { OpenHome, AwaitHome, AwaitEcho, AwaitMembers, AwaitPicker, AwaitNotice, AwaitWithdrawn, Failed };

    Step OpenHome(GameMain& lobby, LabourUnionSystem* system) {
        // A player without a guild stays here too: that looks the same as membership data that has
        // not come yet.
        if (system == nullptr || !Player::PlayerData->isJoinGuild || !system->labourUnionForm) return Step::Going;
        trace_("walk guild: a member of guild " + std::to_string(Player::PlayerData->joinGuildID) +
               "; the guild button is pressed");
        lobby.OpenUnion();
        stage_ = Stage::AwaitHome;
        return Step::Going;
    }

    Step AwaitHome(UILabourUnionForm& home) {
        if (!home.IsShow()) return Step::Going;
        auto* input = At<engine::TextInput>(home, std::string(kCenter) + "UnionInputField/SendText");
        auto* send = At<engine::Button>(home, std::string(kCenter) + "UnionChat");
        if (input == nullptr || send == nullptr) return Fail("the guild home screen has no chat input");
        // Counted before the press, so the echo cannot be in the number already.
        chatItems_ = home.ChatContent() != nullptr ? home.ChatContent()->ChildCount(true) : 0;
        input->SetText(kLine);
        send->Press();
        // The check runs in the frame of the press: text still in the input ends the walk here
        // instead of leaving it to wait for an echo.
        if (!input->GetText().empty()) return Fail("the guild chat line was not sent");
        trace_("walk guild: the guild home screen shows; a guild chat line is sent");
        stage_ = Stage::AwaitEcho;
        return Step::Going;
    }

    Step AwaitEcho(UILabourUnionForm& home) {
        engine::Transform* content = home.ChatContent();
        // The count decides, not the text: with 3 lines before the sending, 3 still waits and 4
        // goes on.
        if (content == nullptr || content->ChildCount(true) <= chatItems_) return Step::Going;
        trace_("walk guild: the chat list shows the echoed line " + content->GetChild(content->ChildCount() - 1)->Owner()->Name());
        auto* members = At<engine::Button>(home, std::string(kCenter) + "UnionMember");
        if (members == nullptr) return Fail("the guild home screen has no member button");
        members->Press();
        stage_ = Stage::AwaitMembers;
        return Step::Going;
    }

    Step AwaitMembers(UILabourUnionForm& home) {
        UIGuildMemberForm* list = home.guildMemberForm.get();
        if (list == nullptr || !list->IsShow()) return Step::Going;
        std::string names;
        for (const auto& row : list->Rows()) {
            if (row->IsShow()) names += (names.empty() ? "" : ", ") + row->playName;
        }
        // The list can be open before a shown row has a name; the walk waits for the first one.
        if (names.empty()) return Step::Going;
        trace_("walk guild: the member list shows " + names);
        list->CloseGuildMember();
        auto* fight = At<engine::Button>(home, std::string(kCenter) + "UnionFight");
        if (fight == nullptr) return Fail("the guild home screen has no challenge button");
        fight->Press();
        stage_ = Stage::AwaitPicker;
        return Step::Going;
    }

    Step AwaitPicker() {
        DeckSelect* picker = DeckSelect::Instance.Get();
        // The instance alone is not enough, since it can exist while its object is inactive.
        if (picker == nullptr || !picker->Owner()->ActiveInHierarchy()) return Step::Going;
        trace_("walk guild: the deck picker shows; the current deck is confirmed");
        picker->onSelectOK();
        stage_ = Stage::AwaitNotice;
        return Step::Going;
    }

    Step AwaitNotice(UILabourUnionForm& home) {
        UIFightNoticeItem* notice = home.fightNotice.TryGet();
        // The flag and the shown notice are both awaited, because the withdraw button pressed
        // below belongs to the notice.
        if (!home.IsInFight || notice == nullptr || !notice->IsShown()) return Step::Going;
        const engine::Text* countdown = notice->mDownTime.TryGet();
        trace_("walk guild: the own challenge shows its notice" + (countdown ? " (" + countdown->GetText() + ")" : "") +
               "; it is withdrawn");
        engine::Button* cancel = notice->Cancle.TryGet();
        if (cancel == nullptr) return Fail("the challenge notice has no withdraw button");
        cancel->Press();
        stage_ = Stage::AwaitWithdrawn;
        return Step::Going;
    }

    Step AwaitWithdrawn(UILabourUnionForm& home) {
        // AwaitNotice has seen this flag set, so a cleared one means that the challenge ended, not
        // that it has yet to begin.
        if (home.IsInFight) return Step::Going;
        trace_("walk guild: the challenge is withdrawn");
        return Step::Done;
    }

    // Returns Failed so that a handler can leave with the reason in one statement. The trace reads
    // failure_ because why has been moved from.
    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk guild: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    Stage stage_ = Stage::OpenHome;
    // Set by AwaitHome and compared by AwaitEcho.
    int chatItems_ = 0;
    std::string failure_;
};

}  // namespace guildwalk

std::unique_ptr<Walk> MakeGuildWalk(Walk::TraceFn trace) {
    return std::make_unique<guildwalk::GuildWalk>(std::move(trace));
}

}  // namespace cardclient
