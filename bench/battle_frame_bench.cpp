// One frame of a battle in its deploy phase on the shipped battle view: the engine's frame with the
// controller's per-frame driver (the rules' tick, the mana display, the event queue and one battle
// message), both hands, the board's cells, 30 live ability banners and 50 live target effects. The baseline
// is the same session's frame with the views stubbed (the headless test screen, which keeps the screen's
// state and draws nothing), stepped the same way.
//
// Each case reports its allocations per frame (every operator new form and every malloc, calloc and
// realloc is counted) in the counter allocs_per_frame. The view's frames are timed once the battle's entry
// (the loading splash, then the versus intro's chain of tweens) is over: that runs once per battle and
// makes its tweens, and its allocations are reported apart, in entry_allocs.
//
// CARDCLIENT_BENCH_SMOKE=1 runs each case for ten frames only.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Counts the C allocator too, so the figure is every allocation the frame makes.
#define CARDCLIENT_BENCH_COUNT_MALLOC 1
#include "AllocationCounter.h"
#include "assets/effects/EffectToTarget.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/GamePhase.h"
#include "battle/playBattleData.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battle_view/screens/BattleVSEffect.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/templates/Template.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/BoardBuilder.h"
#include "support/HeadlessBattleScreen.h"
#include "support/ScopedRuntime.h"

namespace battle_frame_bench {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kBanners = 30;
constexpr int kEffects = 50;
constexpr int kHandCards = 6;
// Frames the battle's entry may take at most (a minute of the clock); it takes about 220.
constexpr int kMaxEntryFrames = 1800;

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

// A deploy phase that lasts: the rules' countdown never reaches the fuse while the benchmark runs.
void HoldTheDeployPhase(BattleState& state) {
    state.CurrentPhase = GamePhase::DeployPhase;
    state.DeployTimeLeft = 1e9f;
}

std::vector<EffectToTarget*> LiveEffects(engine::SceneObject* view) {
    return view->GetComponentsInChildren<EffectToTarget>(true);
}

// The shipped view with both hands dealt, the banners up and the effects flying between the two halves;
// the effects and banners are made to stay for the whole run.
class BattleViewFrame {
public:
    BattleViewFrame() {
        // Pictures for every name, and the effect templates from the catalogue.
        previous_ = GameDatas::SetResourceLookupHook(
            {[](const std::string& name) { return std::make_shared<engine::Sprite>(name); },
             [](const std::string& name) {
                 return engine::AssetCatalog::Current().Load<engine::Template>("Templates/" + name);
             }});
        auto& session = battle_view::test::BattleViewWorld::Session();
        session.LocalPlayerData().SetRemainingMana(10);
        for (int i = 0; i < kHandCards; ++i) {
            world_.Deal(0, battle::test::BoardBuilder::UnitCard(1001, 1, 1, RaceEnum::Empire, 1 + i), 100 + i);
            world_.Deal(1, battle::test::BoardBuilder::UnitCard(1001, 1, 1, RaceEnum::Empire, 1 + i), 200 + i);
        }
        BattleUI_Sys& screen = *world_.screen;
        for (int i = 0; i < kBanners; ++i) {
            const auto card = battle::test::BoardBuilder::UnitCard(1001, 1, 1, RaceEnum::Empire, 1);
            const Vect cell(i % 3, i % 3);
            if (i % 2 == 0) {
                screen.ShowOwnAbilityHint("banner", 1e9f, "1001", card, cell, std::nullopt,
                                          BattleState::AbilityHintType::Beneficial);
            } else {
                screen.ShowEnemyAbilityHint("banner", 1e9f, "1001", card, Vect(3 + i % 3, i % 3), std::nullopt,
                                            BattleState::AbilityHintType::Harmful);
            }
        }
        for (int i = 0; i < kEffects; ++i) {
            const int player = i % 2;
            screen.ShowTargetEffect(player, i % 3 == 0 ? "fx_bind" : "fx_fly", player * 3, i % 3, 4 - player * 3,
                                    (i + 1) % 3, 0, 0);
        }
        effects_ = LiveEffects(world_.view.Get()).size();
        for (EffectToTarget* effect : LiveEffects(world_.view.Get())) effect->DestroyTime = 1e9f;
        HoldTheDeployPhase(*session.State);
        // Past the first frames, which start the animators and the effects' flights, and past the battle's
        // entry: the splash hands over to the versus intro (the entry event), which waits on its animation
        // between runs of tweens and hides itself at its last step, whose tweens then run out.
        BattleVSEffect* intro = world_.view->GetComponentInChildren<BattleVSEffect>(true);
        bool entered = false;
        const Callback<> onEntry([&entered] { entered = true; });
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleEntry, onEntry);
        const std::size_t before = bench::Allocations();
        for (int frame = 0; frame < kMaxEntryFrames; ++frame) {
            Frame();
            ++settleFrames_;
            const bool hidden = intro != nullptr && intro->GetTransform()->LocalScale().x == 0.0f;
            if (frame >= 60 && entered && hidden && engine::Tweens::PlayingCount() == 0) {
                entryOver_ = true;
                break;
            }
        }
        entryAllocations_ = bench::Allocations() - before;
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleEntry, onEntry);
    }

    void Frame() {
        world_.runtime->Step(kFrame);
        HoldTheDeployPhase(*battle_view::test::BattleViewWorld::Session().State);
    }

    ~BattleViewFrame() { GameDatas::SetResourceLookupHook(previous_); }
    BattleViewFrame(const BattleViewFrame&) = delete;
    BattleViewFrame& operator=(const BattleViewFrame&) = delete;

    std::size_t Effects() { return LiveEffects(world_.view.Get()).size(); }
    std::size_t MadeEffects() const { return effects_; }
    bool EntryOver() const { return entryOver_; }
    int SettleFrames() const { return settleFrames_; }
    std::size_t EntryAllocations() const { return entryAllocations_; }

