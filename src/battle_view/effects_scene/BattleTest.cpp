/*
 * Starts the managers one after another, applies the stored volumes and leaves the loading to a
 * routine. Frames drive the models, effects and audio, while timers advance on the fixed step.
 * Quitting stops the managers that were started here with a log line or a cache root.
 */
#include "battle_view/effects_scene/BattleTest.h"

#include "app/core/GameCenter.h"
#include "app/core/Launcher.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/SocialHooks.h"
#include "assets/effects/EffectManager.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "assets/models/SkeletonModelMgr.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "engine/device/Device.h"
#include "engine/runtime/App.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "foundation/TimerManager.h"
#include "ui/lang/LanguageTool.h"

namespace battle_test_scene_local {

// The volume of one kind from its switch and value in the store; a store without the switch plays at full
// volume. The switch holds 1 when the kind is on.
float StoredVolume(const char* onKey, const char* volumeKey) {
    const PrefKey<std::int32_t> on{onKey, 0};
    if (!on.Has()) return 1.0f;
    // With the kind on but no value stored, the fallback is 1; any switch value other than 1 gives
    // silence.
    return on.Get() == 1 ? PrefKey<float>{volumeKey, 1.0f}.Get() : 0.0f;
}

}  // namespace battle_test_scene_local

void BattleTest::OnCreated() {
    Root::Initialize();
    engine::App::SetTargetFrameRate(30);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    TimerManager::Initialize();
    FLogger::Log("TimerManager.Initialize() ok!");
    EffectManager::Initialize();
    FLogger::Log("EffectManager.Create() ok!");
    SkeletonModelMgr::Initialize();
    FLogger::Log("SkeletonUnitManager.Initialize() ok!");
    SkeletonUnitRoot::Initialize();
    FLogger::Log("UnitCacheRoot.Initialize() ok!");
    // The managers are driven from this object's hooks, so it has to outlive a change of scene.
    Owner()->KeepAcrossLoads();
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    // Despite its name, "mute" holds 1 when the music plays.
    audio.SetVolume(AudioTypeCode::Music, battle_test_scene_local::StoredVolume("mute", "volume"));
    audio.SetVolume(AudioTypeCode::UI, battle_test_scene_local::StoredVolume("sound", "soundvalue"));
    StartRoutine(LoadConfig());
}

engine::Routine BattleTest::LoadConfig() {
    SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    AppHook<SocialHooks>::Current().BuildTreeOfBlockInGame();
    InitMultilingualConfig();
    // The tables and texts are requested before this point, the game data only after it, so the
    // first frame cannot count on GameDatas.
    co_await engine::NextFrame{};
    GameDatas::Init();
    GameDatas::LoadConfig();
}

bool BattleTest::InitMultilingualConfig() {
    Launcher::ChooseLanguage();
    return LanguageTool::IsLoaded();
}

void BattleTest::OnFrame(float frameTime) {
    // Written every frame, so a change of isSkeleton takes effect on the next one.
    GameCenter::IsSkeletonAnimation = isSkeleton;
    SkeletonModelMgr::Instance().Update(frameTime);
    EffectManager& effects = EffectManager::Instance();
    effects.OnUpdate(frameTime);
    effects.HandleCache(frameTime);
    effects.HandleDelete();
    AppHook<AssetsHooks>::Current().AudioUpdate();
}

void BattleTest::OnFixedStep(float fixedTime) { TimerManager::Instance().FixedUpdate(fixedTime); }

void BattleTest::OnAppQuit() {
    // The order is not the start order reversed: the unit root, started last, goes first, then
    // timers, effects and models.
    SkeletonUnitRoot::Uninitialize();
    TimerManager::Uninitialize();
    FLogger::Log("TimerManager.Uninitialize() ok!");
    EffectManager::Uninitialize();
    FLogger::Log("EffectManager.Uninitialize() ok!");
    SkeletonModelMgr::Uninitialize();
    FLogger::Log("SkeletonUnitManager.Uninitialize() ok!");
}
