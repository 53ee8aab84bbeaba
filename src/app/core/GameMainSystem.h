#pragma once

#include <cstdint>
#include <memory>

class ResSigninRewardMessage;

// The page the player left for a battle, reopened after it.
enum class PreBattlePageKind : std::int32_t {
    None = 0,
    FunMatch = 1,
    PointsMatch = 2,
    PVE = 3,
    Treasury = 4,
    StarSea = 5,
    WeeklyMatch = 6,
    MeteorBout = 7,
    GuildChallenge = 8,
};

// The page shown before the card detail view.
enum class PreCardDetailPage : std::int32_t { None = 0, OpenCardPackage = 1, CardPackage = 2 };

// The lobby flags, read and written by the lobby and battle screens.
class GameMainSystem {
public:
    PreBattlePageKind PreBattlePage = PreBattlePageKind::None;
    PreCardDetailPage PreCardPage = PreCardDetailPage::None;
    bool IsInPveMap = false;
    std::shared_ptr<ResSigninRewardMessage> signInfo;
    bool IsGetPlayerGuide = false;
    bool IsInBattle = false;

    void Initialization() { IsGetPlayerGuide = false; }
    void UnInitialization() {
        IsGetPlayerGuide = false;
        IsInBattle = false;
    }
    void Update() {}
};
