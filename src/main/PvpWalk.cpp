/*
 * Plays through the PvP screens in one fixed chain: the ladder, the history book, the treasury
 * match and the magic-box sign-up, up to its deck builder. OnFrame runs the function of the
 * current stage, which polls the game's own state and returns Going until the awaited answer or
 * form is there. It then presses or opens the next thing and moves stage_ on in the same call, so
 * that a request is not sent again on the next frame. Systems and forms are looked up afresh on
 * each frame, and no pointer is kept between stages. A missing piece is either waited for or ends
 * the walk through Fail.
 */
#include "main/PvpWalk.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/PVPSystem.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "pvp/hall_of_fame/UIHistoryBookForm.h"
#include "pvp/ladder/UIPVPWorldForm.h"
#include "pvp/magic_box/BoxDeckbd.h"
#include "pvp/magic_box/BoxTour.h"
#include "pvp/screens/SceneTournament.h"
#include "pvp/screens/Tournament.h"
#include "pvp/treasury/UITreasuryForm.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxWin.h"

namespace cardclient {

namespace pvpwalk {

// Gives null while the object is gone or hidden, which the stages treat as a form that is not up
// yet. T cannot be deduced from the argument, so the caller names it.
template <class T>
T* ShownComponent(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.TryGet();
    return o != nullptr && o->ActiveInHierarchy() ? o->GetComponent<T>() : nullptr;
}

class PvpWalk : public Walk {
public:
    explicit PvpWalk(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        // Tested before the stage runs, because AwaitWorldForm reads the deck list from PlayerData
        // without a check of its own.
        if (!lobby || !Player::PlayerData) return Fail("the lobby is gone");
        switch (stage_) {
            case Stage::EnterPvp: return EnterPvp(*lobby);
            case Stage::AwaitLadderOpen: return AwaitLadderOpen();
            case Stage::AwaitWorldForm: return AwaitWorldForm(*lobby);
            case Stage::AwaitBook: return AwaitBook(*lobby);
            case Stage::AwaitTreasuryOpen: return AwaitTreasuryOpen(*lobby);
            case Stage::AwaitTreasuryForm: return AwaitTreasuryForm(*lobby);
            case Stage::AwaitMagicBoxRun: return AwaitMagicBoxRun();
            case Stage::AwaitSignUp: return AwaitSignUp();
            case Stage::AwaitDeckBuilder: return AwaitDeckBuilder();
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    // Tells what the walk is held up by. A new stage needs a text here as well as a case in
    // OnFrame, or it falls through to failure_, which is empty until something fails.
    std::string Waiting() const override {
        switch (stage_) {
            case Stage::EnterPvp: return "the PvP system did not come up";
            case Stage::AwaitLadderOpen: return "the server did not open the ladder (120201)";
            case Stage::AwaitWorldForm: return "the ladder score answer did not open the ladder world form";
            case Stage::AwaitBook: return "the hall-of-fame answer did not open the history book";
            case Stage::AwaitTreasuryOpen: return "the server did not open the treasury match (120201, type 3)";
            case Stage::AwaitTreasuryForm: return "the treasury win counts (126201) did not show the treasury form";
            case Stage::AwaitMagicBoxRun: return "the magic-box run state (128201) did not arrive on the panel";
            case Stage::AwaitSignUp: return "the magic-box sign-up (128202) was not answered with the joined run";
            case Stage::AwaitDeckBuilder: return "the sign-up's message did not open the deck builder";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    // Listed in the order in which the walk passes them, apart from Failed, which can follow any
    // stage. There is no stage for success: AwaitDeckBuilder returns Done and leaves stage_ as it
    // is.
    enum class Stage {
        EnterPvp,
        AwaitLadderOpen,
        AwaitWorldForm,
        AwaitBook,
        AwaitTreasuryOpen,
        AwaitTreasuryForm,
        AwaitMagicBoxRun,
        AwaitSignUp,
        AwaitDeckBuilder,
        Failed
    };

    Step EnterPvp(GameMain& lobby) {
        if (CurrentPvpSystem() == nullptr) return Step::Going;
        trace_("walk pvp: the PvP lobby opens");
        // Undone by ShowPVP(false) in AwaitBook, before the tournament screen opens.
        lobby.ShowPVP(true);
        stage_ = Stage::AwaitLadderOpen;
        return Step::Going;
    }

    Step AwaitLadderOpen() {
        PVPSystem* pvp = CurrentPvpSystem();
        if (pvp == nullptr || !pvp->isOpenRank) return Step::Going;
        trace_("walk pvp: the ladder is open; its score is asked for");
        // The score is asked for only once the ladder is open, and its answer is what brings up
        // the form of the next stage.
        pvp->RequestJiFenScore();
        stage_ = Stage::AwaitWorldForm;
        return Step::Going;
    }

    Step AwaitWorldForm(GameMain& lobby) {
        UIPVPWorldForm* form = ShownComponent<UIPVPWorldForm>(lobby.m_PVPWorldForm);
        engine::Button* match = form != nullptr ? form->m_matchBtn.TryGet() : nullptr;
        // A form can be up before its match button is ready, so the button's state is part of the
        // wait.
        if (match == nullptr || !match->IsInteractable()) return Step::Going;
        const auto& decks = Player::PlayerData->DeckList;
        const std::int32_t current = Player::CurrentDeckIndex;
        // The index is checked while still signed: -1 turned into size_t would become a huge
        // index. With three decks, 0 to 2 pass, while 3 and an empty entry fail. This has to come
        // before the press, and the trace below also reads the deck.
        if (current < 0 || current >= static_cast<std::int32_t>(decks.size()) || !decks[static_cast<std::size_t>(current)]) {
            return Fail("the player has no deck to fight the ladder with");
        }
        match->Press();
        // The form's last match time serves as the sign that the press led to a request. It is
        // read in the same frame, so the button's handler must set it before Press returns.
        if (!form->dtLastMatchTime) return Fail("the match button sent no request");
        trace_("walk pvp: the ladder world form shows " + TextOf(form->TextRankScore) + "; match pressed with deck " +
               std::to_string(decks[static_cast<std::size_t>(current)]->GroupId));
        // The close button is optional here, because the next line hides the form in any case.
        if (engine::Button* close = form->m_closeBtn.TryGet()) close->Press();
        lobby.ShowPVPWorldForm(false);
        trace_("walk pvp: back in the PvP lobby; the book button is pressed");
        lobby.ShowHistoryBook();
        stage_ = Stage::AwaitBook;
        return Step::Going;
    }

    Step AwaitBook(GameMain& lobby) {
        UIHistoryBookForm* book = ShownComponent<UIHistoryBookForm>(lobby.m_UIHistoryBookForm);
        const BookSystem* books = CurrentBookSystem();
        // Both are needed: the book on screen, and the flag that its answer has arrived. The page
        // texts are read only after that.
        if (book == nullptr || books == nullptr || !books->isResBookMsg) return Step::Going;
        trace_("walk pvp: the history book shows pages " + TextOf(book->leftPage) + " and " + TextOf(book->rightPage));
        // The tournament screen, as the lobby's tournament entrance opens it: it enters the treasury match.
        lobby.ShowPVP(false);
        lobby.EnterTourments();
        trace_("walk pvp: the tournament screen opens");
        stage_ = Stage::AwaitTreasuryOpen;
        return Step::Going;
    }

    Step AwaitTreasuryOpen(GameMain& lobby) {
        const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
        if (treasury == nullptr || !treasury->IsOpen) return Step::Going;
        trace_("walk pvp: the treasury match is open; its form is asked for");
        // Asked for only once the match is open; the form itself is awaited in the next stage.
        lobby.ShowTreasuryPVPForm(true);
        stage_ = Stage::AwaitTreasuryForm;
        return Step::Going;
    }

    Step AwaitTreasuryForm(GameMain& lobby) {
        // The lobby is asked whether the form shows, so the component is then fetched without
        // ShownComponent's test of the hierarchy.
        if (!lobby.isTreasuryPVPShow()) return Step::Going;
        engine::SceneObject* object = lobby.m_TreasuryPVPForm.TryGet();
        UITreasuryForm* form = object != nullptr ? object->GetComponent<UITreasuryForm>() : nullptr;
        engine::Button* match = form != nullptr ? form->m_matchBtn.TryGet() : nullptr;
        if (match == nullptr || !match->IsInteractable()) return Step::Going;
        match->Press();
        if (!form->dtLastMatchTime) return Fail("the treasury match button sent no request");
        trace_("walk pvp: the treasury form shows " + TextOf(form->m_leaveCoinText) + " gold left; match pressed");
        lobby.ShowTreasuryPVPForm(false);
        // The magic-box entry of the tournament screen opens its panel.
        SceneTournament* scene = SceneTournament::_instance.TryGet();
        Tournament* entry = nullptr;
        // Without a tournament screen the loop runs over an empty list, and entry stays null for
        // the check below. If several entries have the type, the last one is taken.
        for (Tournament* t : scene != nullptr ? scene->Owner()->GetComponentsInChildren<Tournament>(true) : std::vector<Tournament*>{}) {
            if (t->Type == TournamentType::MeteorBout) entry = t;
        }
        // Fails instead of waiting, because the treasury button has already been pressed in this
        // call: returning Going would run the stage again.
        if (entry == nullptr || BoxTour::me.TryGet() == nullptr) return Fail("the tournament screen has no magic-box entry");
        entry->OnClick();
        trace_("walk pvp: the magic-box panel opens");
        stage_ = Stage::AwaitMagicBoxRun;
        return Step::Going;
    }

    Step AwaitMagicBoxRun() {
        BoxTour* panel = BoxTour::me.TryGet();
        const MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
        // The walk needs a player who has not joined a run yet, since the sign-up button is what
        // it goes on to press. While IsJoined is set it stays at this stage.
        if (panel == nullptr || box == nullptr || box->IsJoined) return Step::Going;
        engine::Button* signUp = panel->SignUpButton.TryGet();
        // The button must be visible as well as present, so a panel that is still being filled is
        // waited for.
        if (signUp == nullptr || !signUp->Owner()->ActiveInHierarchy()) return Step::Going;
        signUp->Press();
        trace_("walk pvp: the magic-box panel shows " + TextOf(panel->Wins) + " wins; sign-up pressed");
        stage_ = Stage::AwaitSignUp;
        return Step::Going;
    }

    Step AwaitSignUp() {
        BoxTour* panel = BoxTour::me.TryGet();
        // The panel was there when the sign-up was pressed, so its absence now is a loss and not a
        // delay.
        if (panel == nullptr) return Fail("the magic-box panel is gone");
        // The joined run plays the sign-up animation, then its message offers the deck builder.
        MessageBoxWin* box = MessageBox::winBox.TryGet();
        // winBox is shared by the whole game, so a visible box alone does not tell whose message
        // it is. The panel's own flags tie it to the sign-up and hold the press back until the
        // animation has ended.
        if (!panel->isWaitSign || panel->Animating || box == nullptr || !box->Owner()->ActiveInHierarchy()) return Step::Going;
        engine::Button* ok = box->okBtn2.TryGet();
        if (ok == nullptr) return Fail("the sign-up message has no OK button");
        ok->Press();
        stage_ = Stage::AwaitDeckBuilder;
        return Step::Going;
    }

    Step AwaitDeckBuilder() {
        BoxTour* panel = BoxTour::me.TryGet();
        // A panel that is gone leads to a null builder here, so this stage waits where the one
        // before it fails.
        BoxDeckbd* builder = panel != nullptr ? panel->DeckBuilder.TryGet() : nullptr;
        if (builder == nullptr || !builder->Owner()->ActiveInHierarchy()) return Step::Going;
        trace_("walk pvp: signed up for the magic box; the deck builder shows");
        return Step::Done;
    }

    // An unset label gives an empty string, so it leaves a gap in the trace line and does not stop
    // the walk.
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        const engine::Text* t = text.TryGet();
        return t ? t->GetText() : std::string();
    }

    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        // Reads failure_, as why has been moved from by now.
        trace_("walk pvp: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    Stage stage_ = Stage::EnterPvp;
    std::string failure_;
};

}  // namespace pvpwalk

// The trace is handed on by move, and the walk calls it without a check, so it must be callable.
std::unique_ptr<Walk> MakePvpWalk(Walk::TraceFn trace) {
    return std::make_unique<pvpwalk::PvpWalk>(std::move(trace));
}

}  // namespace cardclient
