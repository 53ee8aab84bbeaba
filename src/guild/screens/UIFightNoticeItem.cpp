/*
 * Keeps a pending guild challenge on screen. OnCreated builds the deck tile and leaves the notice
 * hidden. Show fills the tile, activates the mask and stores the end of the wait in TimeOut, from
 * which OnFrame writes the countdown. Whether the notice counts as shown is read from the active
 * state of MaskObj, not from a flag, and both ends of the countdown are measured in
 * LabourUnionSystem::ServerTime.
 */
#include "guild/screens/UIFightNoticeItem.h"

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/screens/Deck.h"
#include "config/SrcFactory.h"
#include "config/tables/PvpTables.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "foundation/FLogger.h"
#include "foundation/TimeUtils.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

void UIFightNoticeItem::OnCreated() {
    // Without DeckTran or the template, deck stays empty; Show then skips the tile but still
    // starts the countdown.
    if (engine::SceneObject* parent = DeckTran.TryGet()) {
        if (engine::SceneObject* tile =
                UITool::CreateObject(CustomResources::GetTemplateByName("Deck"), parent->GetTransform())) {
            tile->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            if (engine::UiRect* rect = tile->GetTransform()->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(665, 0));
            deck = engine::Ref<Deck>(tile->GetComponent<Deck>());
        }
    }
    uiparts::Show(MaskObj, false);
    if (engine::Button* cancel = Cancle.TryGet()) {
        // The listener captures nothing and looks the system up at the click, so it holds no
        // pointer that could outlive the system or this script.
        cancel->onClick.AddPersistentListener(engine::Signal<>::Listener([] {
            if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->CancelChallengeMessage();
        }));
    }
}

void UIFightNoticeItem::Show() {
    if (Deck* tile = deck.TryGet()) {
        if (engine::Image* tip = tile->Tip.TryGet()) tip->Owner()->SetActive(false);
        // The tile shows the current deck; an index outside the deck list hides it rather than drawing
        // another deck.
        const std::int32_t index = Player::CurrentDeckNumber();
        // PlayerData is tested first so that the list is not read through a null pointer. With
        // three decks, indexes 0 to 2 pass.
        const bool known = Player::PlayerData && index >= 0 &&
                           static_cast<std::size_t>(index) < Player::PlayerData->DeckList.size();
        if (known) {
            tile->RefreshDeck(index, Player::PlayerData->DeckList[static_cast<std::size_t>(index)]);
        } else {
            FLogger::LogWarning("UIFightNoticeItem: the current deck " + std::to_string(index) + " is no deck of the list");
        }
        tile->Owner()->SetActive(known);
    }
    uiparts::Show(MaskObj, true);
    std::shared_ptr<const T_matchBean> row =
        SrcFactory::t_matchContainer ? SrcFactory::t_matchContainer->GetBean(kGuildMatchRow) : nullptr;
    if (!row) FLogger::LogWarning("UIFightNoticeItem: t_match row 9 is missing; the challenge shows no countdown");
    // TimeOut is a moment, not a duration: a MatchingTime of 60 at server time 1000 gives 1060.
    // Without the row it is the present moment, so OnFrame finds nothing remaining and writes no
    // text.
    TimeOut = (row ? row->MatchingTime() : 0) + LabourUnionSystem::ServerTime();
}

void UIFightNoticeItem::Close() { uiparts::Show(MaskObj, false); }

bool UIFightNoticeItem::IsShown() const {
    const engine::SceneObject* mask = MaskObj.TryGet();
    // Also false while a parent is inactive. TimeOut is absolute, so the countdown is right again
    // once the parent returns.
    return mask != nullptr && mask->ActiveInHierarchy();
}

void UIFightNoticeItem::OnFrame(float) {
    if (!IsShown()) return;
    const std::int64_t remaining = TimeOut - LabourUnionSystem::ServerTime();
    if (remaining <= 0) return;
    if (engine::Text* text = mDownTime.TryGet()) {
        // The remainder stays below one day and so fits the 32-bit argument: 45 stays 45, and
        // 90000 becomes 3600.
        text->SetText(LanguageTool::GetTextByKey("brul_公会_挑战剩余时间",
                                                 TimeUtils::FormatTimeSS(static_cast<std::int32_t>(remaining % 86400))));
    }
}

void RegisterUIFightNoticeItemTypes() { SCREEN_TYPE(UIFightNoticeItem); }
