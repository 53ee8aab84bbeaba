/*
 * Plays the animation of a deck change from two snapshots of the deck under edit. RecordOldDeck
 * must run before the deck is rebuilt and RecordNewDeck after it; the second call compares the
 * snapshots and sorts the differing cards into removed, recommended and ordinary views. A routine
 * per group shows its views, whose splash callbacks slide them and count them out, and OnFrame
 * watches those counts to destroy a finished group and start the next. The view lists and counters
 * are the shared state, and Close resets them wherever the sequence stands.
 */
#include "cards/screens/UICardDemonstration.h"

#include <algorithm>
#include <string>

#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/DeckDetail.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/DeckRecord.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "hashmap/Map.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace carddemonstration {

using Counts = Map<std::int32_t, std::int32_t>;

// Removes one occurrence of every id of `take` from `from`, in order.
void RemoveOnceEach(std::vector<std::int32_t>& from, const std::vector<std::int32_t>& take) {
    for (std::int32_t id : take) {
        // Copies cancel one for one: {2001, 1001, 1001, 1001} less {2001, 1001} leaves two 1001,
        // and an id that is no longer found is skipped. Erasing the first match keeps the rest in
        // order, which fixes the order of the views made from the result.
        if (auto it = std::find(from.begin(), from.end(), id); it != from.end()) from.erase(it);
    }
}

Counts CountIds(const std::vector<std::int32_t>& ids) {
    Counts counts;
    for (std::int32_t id : ids) {
        std::int32_t n = 0;
        counts.TryGetValue(id, n);
        counts[id] = n + 1;
    }
    return counts;
}

// An id without an entry reads as 0, which the count of present copies depends on.
std::int32_t Read(const Counts& counts, std::int32_t id) {
    std::int32_t n = 0;
    counts.TryGetValue(id, n);
    return n;
}

void SetButtons(bool on) {
    if (DeckDetail* editor = DeckDetail::Instance.Get()) editor->SetButtonStart(on);
}

}  // namespace carddemonstration

void UICardDemonstration::OnStarted() {
    // An image already set in the field wins; otherwise the one on this object serves as the
    // dimmer.
    if (!bg) bg = Owner()->GetComponent<engine::Image>();
}

void UICardDemonstration::RecordOldDeck() {
    CardSystem* cards = CardSystem::Current();
    // This is a copy, because the deck changes between the two snapshots. Without a current deck
    // the earlier snapshot stays.
    if (cards != nullptr && cards->deckInfo) oldIDlist = cards->deckInfo->Deck;
}

void UICardDemonstration::RecordNewDeck() {
    CardSystem* cards = CardSystem::Current();
    if (cards != nullptr && cards->deckInfo) newIDlist = cards->deckInfo->Deck;
    ShowoptimizationEffect();
}

UICardCommonForm* UICardDemonstration::MakeView(std::int32_t id, engine::SceneObject* root) {
    if (root == nullptr) return nullptr;
    auto card = DBtools::GetCardMod(CardSystem::BaseCardId(id));
    if (!card) return nullptr;
    auto info = UITool::GetCardInfo(card, false);
    if (!info) return nullptr;
    auto face = CustomResources::GetTemplateByName(kCardTemplate);
    if (!face) return nullptr;
    engine::SceneObject* made = UITool::CreateObject(face, root->GetTransform());
    if (made == nullptr) return nullptr;
    auto* view = made->GetComponent<UICardCommonForm>();
    if (view == nullptr) {
        // The object already hangs under `root` and is in no list yet, so EndGroup could not find
        // it later; it has to be destroyed here.
        engine::SceneObject::Destroy(made);
        return nullptr;
    }
    // The view stays hidden until PlayGroup reaches it, so a waiting group does not show over the
    // one that is playing.
    made->SetActive(false);
    view->Refresh(info);
    return view;
}

