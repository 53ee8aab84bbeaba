#include "assets/AssetsSetup.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/core/Launcher.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/audio/AudioPlayer.h"
#include "assets/loading/AssetManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/prefs/Prefs.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/AssetLoader.h"

namespace AssetsSetup_test {

TEST(AssetsSetupTest, TheUiLoadsAndTheAudioRestoreGoThroughTheAssetLayer) {
    InstallAssets();
    AssetManager::Create();
    engine::AssetCatalog::Current().Register(std::make_shared<engine::Sprite>("Sprites/icon_gold"));
    engine::AssetCatalog::Current().ClearRequests();

    auto sprite = CustomResources::GetSpriteByName("icon_gold");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(AssetManager::sharedInstance()->Cache()->Contains("Sprites/icon_gold"));
    EXPECT_EQ(CustomResources::GetSpriteByName("icon_gold"), sprite);
    EXPECT_EQ(engine::AssetCatalog::Current().RequestedPaths().size(), 1u);

    // Music switched on at 0.3, sounds switched off.
    engine::Prefs::SetInt("mute", 1);
    engine::Prefs::SetFloat("volume", 0.3f);
    engine::Prefs::SetInt("sound", 0);
    engine::Prefs::SetFloat("soundvalue", 0.8f);
    Launcher::RestoreAudio();
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::Music), 0.3f);
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::UI), 0.0f);
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::Sfx), 0.0f);
    EXPECT_FLOAT_EQ(AppHook<AssetsHooks>::Current().applied[static_cast<int>(AudioTypeCode::Music)], 0.3f);

    // The hooks play through the player: an interface sound is ignored at volume 0, music takes a channel.
    engine::AssetCatalog::Current().Register(std::make_shared<engine::SoundClip>("Sound/Music/Title"));
    AppHook<AssetsHooks>::Current().PlayUI("Click");
    AppHook<AssetsHooks>::Current().PlayMusic("Title", true);
    ASSERT_EQ(AudioPlayer::ChannelManager().BusyList().size(), 1u);
    EXPECT_EQ(AudioPlayer::ChannelManager().BusyList()[0]->Param()->Name(), "Sound/Music/Title");
    EXPECT_FLOAT_EQ(AudioPlayer::ChannelManager().BusyList()[0]->Source()->Volume(), 0.3f);
    AppHook<AssetsHooks>::Current().Stop(AudioTypeCode::Music);
    AppHook<AssetsHooks>::Current().AudioUpdate();
    EXPECT_TRUE(AudioPlayer::ChannelManager().BusyList().empty());
}

}  // namespace AssetsSetup_test
