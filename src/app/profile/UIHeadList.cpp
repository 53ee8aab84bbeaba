/*
 * Shows the avatars of one type page by page in a set of reused slots. InitHeadIcon makes the
 * slots; after that tempList holds the records to show, and RefreshHeadItem refills the slots from
 * the part of it that belongs to pageNum. Selection travels by event: a slot's OnClick broadcasts,
 * and OnClickHeadItem moves the single frame and shrinks the other slots. Slots hold copies of the
 * records, so changes of ownership are written into them as well.
 */
#include "app/profile/UIHeadList.h"

#include <string>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/UIHeadItem.h"
#include "app/profile/UIHeadPreview.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "foundation/UIEventDefine.h"
#include "protocol/head/HeadRecords.h"
#include "ui/tool/ScreenClicks.h"

namespace headlistdetail {

// Without player data this is 0, which the callers compare with the slots' ids like any other id.
std::int32_t ShownHead() { return Player::PlayerData ? Player::PlayerData->Head : 0; }

template <class C>
void Active(const engine::Ref<C>& part, bool on) {
    if (C* c = part.TryGet()) c->Owner()->SetActive(on);
}

}  // namespace headlistdetail

using headlistdetail::Active;

void UIHeadList::RegisterTypes() {
    SCREEN_TYPE(UIHeadList);
    // The slot and marker templates are copied per slot and page: their parts must travel with the copy.
    SCREEN_TYPE(UIHeadItem) SCREEN_METHODS(UIHeadItem, OnClick);
    SCREEN_TYPE(UIPageItem);
    SCREEN_TYPE(UIHeadPreview) SCREEN_METHODS(UIHeadPreview, OnUseHead);
}

// Rounds up, so a partly filled page counts. If pageCount were 10, 10 records would give (10 + 9)
// / 10 = 1 page, 11 would give 2, and none gives 0.
std::int32_t UIHeadList::PagesOf(std::size_t count) {
    return static_cast<std::int32_t>((count + pageCount - 1) / pageCount);
}

// Registering and removing go through the same table, so an event added here is also removed on
// logout and destruction.
void UIHeadList::Listen(bool on) {
    const engine::Ref<UIHeadList> self(this);
    ListenEvents(on, {
        {UIEventDefine::UIActivation, Callback<std::shared_ptr<HeadInfo>>(self, &UIHeadList::OnActivateHead)},
        {UIEventDefine::UIUndoActivation, Callback<std::int32_t>(self, &UIHeadList::OnBeOverdueHead)},
        {UIEventDefine::UIHaveHead, Callback<bool>(self, &UIHeadList::OnHaveHead)},
        {UIEventDefine::UIRefreshHead, Callback<std::shared_ptr<T_headResolve>>(self, &UIHeadList::OnChangeHead)},
        {UIEventDefine::UIRefreshHeadPreview, Callback<engine::Ref<UIHeadItem>>(self, &UIHeadList::OnClickHeadItem)},
    });
}

void UIHeadList::OnStarted() {
    Listen(true);
    engine::Ref<UIHeadList> self(this);
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent(self, &UIHeadList::OnConnect));
    CallOnClick(leftBtn, self, &UIHeadList::OnPageLeft);
    CallOnClick(rightBtn, self, &UIHeadList::OnPageRight);
    // Set last, so that an enabling before this point does not refresh a list that is not ready.
    started_ = true;
}

void UIHeadList::OnEnabled() {
    if (started_) RefreshHeadItem();
}

void UIHeadList::OnDestroyed() {
    Listen(false);
    KyrEventDispatch::UnregisterEvent(GameEventType::LoginOut,
                                      DelegateEvent(engine::Ref<UIHeadList>(this), &UIHeadList::OnConnect));
}

// Runs on logout; from then on the avatar events no longer reach this list.
void UIHeadList::OnConnect(engine::Boxed) { Listen(false); }

// One frame serves all slots and is moved under the chosen slot's effect object. Without a slot or
// that object it stays where it is.
void UIHeadList::FrameOn(UIHeadItem* slot) {
    engine::Image* frame = checkBox.TryGet();
    engine::SceneObject* under = slot ? slot->effectObj.TryGet() : nullptr;
    if (!frame || !under) return;
    engine::Transform* t = frame->Owner()->GetTransform();
    t->SetParent(under->GetTransform(), false);
    if (engine::UiRect* rect = t->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(0, 0));
    // Undoes HideFrame, which hides the frame by scaling it to zero; without this line a moved
    // frame would stay invisible.
    t->SetLocalScale(engine::Vector3(1, 1, 1));
}

void UIHeadList::HideFrame() {
    if (engine::Image* frame = checkBox.TryGet()) frame->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
}

void UIHeadList::ShowPageText() {
    if (engine::Text* text = pageText.TryGet()) {
        // pageNum counts from 0 and the text from 1, so page 0 of 3 reads "1/3". With no pages the
        // text is empty.
        text->SetText(pageTotal == 0 ? std::string() : std::to_string(pageNum + 1) + "/" + std::to_string(pageTotal));
    }
}

