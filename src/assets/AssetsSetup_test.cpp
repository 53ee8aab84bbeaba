/*
 * Checks from the outside that InstallAssets really connects the layer. The first test loads a
 * sprite through the UI, restores the audio settings from preferences and plays sounds through the
 * hooks, then looks into the asset cache and the audio player for the effects. The second runs one
 * GameCenter frame with the real effect and model managers, reads the order of the calls from
 * CallLog, then shuts down and checks which scene nodes are left.
 */
#include "assets/AssetsSetup.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/AppSetup.h"
#include "app/core/Launcher.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/audio/AudioPlayer.h"
#include "assets/effects/EffectManager.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "assets/loading/AssetManager.h"
#include "assets/models/SkeletonModelMgr.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/Root.h"
#include "support/EffectTestWorld.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/prefs/Prefs.h"
#include "ui/UiSetup.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/AssetLoader.h"

namespace AssetsSetup_test {

TEST(AssetsSetupTest, TheUiLoadsAndTheAudioRestoreGoThroughTheAssetLayer) {
    InstallAssets();
    AssetManager::Create();
    engine::AssetCatalog::Current().Register(std::make_shared<engine::Sprite>("Sprites/icon_gold"));
    // Empties the request record, so the count checked below belongs to the two sprite lookups
    // alone.
    engine::AssetCatalog::Current().ClearRequests();

    auto sprite = CustomResources::GetSpriteByName("icon_gold");
    ASSERT_NE(sprite, nullptr);
    // The UI asked for the bare name; the cache holds the sprite under its full path.
    EXPECT_TRUE(AssetManager::sharedInstance()->Cache()->Contains("Sprites/icon_gold"));
    EXPECT_EQ(CustomResources::GetSpriteByName("icon_gold"), sprite);
    // Two lookups but one request: the second was answered without going back to the catalog.
    EXPECT_EQ(engine::AssetCatalog::Current().RequestedPaths().size(), 1u);

    // Music switched on at 0.3, sounds switched off.
    engine::Prefs::SetInt("mute", 1);
    engine::Prefs::SetFloat("volume", 0.3f);
    engine::Prefs::SetInt("sound", 0);
    engine::Prefs::SetFloat("soundvalue", 0.8f);
    Launcher::RestoreAudio();
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::Music), 0.3f);
    // A switched-off sound has an applied volume of 0 although 0.8 is stored. The stored value
    // survives in the switches, as checked below, so switching on again can bring it back.
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::UI), 0.0f);
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::Sfx), 0.0f);
    // The switches the settings panels show are the installed layer's.
    const AudioSwitches& switches = AppHook<AssetsHooks>::Current().Switches();
    EXPECT_TRUE(switches.MusicOpen);
    EXPECT_FLOAT_EQ(switches.MusicValue, 0.3f);
    EXPECT_FALSE(switches.SoundOpen);
    EXPECT_FLOAT_EQ(switches.SoundValue, 0.8f);

    // The hooks play through the player: an interface sound is ignored at volume 0, music takes a channel.
    engine::AssetCatalog::Current().Register(std::make_shared<engine::SoundClip>("Sound/Music/Title"));
    AppHook<AssetsHooks>::Current().PlayUI("Click");
    AppHook<AssetsHooks>::Current().PlayMusic("Title", true);
    ASSERT_EQ(AudioPlayer::ChannelManager().BusyList().size(), 1u);
    // The player turned the name "Title" into the full music path, and the channel took the
    // restored music volume of 0.3.
    EXPECT_EQ(AudioPlayer::ChannelManager().BusyList()[0]->Param()->Name(), "Sound/Music/Title");
    EXPECT_FLOAT_EQ(AudioPlayer::ChannelManager().BusyList()[0]->Source()->Volume(), 0.3f);
    AppHook<AssetsHooks>::Current().Stop(AudioTypeCode::Music);
    // The busy list is checked only after an update following the stop.
    AppHook<AssetsHooks>::Current().AudioUpdate();
    EXPECT_TRUE(AudioPlayer::ChannelManager().BusyList().empty());
}