private:
    battle_view::test::BattleViewWorld world_;
    ResourceLookupHook previous_;
    std::size_t effects_ = 0;
    bool entryOver_ = false;
    int settleFrames_ = 0;
    std::size_t entryAllocations_ = 0;
};

void BM_BattleViewFrame(benchmark::State& state) {
    BattleViewFrame battle;
    if (battle.MadeEffects() != static_cast<std::size_t>(kEffects)) {
        state.SkipWithError(("the view made " + std::to_string(battle.MadeEffects()) + " target effects").c_str());
        return;
    }
    if (!battle.EntryOver()) {
        state.SkipWithError(("the battle's entry was not over after " + std::to_string(kMaxEntryFrames) + " frames").c_str());
        return;
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        battle.Frame();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["effects"] = static_cast<double>(battle.Effects());
    state.counters["entry_frames"] = static_cast<double>(battle.SettleFrames());
    state.counters["entry_allocs"] = static_cast<double>(battle.EntryAllocations());
    if (battle.Effects() != static_cast<std::size_t>(kEffects)) state.SkipWithError("target effects ended during the run");
    if (allocations != 0) {
        state.SkipWithError(("the battle frame allocated " + std::to_string(allocations) + " times").c_str());
    }
}

// The same battle frame with the views stubbed: the session over the headless screen, in the same runtime
// kind and deploy phase, stepped the same way.
void BM_StubbedViewFrame(benchmark::State& state) {
    engine::test::ScopedRuntime runtime;
    BattleServicesDouble services;
    BattleSystem system(services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
    system.Initialization();
    system.LocalPlayerIndex = 0;
    for (std::int32_t i = 0; i < 2; ++i) {
        system.State->PlayerStates[static_cast<std::size_t>(i)] = std::make_shared<playBattleData>(i);
    }
    battle::test::HeadlessBattleScreen screen(system, [](const Message&) {});
    for (int i = 0; i < kHandCards; ++i) {
        for (std::int32_t side = 0; side < 2; ++side) {
            auto card = std::make_shared<HandCard>(100 * (side + 1) + i,
                                                   battle::test::BoardBuilder::UnitCard(1001, 1, 1, RaceEnum::Empire, 1 + i),
                                                   false);
            (side == 0 ? system.LocalPlayerData() : system.OpponentPlayerData()).CardInHand.SetItem(card->GUID, card);
        }
    }
    HoldTheDeployPhase(*system.State);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        runtime->Step(kFrame);
        benchmark::DoNotOptimize(screen.Frame(static_cast<float>(engine::Time::Delta())));
        HoldTheDeployPhase(*system.State);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace battle_frame_bench

int main(int argc, char** argv) {
    for (auto* bench : {benchmark::RegisterBenchmark("BM_BattleViewFrame", battle_frame_bench::BM_BattleViewFrame),
                        benchmark::RegisterBenchmark("BM_StubbedViewFrame", battle_frame_bench::BM_StubbedViewFrame)}) {
        if (battle_frame_bench::Smoke()) bench->Iterations(10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
