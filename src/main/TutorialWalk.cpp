#include "main/TutorialWalk.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyView.h"
#include "battle/BattleState.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/CellGrid.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/tables/TutorialTables.h"
#include "config/dCard.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "main/ControlScene.h"
#include "main/HandPicks.h"
#include "main/WalkChannel.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "tutorial/BattleGuideController.h"
#include "tutorial/UIGuideManagerForm.h"
#include "tutorial/cartoon/UICartoonControl.h"
#include "tutorial/cartoon/UICartoonEffectForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UILevelDefine.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/UITool.h"

namespace cardclient {

namespace tutorialwalk {

// Frames between two taps on the guide's mask: a step plays a second after its report, and a tap before
// that is only taken again.
constexpr int kMaskTapGap = 10;
// Game seconds a tap waits for its target to come out from under whatever covers it.
constexpr double kCoverSeconds = 5;
// Frames the battle may stand still (held, or waiting for the strike button) before the walk gives up.
constexpr int kStuckFrames = 1800;

class TutorialWalk : public Walk {
public:
    explicit TutorialWalk(TraceFn trace) : trace_(trace), channel_("tutorial", std::move(trace)) {}

    Step OnFrame() override {
        if (!channel_.Open()) return Fail("the tutorial's control channel could not be opened");
        channel_.OnFrame();
        // A command that takes frames (a tap, a drag, a key) holds the walk until it is answered.
        if (channel_.Busy()) return Step::Going;
        switch (stage_) {
            case Stage::OpenComic: return OpenComic();
            case Stage::ShowComic: return ShowComic();
            case Stage::PlayComic: return PlayComic();
            case Stage::AwaitBattle: return AwaitBattle();
            case Stage::PlayBattle: return PlayBattle();
            case Stage::CloseVictory: return CloseVictory();
            case Stage::AwaitLobby: return AwaitLobby();
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    std::string Waiting() const override {
        switch (stage_) {
            case Stage::OpenComic: return "the comic's template did not load";
            case Stage::ShowComic: return "the comic did not start";
            case Stage::PlayComic: return "the comic did not reach its light effect and close";
            case Stage::AwaitBattle: return "the guide did not enter the scripted first battle on the battle screen";
            case Stage::PlayBattle:
                return "the scripted battle did not reach its victory (" + battleWait_ + "; " + where_ + ")";
            case Stage::CloseVictory: return "the victory screen did not come up";
            case Stage::AwaitLobby: return "the victory screen's close did not bring the lobby back";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { OpenComic, ShowComic, PlayComic, AwaitBattle, PlayBattle, CloseVictory, AwaitLobby, Failed };

    // ---- The comic ----

    UICartoonEffectForm* Comic() const {
        engine::SceneObject* held = comic_.TryGet();
        return held != nullptr ? held->GetComponent<UICartoonEffectForm>() : nullptr;
    }

    // The walk is the screen that holds the comic (nothing in the client opens it): it makes it from its
    // template on the top form layer. The comic comes before the game world, so it is drawn and touched in
    // front of the guide's overlay, which a fresh player's lobby has already put up.
    Step OpenComic() {
        if (LobbyView::Current() == nullptr) return Fail("the lobby is gone");
        auto tpl = CustomResources::GetTemplateByName(UICartoonEffectForm::kTemplate);
        engine::Transform* layer = UIManager::HasInstance() ? UIManager::Instance().LevelRoot(UILevelDefine::KUp) : nullptr;
        engine::SceneObject* made = tpl ? UITool::CreateObject(tpl, layer) : nullptr;
        if (made == nullptr || made->GetComponent<UICartoonEffectForm>() == nullptr) {
            return Fail(std::string("the comic's template ") + UICartoonEffectForm::kTemplate + " made no comic");
        }
        if (made->GetComponent<engine::Canvas>() == nullptr) made->AddComponent<engine::Canvas>()->overrideSorting = true;
        if (made->GetComponent<engine::UiHitTester>() == nullptr) made->AddComponent<engine::UiHitTester>();
        comic_ = engine::Ref<engine::SceneObject>(made);
        KeepComicInFront();
        stage_ = Stage::ShowComic;
        return Step::Going;
    }

    // The guide's form may come after the comic (the lobby makes it a few frames on): the comic's canvas
    // sorts just above the guide's overlay while the comic is up.
    void KeepComicInFront() {
        engine::SceneObject* comic = comic_.TryGet();
        engine::Canvas* canvas = comic != nullptr ? comic->GetComponent<engine::Canvas>() : nullptr;
        if (canvas == nullptr) return;
        int guideOrder = 0;
        if (UIGuideManagerForm* guide = UIGuideManagerForm::Instance.Get()) {
            if (const engine::Canvas* overlay = guide->GuideCanvas.TryGet()) guideOrder = overlay->EffectiveSortingOrder();
        }
        canvas->overrideSorting = true;
        canvas->sortingOrder = std::max(canvas->sortingOrder, guideOrder + 1);
    }

    // Show once the comic has started (its event handlers and light-effect callback are set then).
    Step ShowComic() {
        UICartoonEffectForm* comic = Comic();
        if (comic == nullptr) return Fail("the comic went before it was shown");
        KeepComicInFront();
        if (!comic->IsStarted()) return Step::Going;
        pages_ = static_cast<std::int32_t>(comic->PageObj.size());
        trace_("walk tutorial: the comic opens with " + std::to_string(pages_) + " pages");
        comic->Show();
        stage_ = Stage::PlayComic;
        return Step::Going;
    }

    // A tap on the page while its panels are still coming and taps are allowed; the page-turn button once
    // the page has finished; on the last page the light effect grows and closes the comic (its close sets
    // the page back to 0).
    Step PlayComic() {
        UICartoonEffectForm* comic = Comic();
        if (comic == nullptr) return Fail("the comic went before it closed");
        KeepComicInFront();
        if (lastPageReached_ && comic->PageNum == 0) {
            trace_("walk tutorial: the comic's light effect closed it after " + std::to_string(comicTaps_) +
                   " taps and " + std::to_string(flips_) + " page turns");
            engine::SceneObject::Destroy(comic->Owner());
            comic_ = engine::Ref<engine::SceneObject>();
            stage_ = Stage::AwaitBattle;
            return Step::Going;
        }
        const std::int32_t pageNum = comic->PageNum;
        if (pageNum < 0 || pageNum >= pages_) return Step::Going;
        UICartoonControl* page = comic->PageObj[static_cast<std::size_t>(pageNum)].TryGet();
        if (page == nullptr) return Fail("comic page " + std::to_string(pageNum) + " is gone");
        if (pageNum + 1 == pages_ && !lastPageReached_) {
            lastPageReached_ = true;
            trace_("walk tutorial: the comic's last page " + std::to_string(pageNum) + " is up");
        }
        if (tapping_ == Tapping::Page) {
            const Step tapped = TapOn(nullptr, "comic page " + std::to_string(pageNum));
            if (tapped != Step::Done) return tapped;
            ++comicTaps_;
            trace_("walk tutorial: tap on comic page " + std::to_string(pageNum) + ", panel " + std::to_string(page->index) +
                   " of " + std::to_string(page->PanelCount()) + " shown");
            return Step::Going;
        }
        if (tapping_ == Tapping::Flip) {
            const Step tapped = TapOn(nullptr, "the page-turn button");
            if (tapped != Step::Done) return tapped;
            ++flips_;
            trace_("walk tutorial: the page-turn button turns to comic page " + std::to_string(comic->PageNum));
            return Step::Going;
        }
        if (!page->IsPlayFinished()) {
            engine::Button* tap = page->Owner()->GetComponent<engine::Button>();
            if (page->isClick && tap != nullptr && tap->IsInteractable()) {
                tapping_ = Tapping::Page;
                return TapOn(page->Owner(), "comic page " + std::to_string(pageNum));
            }
            return Step::Going;
        }
        if (pageNum + 1 < pages_) {
            engine::SceneObject* flip = comic->FlipButton.TryGet();
            engine::Button* button = flip != nullptr ? flip->GetComponent<engine::Button>() : nullptr;
            if (button != nullptr && flip->ActiveInHierarchy() && button->IsInteractable()) {
                tapping_ = Tapping::Flip;
                return TapOn(flip, "the page-turn button");
            }
        }
        return Step::Going;
    }

    // ---- The scripted battle ----

    static BattleGuideController* Controller() {
        return BattleGuideController::HasInstance() ? &BattleGuideController::Instance() : nullptr;
    }

    Step AwaitBattle() {
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        BattleSystem* session = BattleSessionSystem::Current();
        BattleGuideController* guide = Controller();
        if (screen == nullptr || session == nullptr || !session->State || guide == nullptr || !guide->IsBattleGuide() ||
            !guide->guideBean) {
            return Step::Going;
        }
        trace_("walk tutorial: the guide's scripted battle " + guide->guideBean->Id() + " is on the battle screen");
        stage_ = Stage::PlayBattle;
        return Step::Going;
    }

    Step PlayBattle() {
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        BattleSystem* session = BattleSessionSystem::Current();
        BattleGuideController* guide = Controller();
        if (screen == nullptr || session == nullptr || !session->State || guide == nullptr) {
            return Fail("the battle screen closed before the scripted battle ended");
        }
        const BattleStateClient& state = *session->State;
        where_ = "round " + std::to_string(state.RoundNumber) + ", phase " +
                 std::to_string(static_cast<std::int32_t>(state.CurrentPhase)) + ", the controller's pending action " +
                 std::to_string(static_cast<std::int32_t>(guide->type)) + (guide->HasMessage() ? " waiting" : "");
        TraceRecord(*guide);
        TraceHolds(*guide);
        TraceThreatArea(*screen, *guide, state);
        if (guide->type == BattleGuideFlow::BattleVictory || screen->IsVictorious) {
            trace_("battle end: victory after round " + std::to_string(state.RoundNumber) + ", own life " +
                   std::to_string(session->LocalPlayerData().Life()) + ", the opponent's " +
                   std::to_string(session->OpponentPlayerData().Life()));
            stage_ = Stage::CloseVictory;
            return Step::Going;
        }
        if (tapping_ != Tapping::None) return Tapped(*guide, state);
        if (TapMask()) return Step::Going;
        const bool held = guide->IsSuspend() || guide->IsVornSuspend() || guide->IsHurtSnspend();
        if (held) {
            battleWait_ = "held, and the guide shows no mask to tap";
            return Stuck();
        }
        if (state.CurrentPhase != GamePhase::DeployPhase || struckRound_ == state.RoundNumber) {
            battleWait_ = "the rounds played on their own";
            stuck_ = 0;
            return Step::Going;
        }
        // The controller's last action stays in `type`; it is handled once HasMessage is clear.
        if (guide->HasMessage()) return Step::Going;
        if (droppedRound_ != state.RoundNumber) {
            droppedRound_ = state.RoundNumber;
            DropPayableCard(*screen, *session);
            return Step::Going;
        }
        engine::SceneObject* strike = screen->EndTurnButton.TryGet();
        std::string why;
        if (strike == nullptr || !control::Reach(strike, why).has_value()) {
            battleWait_ = "the strike button cannot be tapped in round " + std::to_string(state.RoundNumber) + ": " +
                          (strike == nullptr ? std::string("there is none") : why);
            return Stuck();
        }
        tapping_ = Tapping::Strike;
        channel_.Command("tap strike");
        return Step::Going;
    }

    // What the channel answered to the battle's last tap or drag.
    Step Tapped(const BattleGuideController& guide, const BattleStateClient& state) {
        const std::optional<nlohmann::json> answer = channel_.Answer();
        if (!answer) return Step::Going;
        const Tapping was = tapping_;
        tapping_ = Tapping::None;
        if (!WalkChannel::Ok(*answer)) {
            battleWait_ = "the channel refused: " + WalkChannel::Error(*answer);
            return Stuck();
        }
        if (was == Tapping::Mask) return Step::Going;
        if (was == Tapping::Drop) {
            trace_("tap: card " + dropped_ + " dragged onto cell " + droppedOn_ + " in round " + std::to_string(state.RoundNumber));
            return Step::Going;
        }
        // The strike: the guide takes it (and may already have built the round's record by the time the
        // finger's release is answered).
        const bool taken = (guide.type == BattleGuideFlow::EndDeck && guide.HasMessage()) ||
                           (guide.DeployRecord && guide.DeployRecord->Round() == state.RoundNumber) ||
                           state.CurrentPhase != GamePhase::DeployPhase;
        if (taken) {
            struckRound_ = state.RoundNumber;
            stuck_ = 0;
            trace_("tap: the strike button in round " + std::to_string(state.RoundNumber));
            return Step::Going;
        }
        battleWait_ = "the guide does not allow the strike button in round " + std::to_string(state.RoundNumber);
        return Stuck();
    }

    // A finger's tap on `target` through the channel, once nothing covers it; Done once tapped.
    Step TapOn(const engine::SceneObject* target, const std::string& name) {
        std::string why;
        switch (channel_.TapOn(target, kCoverSeconds, why)) {
            case WalkChannel::Tap::Going: return Step::Going;
            case WalkChannel::Tap::Failed:
                tapping_ = Tapping::None;
                return Fail(name + " cannot be tapped: " + why);
            case WalkChannel::Tap::Done: break;
        }
        tapping_ = Tapping::None;
        return Step::Done;
    }

    // The guide's mask waits for a tap on the screen: the tap goes to the mask's button.
    bool TapMask() {
        UIGuideManagerForm* form = UIGuideManagerForm::Instance.Get();
        engine::Button* mask = form != nullptr ? form->MaskBtn.TryGet() : nullptr;
        if (form == nullptr || mask == nullptr || !form->IsMaskOn() || !mask->IsActiveAndEnabled()) return false;
        if (++sinceMaskTap_ < kMaskTapGap) return true;
        sinceMaskTap_ = 0;
        const GuideInfo* now = form->Now();
        trace_("tap: the guide's mask at step " + std::to_string(now != nullptr ? now->ID : 0));
        tapping_ = Tapping::Mask;
        channel_.Command("tap " + WalkChannel::Quoted(mask->Owner()->Path()));
        stuck_ = 0;
        return true;
    }

    // The cheapest payable unit card onto the first free cell of the local half that the guide accepts:
    // the front row in round 1, any row later. Through the screen's drag: picked up, over the cell, let go.
    void DropPayableCard(BattleUI_Sys& screen, BattleSystem& session) {
        const playBattleData& own = session.LocalPlayerData();
        const std::shared_ptr<HandCard> cheapest = CheapestPayableUnit(screen, own);
        const std::int32_t round = session.State->RoundNumber;
        if (!cheapest) {
            trace_("walk tutorial: no payable unit card in round " + std::to_string(round));
            return;
        }
        const std::int32_t firstColumn = session.LocalPlayerIndex * 3;
        const std::int32_t rows = round == 1 ? 1 : 3;
        for (std::int32_t y = 0; y < rows; ++y) {
            for (std::int32_t x = firstColumn; x < firstColumn + 3; ++x) {
                if (session.State->UnitAt(x, y) != nullptr || session.State->CellStates[x][y] != CellState::Normal) continue;
                // The finger picks the card up in the hand and lets it go over the cell.
                dropped_ = std::to_string(cheapest->GUID) + " (" + std::to_string(cheapest->Template->ID) + ")";
                droppedOn_ = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                tapping_ = Tapping::Drop;
                channel_.Command("drag card:" + std::to_string(cheapest->GUID) + " cell:" + std::to_string(x) + "," + std::to_string(y));
                return;
            }
        }
        trace_("walk tutorial: no free cell for a card in round " + std::to_string(round));
    }

    // One line per round record the controller built: both sides' moves.
    void TraceRecord(const BattleGuideController& guide) {
        const std::shared_ptr<ResDeployInfoMessage>& record = guide.DeployRecord;
        if (!record || record->Round() <= 0 || record->Round() == tracedRecord_) return;
        tracedRecord_ = record->Round();
        auto moves = [](const std::vector<std::shared_ptr<Deploy>>& deploys) {
            std::string text;
            for (const auto& deploy : deploys) {
                if (!deploy) continue;
                text += (text.empty() ? "" : ", ") + std::to_string(deploy->CardId()) + " at (" +
                        std::to_string(deploy->X()) + ", " + std::to_string(deploy->Y()) + ")";
            }
            return text.empty() ? std::string("nothing") : text;
        };
        trace_("round " + std::to_string(record->Round()) + ": the deployment record built on the client: own " +
               moves(record->Deploys1()) + "; the opponent " + moves(record->Deploys2()));
    }

    void TraceHolds(const BattleGuideController& guide) {
        const int holds = (guide.IsSuspend() ? 1 : 0) | (guide.IsVornSuspend() ? 2 : 0) | (guide.IsHurtSnspend() ? 4 : 0);
        if (holds == holds_) return;
        if (holds != 0) {
            std::string what;
            if (guide.IsSuspend()) what += " unit clash";
            if (guide.IsVornSuspend()) what += " strike clash";
            if (guide.IsHurtSnspend()) what += " life loss";
            trace_("walk tutorial: the battle is held by the guide:" + what);
        } else {
            trace_("walk tutorial: the guide continues the battle");
        }
        holds_ = holds;
    }

    // While the strike clash holds round 1, the cells whose zone shows: the threat area the guide points at.
    void TraceThreatArea(const BattleUI_Sys& screen, const BattleGuideController& guide,
                         const BattleStateClient& state) {
        if (threatTraced_ || !guide.IsVornSuspend() || state.RoundNumber != 1 || !guide.dcard) return;
        std::string cells;
        for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
            for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
                const BattleCell* cell = screen.CellsGird.At(x, y);
                const engine::SpriteRenderer* zone = cell != nullptr ? cell->cellZone.TryGet() : nullptr;
                if (zone == nullptr || !zone->Enabled()) continue;
                cells += std::string(cells.empty() ? "" : ", ") + "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        if (cells.empty()) return;
        threatTraced_ = true;
        trace_("walk tutorial: round 1's threat area of card " + std::to_string(guide.dcard->ID) + " shows on the cells " +
               cells);
    }

    // ---- The end ----

    // The victory screen's close is its back-key entry's action, which leaves for the lobby.
    Step CloseVictory() {
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        if (screen == nullptr) return Fail("the battle screen closed before its victory screen");
        engine::SceneObject* victory = screen->VictoryScreen.TryGet();
        UIManagement* close = screen->winMent.TryGet();
        if (victory == nullptr || !victory->ActiveInHierarchy() || close == nullptr) return Step::Going;
        // The screen has no control of its own, and while the guide runs the back key asks whether to quit
        // the game: the walk runs the close its back-key entry holds.
        trace_("walk tutorial: the victory screen is up; its close leaves the battle");
        close->callback.Invoke();
        stage_ = Stage::AwaitLobby;
        return Step::Going;
    }

    Step AwaitLobby() {
        LobbyView* lobby = LobbyView::Current();
        if (lobby == nullptr) return Fail("the lobby is gone");
        const engine::Canvas* canvas = lobby->GameMainCanvas.TryGet();
        const bool inBattle = GameCenter::gameMainSystem && GameCenter::gameMainSystem->IsInBattle;
        if (inBattle || BattleUI_Sys::Current() != nullptr || canvas == nullptr || !canvas->Owner()->ActiveInHierarchy()) {
            return Step::Going;
        }
        const BattleGuideController* guide = Controller();
        trace_(std::string("walk tutorial: back in the lobby; the scripted battle is ") +
               (guide != nullptr && guide->IsBattleGuide() ? "still marked running" : "over"));
        return Step::Done;
    }

    Step Stuck() {
        if (++stuck_ < kStuckFrames) return Step::Going;
        return Fail("the scripted battle stood still: " + battleWait_);
    }

    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk tutorial: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    WalkChannel channel_;
    // What the channel is tapping or dragging for the walk.
    enum class Tapping { None, Page, Flip, Mask, Drop, Strike };
    Tapping tapping_ = Tapping::None;
    std::string dropped_;
    std::string droppedOn_;
    Stage stage_ = Stage::OpenComic;
    engine::Ref<engine::SceneObject> comic_;
    std::int32_t pages_ = 0;
    bool lastPageReached_ = false;
    int comicTaps_ = 0;
    int flips_ = 0;
    std::int32_t droppedRound_ = -1;
    std::int32_t struckRound_ = -1;
    std::int32_t tracedRecord_ = 0;
    int holds_ = 0;
    bool threatTraced_ = false;
    int sinceMaskTap_ = kMaskTapGap;
    int stuck_ = 0;
    std::string battleWait_ = "the rounds played on their own";
    // Where the battle stands, for the exit line.
    std::string where_;
    std::string failure_;
};

}  // namespace tutorialwalk

std::unique_ptr<Walk> MakeTutorialWalk(Walk::TraceFn trace) {
    return std::make_unique<tutorialwalk::TutorialWalk>(std::move(trace));
}

}  // namespace cardclient