// Makes markers up to index i on demand and keeps them for later types. The index must not be
// negative. Returns null when the marker template or the page text is missing.
UIPageItem* UIHeadList::MarkerAt(std::int32_t i) {
    while (static_cast<std::int32_t>(pageItemList.size()) <= i) {
        engine::SceneObject* shape = pageItem.TryGet();
        engine::Text* text = pageText.TryGet();
        if (!shape || !text) return nullptr;
        engine::SceneObject* made = engine::Instantiate(*shape, text->Owner()->GetTransform());
        made->SetName("pageItem_" + std::to_string(pageItemList.size()));
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        UIPageItem* marker = made->GetComponent<UIPageItem>();
        if (!marker) marker = made->AddComponent<UIPageItem>();
        pageItemList.emplace_back(marker);
    }
    return pageItemList[static_cast<std::size_t>(i)].TryGet();
}

void UIHeadList::RefreshPage() {
    for (auto& marker : pageItemList) {
        if (UIPageItem* m = marker.TryGet()) m->Refresh(false);
    }
    // With no markers, as for an empty first list, there is nothing to highlight.
    if (pageNum >= 0 && pageNum < static_cast<std::int32_t>(pageItemList.size())) {
        if (UIPageItem* m = pageItemList[static_cast<std::size_t>(pageNum)].TryGet()) m->Refresh(true);
    }
}

// Makes one slot per starting avatar and stores the same record in tempList, so slot i and entry i
// agree on page 0. Both lists are appended to, so a second call would add every slot again.
void UIHeadList::InitHeadIcon() {
    if (!GameCenter::headSystem) return;
    UIHeadItem* shape = headItem.TryGet();
    engine::SceneObject* grid = headGrid.TryGet();
    if (!shape || !grid) return;
    for (const HeadData& record : GameCenter::headSystem->AllHeadData()) {
        if (!record.headCfg || record.headCfg->Type() != static_cast<std::int32_t>(HeadType::InitIcon)) continue;
        engine::SceneObject* made = engine::Instantiate(*shape->Owner(), grid->GetTransform());
        made->SetName(shape->Owner()->Name() + std::to_string(HeadObject.size()));
        made->SetActive(true);
        UIHeadItem* slot = made->GetComponent<UIHeadItem>();
        slot->SetIcon(record);
        HeadObject.emplace_back(slot);
        tempList.push_back(record);
    }
    // Needs the slots made above: it uncovers the owned ones and selects one of them.
    RefreshPermanentHead();
    pageTotal = PagesOf(tempList.size());
    ShowPageText();
    for (std::int32_t i = 0; i < pageTotal; ++i) MarkerAt(i);
    Active(leftBtn, pageNum >= 1);
    Active(rightBtn, pageNum + 1 < pageTotal);
    RefreshPage();
}

// Goes by isHave, not isPermanent, so avatars owned for a limited time are uncovered too. The
// avatar in use is selected if it is owned and has a slot, otherwise the first slot is.
void UIHeadList::RefreshPermanentHead() {
    UIHeadItem* matched = nullptr;
    for (auto& ref : HeadObject) {
        UIHeadItem* slot = ref.TryGet();
        if (!slot) continue;
        slot->RefreshHeadColor(false);
        if (slot->Data && slot->Data->isHave) {
            slot->RefreshHeadColor(true);
            slot->RefreshUse(false);
            if (slot->Data->Id() == headlistdetail::ShownHead()) {
                slot->RefreshUse(true);
                matched = slot;
            }
        }
    }
    UIHeadItem* chosen = matched;
    if (!chosen && !HeadObject.empty()) chosen = HeadObject.front().TryGet();
    if (!chosen) return;
    FrameOn(chosen);
    chosen->OnClick();
    // The preview is also told directly, so it is filled even if it does not yet listen for the
    // broadcast made by OnClick.
    if (UIHeadPreview* preview = headPreview.TryGet()) preview->OnRefreshHeadPreview(engine::Ref<UIHeadItem>(chosen));
}

void UIHeadList::OnChangeHeadType(std::int32_t type) {
    HideFrame();
    headType = static_cast<HeadType>(type);
    pageNum = 0;
    tempList.clear();
    if (GameCenter::headSystem) GameCenter::headSystem->GetHeadByType(type, tempList);
    // Taken before the filter below. If a type has three avatars and none is owned, the filtered
    // list is empty, yet headData still gives RefreshHeadItem something to preview.
    if (!tempList.empty()) headData = tempList.front();
    if (isHaveShow) {
        // Runs from the back, so that an erase moves only entries already checked.
        for (auto it = tempList.size(); it-- > 0;) {
            if (!tempList[it].isHave) tempList.erase(tempList.begin() + static_cast<std::ptrdiff_t>(it));
        }
    }
    pageTotal = PagesOf(tempList.size());
    ShowPageText();
    Active(leftBtn, pageNum > 0);
    Active(rightBtn, pageNum + 1 < pageTotal);
    // Markers are never removed, so all are hidden first and then as many shown as there are
    // pages. Going from 5 pages to 2 leaves three hidden.
    for (auto& marker : pageItemList) {
        if (UIPageItem* m = marker.TryGet()) m->SetEnabled(false);
    }
    for (std::int32_t i = 0; i < pageTotal; ++i) {
        if (UIPageItem* m = MarkerAt(i)) m->SetEnabled(true);
    }
    RefreshPage();
    RefreshHeadItem();
}

