/*
 * Fills the store's information panel for one card and keeps its statistics texts current. Create
 * runs once, from whichever of OnCreated and ShowCardInfo comes first, and sets up the cells and
 * the event handler. ShowCardInfo then turns the card's row into entries, entries into cells and
 * two parallel arrays, and the arrays into the total. Statistics arrive separately through the
 * event, so switching cards does not touch those two texts.
 */
#include "cards/screens/CardDetailInfo.h"

#include <algorithm>
#include <string>

#include "cards/model/CardSystem.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/cards/DeckRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"

void CardDetailInfo::OnCreated() { Create(); }

void CardDetailInfo::Create() {
    if (created_) return;
    // This flag keeps the handler from being registered twice, and tells OnDestroyed whether there
    // is one to remove.
    created_ = true;
    // The template has to be fetched before MakeCells, which returns without making anything when
    // the view template is null.
    UICardCommon = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UICardStatistics_Refresh,
        Callback<std::shared_ptr<CardStatisticsInfo>>(engine::Ref<CardDetailInfo>(this), &CardDetailInfo::RefreshCardStatistics));
    carddetail::MakeCells(cells, UICardCommon, cardContent.TryGet(), cardNumInfo);
}

void CardDetailInfo::OnDisabled() {
    allCardArray.clear();
    needCardArray.clear();
}

void CardDetailInfo::OnDestroyed() {
    if (!created_) return;
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UICardStatistics_Refresh,
        Callback<std::shared_ptr<CardStatisticsInfo>>(engine::Ref<CardDetailInfo>(this), &CardDetailInfo::RefreshCardStatistics));
}

void CardDetailInfo::ShowCardInfo(std::int32_t Card) {
    // Covers a call that arrives before OnCreated; afterwards it returns at once.
    Create();
    carddetail::ResetList(cardContent.TryGet());
    // The table is keyed by base ids: a twinkle card offered in the store reads its base card's row.
    const auto row = carddetail::ShowRow(Card % CardSystem::TwinkleIDMin);
    carddetail::ShowOrHide(CardInfo, row && !row->Cardinfo().empty() ? std::optional<std::string>(row->Cardinfo())
                                                                      : std::nullopt);
    // An empty type name counts as none, since the key would otherwise be the bare prefix.
    carddetail::ShowOrHide(RecommendText, row && !row->Typename().empty()
                                              ? std::optional<std::string>(LanguageTool::GetTextByKey("brul_" + row->Typename()))
                                              : std::nullopt);
    allCardArray.clear();
    needCardArray.clear();
    // Wrong-shaped entries are skipped, so the cells index the readable entries.
    std::vector<carddetail::Entry> entries;
    if (row) {
        for (const auto& raw : row->TypecardList()) {
            if (const auto e = carddetail::ReadEntry(raw)) entries.push_back(*e);
        }
    }
    // Runs over every slot, not just the entries, so cells left from a longer list get hidden:
    // with 8 entries, slots 0 to 7 show and 8 to 29 are switched off. Entries past the last slot
    // are neither drawn nor totalled.
    for (std::size_t i = 0; i < carddetail::kCellCount; ++i) {
        engine::SceneObject* view = cells.views[i].TryGet();
        if (i >= entries.size()) {
            if (view != nullptr) view->SetActive(false);
            continue;
        }
        const carddetail::Entry& e = entries[i];
        // allCardArray holds the copies asked for and needCardArray the copies owned. Both grow
        // together, even where a view is missing, so the total does not depend on which cells
        // exist.
        allCardArray.push_back(e.count);
        needCardArray.push_back(carddetail::OwnedCopies(e.card).value_or(0));
        if (view != nullptr) view->SetActive(true);
        if (UICardCommonForm* face = cells.faces[i].TryGet()) face->Refresh(e.card, 0);
        RefreshCardNumInfo(cells.badges[i].TryGet(), e.card, e.count);
    }
    std::int32_t all = 0;
    std::int32_t has = 0;
    for (std::size_t i = 0; i < allCardArray.size(); ++i) {
        all += allCardArray[i];
        // Capping each entry stops spare copies of one card from covering another's shortage. Asks
        // of 2, 3, 1 with 5, 1, 0 owned give 2 + 1 + 0 = 3 of 6; uncapped, the sum would be 6 and
        // look complete.
        has += std::min(needCardArray[i], allCardArray[i]);
    }
    // The total reads as a badge does.
    carddetail::SetText(CardNum, carddetail::CountText(has, all));
    // Because of the cap, has reaches all just when each entry is met. With no entries both are 0,
    // so the image shows.
    carddetail::SetShown(isDoneImage, has >= all);
    // Takes the id as offered, not the reduced one used for the row, so the definition looked up
    // is that of the offered card.
    carddetail::DrawRarity(Card, CardRarity, CardAttackValue, true);
}

// Counts the owned copies afresh instead of reading needCardArray, so one badge can be redrawn
// alone; the arrays and the total stay as they were.
void CardDetailInfo::RefreshCardNumInfo(engine::SceneObject* badge, std::int32_t id, std::int32_t num) {
    carddetail::DrawBadge(badge, carddetail::OwnedCopies(id).value_or(0), num);
}

void CardDetailInfo::RefreshCardStatistics(std::shared_ptr<CardStatisticsInfo> info) {
    // The panel requests none itself: it shows the statistics another screen asked for last.
    if (!info) return;
    carddetail::SetText(CardBattleCount, std::to_string(info->FightTimes()));
    carddetail::SetText(CardHurt, std::to_string(info->DamageToBoxer()));
}

void RegisterCardDetailInfoType() { SCREEN_TYPE(CardDetailInfo); }
