/*
 * Drives a scripted tour of the card manager, one step a frame: it opens the manager from the
 * lobby, has a deck created, drags a collection card onto it, saves it, taps a card to see its
 * detail and creates another deck from a recommended one. OnFrame picks a method by stage_, and
 * that method either returns Step::Going, moving stage_ on when its condition is met, or ends the
 * walk with Fail or Step::Done. What one stage measures is left in fields for a later one, such as
 * decksBefore_, draggedCard_ and frames_, so these must be set before stage_ changes. The stages
 * run in a fixed order, except that AwaitQuestion is passed over when the deck is already full.
 */
#include "main/CardsWalk.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "cards/ui/CardControl.h"
#include "cards/ui/CardOfPlayer.h"
#include "cards/ui/CardRecommendControl.h"
#include "cards/ui/CreateDeck.h"
#include "cards/ui/Deck.h"
#include "cards/ui/DeckDetail.h"
#include "cards/ui/ShowCardDetail.h"
#include "cards/ui/UIBuildDeckForm.h"
#include "cards/ui/UIRecommendContent.h"
#include "config/CardInfo.h"
#include "config/DeckRecord.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/device/Device.h"
#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Selectable.h"
#include "main/WalkFinger.h"
#include "ui/dialogs/MessageBoxWin.h"

namespace cardclient {

namespace cardswalk {

// Frames a finger waits for its tile to come out from under whatever covers it.
constexpr int kCoverFrames = 300;
// A drag's moves, a frame apart, from the tile to the deck list.
constexpr int kDragMoves = 8;
// Frames after the release within which the drop must have added the card.
constexpr int kDropFrames = 3;

// All progress lives in stage_ and the fields below it. No stage leads back to an earlier one, so
// a second run needs a new object.
class CardsWalk : public Walk {
public:
    explicit CardsWalk(TraceFn trace) : trace_(std::move(trace)) {}