// Goes through the type change to rebuild tempList with the new filter, which also returns to the
// first page.
void UIHeadList::OnHaveHead(bool on) {
    isHaveShow = on;
    OnChangeHeadType(static_cast<std::int32_t>(headType));
}

// Going from page 1 to page 0 of 3 turns the right button on, since a later page now exists, and
// the left one off.
void UIHeadList::OnPageLeft() {
    if (pageNum < 1) return;
    Active(rightBtn, true);
    --pageNum;
    ShowPageText();
    RefreshPage();
    RefreshHeadItem();
    if (pageNum < 1) Active(leftBtn, false);
}

// The last page is pageTotal - 1, so with 3 pages a call at pageNum 2 does nothing, and so does a
// call with no pages.
void UIHeadList::OnPageRight() {
    if (pageNum + 1 >= pageTotal) return;
    Active(leftBtn, true);
    ++pageNum;
    ShowPageText();
    RefreshPage();
    RefreshHeadItem();
    if (pageNum + 1 >= pageTotal) Active(rightBtn, false);
}

void UIHeadList::RefreshHeadItem() {
    if (!checkBox || HeadObject.empty()) return;
    HideFrame();
    for (std::size_t i = 0; i < HeadObject.size(); ++i) {
        UIHeadItem* slot = HeadObject[i].TryGet();
        if (!slot) continue;
        // Slot i shows the entry i places after the page's start. If pageCount were 8, slot 2 on
        // page 1 would show entry 10.
        const std::size_t at = i + static_cast<std::size_t>(pageNum) * pageCount;
        if (at < tempList.size()) {
            slot->SetIcon(tempList[at]);
            slot->RefreshHeadColor(tempList[at].isHave);
        } else {
            // Past the end of the list the slot is emptied, which also hides it.
            slot->SetIcon(std::nullopt);
            slot->RefreshHeadColor(false);
        }
    }
    bool matched = false;
    // Has to follow the filling loop, because SetIcon resets the in-use look of each slot it
    // fills.
    for (auto& ref : HeadObject) {
        UIHeadItem* slot = ref.TryGet();
        if (!slot || !slot->Data || slot->Data->Id() != headlistdetail::ShownHead()) continue;
        matched = true;
        slot->RefreshUse(true);
        FrameOn(slot);
        // Selects the slot as a click would, so the preview and the other slots follow through the
        // broadcast.
        slot->OnClick();
    }
    if (matched) return;
    UIHeadItem* first = HeadObject.front().TryGet();
    if (!first) return;
    FrameOn(first);
    // With an empty list the first slot is hidden, but it is lent the type's first record so that
    // the click below has an avatar to pass on.
    if (tempList.empty() && headData) first->SetConfigInfo(headData);
    first->OnClick();
}

// The clicked slot has already enlarged itself, so only the others are reset to normal size.
void UIHeadList::OnClickHeadItem(engine::Ref<UIHeadItem> item) {
    selectedItem = item;
    FrameOn(item.TryGet());
    for (auto& ref : HeadObject) {
        UIHeadItem* slot = ref.TryGet();
        if (slot && slot != item.TryGet()) slot->Shrink();
    }
}

void UIHeadList::OnChangeHead(std::shared_ptr<T_headResolve>) { RefreshHeadItem(); }

// Updates the slot's own copy of the record. An avatar that no slot holds at the moment, such as
// one on another page, is passed over.
void UIHeadList::OnActivateHead(std::shared_ptr<HeadInfo> head) {
    if (!head) return;
    for (auto& ref : HeadObject) {
        UIHeadItem* slot = ref.TryGet();
        if (!slot || !slot->Data || slot->Data->Id() != head->HeadId()) continue;
        slot->Data->isHave = true;
        // Same rule as in the avatar system: limit 0 is permanent, and the limit is kept as the
        // date.
        slot->Data->isPermanent = head->Limit() == 0;
        slot->Data->dateTime = head->Limit();
        slot->RefreshHeadColor(true);
        return;
    }
}

void UIHeadList::OnBeOverdueHead(std::int32_t headId) {
    for (auto& ref : HeadObject) {
        UIHeadItem* slot = ref.TryGet();
        if (!slot || !slot->Data || slot->Data->Id() != headId) continue;
        slot->RefreshHeadColor(false);
        slot->Data->isHave = false;
        slot->Data->isPermanent = false;
        slot->Data->dateTime = 0;
        if (headId == headlistdetail::ShownHead()) slot->RefreshUse(false);
        // Leaves the loop but not the method, as the frame still has to be checked.
        break;
    }
    // The frame is hidden only if the lost avatar is the selected one; a selection elsewhere keeps
    // it.
    UIHeadItem* chosen = selectedItem.TryGet();
    if (chosen && chosen->Data && chosen->Data->Id() == headId) HideFrame();
}
