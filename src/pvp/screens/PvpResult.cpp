/*
 * Plays back points that the player data already contains. PlayEffect subtracts the gain to find
 * the old total and tier, draws that state, puts the total back and starts RankEffect. The routine
 * then adds one point a step and swaps the icons, star numbers and bar scale once the old tier's
 * width is reached. Both work on the same score fields, so these must be set before the routine
 * starts. On an inactive panel no count runs and the state PlayEffect drew stays.
 */
#include "pvp/screens/PvpResult.h"

#include <string>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "pvp/PVPSystem.h"
#include "pvp/screens/PvpScreenParts.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace pvpresult_detail {

// Null while the rank table is not loaded; InfoInit then writes empty texts and Stars leaves the
// panels alone.
std::shared_ptr<T_arenaRankResolve> Tier(std::int32_t tier) {
    return SrcFactory::t_arenaRankContainer ? SrcFactory::t_arenaRankContainer->GetBean(tier) : nullptr;
}

// A tier's width is the distance from the cap below it to its own: with caps of 100 and 200, tier
// 2 is 100 points wide.
std::int32_t Width(std::int32_t tier) {
    return static_cast<std::int32_t>(Player::GetRankTierScoreCap(tier) - Player::GetRankTierScoreCap(tier - 1));
}

using uiparts::SetText;
using uiparts::Show;

}  // namespace pvpresult_detail

void PvpResult::OnCreated() {
    pvpscreens::ShareLobbyCamera(gameCanvas.TryGet());
}

void PvpResult::InfoInit(std::int32_t currentRank) {
    auto row = pvpresult_detail::Tier(currentRank);
    const std::string stars = row ? std::to_string(row->Star()) : std::string();
    pvpresult_detail::SetText(textPlayerRank, stars);
    pvpresult_detail::SetText(textPlayerRank2, stars);
}

void PvpResult::ShowTier(std::int32_t tier) {
    for (engine::Image* icon : {bigIcon.TryGet(), smallIcon.TryGet()}) {
        if (icon != nullptr) icon->SetSprite(UITool::GetRankFrame(tier));
    }
}

void PvpResult::RefreshStar(std::int32_t playerRank) { Stars(playerRank); }

void PvpResult::Stars(std::int32_t tier) {
    auto row = pvpresult_detail::Tier(tier);
    if (!row) return;
    // The panels are passed by how many stars they hold, not by their number: m_starPanel1 has
    // three, m_starPanel3 four and m_starPanel2 five.
    pvpscreens::TierStars(row->Star_max(), row->Star(), m_starPanel1, m_starPanel3, m_starPanel2);
}

// Maps 0 to `width` points onto a bar 18 to 360 wide, so an empty tier still shows a stub: 50 of
// 100 points give 50 * 342 / 100 + 18 = 189. The height is kept.
void PvpResult::Bar(std::int32_t points, std::int32_t width) {
    engine::Image* bar = imageRankScoreProgress.TryGet();
    engine::UiRect* rect = bar != nullptr ? bar->Owner()->GetTransform()->AsUiRect() : nullptr;
    if (rect == nullptr) return;
    // A tier without width shows a full bar.
    const float shown = width > 0 ? static_cast<float>(points) * 342.0f / static_cast<float>(width) + 18.0f : 360.0f;
    rect->SetSizeDelta({shown, rect->SizeDelta().y});
}

