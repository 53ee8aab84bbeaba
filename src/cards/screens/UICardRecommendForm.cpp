/*
 * Fills a panel about one card and keeps its statistics up to date. PlayTween is the full
 * presentation: it writes the card's texts and companions through RefreshInfo, then restarts the
 * slide of the comment panel. RefreshInfo also asks the server for statistics, which come back
 * later through an event to RefreshCardStatistics. The two halves are tied together by shownCard,
 * which decides whether a reply belongs to this panel.
 */
#include "cards/screens/UICardRecommendForm.h"

#include <algorithm>
#include <array>
#include <string>

#include "cards/model/CardSystem.h"
#include "cards/screens/CardDetailCells.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/dCard.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/cards/CardMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace uicardrecommendform {

using Self = engine::Ref<UICardRecommendForm>;

// Indexed by CardRarity.
constexpr std::array<const char*, 5> kRarityKeys{"brul_普通卡", "brul_稀有卡", "brul_史诗卡", "brul_传说卡", "brul_训练卡"};

// True for an empty text too, since all_of holds on an empty range. The bytes of multi-byte UTF-8
// characters fall outside both tests, so Chinese text is never taken for blank.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace uicardrecommendform

void UICardRecommendForm::OnCreated() {
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UICardStatistics_Refresh,
        Callback<std::shared_ptr<CardStatisticsInfo>>(uicardrecommendform::Self(this), &UICardRecommendForm::RefreshCardStatistics));
}

void UICardRecommendForm::OnDestroyed() {
    // The callback is built anew here, so event, object and method must stay the same as in
    // OnCreated for the registration to be matched.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UICardStatistics_Refresh,
        Callback<std::shared_ptr<CardStatisticsInfo>>(uicardrecommendform::Self(this), &UICardRecommendForm::RefreshCardStatistics));
}

void UICardRecommendForm::PlayTween(std::int32_t card) {
    // Has to come first: on the first presentation it is RefreshInfo that reaches Init, which
    // creates the tween tested below.
    RefreshInfo(card);
    if (CommentTweener) {
        CommentTweener->Restart();
        CommentTweener->PlayForward();
    }
}

void UICardRecommendForm::Init() {
    if (cardViewsMade) return;
    // Set before the work, so setup is tried once; a panel or anchor missing at that time is not
    // picked up later.
    cardViewsMade = true;
    if (engine::Transform* face = CommentFace.TryGet()) {
        // Kept after it completes, so every presentation can restart it.
        CommentTweener = engine::Tweens::LocalMoveX(face, kCommentX, kCommentSeconds);
        CommentTweener->SetAutoKill(false);
        // Paused because RefreshInfo can also be called on its own, and then the panel should not
        // slide.
        CommentTweener->Pause();
    }
    const auto view = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
    for (std::size_t i = 0; i < UICardCommonFormArray.size(); ++i) {
        // CardArrayTran may hold fewer than three anchors. A view without one stays null, and
        // RefreshInfo skips it.
        engine::Transform* at = i < CardArrayTran.size() ? CardArrayTran[i].TryGet() : nullptr;
        engine::SceneObject* made = at != nullptr ? UITool::CreateObject(view, at) : nullptr;
        UICardCommonFormArray[i] = made != nullptr ? made->GetComponent<UICardCommonForm>() : nullptr;
    }
}

void UICardRecommendForm::RefreshInfo(std::int32_t card) {
    // Recorded before the request is sent, so that the reply finds the right card to compare with.
    shownCard = card;
    ReqCardStatisticsMessage request;
    request.CardId(card);
    CardSystem::Send(request);
    Init();
    std::string text = LanguageTool::GetTextByKey("brul_Recommend" + std::to_string(card));
    if (uicardrecommendform::Blank(text)) text = LanguageTool::GetTextByKey("brul_推荐搭配");
    carddetail::SetText(RecommendText, text);
    // A card without a row shows no companions.
    const auto row = carddetail::ShowRow(card);
    const std::array<std::int32_t, 3> companions{row ? row->One() : 0, row ? row->Two() : 0, row ? row->Three() : 0};
    for (std::size_t i = 0; i < companions.size(); ++i) {
        UICardCommonForm* face = UICardCommonFormArray[i].TryGet();
        if (face == nullptr) continue;
        // Views keep their position: companions {7, 0, 9} show the first and third view and hide
        // the second.
        if (companions[i] > 0) face->Refresh(companions[i], 0);
        face->Owner()->SetActive(companions[i] > 0);
    }
    const auto def = DBtools::GetCardMod(card);
    if (!def) return;
    const auto rarity = static_cast<std::int32_t>(def->Rarity);
    // Guards the array index. A rarity outside 0 to 4 gets no label, but its combat power is still
    // written below.
    if (rarity >= 0 && static_cast<std::size_t>(rarity) < uicardrecommendform::kRarityKeys.size()) {
        carddetail::SetText(CardRarity, LanguageTool::GetTextByKey(uicardrecommendform::kRarityKeys[static_cast<std::size_t>(rarity)]));
    }
    if (CardSystem* cards = CardSystem::Current()) {
        carddetail::SetText(CardAttackValue, std::to_string(cards->GetRarityAttackValue(rarity)));
    }
}

std::string UICardRecommendForm::WinRateText(std::int32_t successTimes, std::int32_t fightTimes) {
    // Dividing as doubles keeps the fraction: 3 wins in 8 fights give "37.50%". The lower bound of
    // 1 turns 0 of 0 into "0.00%" instead of a division by zero.
    const double rate = static_cast<double>(successTimes) / static_cast<double>(std::max(fightTimes, 1)) * 100.0;
    return Format("{0:F2}", {engine::Boxed(rate)}) + "%";
}

// Ids are compared modulo TwinkleIDMin, so two ids that differ by a multiple of it count as the
// same card. A shownCard of 0 means nothing has been presented yet, and every reply is dropped.
void UICardRecommendForm::RefreshCardStatistics(std::shared_ptr<CardStatisticsInfo> info) {
    if (!info) return;
    // Every screen's statistics replies reach every listener: only the presented card's are written.
    if (shownCard == 0 || info->CardId() % CardSystem::TwinkleIDMin != shownCard % CardSystem::TwinkleIDMin) return;
    carddetail::SetText(CardBattleCount, std::to_string(info->FightTimes()));
    carddetail::SetText(CardWinRate, WinRateText(info->SuccessTimes(), info->FightTimes()));
    carddetail::SetText(CardHurt, std::to_string(info->DamageToBoxer()));
}

void RegisterUICardRecommendFormType() { SCREEN_TYPE(UICardRecommendForm); }
