/*
 * Shows the player's card pieces in a paged grid, filtered by rarity, card kind, cost and race.
 * OnCreated wires the buttons and toggles and collects the grid slots; after that the filter and
 * page handlers change a cached value and call Refresh, which rebuilds the displayed list from
 * pieceOfPlayerList. Two special cards stay out of that list and are pinned to the first slots
 * when owned, which reduces the room left on a page. RaceCache, ManaCache and pageNow carry the
 * selection from one Refresh to the next, with -1 meaning no filter for the first two.
 */
#include "cards/screens/UICardPieceForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/screens/CardOfPlayer.h"
#include "cards/screens/ManaFilter.h"
#include "cards/screens/RaceFilter.h"
#include "config/CardInfo.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace uicardpieceform_detail {

bool IsOn(const engine::Ref<engine::Toggle>& toggle) {
    const engine::Toggle* t = toggle.TryGet();
    return t != nullptr && t->isOn;
}

// The collection's cost rule: 1 holds costs 0 and 1, 6 holds 6 and above, any other value that cost.
bool CostFits(std::int32_t cost, std::int32_t mana) {
    if (mana == 1) return cost <= 1;
    if (mana == 6) return cost >= 6;
    return cost == mana;
}

void ShowSlot(CardOfPlayer* slot, const std::shared_ptr<CardInfo>& record) {
    // Slots may be null, as the grid list keeps an entry for children without a card component.
    if (slot == nullptr) return;
    slot->Show(true);
    slot->Refresh(record);
}

}  // namespace uicardpieceform_detail

// Orders by rarity from high to low, then race and cost from low to high, then id from high to
// low. Records without card data come before the others and equal each other, which keeps the
// order consistent, as std::stable_sort requires.
int CardPieceSortFunc::Compare(const std::shared_ptr<CardInfo>& x, const std::shared_ptr<CardInfo>& y) {
    const bool hasX = x && x->dCardInfo;
    const bool hasY = y && y->dCardInfo;
    if (!hasX || !hasY) return hasX == hasY ? 0 : (hasX ? 1 : -1);
    const auto rx = static_cast<std::int32_t>(x->GetCardRarity());
    const auto ry = static_cast<std::int32_t>(y->GetCardRarity());
    if (rx != ry) return rx > ry ? -1 : 1;
    const auto cx = static_cast<std::int32_t>(x->GetCardRace());
    const auto cy = static_cast<std::int32_t>(y->GetCardRace());
    if (cx != cy) return cx < cy ? -1 : 1;
    if (x->GetCardCost() != y->GetCardCost()) return x->GetCardCost() < y->GetCardCost() ? -1 : 1;
    if (x->GetCardID() != y->GetCardID()) return x->GetCardID() > y->GetCardID() ? -1 : 1;
    return 0;
}

void UICardPieceForm::OnCreated() {
    engine::Transform* root = Owner()->GetTransform();
    m_transform = root;
    FindParts(root);
    RaceFilterTrans = engine::Ref<engine::Transform>(root->Find("CardShow/Race/RaceMask/RacePanel/RaceFilter"));
    if (!RaceGrooveTemplate) RaceGrooveTemplate = CustomResources::GetTemplateByName(kRaceGroove);

    // RaceEnum's values without the neutral one.
    RaceCount = 8;
    pageNow = 1;
    const engine::Ref<UICardPieceForm> self(this);
    if (engine::Button* b = prePageBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &UICardPieceForm::PrePageOnClick)));
    if (engine::Button* b = nextPageBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &UICardPieceForm::NextPageOnClick)));
    if (engine::Button* b = m_closeBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &UICardPieceForm::onClose)));
    // The four toggles share one handler that ignores its argument, because Refresh reads their
    // states itself.
    for (const auto* toggle : {&m_selectMagicPiece, &m_selectMonsterPiece, &m_selectPurplePiece, &m_selectOrangePiece}) {
        if (engine::Toggle* t = toggle->TryGet()) {
            Own(t->onValueChanged.AddListener(engine::Delegate<void(bool)>(self, &UICardPieceForm::RefreshCardAll)));
        }
    }
    if (engine::Transform* parent = RaceFilterTrans.TryGet()) {
        for (std::int32_t i = 0; i < RaceCount; ++i) {
            engine::SceneObject* made = UITool::CreateObject(RaceGrooveTemplate, parent);
            // The same template and parent would be used again, so a failed creation ends the
            // loop, while an object without the component is just passed over.
            if (made == nullptr) break;
            made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            RaceFilter* button = made->GetComponent<RaceFilter>();
            if (button == nullptr) continue;
            button->SelectRace = Callback<std::int32_t>(self, &UICardPieceForm::SelectRaceOnClick);
            mRaceFilterList.emplace_back(button);
        }
    }
    if (engine::Transform* list = root->Find("CardShow/ManaList")) {
        for (int i = 0; i < list->ChildCount(); ++i) {
            if (ManaFilter* button = list->GetChild(i)->Owner()->GetComponent<ManaFilter>()) {
                button->SelectMana = Callback<std::int32_t>(self, &UICardPieceForm::SelectManaOnClick);
                mManaFilterList.emplace_back(button);
            }
        }
    }
    if (engine::Transform* group = root->Find("CardShow/GroupBG/CardGroup")) {
        for (int i = 0; i < group->ChildCount(); ++i) {
            // A child without the component still gets an entry, so list positions keep matching
            // the children.
            displayCardList.emplace_back(group->GetChild(i)->Owner()->GetComponent<CardOfPlayer>());
        }
    }
    // Set last: OnEnabled does nothing before this, since ShowRaceButtons needs the race buttons
    // collected above.
    setUp_ = true;
}