    // The lobby and the card system are looked up again each frame instead of being kept, so a
    // scene that goes away midway ends the walk with a reason and leaves no stale pointer behind.
    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        CardSystem* cards = CardSystem::Current();
        // The stage methods take the lobby and the cards by reference, and read the player's data,
        // without testing them again; this line is what allows that.
        if (!lobby || !Player::PlayerData || cards == nullptr) return Fail("the lobby or the card system is gone");
        switch (stage_) {
            case Stage::Open: return Open(*lobby);
            case Stage::AwaitTiles: return AwaitTiles(*cards);
            case Stage::AwaitEditor: return AwaitEditor(*cards);
            case Stage::PressCard: return PressCard();
            case Stage::MoveCard: return MoveCard();
            case Stage::DropCard: return DropCard();
            case Stage::AwaitAdded: return AwaitAdded(*cards);
            case Stage::AwaitQuestion: return AwaitQuestion();
            case Stage::AwaitSaved: return AwaitSaved(*cards);
            case Stage::TapCard: return TapCard();
            case Stage::ReleaseTap: return ReleaseTap();
            case Stage::AwaitDetail: return AwaitDetail();
            case Stage::AwaitRecomEntry: return AwaitRecomEntry();
            case Stage::AwaitRecomDeck: return AwaitRecomDeck(*cards);
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    // Each text is worded as the thing that has not happened, so it reads as a reason when the
    // walk is stopped in that stage. After Fail the stored reason takes its place.
    std::string Waiting() const override {
        switch (stage_) {
            case Stage::Open: return "the lobby made no card manager, or it did not start";
            case Stage::AwaitTiles: return "the card manager did not show the recommendation page and the deck tiles";
            case Stage::AwaitEditor: return "the create answer (104201) did not open the new deck in the editor";
            case Stage::PressCard: return "the collection card was not pressed";
            case Stage::MoveCard: return "the finger did not carry the collection card";
            case Stage::DropCard: return "the finger did not let the collection card go";
            case Stage::AwaitAdded: return "the dropped card was not added";
            case Stage::AwaitQuestion: return "the save button did not ask about the short deck";
            case Stage::AwaitSaved: return "the save answer (104203) did not close the editor";
            case Stage::TapCard: return "the collection card was not tapped";
            case Stage::ReleaseTap: return "the finger did not leave the collection card";
            case Stage::AwaitDetail: return "the tapped collection card opened no detail view";
            case Stage::AwaitRecomEntry: return "the recommendation page listed no unlocked recommended deck";
            case Stage::AwaitRecomDeck: return "the create answer (104201) did not open the recommended deck in the editor";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    // The values stand in the order in which the walk passes through them. Pressing, moving and
    // releasing are separate stages because the finger's input has to be spread over frames for
    // the event system to see each part.
    enum class Stage {
        Open,
        AwaitTiles,
        AwaitEditor,
        PressCard,
        MoveCard,
        DropCard,
        AwaitAdded,
        AwaitQuestion,
        AwaitSaved,
        TapCard,
        ReleaseTap,
        AwaitDetail,
        AwaitRecomEntry,
        AwaitRecomDeck,
        Failed
    };

    // The lobby makes the manager while it starts, and the manager hides itself when it starts, a frame
    // later: shown before that, it would hide again at once. The lobby's first frame can already be the
    // walk's (when the sign-in's last request has gone out in time), so the button is pressed only once
    // the manager has started.
    Step Open(GameMain& lobby) {
        // Until the lobby has made its manager there is nothing to press, and that is a wait, not
        // a failure.
        if (!lobby.m_UICardManager) return Step::Going;
        const CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr || !manager->IsStarted()) {
            // The flag keeps this to a single trace line, however many frames the start takes.
            if (!toldUnstarted_) trace_("walk cards: the card manager waits for its start");
            toldUnstarted_ = true;
            return Step::Going;
        }
        trace_("walk cards: the card manager button is pressed");
        lobby.EnterDeckManager(nullptr);
        stage_ = Stage::AwaitTiles;
        return Step::Going;
    }

    // Waits until the manager is active, its library page is active and the manage type is
    // CardRecom, and then until the deck tiles match the player's decks. With 3 decks and 2 tiles
    // built so far it returns Going and counts afresh next frame.
    Step AwaitTiles(CardSystem& cards) {
        CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr || !manager->Owner()->ActiveInHierarchy()) return Step::Going;
        engine::SceneObject* recom = manager->DeckLibraryObj.TryGet();
        if (recom == nullptr || !recom->ActiveSelf() || cards.curManageType != CardSystem::CardManageType::CardRecom) {
            return Step::Going;
        }
        const auto& decks = CardSystem::PlayerDeckList();
        engine::UiRect* group = manager->DeckGroupTrans.TryGet();
        if (group == nullptr) return Fail("the card manager has no deck list");
        std::string names;
        std::size_t tiles = 0;
        CreateDeck* create = nullptr;
        // Deck tiles and the create tile are children of the same group, so one pass collects
        // both. A Deck without myDeck is not counted.
        for (engine::Transform* child : group->Children()) {
            if (Deck* tile = child->Owner()->GetComponent<Deck>(); tile != nullptr && tile->myDeck) {
                names += (tiles++ == 0 ? "" : ", ") + tile->myDeck->Name;
            }
            if (auto* c = child->Owner()->GetComponent<CreateDeck>(); c != nullptr && child->Owner()->ActiveSelf()) create = c;
        }
        // The test is for equality, so a tile left over holds the walk back just as a missing one
        // does.
        if (tiles != decks.size()) return Step::Going;
        trace_("walk cards: the recommendation page shows; deck tiles " + names);
        if (create == nullptr || create->DeckInfoBtn.TryGet() == nullptr) return Fail("the create-deck tile is missing");
        // Taken before the request goes out, so that AwaitEditor can tell the new deck by the list
        // having grown past this size.
        decksBefore_ = decks.size();
        create->DeckInfoBtn->Press();
        // The build-by-race form stands in here: the first owned race, then the create request.
        const auto races = Player::GetOwnedRaces();
        // An empty list stands for a player who owns no race; front() may not be called on it,
        // hence the test.
        UIBuildDeckForm::RaceIndex = races.empty() ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{races.front()};
        // The request below takes no arguments, so the chosen race is stored in both places before
        // it is made.
        CardSystem::RaceIndex = UIBuildDeckForm::RaceIndex;
        cards.OnReqCreateCardGroup();
        trace_("walk cards: the create-deck tile is pressed; a deck is asked for");
        stage_ = Stage::AwaitEditor;
        return Step::Going;
    }

    // Needs the editor page flag, a longer deck list and a current deck all at once. If
    // decksBefore_ was 2, the walk goes on when the list holds 3. It then picks the card that the
    // following stages drag.
    Step AwaitEditor(CardSystem& cards) {
        CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr || !manager->isSaveCardPage || CardSystem::PlayerDeckList().size() <= decksBefore_ ||
            !cards.deckInfo) {
            return Step::Going;
        }
        trace_("walk cards: the editor shows " + cards.deckInfo->Name + " with " + std::to_string(cards.deckCardNum()) +
               " cards");
        CardOfPlayer* tile = FreeTile(*manager);
        // The second search is tried only when the deck holds a card, since front() below needs
        // one.
        if (tile == nullptr && !cards.deckInfo->Deck.empty()) {
            // The new deck took every owned copy: one goes back to the collection to be dropped in again.
            const std::int32_t back = cards.deckInfo->Deck.front();
            cards.RemoveCard(back);
            // FreeTile judges by each tile's own cardInfo and limit flags, so the tiles are
            // refreshed before it searches again.
            manager->RefreshCardAll(false);
            trace_("walk cards: card " + std::to_string(back) + " is taken out of the full collection's deck");
            tile = FreeTile(*manager);
        }
        if (tile == nullptr) return Fail("no collection card is free to add");
        // The card's id is kept and not the tile's pointer: PressCard looks the tile up again each
        // frame, so it still finds the right one if the list is filled anew while it waits.
        draggedCard_ = tile->CardId;
        // Read after any card was taken out above, because AwaitAdded looks for exactly one more
        // than this: 29 here means 30 there.
        deckBefore_ = cards.deckCardNum();
        frames_ = 0;
        // With no earlier reading the first frame can't count as still, so at least two equal
        // readings in a row are needed before the press.
        lastDrop_.reset();
        stage_ = Stage::PressCard;
        return Step::Going;
    }

