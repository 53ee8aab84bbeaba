// The contents list of the card-pack detail panel: the race tabs, the cards a pack can hold and the
// recycling grid that shows them.

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "cards/model/CardSort.h"
#include "config/GameDatas.h"
#include "config/dCard.h"
#include "config/tables/ShopTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

// Collects the ids race by race, takes out the left-out ones, shifts the rest for the twinkle pack
// and sorts last. The whole card table is scanned once per listed race, so a race listed twice
// contributes its cards twice.
std::vector<std::int32_t> CardPackageDetailShow::PackCards(const std::vector<std::int32_t>& races,
                                                           const std::vector<std::int32_t>& noneCards,
                                                           std::int32_t packId) {
    std::vector<std::int32_t> ids;
    for (std::int32_t race : races) {
        for (const auto& [id, card] : GameDatas::Cards_Dic) {
            // Empty table entries are skipped, as are the ids IsBulingCard accepts; the twinkle
            // pack gets its ids from the shift below instead.
            if (card && static_cast<std::int32_t>(card->Race) == race && !UITool::IsBulingCard(id)) ids.push_back(id);
        }
    }
    for (std::int32_t none : noneCards) {
        // Takes out one occurrence per entry. An id that isn't in the list is ignored, and an id
        // present twice keeps its second copy.
        const auto at = std::find(ids.begin(), ids.end(), none);
        if (at != ids.end()) ids.erase(at);
    }
    // Runs after the removal because noneCards holds base ids, which would no longer match once
    // shifted.
    if (packId == kTwinklePack) {
        for (std::int32_t& id : ids) id += kTwinkleOffset;
    }
    const CardSort order;
    // std::sort needs a strict "comes before", so a result of 0 from Compare must count as false.
    std::sort(ids.begin(), ids.end(), [&order](std::int32_t x, std::int32_t y) { return order.Compare(x, y) < 0; });
    return ids;
}

void CardPackageDetailShow::CreateCells() {
    // Set before anything can fail, so the flag is true even when the template is missing and no
    // cell was made.
    cellsMade = true;
    const auto templ = CustomResources::GetTemplateByName(kCellTemplate);
    if (!templ) {
        FLogger::LogWarning(fmt::format("CardPackageDetailShow: no cell template {}", kCellTemplate));
        return;
    }
    for (std::int32_t i = 0; i < kCells; ++i) {
        engine::SceneObject* cell = UITool::CreateObject(templ, content.TryGet());
        if (cell == nullptr) return;
        // Only a cell with a first child that itself has a child gets its inner node moved down by
        // 15; one of another shape is added unmoved.
        engine::Transform* first = cell->GetTransform()->ChildCount() > 0 ? cell->GetTransform()->GetChild(0) : nullptr;
        engine::Transform* inner = first != nullptr && first->ChildCount() > 0 ? first->GetChild(0) : nullptr;
        if (inner != nullptr) inner->SetLocalPosition(engine::Vector3(0, -15, 0));
        blessCard.emplace_back(cell);
    }
}

// Switches every icon and tab off first, then on again for the races of this pack, so a pack with
// fewer races leaves no tab of the previous one behind.
void CardPackageDetailShow::RefreshRace(const T_cardshopResolve& row) {
    for (const auto& icon : raceList) {
        if (engine::Image* i = icon.TryGet()) i->SetEnabled(false);
    }
    for (const auto& tab : buttonList) {
        if (engine::Button* b = tab.TryGet()) b->SetEnabled(false);
    }
    const auto& races = row.RaceList();
    // A tab needs both an icon and a button, so the shorter list sets the limit. Races beyond it
    // get no tab, but their cards remain in the full list, which is built from the whole race
    // list.
    const std::size_t tabs = std::min(raceList.size(), buttonList.size());
    if (races.size() > tabs) {
        FLogger::LogWarning("CardPackageDetailShow: pack " + std::to_string(row.Id()) + " lists " +
                            std::to_string(races.size()) + " races for " + std::to_string(tabs) +
                            " tabs; the surplus races get no tab");
    }
    const engine::Ref<CardPackageDetailShow> self(this);
    for (std::size_t k = 0; k < races.size() && k < tabs; ++k) {
        const std::int32_t race = races[k];
        if (engine::Image* icon = raceList[k].TryGet()) {
            // The name is the prefix, the race number and "_L", so race 3 ends in "3_L".
            icon->SetSprite(CustomResources::GetSpriteByName(std::string(UITool::RaceIconPrefix) + std::to_string(race) + "_L"));
            icon->SetEnabled(true);
        }
        engine::Button* tab = buttonList[k].TryGet();
        if (tab == nullptr) continue;
        tab->SetEnabled(true);
        // The buttons are reused from pack to pack; without this, a click would also run the
        // listener of the race shown before.
        tab->onClick.RemoveAllListeners();
        if (k < kBoundTabs) {
            const auto index = static_cast<std::int32_t>(k);
            // The listener holds a reference that it tests on each click, not a bare `this`, so a
            // click after the panel is gone does nothing.
            tab->onClick.AddListener(Callback<>([self, race, index] {
                   if (CardPackageDetailShow* detail = self.TryGet()) detail->GetRaceCard(race, index);
               })).Release();
        }
    }
}

