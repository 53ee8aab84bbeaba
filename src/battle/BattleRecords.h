/*
 * Plain data holders for snapshots and replays, with no behaviour beyond a few constructors. They
 * nest through shared pointers: an archive points to one header of both players, a list of board
 * states and a list of operations. Each of those pointers starts out null, and copying an outer
 * record shares the inner ones instead of duplicating them.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattlefieldUnit.h"
#include "battle/CardUsePlan.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "config/BattleDataEnums.h"
#include "config/StarSeaExpedition.h"

// The snapshot and replay records. Stored replays keep this shape; the client neither builds nor reads
// them, so they are data only. (BattlefieldInitialUnit, a unit placed before the battle, is the game
// data's record.)

// The header of both players.
struct BattlePlayerState {
    std::string p0name;
    std::string p1name;
    std::int32_t p0Country = 0;
    std::int32_t p1Country = 0;
    std::int32_t p0RandomDraw = 0;
    std::int32_t p1RandomDraw = 0;
    std::int32_t p0RankTier = 0;
    std::int32_t p1RankTier = 0;
    // The cast gives a defined zero start value without tying the record to a named enumerator.
    RaceEnum p0Race1 = static_cast<RaceEnum>(0);
    RaceEnum p0Race2 = static_cast<RaceEnum>(0);
    RaceEnum p1Race1 = static_cast<RaceEnum>(0);
    RaceEnum p1Race2 = static_cast<RaceEnum>(0);
    bool IsMeteorBout = false;
    std::int32_t p0InitialHandCount = 0;
    std::int32_t p1InitialHandCount = 0;
    bool p0IsAi = false;
    bool p1IsAi = false;
    std::int32_t p0Head = 0;
    std::int32_t p1Head = 0;
};

struct ReconnectInfo {
    std::shared_ptr<HandCard> BurnedCardThisRound;
    std::vector<CardUsePlan> DeploymentThisRound;
    std::int32_t p0Mana = 0;
    std::int32_t p1Mana = 0;
};

// The board at a round start.
struct BattlefieldState {
    // Copying a state copies these pointers, not the units, so a change made through one copy
    // shows in the other.
    std::vector<std::shared_ptr<BattlefieldUnitSnapshot>> UnitsOnField;
    std::vector<std::shared_ptr<HandCard>> p0Hand;
    std::vector<std::shared_ptr<HandCard>> p1Hand;
    std::vector<std::int32_t> p0Lib;
    std::vector<std::int32_t> p1Lib;
    std::vector<std::int32_t> p0Deck;
    std::vector<std::int32_t> p1Deck;
    std::int32_t Seed = 0;
    // The member has the same name as its type. The leading :: names the global struct, so the
    // type is still found once the member is declared.
    std::shared_ptr<::ReconnectInfo> ReconnectInfo;
    std::vector<::CellState> CellStates;
    std::int32_t p0mana = 0;
    std::int32_t p1mana = 0;
    GamePhase Phase = GamePhase::WaitForPlayersPhase;
    std::int32_t RoundNumber = 0;
    std::int32_t CardSerial = 0;
    std::int32_t p0Life = 0;
    std::int32_t p1Life = 0;
    bool HasCardChangePhase = false;
};

struct OperationRecord {
    std::int32_t OperationPlayer = 0;
    std::int32_t OperationRound = 0;
    float OperationTime = 0;
    // Null in a default-built record even though Type already says UseCard, so test the pointer
    // before reading the plan.
    std::shared_ptr<CardUsePlan> Plan;
    PlayerOperationType Type = PlayerOperationType::UseCard;
};

struct BattleReplayArchive {
    std::int32_t ScoreSum = 0;
    // A default-built time point is the clock's epoch, not the current time.
    std::chrono::system_clock::time_point RecordTime;
    std::shared_ptr<BattlePlayerState> PlayerInfo;
    std::vector<std::shared_ptr<BattlefieldState>> RoundStartStates;
    std::vector<std::shared_ptr<OperationRecord>> Operations;
    std::int64_t ID = 0;
};

struct ReplayUpdateMessage {
    std::shared_ptr<BattleReplayArchive> NewReplay;
    std::int64_t ReplayIdToDelete = 0;
};

struct BattleRecord {};

struct CardChangeMark {
    std::int32_t seed = 0;
    std::vector<std::int32_t> guids;
    std::int32_t PlayerIndex = 0;

    CardChangeMark() = default;
    // The list is taken by value and moved into place, so a caller that passes a temporary pays
    // for no copy.
    CardChangeMark(std::int32_t seedValue, std::vector<std::int32_t> guidList, std::int32_t playerIndex)
        : seed(seedValue), guids(std::move(guidList)), PlayerIndex(playerIndex) {}
};

struct CardUseRecord {
    std::int32_t CardGuid = 0;
    std::int32_t CardId = 0;
    std::int32_t RoundNumber = 0;
    std::string UseType;

    // Has to be spelled out, because the constructor below suppresses the implicit default one.
    CardUseRecord() = default;
    CardUseRecord(std::int32_t cardGuid, std::int32_t cardId, std::int32_t roundNumber, std::string useType)
        : CardGuid(cardGuid), CardId(cardId), RoundNumber(roundNumber), UseType(std::move(useType)) {}
};