void UICardPieceForm::OnEnabled() {
    if (setUp_) ShowRaceButtons();
}

// Gives the first buttons the races in RaceList and the others the "_n" icon of a race that is
// left over. With RaceList {2, 5}, buttons 0 and 1 get races 2 and 5, and the following ones get
// the icons of 0, 1, 3, 4, 6 and 7.
void UICardPieceForm::ShowRaceButtons() {
    std::vector<std::int32_t> remaining;
    for (std::int32_t race = 0; race < RaceCount; ++race) remaining.push_back(race);
    std::size_t next = 0;
    for (std::size_t i = 0; i < mRaceFilterList.size(); ++i) {
        RaceFilter* button = mRaceFilterList[i].TryGet();
        if (button == nullptr) continue;
        if (i < RaceList.size()) {
            const std::int32_t race = RaceList[i];
            button->isSelected = race == RaceCache;
            button->Refresh(race);
            std::erase(remaining, race);
        } else if (next < remaining.size()) {
            if (engine::Image* icon = button->IconImage.TryGet()) {
                icon->SetSprite(CustomResources::GetSpriteByName("UI/Common/btn_race_img" +
                                                                 std::to_string(remaining[next++]) + "_n"));
            }
        }
    }
}

void UICardPieceForm::RefreshCardAll(bool) { Refresh(); }