void PvpResult::PlayEffect(std::int32_t Scroe) {
    PlayerDataInfo* data = Player::PlayerData.get();
    if (data == nullptr) return;
    // Scroe must already be part of PVP_DanIntegral: a total of 100 with a gain of 10 is played
    // from 90.
    const std::int32_t old = data->PVP_DanIntegral - Scroe;
    data->PVP_DanIntegral = old;
    const std::int32_t tier = Player::GetPlayerRankTier(old);
    PlayerRankTier = tier;
    ShowTier(tier);
    InfoInit(tier);
    pvpresult_detail::SetText(textPlayerName, Player::Name);
    _addScore = Scroe;
    // Points inside the old tier: a total of 150 over a cap of 100 gives 50. Below tier 2 there is
    // no lower cap to subtract.
    _oldScroe = tier >= 2 ? old - static_cast<std::int32_t>(Player::GetRankTierScoreCap(tier - 1)) : old;
    _newScroe = old + Scroe;
    _newRank = Player::GetPlayerRankTier(_newScroe);
    IsTierUp = tier < _newRank;
    _maxScroe = IsTierUp ? pvpresult_detail::Width(_newRank) : pvpresult_detail::Width(tier);
    _oldMaxScore = pvpresult_detail::Width(tier);
    // The full total is back before UIPVPRefresh is broadcast, so its listeners do not read the
    // reduced one.
    data->PVP_DanIntegral = _newScroe;
    pvpresult_detail::Show(m_progressPanel, _newRank < PVPSystem::PlayerMaxPVPLevel);
    // A new result replaces a count still running, so two counts never write the same texts.
    if (counting_.IsValid()) StopRoutine(counting_);
    if (Owner()->ActiveInHierarchy()) counting_ = StartRoutine(RankEffect());
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPRefresh);
    // The star row takes the new tier at once, while the icons and star numbers wait until the
    // count passes the old tier's top.
    Stars(Player::GetPlayerRankTier(_newScroe));
    const PVPSystem* pvp = CurrentPvpSystem();
    const std::int32_t streak = pvp != nullptr ? pvp->ContinuousWinTimes : 0;
    if (engine::Text* t = winText.TryGet()) {
        t->Owner()->SetActive(streak > 2);
        if (streak > 2) t->SetText(LanguageTool::GetTextByKey("brul_天梯赛连胜", streak));
    }
    const bool lucky = pvp != nullptr && pvp->AddPVPJiFenRace == 1;
    if (engine::Text* t = RaceText.TryGet()) {
        t->Owner()->SetActive(lucky);
        if (lucky) {
            auto row = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(kLuckyRaceRow) : nullptr;
            t->SetText(LanguageTool::GetTextByKey("brul_天梯赛_幸运种族增加积分", std::to_string(row ? row->IntValue() : 0)));
        }
    }
}

engine::Routine PvpResult::RankEffect() {
    std::int32_t shown = _oldMaxScore;
    co_await engine::Seconds{kStep};
    // j is the number of points added so far and runs from 0 to _addScore inclusive, so a gain of
    // 0 still draws one step.
    for (std::int32_t j = 0;; ++j) {
        if (_oldScroe + j >= _oldMaxScore) {
            if (engine::SceneObject* effect = ast.TryGet(); effect != nullptr && textPlayerRank) {
                engine::SceneObject* made = UITool::CreateObject(effect, textPlayerRank->Owner()->GetTransform());
                if (made != nullptr) {
                    made->GetTransform()->SetLocalPosition({0, 25, 0});
                    made->GetTransform()->SetLocalScale({1.5f, 1, 0});
                }
            }
            // Moves the count into the new tier without touching j: with 90 of 100 points and j =
            // 10, _oldScroe becomes -10 and the score line reads 0 again.
            _oldScroe -= _oldMaxScore;
            if (_newRank < PVPSystem::PlayerMaxPVPLevel) {
                InfoInit(_newRank);
            } else {
                pvpresult_detail::SetText(textPlayerRank, std::string());
                pvpresult_detail::SetText(textPlayerRank2, std::string());
            }
            ShowTier(_newRank);
            shown = _maxScroe;
        }
        pvpresult_detail::SetText(textRankScore, std::to_string(_oldScroe + j) + "/" + std::to_string(shown));
        pvpresult_detail::SetText(addValue, std::to_string(j));
        Bar(_oldScroe + j, shown);
        if (j + 1 > _addScore) co_return;
        co_await engine::Seconds{kStep};
    }
}

void RegisterPvpResultType() {
    SCREEN_TYPE(PvpResult)
        SCREEN_METHODS(PvpResult, InfoInit, RefreshStar, PlayEffect)
        SCREEN_ROUTINES(PvpResult, RankEffect);
}
