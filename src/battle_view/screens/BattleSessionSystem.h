#pragma once

#include <memory>

#include "app/core/LogicSystem.h"
#include "battlesession/BattleAIChat.h"

class BattleServices;
class BattleSystem;

// The hub's battle system: it owns the battle session, registers the session's link hooks when the hub
// initialises it and resets the session when a battle ends. The battle screen reaches the session through
// Current().
class BattleSessionSystem : public BattleLogicSystem {
public:
    BattleSessionSystem();
    explicit BattleSessionSystem(BattleServices& services,
                                 std::shared_ptr<const AIChatTables> chatTables = AIChatTables::Loaded());
    ~BattleSessionSystem() override;

    void Initialization() override;
    void UnInitialization() override;
    bool isFail() const override;
    bool HasBattleScreen() const override;
    bool IsDefeatGuide() const override;

    BattleSystem& Session() const { return *session_; }

    // The session behind GameCenter::battleSystem; none when the hub holds another system.
    static BattleSystem* Current();

private:
    std::unique_ptr<BattleSystem> session_;
};