class AssetsHubTest : public apptest::AppTest {};

TEST_F(AssetsHubTest, TheHubRunsTheRealEffectAndModelManagersInItsOrder) {
    InstallAssets();
    AssetManager::Create();
    // The hooks are installed first, so that the hub's initialization reaches the real managers.
    GameCenter::Initialize();

    // The unit root's nodes, under the program root.
    engine::Transform* program = Root::ProgramRoot()->GetTransform();
    engine::Transform* vfx = program->Find("[GameObjectPool]/VFx");
    ASSERT_NE(vfx, nullptr);
    ASSERT_NE(program->Find("[GameObjectPool]/Unit"), nullptr);
    ASSERT_NE(program->Find("[GameEffectNode]"), nullptr);
    EXPECT_EQ(SkeletonUnitRoot::Node(SkeletonUnitRoot::cacheEffectNode), vfx);

    // A live effect and a model released by its user, for the frame to act on.
    effecttest::EffectWorld::AddEffect("fx_hub", 2);
    // CreateEffect hands out a weak reference; locking it keeps the effect readable after the
    // frame.
    auto effect = EffectManager::Instance().CreateEffect("fx_hub").lock();
    ASSERT_TRUE(effect);
    // The model is filed under key 7 and marked for destruction before the frame. The test's own
    // pointer keeps it alive, so IsCached can still be read once the map has let go of it.
    auto model = std::make_shared<SkeletonModel>("none", 1, 7);
    model->IsDestroy = true;
    SkeletonModelMgr::Instance().mDynamicModelMap.Add(7, model);

    // Drops the entries from initialization, so that position 0 is the first call of the frame.
    CallLog::Clear();
    GameCenter::Update(0.5f);
    const std::vector<std::string> entries = CallLog::Entries();
    const auto at = [&](const std::string& line) {
        // Gives the position of the first match, or the size of the list if the line is missing.
        // The loop below therefore checks against the size before it compares positions; otherwise
        // a missing line would pass as a very late one.
        return static_cast<int>(std::find(entries.begin(), entries.end(), line) - entries.begin());
    };
    const std::vector<std::string> order = {"SkeletonModelMgr.Update",  "UIManager.Update",
                                            "GameCaseManager.Update",   "EffectManager.Update",
                                            "EffectManager.HandleCache", "EffectManager.HandleDelete",
                                            "reconnectSystem.Update",   "AudioPlayer.Update"};
    // Compares neighbours only, so other entries may lie between them.
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_LT(at(order[i]), static_cast<int>(entries.size())) << order[i];
        if (i > 0) {
            EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i];
        }
    }
    // Together with the next check this pins both ends of the frame: nothing is logged before the
    // model update or after the audio update.
    EXPECT_EQ(at("SkeletonModelMgr.Update"), 0);
    EXPECT_EQ(entries.back(), "AudioPlayer.Update");
    // The frame's delta of 0.5 reached the effect exactly once.
    EXPECT_FLOAT_EQ(effect->CurrentTime, 0.5f);
    EXPECT_TRUE(model->IsCached);
    EXPECT_TRUE(SkeletonModelMgr::Instance().GetDynamicModel(7).expired());

    // Shutting down destroys every effect and the pool, and keeps the effect node.
    GameCenter::Uninitialize();
    EXPECT_EQ(EffectManager::Instance().mEffectMap.Count(), 0);
    EXPECT_FALSE(SkeletonUnitRoot::cacheRoot);
    // The static reference is empty at once, but the scene tree is checked only after one more
    // frame, when the destroyed pool node is expected to be gone.
    Frames(1);
    EXPECT_EQ(program->Find("[GameObjectPool]"), nullptr);
    EXPECT_NE(program->Find("[GameEffectNode]"), nullptr);
}

}  // namespace AssetsSetup_test
