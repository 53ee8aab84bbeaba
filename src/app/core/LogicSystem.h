#pragma once

#include <cstdint>
#include <string>

// The lifecycle the hub calls on a logic system of a later layer: the initialisation (most systems call
// it Initialization, a few Initialize), the per-frame step with or without the frame time, and the
// un-initialisation. The owner's system derives from this and is reached through GameCenter's typed
// accessor.
class LogicSystem {
public:
    virtual ~LogicSystem() = default;
    virtual void Initialization() {}
    virtual void Initialize() {}
    virtual void Update() {}
    virtual void Update(float) {}
    virtual void UnInitialization() {}
};

// The battle system as the app core sees it: the lifecycle, and the two fields the back key reads.
class BattleLogicSystem : public LogicSystem {
public:
    // Set when the battle was lost (the back key then does nothing).
    virtual bool isFail() const = 0;
    // The battle screen (uiSys) exists.
    virtual bool HasBattleScreen() const = 0;
    // A lost battle is being left for another screen: the lobby's return reopens nothing.
    virtual bool IsDefeatGuide() const { return false; }
};

// Stands in for a later layer's system until its owner registers a factory: counts every call and
// allocates nothing per tick.
class StubSystem : public LogicSystem {
public:
    explicit StubSystem(std::string field) : name(std::move(field)) {}
    void Initialization() override { ++initializations; }
    void Initialize() override { ++initializations; }
    void Update() override { ++updates; }
    void Update(float) override { ++updates; }
    void UnInitialization() override { ++uninitializations; }

    std::string name;
    std::int32_t initializations = 0;
    std::int32_t updates = 0;
    std::int32_t uninitializations = 0;
};

// The battle system's stand-in, with the back key's fields settable by tests.
class StubBattleSystem : public BattleLogicSystem {
public:
    void Initialization() override { ++initializations; }
    void Update() override { ++updates; }
    void Update(float) override { ++updates; }
    void UnInitialization() override { ++uninitializations; }
    bool isFail() const override { return fail; }
    bool HasBattleScreen() const override { return battleScreen; }

    bool fail = false;
    bool battleScreen = false;
    std::int32_t initializations = 0;
    std::int32_t updates = 0;
    std::int32_t uninitializations = 0;
};
