// The controller's player panels, filled when both player records have arrived: music and scenery by
// mode, names, heads, flags, ladder signs and stars, deck races, the PvP and AI flags, the strike buttons.

#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "battle/BattleServices.h"
#include "battle_view/board/BattleBGSC.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "foundation/LanguageText.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/tool/UITool.h"

namespace battle_ui_sys_panels_local {

constexpr std::int32_t kFightPveCampaign = 1;
constexpr std::int32_t kFightPveStarSea = 2;
constexpr std::int32_t kFightPointsMatch = 5;
constexpr float kGoldMarkScale = 0.84f;

// Strike and background numbers of the star-sea difficulties (normal, nightmare, hell); any other value
// takes the last row.
struct StarSeaScenery {
    std::int32_t strike;
    std::int32_t background;
};
constexpr StarSeaScenery kStarSeaScenery[] = {{10, 4}, {7, 6}, {5, 3}, {1, 1}};

void SetSprite(const engine::Ref<engine::SpriteRenderer>& renderer, const std::string& name) {
    if (engine::SpriteRenderer* r = renderer.TryGet()) r->sprite = GameDatas::UseSprite(name);
}

void SetImage(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* i = image.TryGet()) i->SetSprite(std::move(sprite));
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.TryGet()) t->SetText(value);
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.TryGet()) i->Owner()->SetActive(shown);
}

void Scale(const engine::Ref<engine::Transform>& mark, float scale) {
    if (engine::Transform* t = mark.TryGet()) t->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// The row of a head id; row 1 (the table's default) when it has none.
std::shared_ptr<const T_headResolve> HeadRow(std::int32_t head) {
    const auto& table = SrcFactory::t_headContainer;
    if (!table) return nullptr;
    auto row = table->GetBean(head);
    return row ? row : table->GetBean(1);
}

// One race icon with its all-gold mark. A hidden icon zeroes its mark unless the caller keeps it as the
// scene has it (a replay does).
void ShowRace(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Transform>& mark, RaceEnum race,
              bool allGold, bool hiddenKeepsMark) {
    const std::int32_t r = static_cast<std::int32_t>(race);
    if (race == RaceEnum::Neutral || r == -1) {
        ShowImage(icon, false);
        if (!hiddenKeepsMark) Scale(mark, 0);
        return;
    }
    const std::string suffix = std::to_string(r) + "_L";
    SetImage(icon, GameDatas::UseSprite("UI/Common/btn_race_img" + suffix));
    engine::Image* image = icon.TryGet();
    if (allGold) {
        if (image != nullptr) image->SetMaterial(HookSlot<CardUiHooks>::Current().GetMatByName("BattleRace" + suffix));
        Scale(mark, kGoldMarkScale);
    } else {
        if (image != nullptr) image->SetMaterial(nullptr);
        Scale(mark, 0);
    }
}

void ShowStars(const std::vector<engine::Ref<engine::Image>>& stars, std::int32_t num) {
    for (std::size_t i = 0; i < stars.size(); ++i) ShowImage(stars[i], static_cast<std::int32_t>(i) < num);
}

}  // namespace battle_ui_sys_panels_local

using namespace battle_ui_sys_panels_local;