    // A finger carries a free collection card onto the editor's deck list, as a player adds one: pressed
    // on the tile once nothing covers it and the editor has come to rest, moved in steps a frame apart,
    // and let go over the deck.
    Step PressCard() {
        CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr) return Fail("the card manager is gone");
        CardOfPlayer* tile = ShownTileOf(*manager, draggedCard_);
        if (tile == nullptr || !tile->UIUICardCommonForm) return Fail("collection card " + std::to_string(draggedCard_) + " is not shown");
        std::string why;
        // Both calls write their reason to the same string. When both fail, the deck list's reason
        // replaces the tile's.
        const std::optional<engine::Vector2> at = WalkFinger::Reach(tile->UIUICardCommonForm->Owner(), why);
        const std::optional<engine::Vector2> drop = DeckDrop(*manager, why);
        // The editor slides in over the deck list: the drop point is taken once it stands still.
        const bool still = drop && lastDrop_ && *drop == *lastDrop_;
        // Stored even when empty: if the drop point is lost for a frame, the comparison starts
        // over.
        lastDrop_ = drop;
        // Here the drop point was found, so this reason takes the place of whatever Reach may have
        // said about the tile.
        if (drop && !still) why = "the editor is still moving";
        if (!at || !still) {
            // Said again only when what it waits for changes.
            if (why != waitingFor_) trace_("walk cards: collection card " + std::to_string(draggedCard_) + " waits to be dragged: " + why);
            waitingFor_ = why;
            // The count covers all waiting frames, whatever their reasons. The first 299 return
            // Going and the 300th fails with the latest reason.
            if (++frames_ < kCoverFrames) return Step::Going;
            return Fail("collection card " + std::to_string(draggedCard_) + " cannot be dragged: " + why);
        }
        // still is true only when drop holds a value, so both optionals are filled from here on.
        dragFrom_ = *at;
        dragTo_ = *drop;
        moves_ = 0;
        finger_.Down(dragFrom_);
        // The start is put into words now, because Where() follows the finger and will describe
        // the end of the drag by the time DropCard traces it.
        dragTrace_ = finger_.Where();
        stage_ = Stage::MoveCard;
        return Step::Going;
    }