void CardPackageDetailShow::RefreshCardIdList(const T_cardshopResolve& row) {
    raceCardId = PackCards(row.RaceList(), row.NoneCardList(), row.Id());
}

// Keeps the single-race list apart from raceCardId, so a race tab never disturbs the full list.
// With no pack set, the list is emptied.
void CardPackageDetailShow::GetRaceCardList(std::int32_t race) {
    if (!tempBean) {
        raceCardList.clear();
        return;
    }
    raceCardList = PackCards({race}, tempBean->NoneCardList(), tempBean->Id());
}

// A negative index means the "all" tab: it lights that icon and equals no tab position, so the
// other backgrounds go dark.
void CardPackageDetailShow::HighlightTab(std::int32_t tabIndex) {
    if (engine::Image* all = allBtnIcon.TryGet()) all->SetEnabled(tabIndex < 0);
    for (std::size_t k = 0; k < btnClickBG.size(); ++k) {
        if (engine::Image* bg = btnClickBG[k].TryGet()) bg->SetEnabled(static_cast<std::int32_t>(k) == tabIndex);
    }
}

void CardPackageDetailShow::ShowCount(std::size_t count) {
    if (engine::Text* tip = tipText.TryGet()) {
        tip->SetText(LanguageTool::GetTextByKey("brul_卡牌图鉴_卡牌列表", static_cast<std::int32_t>(count)));
    }
}

// The list must be rebuilt before the grid is refreshed, because the grid's callback reads
// raceCardList by index.
void CardPackageDetailShow::GetRaceCard(std::int32_t race, std::int32_t tabIndex) {
    HighlightTab(tabIndex);
    GetRaceCardList(race);
    RefreshCard(raceCardList);
    ShowCount(raceCardList.size());
}

// Rebuilds the full list from the current pack; with no pack set, it shows the list as it last
// stood.
void CardPackageDetailShow::GetAllCardList() {
    if (tempBean) RefreshCardIdList(*tempBean);
    FillGrid(raceCardId, true);
    HighlightTab(-1);
    ShowCount(raceCardId.size());
}

void CardPackageDetailShow::RefreshCard(const std::vector<std::int32_t>& list) { FillGrid(list, false); }

// Only the length of `list` is used here. The cards come later through the callback, which reads
// raceCardId or raceCardList, so `allCards` must match the list passed in.
void CardPackageDetailShow::FillGrid(const std::vector<std::int32_t>& list, bool allCards) {
    InfinityGridLayoutGroup* grid = group.TryGet();
    if (grid == nullptr) return;
    const auto length = static_cast<std::int32_t>(list.size());
    // Below showPageNum the grid uses just as many cells as there are cards; from there on it uses
    // all kCells, even if the list is shorter than that.
    grid->trueNumber = length < showPageNum ? length : kCells;
    grid->pullNum = kPullNum;
    const engine::Ref<CardPackageDetailShow> self(this);
    grid->updateChildrenCallback =
        allCards ? UpdateChildrenCallbackDelegate(self, &CardPackageDetailShow::UpdateAllChildrenCallback)
                 : UpdateChildrenCallbackDelegate(self, &CardPackageDetailShow::UpdateRaceChildrenCallback);
    // Comes last, so that the count, pull value and callback of the new list are already set when
    // the amount changes.
    grid->SetAmount(length);
}

namespace packcontentsdetail {

void ShowAt(const std::vector<std::int32_t>& list, int index, engine::Transform* cell) {
    // An index outside the list is dropped, which leaves that cell as it was.
    if (cell == nullptr || index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    AppHook<TaskHooks>::Current().ShowBlessCardPackItem(cell->Owner(), list[static_cast<std::size_t>(index)], nullptr);
}

}  // namespace packcontentsdetail

void CardPackageDetailShow::UpdateAllChildrenCallback(int index, engine::Transform* cell) {
    packcontentsdetail::ShowAt(raceCardId, index, cell);
}

void CardPackageDetailShow::UpdateRaceChildrenCallback(int index, engine::Transform* cell) {
    packcontentsdetail::ShowAt(raceCardList, index, cell);
}
