#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "pvp/screens/Tournament.h"

class BattleDeck;
class RankTourItem;
class UIManagement;
struct LeaderboardUnit;

// The tournament lobby: the list of the timed events (treasury, star sea, magic box) with their emblems,
// the star-sea entry through the entry-info and ticket flow, and the older treasury panel with its match
// button, counts, rules and the perfect-run card reveal. Opened once through Instance(), then kept.
// Main thread only.
class SceneTournament : public engine::Script {
public:
    static constexpr std::string_view kFormName = "SceneTournament";
    static constexpr std::string_view kTypeName = "SceneTournament";
    static constexpr const char* kTemplate = "Templates/SceneTournament";
    // t_function rows of the emblems and the deck check.
    static constexpr std::int32_t kDeckRow = 2;
    static constexpr std::int32_t kMagicBoxRow = 9;
    static constexpr std::int32_t kStarSeaRow = 10;
    static constexpr std::int32_t kTreasuryRow = 24;
    // A deck needs this many cards for the treasury.
    static constexpr std::size_t kDeckSize = 30;
    // Loading sign of the star-sea state answer.
    static constexpr std::int32_t kStarSeaSign = 129202;
    // The card shown when the perfect-run message named none.
    static constexpr std::int32_t kDefaultCard = 1024;

    enum class Tournament_Match_State : std::int32_t { WaitingForDeck = 0, Matching = 1 };

    static inline engine::Ref<SceneTournament> _instance;
    static inline TournamentType CurrentTournament = TournamentType::TreasuryContest;
    static inline bool OnTreasuryPage = false;
    static void ResetStatics() {
        _instance = {};
        CurrentTournament = TournamentType::TreasuryContest;
        OnTreasuryPage = false;
    }
    // The live lobby, opened from its template on first use; none when it cannot be made.
    static SceneTournament* Instance();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void ShowTournamentList();
    void OnReqXinghaiEnterInfo();
    void RefreshOpenState();
    void ShowTournament(TournamentType type);
    void SendEnterStarSea();
    void OpenXinghai();
    void RefreshTreasuryUI();
    void UpdateButtonState(bool on);
    void RefreshDeck();
    void StartTournamentOnClick();
    void RefreshTreasuryState();
    void UpdateTreasuryTime();
    void ShowRule();
    void HideRule();
    void HideTournament();
    void HideTournamentList();
    void OnHideTournamentList();
    void HideTournamentPanel();
    void SettleTreasury();
    void ShowDeckList();
    void IsTreasuryAllWin();
    void ShowCard();
    // Older-link records, decoded; not registered with the link's dispatcher.
    void OnTreasuryOpenTime() {}
    void OnTreasuryAllWinReward(std::int32_t cardId);
    // The treasury ranking, one row per entry (at most RankTourItem::kMaxRows).
    void ShowTreasuryRanking(const std::vector<std::shared_ptr<LeaderboardUnit>>& entries);

    SCREEN_FIELDS(SceneTournament,
        (engine::Ref<engine::Canvas>, canvas)
        (engine::Ref<engine::SceneObject>, imageTournamentList)
        (engine::Ref<engine::SceneObject>, imageTournament)
        (engine::Ref<engine::SceneObject>, imageRule)
        (engine::Ref<engine::SceneObject>, canvasTournamentBonus)
        (engine::Ref<engine::Button>, buttonMatch)
        (engine::Ref<engine::Text>, textCountdown)
        (engine::Ref<engine::Text>, countDownTitle)
        (engine::Ref<engine::Text>, textName)
        (engine::Ref<engine::Text>, textWin)
        (engine::Ref<engine::Text>, textLose)
        (engine::Ref<engine::Text>, textRule)
        (engine::Ref<Tournament>, TreasuryEvent)
        (engine::Ref<engine::SceneObject>, purchasePanle)
        (engine::Ref<engine::Text>, textPVP)
        (engine::Ref<engine::Text>, textPVPButton)
        (engine::Ref<engine::Text>, textPVP2)
        (engine::Ref<engine::SceneObject>, RankContent)
        (engine::Ref<engine::SceneObject>, TemplateRankItem)
        (engine::Ref<engine::SceneObject>, DeckSelectTram)
        (engine::Ref<engine::SkeletonUi>, m_starOceanSG)
        (engine::Ref<engine::SkeletonUi>, m_treasurySG)
        (engine::Ref<engine::SkeletonUi>, m_boxTourSG))
    std::shared_ptr<engine::Material> bwMaterial;
    bool IsPurchaseShow = false;
    bool GotTreasuryAllWin = false;
    std::int32_t _GetCardID = 0;
    Tournament_Match_State state = Tournament_Match_State::Matching;
    // Engine monotonic seconds of the match countdown's deadline.
    double dtMatchTime = 0;
    bool isSync = false;
    // Engine monotonic seconds of the last list display or open-time query, and of the last state refresh.
    double dtSyncTime = 0;
    double _refreshTime = 0;
    std::string NotOpenCountdown, OpenCountdown;
    // The treasury start minus now at the last state refresh.
    std::chrono::system_clock::duration ts{};
    std::shared_ptr<engine::Template> GetCardTemplate;
    bool TreasuryWon = false;
    engine::Ref<UIManagement> uiment;
    std::vector<engine::Ref<BattleDeck>> Decks;
    std::vector<engine::Ref<RankTourItem>> RankList;

private:
    engine::Routine MatchCountdown();
    bool CanvasShown() const;
    void ShowCanvas(bool on);
    bool registered_ = false;
};

// Registers SceneTournament and GetCard with their fields and template-bound methods, and the tournament
// entries' types. Idempotent.
void RegisterSceneTournamentTypes();