// Removed cards are the old deck less the new one, added cards the new deck less the old one, both
// counted by copies. The view lists are appended to here and emptied in EndGroup.
void UICardDemonstration::ShowoptimizationEffect() {
    using namespace carddemonstration;
    // Returning before the buttons are switched off matters: with an empty snapshot no group would
    // run to switch them on again.
    if (oldIDlist.empty() || newIDlist.empty()) return;
    SetButtons(false);
    if (engine::Image* dim = bg.TryGet()) dim->SetEnabled(true);
    CardControl* manager = CardControl::Instance.Get();
    engine::SceneObject* eliminateRoot = manager != nullptr ? manager->CardEliminateRoot.TryGet() : nullptr;
    engine::SceneObject* enteredRoot = manager != nullptr ? manager->CardEnteredRoot.TryGet() : nullptr;

    std::vector<std::int32_t> removed = oldIDlist;
    RemoveOnceEach(removed, newIDlist);
    for (std::int32_t id : removed) {
        if (UICardCommonForm* view = MakeView(id, eliminateRoot)) exceptCardList.emplace_back(view);
    }
    // PlayGroup takes the size of the list when it starts, so the removed views must all be in
    // place by now. The added groups are built below and wait for OnFrame to start them.
    if (!exceptCardList.empty()) StartExceptEffect();

    // Count the whole deck before the next line, which strips newIDlist down to the added cards.
    // From there on that member no longer holds the new deck.
    const Counts whole = CountIds(newIDlist);
    RemoveOnceEach(newIDlist, oldIDlist);
    Counts added = CountIds(newIDlist);
    if (newIDlist.empty()) {
        // With nothing added, the dimming and the button lock end at once, while removed cards may
        // still be playing.
        Restore();
        return;
    }
    CardSystem* cards = CardSystem::Current();
    const auto row = cards != nullptr && cards->deckInfo ? CardSystem::RecommendRow(cards->deckInfo->recommedId) : nullptr;
    if (!row) {
        Restore();
        return;
    }
    for (std::int32_t id : newIDlist) {
        UICardCommonForm* view = MakeView(id, enteredRoot);
        if (view == nullptr) continue;
        const std::int32_t base = CardSystem::BaseCardId(id);
        std::int32_t wanted = 0;
        // The maps are keyed by exact id and read with the base id: a twinkle copy counts as its card's
        // normal copies.
        if (row->ContentMap().TryGetValue(base, wanted)) {
            // Copies of the card in the deck that are not still waiting to be sorted. If the row
            // wants two of 1001 and three were added to none, the first copy sees 3 - 3 = 0 and
            // the second 3 - 2 = 1, so both are recommended; the third sees 3 - 1 = 2 and is
            // ordinary. Lowering `added` below is what moves the count on.
            const std::int32_t present = Read(whole, base) - Read(added, base);
            if (present < wanted) {
                if (const std::int32_t left = Read(added, base); left > 0) added[base] = left - 1;
                view->StartRecommendSign();
                recommendCardList.emplace_back(view);
                continue;
            }
        }
        ordinaryCardList.emplace_back(view);
    }
    // No view could be made for the added cards, so no later group would restore the screen.
    if (recommendCardList.empty() && ordinaryCardList.empty()) Restore();
    // The removed cards are still playing; OnFrame calls StartAfterExcept when they are done.
    if (!exceptCardList.empty()) return;
    StartAfterExcept();
}

void UICardDemonstration::StartAfterExcept() {
    if (!recommendCardList.empty()) {
        StartRecommendEffect();
    } else if (!ordinaryCardList.empty()) {
        StartOrdinaryEffect();
    }
}

void UICardDemonstration::StartExceptEffect() { exceptCard = StartRoutine(PlayGroup(Group::Except)); }
void UICardDemonstration::StartRecommendEffect() { recommendCard = StartRoutine(PlayGroup(Group::Recommend)); }
void UICardDemonstration::StartOrdinaryEffect() { ordinaryCard = StartRoutine(PlayGroup(Group::Ordinary)); }

// Starts the views of one group at a fixed interval, giving each the group's own slide and count
// handlers. The wait runs from start to start, not from the end of a view, so neighbours overlap
// when a view plays longer than the interval.
engine::Routine UICardDemonstration::PlayGroup(Group group) {
    using Handler = void (UICardDemonstration::*)(engine::SceneObject*);
    Views* list = &exceptCardList;
    float speed = RemovedCardFadeSpeed, hold = RemovedCardHoldTime, interval = RemovedCardInterval;
    Handler onStart = &UICardDemonstration::OnStartExceptEffect;
    Handler onOut = &UICardDemonstration::OnOutExceptEffect;
    if (group == Group::Recommend) {
        list = &recommendCardList;
        speed = RecommendCardFadeSpeed, hold = RecommendCardHoldTime, interval = RecommendCardInterval;
        onStart = &UICardDemonstration::OnStartRecommendEffect;
        onOut = &UICardDemonstration::OnOutRecommendEffect;
    } else if (group == Group::Ordinary) {
        list = &ordinaryCardList;
        speed = OrdinaryCardFadeSpeed, hold = OrdinaryCardHoldTime, interval = OrdinaryCardInterval;
        onStart = &UICardDemonstration::OnStartOrdinaryEffect;
        onOut = &UICardDemonstration::OnOutOrdinaryEffect;
    }
    // Last view first; the list may only shrink under the routine (Close stops it first), so re-check.
    for (std::size_t i = list->size(); i-- > 0;) {
        if (i >= list->size()) break;
        if (UICardCommonForm* view = (*list)[i].TryGet()) {
            view->Owner()->SetActive(true);
            view->StartSplash(speed, hold, Callback<engine::SceneObject*>(this, onStart),
                              Callback<engine::SceneObject*>(this, onOut));
        }
        co_await engine::Seconds{interval};
    }
}