    // moves_ is raised first, so the fractions run from 1/8 to 8/8 and the press point is not
    // repeated. From x 100 to x 900 the first move goes to 200 and the eighth to 900.
    Step MoveCard() {
        ++moves_;
        const float t = static_cast<float>(moves_) / static_cast<float>(kDragMoves);
        finger_.MoveTo(dragFrom_ + (dragTo_ - dragFrom_) * t);
        // Only the stage changes here; the release waits for the next frame, so the last move is
        // read on its own.
        if (moves_ >= kDragMoves) stage_ = Stage::DropCard;
        return Step::Going;
    }

    // The finger already rests on dragTo_ after the last move, so it is let go where it is.
    Step DropCard() {
        finger_.Up();
        trace_("walk cards: collection card " + std::to_string(draggedCard_) + " is dragged from " + dragTrace_ + " to " +
               finger_.Where());
        frames_ = 0;
        stage_ = Stage::AwaitAdded;
        return Step::Going;
    }

    // The release is read by the next frame's event system, whose drop adds the card.
    Step AwaitAdded(CardSystem& cards) {
        CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr) return Fail("the card manager is gone");
        // Exactly one more card is accepted; any other count is treated as not added. Three checks
        // may miss, and the fourth miss fails the walk.
        if (cards.deckCardNum() != deckBefore_ + 1) {
            if (++frames_ <= kDropFrames) return Step::Going;
            return Fail("the card dragged onto the deck was not added (the deck holds " + std::to_string(cards.deckCardNum()) + ")");
        }
        trace_("walk cards: card " + std::to_string(draggedCard_) + " is added; the deck holds " +
               std::to_string(cards.deckCardNum()));
        if (engine::Button* save = manager->AddDeckBtn.TryGet()) save->Press();
        // A deck below DeckMaxNum is expected to raise the question first, while a full one goes
        // straight to the save. With a maximum of 30, a deck of 29 leads to AwaitQuestion and one
        // of 30 to AwaitSaved.
        stage_ = cards.deckCardNum() >= CardSystem::DeckMaxNum ? Stage::AwaitSaved : Stage::AwaitQuestion;
        return Step::Going;
    }

    // The middle of the editor's deck list on screen, when it stands right of the divider and on screen.
    static std::optional<engine::Vector2> DeckDrop(CardControl& manager, std::string& why) {
        DeckDetail* editor = DeckDetail::Instance.Get();
        engine::UiRect* list = editor != nullptr ? editor->CardInGroupTrans.TryGet() : nullptr;
        engine::Transform* divider = manager.CardChangeTran.TryGet();
        if (list == nullptr || divider == nullptr) {
            why = "the editor has no deck list or the manager no divider";
            return std::nullopt;
        }
        // Both points are in screen coordinates, and only x is compared, with both limits
        // excluded. With the divider at 900 and a screen 1280 wide, x 1000 passes while 900 and
        // 1280 do not.
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(list->Owner());
        const std::optional<engine::Vector2> edge = engine::InputDriver::ScreenPointOf(divider->Owner());
        if (!at || !edge || at->x <= edge->x || at->x >= static_cast<float>(engine::Screen::Width())) {
            why = "the deck list is not on screen right of the divider";
            return std::nullopt;
        }
        return at;
    }

    // Finds the tile that shows the card now, or null when none does. Unlike FreeTile it wants the
    // tile active through all its parents, since a finger is about to press it.
    static CardOfPlayer* ShownTileOf(CardControl& manager, std::int32_t card) {
        for (const auto& tile : manager.displayCardList) {
            CardOfPlayer* t = tile.TryGet();
            if (t != nullptr && t->Owner()->ActiveInHierarchy() && t->CardId == card && t->cardInfo) return t;
        }
        return nullptr;
    }