void BattleUI_Sys::InitPlayerInfo() {
    BattleState* state = State();
    if (state == nullptr) return;
    playBattleData& local = system_->LocalPlayerData();
    playBattleData& opponent = system_->OpponentPlayerData();
    const bool tutorial = BattleScreenSession::IsTutorialBattle(*system_);

    // Music and scenery.
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    audio.PlayMusic(kMusic, true);
    if (tutorial) {
        SetSprite(backgroundImage, "UI/Textures/camp_8");
    } else {
        const PreBattlePageKind page =
            GameCenter::gameMainSystem ? GameCenter::gameMainSystem->PreBattlePage : PreBattlePageKind::None;
        PveHooks& pve = AppHook<PveHooks>::Current();
        if (page == PreBattlePageKind::StarSea) {
            const std::int32_t level = pve.CurStarOceanDifficultyLevel();
            const StarSeaScenery scenery = kStarSeaScenery[level >= 0 && level < 3 ? level : 3];
            SetSprite(vornLeft, "UI/vorn/vorn_" + std::to_string(scenery.strike));
            SetSprite(vornRight, "UI/vorn/vorn_" + std::to_string(scenery.strike));
            SetSprite(backgroundImage, "UI/Textures/camp_" + std::to_string(scenery.background));
        } else if (page == PreBattlePageKind::PVE) {
            const auto& battles = SrcFactory::t_battleContainer;
            if (auto row = battles ? battles->GetBean(pve.m_mapID()) : nullptr) {
                SetSprite(backgroundImage, "UI/Textures/" + row->Picture());
                const auto& vorns = SrcFactory::t_vornContainer;
                if (auto vorn = vorns ? vorns->GetBean(row->Vorn_id()) : nullptr) {
                    SetSprite(vornLeft, "UI/vorn/" + vorn->Model_pic());
                    SetSprite(vornRight, "UI/vorn/" + vorn->Model_pic());
                }
            }
        } else {
            SetSprite(backgroundImage, "UI/Textures/camp_" + std::to_string(engine::Random::Range(1, 9)));
        }
    }
    if (engine::SpriteRenderer* background = backgroundImage.TryGet()) {
        if (auto* scenery = background->Owner()->GetComponent<BattleBGSC>()) scenery->Strength();
    }

    ShowPanelNamesAndHeads();

    // Whether the battle counts as PvP and whether a computer plays in it.
    const bool pve = system_->fightType == kFightPveCampaign || system_->fightType == kFightPveStarSea;
    bool computer = false;
    for (const auto& player : state->PlayerStates) computer = computer || (player && player->IsAI);
    const bool replay = state->IsReplay || system_->Services().IsWatchingReplay();
    if (pve || tutorial) {
        m_isPVP = false;
        SetText(P2Name, LanguageText("brul_" + opponent.Name));
    } else {
        m_isPVP = true;
    }
    if (computer) m_haveAI = true;
    isPvpAI = !pve && !tutorial && computer && !replay;

    // Flags, ladder signs and races: only when both players have a flag.
    if (local.Flag >= 0 && opponent.Flag >= 0) {
        DressPanels(PanelDressing{.ladder = system_->fightType == kFightPointsMatch});
    }

    if (!ArmAnimator.empty()) {
        if (engine::Animator* arm = ArmAnimator[0].TryGet()) {
            arm->SetBool("我方", true);
            arm->SetBool("撞击中", false);
        }
    }
    // The grid is filled here: the local player's side, then the opponent's.
    const std::int32_t side = system_->LocalPlayerIndex;
    if (HAND_UI* own = P1Arm.TryGet()) own->Initialize(side, CellsGird);
    if (HAND_UI* other = P2Arm.TryGet()) other->Initialize(1 - side, CellsGird);

    // The strike buttons' handler is set, not added: a second player-info broadcast must not make one
    // press end the turn twice.
    const engine::Ref<BattleUI_Sys> self(this);
    const std::pair<engine::SceneObject*, engine::Subscription*> strikes[] = {
        {EndTurnButton.TryGet(), &endTurnClicks_[0]}, {EndTurnButton1.TryGet(), &endTurnClicks_[1]}};
    for (const auto& [object, subscription] : strikes) {
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) *subscription = button->onClick.AddListener(Callback<>(self, &BattleUI_Sys::ClickEndTrunBu));
    }
    if (engine::Slider* timer = Timer.TryGet()) timer->Owner()->SetActive(false);
    if (engine::SceneObject* chat = m_chatPanel.TryGet()) chat->SetActive(m_isPVP);
    if (engine::Button* chat = m_chatBtn.TryGet()) chat->Owner()->SetActive(m_isPVP);
    // The loading splash waits for this (an enumeration key: the integer 200176 is another key).
    EventManager::Instance().Broadcast(UIEventDefine::UISplashWaitEnd);
}