// Rebuilds the grid from the full list, so filters never build on an earlier result. The order
// matters: pinned cards fix the page size, filters fix the page count, and the page is clamped
// before the tiles are filled.
void UICardPieceForm::Refresh() {
    using uicardpieceform_detail::IsOn;
    using uicardpieceform_detail::ShowSlot;
    auto slot = [this](std::size_t i) { return i < displayCardList.size() ? displayCardList[i].TryGet() : nullptr; };
    auto owned = [this](std::int32_t id) -> std::shared_ptr<CardInfo> {
        for (const auto& record : pieceOfPlayerList) {
            if (record && record->GetCardID() == id) return record;
        }
        return nullptr;
    };

    pieceDisplayList.clear();
    for (const auto& record : pieceOfPlayerList) {
        if (!record || !record->dCardInfo) continue;
        const std::int32_t id = record->GetCardID();
        // The two special cards are taken out here because they are pinned below and would
        // otherwise appear twice.
        if (id != WanNengCardPurpleID && id != WanNengCardOrangeID) pieceDisplayList.push_back(record);
    }

    const bool purple = IsOn(m_selectPurplePiece);
    const bool orange = IsOn(m_selectOrangePiece);
    std::size_t w = 0;
    auto pin = [&](std::int32_t id) {
        // `w` grows when the card is owned, so a missing card leaves no gap and its slot goes to
        // an ordinary piece.
        if (auto record = owned(id)) ShowSlot(slot(w++), record);
    };
    if (purple && !orange) {
        std::erase_if(pieceDisplayList, [](const auto& c) { return c->GetCardRarity() != CardRarity::Epic; });
        pin(WanNengCardPurpleID);
    } else if (orange && !purple) {
        std::erase_if(pieceDisplayList, [](const auto& c) { return c->GetCardRarity() != CardRarity::Legendary; });
        pin(WanNengCardOrangeID);
    } else {
        // Both rarity toggles on means the same as both off: no rarity filter and both special
        // cards pinned, the orange one first.
        pin(WanNengCardOrangeID);
        pin(WanNengCardPurpleID);
    }

    const bool units = IsOn(m_selectMonsterPiece);
    const bool supports = IsOn(m_selectMagicPiece);
    if (units != supports) {
        // One comparison serves both cases: with units selected it drops magic cards, with
        // supports selected it drops the others. Equal toggles skip the filter.
        std::erase_if(pieceDisplayList, [units](const auto& c) { return c->isMagic() == units; });
    }
    if (ManaCache != -1) {
        const std::int32_t mana = ManaCache;
        std::erase_if(pieceDisplayList, [mana](const auto& c) {
            return !uicardpieceform_detail::CostFits(c->GetCardCost(), mana);
        });
    }
    if (RaceCache != -1) {
        const std::int32_t race = RaceCache;
        std::erase_if(pieceDisplayList, [race](const auto& c) { return static_cast<std::int32_t>(c->GetCardRace()) != race; });
    }

    const auto perPage = static_cast<std::int32_t>(kSlotsPerPage - static_cast<std::int32_t>(w));
    const auto count = static_cast<std::int32_t>(pieceDisplayList.size());
    // Rounds up and counts an empty result as one page. With 8 free slots, 17 cards give 2 + 1 = 3
    // pages, 16 give 2 and 0 gives 1.
    pageMax = count / perPage + (count % perPage != 0 ? 1 : 0) + (count == 0 ? 1 : 0);

    engine::SceneObject* pre = prePageBtn.TryGet() != nullptr ? prePageBtn->Owner() : nullptr;
    engine::SceneObject* nextBtn = nextPageBtn.TryGet() != nullptr ? nextPageBtn->Owner() : nullptr;
    if (pageNow < 2) {
        pageNow = 1;
        if (pre != nullptr) pre->SetActive(false);
    } else if (pre != nullptr) {
        pre->SetActive(true);
    }
    if (pageNow < pageMax) {
        if (nextBtn != nullptr) nextBtn->SetActive(true);
    } else {
        // A filter may have shortened the list below the current page. On page 3 with one page
        // left, the previous button was just shown above, so pageNow drops to 1 and the button is
        // hidden again.
        pageNow = pageMax;
        if (nextBtn != nullptr) nextBtn->SetActive(false);
        if (pageMax == 1 && pre != nullptr) pre->SetActive(false);
    }
    if (engine::Text* text = pageNumText.TryGet()) {
        text->SetText(std::to_string(pageNow) + "/" + std::to_string(pageMax));
    }

    // Holds the ids of the whole collection in ascending order, pinned cards included and whatever
    // the filters are.
    pieceAllList.clear();
    for (const auto& record : pieceOfPlayerList) {
        if (record) pieceAllList.push_back(record->GetCardID());
    }
    std::sort(pieceAllList.begin(), pieceAllList.end());
    std::stable_sort(pieceDisplayList.begin(), pieceDisplayList.end(),
                     [](const auto& a, const auto& b) { return CardPieceSortFunc::Compare(a, b) < 0; });

    for (std::size_t i = w; i < displayCardList.size(); ++i) {
        CardOfPlayer* tile = slot(i);
        if (tile == nullptr) continue;
        // Skips the pinned slots and the earlier pages. With one pinned card and 7 free slots,
        // slot 3 on page 2 shows index (3 - 1) + 7 * 1 = 9.
        const std::size_t index = (i - w) + static_cast<std::size_t>(perPage) * static_cast<std::size_t>(pageNow - 1);
        if (index < pieceDisplayList.size()) {
            ShowSlot(tile, pieceDisplayList[index]);
        } else {
            // Tiles past the end of the last page are hidden, or they would keep the card of an
            // earlier page.
            tile->Show(false);
        }
    }
}

void UICardPieceForm::PrePageOnClick() {
    if (pageNow > 1) --pageNow;
    Refresh();
}

void UICardPieceForm::NextPageOnClick() {
    if (pageNow < pageMax) ++pageNow;
    Refresh();
}

// The form is deactivated, not destroyed, so the page and filters are still set when it is enabled
// again.
void UICardPieceForm::onClose() { Owner()->SetActive(false); }

void UICardPieceForm::SelectRaceOnClick(std::int32_t raceIndex) {
    if (RaceCache != -1) {
        // The old button is found through RaceCache, so this loop has to run before the new race
        // is stored.
        for (const auto& ref : mRaceFilterList) {
            RaceFilter* button = ref.TryGet();
            if (button != nullptr && button->RaceIndex == RaceCache) button->CancelSelect();
        }
    }
    RaceCache = raceIndex;
    pageNow = 1;
    Refresh();
}

void UICardPieceForm::SelectManaOnClick(std::int32_t manaIndex) {
    // Unlike the race handler, this one leaves pageNow alone and relies on Refresh to pull it back
    // if the new filter has fewer pages.
    ManaCache = manaIndex;
    for (const auto& ref : mManaFilterList) {
        ManaFilter* button = ref.TryGet();
        if (button != nullptr && button->ManaFilterIndex != manaIndex) button->CancelSelect();
    }
    Refresh();
}

void RegisterUICardPieceFormType() {
    SCREEN_TYPE(UICardPieceForm)
        SCREEN_METHODS(UICardPieceForm, PrePageOnClick, NextPageOnClick, onClose, RefreshCardAll);
}