    // Returns the first tile in list order that a drag can start from, or null when there is none.
    // AwaitEditor calls it before and, if needed, after freeing a copy.
    static CardOfPlayer* FreeTile(CardControl& manager) {
        for (const auto& tile : manager.displayCardList) {
            CardOfPlayer* t = tile.TryGet();
            // A covered tile (no free copy, or a race the deck does not take) starts no drag.
            if (t != nullptr && t->Owner()->ActiveSelf() && t->cardInfo && t->cardInfo->CardNum >= 1 && !t->isRaceLimit &&
                !t->isNumLimit) {
                return t;
            }
        }
        return nullptr;
    }

    // Copies and limits do not matter here, since the tap only opens the card's detail view.
    static CardOfPlayer* FirstShownTile(CardControl& manager) {
        for (const auto& t : manager.displayCardList) {
            CardOfPlayer* shown = t.TryGet();
            if (shown != nullptr && shown->Owner()->ActiveSelf()) return shown;
        }
        return nullptr;
    }

    // Goes by the first message box whose okBtn is active in the hierarchy, without reading its
    // text. When no such box shows, it looks again next frame.
    Step AwaitQuestion() {
        for (MessageBoxWin* box : engine::SceneObject::FindComponents<MessageBoxWin>(false)) {
            engine::Button* ok = box->okBtn.TryGet();
            if (ok == nullptr || !ok->Owner()->ActiveInHierarchy()) continue;
            trace_("walk cards: the short deck is saved anyway");
            ok->Press();
            stage_ = Stage::AwaitSaved;
            return Step::Going;
        }
        return Step::Going;
    }