// Names and heads. An opponent without a head id keeps the scene's picture but carries row 1's card id,
// so the versus intro never shows the local player's picture or asks for a bare head folder.
void BattleUI_Sys::ShowPanelNamesAndHeads() {
    playBattleData& local = system_->LocalPlayerData();
    playBattleData& opponent = system_->OpponentPlayerData();
    SetText(P1Name, local.Name);
    SetText(P2Name, opponent.Name);
    if (auto row = HeadRow(local.Head)) {
        SetImage(playerHead, GameDatas::UseSprite("UI/Head/" + row->CardId()));
        local.HeadResource = row->CardId();
    }
    if (auto row = HeadRow(opponent.Head > 0 ? opponent.Head : 1)) {
        if (opponent.Head > 0) SetImage(opponentHead, GameDatas::UseSprite("UI/Head/" + row->CardId()));
        opponent.HeadResource = row->CardId();
    }
}

// Flags, the PvE-hidden objects, ladder signs and race icons; the caller has checked both flags.
void BattleUI_Sys::DressPanels(const PanelDressing& how) {
    playBattleData& local = system_->LocalPlayerData();
    playBattleData& opponent = system_->OpponentPlayerData();
    const std::vector<std::shared_ptr<engine::Sprite>>* flags = nullptr;
    if (LobbyView* lobby = LobbyView::Current()) flags = &lobby->FlagSprites;
    const std::size_t flagCount = flags ? flags->size() : 0;
    for (auto [player, image] : {std::pair{&local, &P1Flag}, std::pair{&opponent, &P2Flag}}) {
        std::int32_t index = player->Flag;
        if (how.computerFlag && player == &opponent && player->IsAI) {
            // A computer wears any flag but the first and the last; with fewer than three there is none.
            index = flagCount >= 3 ? engine::Random::Range(1, static_cast<std::int32_t>(flagCount) - 1) : 0;
        }
        if (index < 0 || static_cast<std::size_t>(index) >= flagCount) index = 0;
        if (flagCount > 0) SetImage(*image, (*flags)[static_cast<std::size_t>(index)]);
        player->FlagResource = index;
    }
    for (const auto& hidden : PVEHides) {
        if (engine::SceneObject* o = hidden.TryGet()) o->SetActive(true);
    }
    if (local.RankTier >= 0 && how.ladder) {
        SetRankSign(local.RankTier, opponent.RankTier);
    } else {
        SetText(P1RANK, "");
        SetText(P2RANK, "");
        ShowImage(P1RankTier, false);
        ShowImage(P2RankTier, false);
    }
    const bool keep = how.hiddenRaceKeepsMark;
    ShowRace(P1Race1, P1Race1TwinkleMark1, local.DeckRace1, local.IsAllGoldCard, keep);
    ShowRace(P1Race2, P1Race1TwinkleMark2, local.DeckRace2, local.IsAllGoldCard, keep);
    ShowRace(P2Race1, P2Race1TwinkleMark1, opponent.DeckRace1, opponent.IsAllGoldCard, keep);
    ShowRace(P2Race2, P2Race1TwinkleMark2, opponent.DeckRace2, opponent.IsAllGoldCard, keep);
}

void BattleUI_Sys::SetRankSign(std::int32_t rankScore1, std::int32_t rankScore2) {
    ShowImage(P1RankTier, true);
    ShowImage(P2RankTier, true);
    SetImage(P1RankTier, UITool::GetRankFrame(rankScore1));
    SetText(P1RANK, Player::GetRankTierNumber(rankScore1));
    RefreshWinnerStar(Player::GetRankTierStars(rankScore1));
    SetImage(P2RankTier, UITool::GetRankFrame(rankScore2));
    SetText(P2RANK, Player::GetRankTierNumber(rankScore2));
    std::int32_t stars = Player::GetRankTierStars(rankScore2);
    const BattleState* state = State();
    const bool computer = state != nullptr && system_->OpponentPlayerData().IsAI;
    if (computer) {
        // A computer shows a seeded share of its tier's stars, never none.
        stars = engine::Random::Range(0, stars + 1);
        if (stars == 0) stars = 1;
    }
    RefreshLoserStar(stars);
}

void BattleUI_Sys::RefreshWinnerStar(std::int32_t num) { ShowStars(P1Stars, num); }

void BattleUI_Sys::RefreshLoserStar(std::int32_t num) { ShowStars(P2Stars, num); }

void BattleUI_Sys::SetOpponentHead(const std::string& headID) {
    SetImage(opponentHead, GameDatas::UseSprite("UI/Head/" + headID));
}