void UICardDemonstration::Slide(engine::SceneObject* view, const Views& list, float x, float duration, bool tipOnDone) {
    if (view == nullptr) return;
    // A view that is no longer in its group's list gets no tween, so a callback arriving after
    // EndGroup moves nothing and raises no tip.
    const bool listed = std::any_of(list.begin(), list.end(), [view](const engine::Ref<UICardCommonForm>& ref) {
        const UICardCommonForm* face = ref.TryGet();
        return face != nullptr && face->Owner() == view;
    });
    if (!listed) return;
    engine::UiRect* rect = view->GetTransform()->AsUiRect();
    if (rect == nullptr) return;
    auto slide = engine::Tweens::AnchorPosX(rect, x, duration);
    slide->SetEase(engine::Ease::Linear);
    slide->SetUpdate(true);
    if (tipOnDone) {
        slide->OnComplete([] {
            // The manager is looked up when the slide ends, not captured, so a tween that outlives
            // it does nothing.
            if (CardControl* manager = CardControl::Instance.Get()) manager->OptimizationTips();
        });
    }
}

void UICardDemonstration::OnStartExceptEffect(engine::SceneObject* view) {
    Slide(view, exceptCardList, kRemovedX, RemovedCardMoveDuration, false);
}
void UICardDemonstration::OnStartRecommendEffect(engine::SceneObject* view) {
    Slide(view, recommendCardList, kEnteredX, RecommendCardMoveDuration, true);
}
void UICardDemonstration::OnStartOrdinaryEffect(engine::SceneObject* view) {
    Slide(view, ordinaryCardList, kEnteredX, OrdinaryCardMoveDuration, false);
}

namespace carddemonstration {
void StopFader(engine::SceneObject* view) {
    if (view == nullptr) return;
    if (auto* face = view->GetComponent<UICardCommonForm>(); face != nullptr && face->uiSplash) face->uiSplash->StopSplash();
}
}  // namespace carddemonstration

void UICardDemonstration::OnOutExceptEffect(engine::SceneObject* view) {
    carddemonstration::StopFader(view);
    // The handler just counts; the view is destroyed later, from OnFrame, and not inside its own
    // callback.
    ++exceptCount;
}
void UICardDemonstration::OnOutRecommendEffect(engine::SceneObject* view) {
    carddemonstration::StopFader(view);
    ++recommendCount;
}
void UICardDemonstration::OnOutOrdinaryEffect(engine::SceneObject* view) {
    carddemonstration::StopFader(view);
    ++ordinaryCount;
}

// The test for count > 0 keeps an empty, unplayed group from matching as 0 == 0 on every frame. A
// list must keep its size while its group plays, or the count no longer meets it.
bool UICardDemonstration::Finished(std::int32_t count, const Views& list) {
    return count > 0 && count == static_cast<std::int32_t>(list.size());
}

void UICardDemonstration::EndGroup(engine::RoutineHandle& handle, Views& list, std::int32_t& count) {
    // Stop the routine before clearing the list, since PlayGroup reads that list through a pointer
    // after each wait.
    StopRoutine(handle);
    handle = {};
    for (const auto& ref : list) {
        if (UICardCommonForm* view = ref.TryGet()) engine::SceneObject::Destroy(view->Owner());
    }
    list.clear();
    count = 0;
}

void UICardDemonstration::Restore() {
    if (engine::Image* dim = bg.TryGet()) dim->SetEnabled(false);
    carddemonstration::SetButtons(true);
}

// Advances the sequence: removed, then recommended, then ordinary, skipping empty groups. The last
// group of added cards restores the screen.
void UICardDemonstration::OnFrame(float) {
    if (Finished(exceptCount, exceptCardList)) {
        EndGroup(exceptCard, exceptCardList, exceptCount);
        StartAfterExcept();
    }
    if (Finished(ordinaryCount, ordinaryCardList)) {
        EndGroup(ordinaryCard, ordinaryCardList, ordinaryCount);
        Restore();
    }
    if (Finished(recommendCount, recommendCardList)) {
        EndGroup(recommendCard, recommendCardList, recommendCount);
        if (ordinaryCardList.empty()) {
            Restore();
        } else {
            StartOrdinaryEffect();
        }
    }
}

void UICardDemonstration::Close() {
    // Groups that have not started are ended too, because their lists already hold hidden views
    // that need destroying.
    EndGroup(exceptCard, exceptCardList, exceptCount);
    EndGroup(recommendCard, recommendCardList, recommendCount);
    EndGroup(ordinaryCard, ordinaryCardList, ordinaryCount);
    Restore();
}

void RegisterCardDemonstrationType() { SCREEN_TYPE(UICardDemonstration) SCREEN_METHODS(UICardDemonstration, Close); }