    // That the editor has closed is read from isSaveCardPage, the same flag that AwaitEditor
    // waited to see set.
    Step AwaitSaved(CardSystem& cards) {
        const CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr || manager->isSaveCardPage || !cards.IsSaving()) return Step::Going;
        trace_("walk cards: the deck is saved and the deck list shows again");
        // TapCard traces its wait only when this counter is zero, so it must be cleared before
        // that stage begins.
        frames_ = 0;
        stage_ = Stage::TapCard;
        return Step::Going;
    }

    // A finger taps the first collection tile where it is on screen, once nothing covers it.
    Step TapCard() {
        CardControl* manager = CardControl::Instance.Get();
        // The tile is searched for again each frame, and a missing one fails the walk at once
        // instead of using up the waiting frames.
        CardOfPlayer* tile = manager != nullptr ? FirstShownTile(*manager) : nullptr;
        if (tile == nullptr || !tile->UIUICardCommonForm) return Fail("no collection card to tap");
        std::string why;
        const std::optional<engine::Vector2> at = WalkFinger::Reach(tile->UIUICardCommonForm->Owner(), why);
        if (!at) {
            // Told on the first waiting frame only. A later change of reason shows up just in the
            // failure text, after 300 frames.
            if (frames_++ == 0) trace_("walk cards: collection card " + std::to_string(tile->CardId) + " waits: " + why);
            if (frames_ < kCoverFrames) return Step::Going;
            return Fail("collection card " + std::to_string(tile->CardId) + " cannot be tapped: " + why);
        }
        // Remembered by id so that AwaitDetail can check that the view shows the card that was
        // tapped.
        tappedCard_ = tile->CardId;
        finger_.Down(*at);
        trace_("walk cards: collection card " + std::to_string(tappedCard_) + " is tapped at " + finger_.Where());
        stage_ = Stage::ReleaseTap;
        return Step::Going;
    }

    // Runs a frame after the press, so that the event system sees the press and the release as two
    // inputs.
    Step ReleaseTap() {
        finger_.Up();
        stage_ = Stage::AwaitDetail;
        return Step::Going;
    }

    // Waits until the view is active in the hierarchy and its MaskFace is active, then checks the
    // card, closes the view and goes back to the recommendation page.
    Step AwaitDetail() {
        ShowCardDetail* detail = ShowCardDetail::Instance.Get();
        if (detail == nullptr || !detail->Owner()->ActiveInHierarchy() || !detail->MaskFace ||
            !detail->MaskFace->ActiveSelf()) {
            return Step::Going;
        }
        // A view that is up but shows another card is an error at once, as waiting longer is not
        // expected to change it.
        if (detail->CardId != tappedCard_) return Fail("the detail view shows another card");
        trace_("walk cards: the detail view shows card " + std::to_string(detail->CardId) + " with " +
               std::to_string(detail->shownCells.size()) + " configuration cells");
        detail->CloseCardDetail();
        // Tested straight after the call, so closing has to switch MaskFace off within
        // CloseCardDetail itself and not some frames later.
        if (detail->MaskFace->ActiveSelf()) return Fail("the detail view did not close");
        trace_("walk cards: the detail view is closed");
        CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr) return Fail("the card manager is gone");
        manager->CardRecom();
        stage_ = Stage::AwaitRecomEntry;
        return Step::Going;
    }

    // The recommendation page: the first unlocked entry is opened and its deck created.
    Step AwaitRecomEntry() {
        CardControl* manager = CardControl::Instance.Get();
        CardRecommendControl* page = manager != nullptr ? manager->mCardRecom.TryGet() : nullptr;
        if (page == nullptr) return Step::Going;
        UIRecommendContent* chosen = nullptr;
        // Entries that are inactive, have no configuration or are locked are passed over, and the
        // first one left is taken.
        for (const auto& ref : page->mListRecCon) {
            UIRecommendContent* entry = ref.TryGet();
            if (entry != nullptr && entry->Owner()->ActiveInHierarchy() && entry->mcfg &&
                UIRecommendContent::IsUnlocked(entry->mcfg->Id())) {
                chosen = entry;
                break;
            }
        }
        CardRecomDetail* detail = CardRecomDetail::Instance();
        // No usable entry, or no detail object, is a wait without a limit of its own here; Waiting
        // supplies the reason if the walk is stopped meanwhile.
        if (chosen == nullptr || detail == nullptr) return Step::Going;
        recomId_ = chosen->mcfg->Id();
        chosen->FilterCard();
        // The click must have set the detail's configuration by the time it returns. Otherwise
        // SetCard below would work on some other entry.
        if (detail->mRecomCfg != chosen->mcfg) return Fail("the entry's click did not open its detail");
        trace_("walk cards: the recommended deck " + std::to_string(recomId_) + " is opened");
        // The field from the first creation is used again, and once more it is read before the
        // request.
        decksBefore_ = CardSystem::PlayerDeckList().size();
        detail->SetCard();
        stage_ = Stage::AwaitRecomDeck;
        return Step::Going;
    }

    // The only stage that ends the walk with Step::Done, once the deck list has grown and a
    // current deck is set.
    Step AwaitRecomDeck(CardSystem& cards) {
        if (CardSystem::PlayerDeckList().size() <= decksBefore_ || !cards.deckInfo) return Step::Going;
        trace_("walk cards: a deck is created from recommended deck " + std::to_string(recomId_));
        return Step::Done;
    }

    // Stores the reason, moves to Stage::Failed and returns Step::Failed, so a stage can end the
    // walk with a single return statement.
    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk cards: " + failure_);
        return Step::Failed;
    }

    // Called without a test for emptiness, so the maker of the walk must pass something callable.
    TraceFn trace_;
    Stage stage_ = Stage::Open;
    std::size_t decksBefore_ = 0;
    std::int32_t tappedCard_ = 0;
    std::int32_t draggedCard_ = 0;
    std::int32_t deckBefore_ = 0;
    // Shared by PressCard, AwaitAdded and TapCard. The stage before each of them sets it to zero,
    // and a new user of it has to be given the same.
    int frames_ = 0;
    int moves_ = 0;
    engine::Vector2 dragFrom_;
    engine::Vector2 dragTo_;
    // The drop point of the frame before, against which PressCard decides whether the editor
    // stands still.
    std::optional<engine::Vector2> lastDrop_;
    std::string dragTrace_;
    // The reason PressCard traced last, kept so that an unchanged wait does not fill the log with
    // a line a frame.
    std::string waitingFor_;
    bool toldUnstarted_ = false;
    WalkFinger finger_;
    std::int32_t recomId_ = 0;
    std::string failure_;
};

}  // namespace cardswalk

// The class stays out of the header, so callers hold the result only as a Walk.
std::unique_ptr<Walk> MakeCardsWalk(Walk::TraceFn trace) {
    return std::make_unique<cardswalk::CardsWalk>(std::move(trace));
}

}  // namespace cardclient
