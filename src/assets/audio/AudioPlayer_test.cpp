/*
 * Plays sounds through the static AudioPlayer calls and checks which channels, volumes and waiting
 * requests result. A request takes an idle channel or joins the wait list, and AudioPlayer::Update
 * later frees ended channels and hands them to waiting requests. The tests therefore look at the
 * lists both before and after Update, calling it themselves and stepping frames first where a clip
 * has to run out. Each test starts by building a SoundStage, which installs the assets and
 * registers the clips that the requests name.
 */
#include "assets/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetsSetup.h"
#include "assets/loading/AssetManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/SoundListener.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Transform.h"
#include "support/ScopedRuntime.h"

namespace AudioPlayer_test {

// Music m0..m13, interface, effect and ambient clips of 0.5 s; "Sound/UI/None" is missing.
class SoundStage {
public:
    SoundStage() {
        InstallAssets();
        AssetManager::Create();
        auto& catalog = engine::AssetCatalog::Current();
        // Requests use short names and the player adds the folder: PlayUI("Click") becomes
        // "Sound/UI/Click" and PlaySfx looks under "Sound/Sfx/". PlayAmbient also looks under
        // "Sound/UI/", which is why Wind is registered there.
        std::vector<std::string> paths = {"Sound/UI/Click", "Sound/Sfx/Hit", "Sound/UI/Wind", "Sound/Speech/Hi"};
        for (int i = 0; i < 14; ++i) paths.push_back("Sound/Music/m" + std::to_string(i));
        for (const std::string& path : paths) {
            auto clip = std::make_shared<engine::SoundClip>(path);
            clip->length = 0.5f;
            catalog.Register(clip);
        }
        catalog.SetMissing("Sound/UI/None");
    }
    // One frame is 1/30 s, so a 0.5 s clip lasts about 15 frames and Frames(30) covers twice its
    // length.
    static void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 1.0 / 30.0); }
    static AudioChannelManager& Channels() { return AudioPlayer::ChannelManager(); }
    // The busy channels playing the full request name.
    static int Playing(const std::string& name) {
        int n = 0;
        for (AudioChannelInfo* ch : Channels().BusyList()) {
            // The channel's own flag and its source must both say playing. A channel that was
            // stopped but not yet freed stays in the busy list and counts as 0 here.
            n += ch->IsPlaying() && ch->Param() && ch->Param()->Name() == name && ch->Source()->IsPlaying();
        }
        return n;
    }
    // Returns the first match without asking whether it still plays, so a stopped channel is found
    // until Update frees it. With two sounds of one name, the later one cannot be reached this
    // way.
    static AudioChannelInfo* ChannelOf(const std::string& name) {
        for (AudioChannelInfo* ch : Channels().BusyList()) {
            if (ch->Param() && ch->Param()->Name() == name) return ch;
        }
        return nullptr;
    }
};

TEST(AudioPlayerTest, TwelveChannelsUnderOneRootThatSurvivesLoads) {
    SoundStage stage;
    // Asked before the first request, because that request is what brings the root and its
    // channels into being.
    EXPECT_FALSE(AudioPlayer::HasChannels());
    AudioPlayer::PlayUI("Click");
    engine::SceneObject* root = engine::SceneObject::Find("[AudioChannels]");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<engine::SoundListener>(), nullptr);
    ASSERT_EQ(root->GetTransform()->ChildCount(), 12);
    for (int i = 0; i < 12; ++i) {
        // Indexes are padded to two digits and follow the child order: 3 gives "[Channel_03]" and
        // 11 gives "[Channel_11]".
        const std::string name = std::string("[Channel_") + (i < 10 ? "0" : "") + std::to_string(i) + "]";
        EXPECT_EQ(root->GetTransform()->GetChild(i)->Owner()->Name(), name);
    }
    engine::Scenes::Register("Other", [] {});
    engine::Scenes::Load("Other");
    stage.Frames(1);
    // The root is looked up again by name instead of through the old pointer, which would dangle
    // if the load had destroyed it.
    EXPECT_NE(engine::SceneObject::Find("[AudioChannels]"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("[AudioChannels]")->GetTransform()->ChildCount(), 12);
}

TEST(AudioPlayerTest, RequestsWaitForAChannelOldestFirst) {
    SoundStage stage;
    // Passing false lets the new track play beside the ones already running, so twelve requests
    // fill all twelve channels and the next two have to wait.
    for (int i = 0; i < 12; ++i) AudioPlayer::PlayMusic("m" + std::to_string(i), false);
    AudioPlayer::PlayMusic("m12", false);
    AudioPlayer::PlayMusic("m13", false);
    EXPECT_EQ(stage.Channels().BusyList().size(), 12u);
    EXPECT_EQ(stage.Channels().WaitList().size(), 2u);
    stage.Frames(30);  // looping: nothing ends by itself
    AudioPlayer::Update();
    EXPECT_EQ(stage.Channels().WaitList().size(), 2u);

    // Stop silences m3 but does not pass its channel on. The following Update does both steps in
    // one call: it frees the channel and starts m12, the older of the two waiting requests, so m13
    // is left alone in the list.
    AudioPlayer::Stop("Sound/Music/m3");
    EXPECT_EQ(stage.Playing("Sound/Music/m12"), 0);
    AudioPlayer::Update();
    EXPECT_EQ(stage.Playing("Sound/Music/m12"), 1);
    EXPECT_EQ(stage.Playing("Sound/Music/m13"), 0);
    ASSERT_EQ(stage.Channels().WaitList().size(), 1u);
    EXPECT_EQ(stage.Channels().WaitList()[0]->Name(), "Sound/Music/m13");
}

TEST(AudioPlayerTest, NewMusicStopsTheOldAndItsChannelFreesAtTheNextUpdate) {
    SoundStage stage;
    AudioPlayer::PlayMusic("m0", true);
    AudioChannelInfo* old = stage.ChannelOf("Sound/Music/m0");
    ASSERT_NE(old, nullptr);
    // With true, the new track stops the music before it. The stopped channel remains in the busy
    // list, so two entries are expected until Update runs.
    AudioPlayer::PlayMusic("m1", true);
    EXPECT_FALSE(old->IsPlaying());
    EXPECT_FALSE(old->Source()->IsPlaying());
    EXPECT_EQ(stage.Channels().BusyList().size(), 2u);
    AudioPlayer::Update();
    EXPECT_EQ(stage.Channels().BusyList().size(), 1u);
    EXPECT_EQ(stage.Playing("Sound/Music/m1"), 1);
    // Counts the entries instead of just finding one, so a channel returned twice to the idle list
    // would also fail.
    EXPECT_EQ(std::count(stage.Channels().IdleList().begin(), stage.Channels().IdleList().end(), old), 1);
}

TEST(AudioPlayerTest, TheVolumeTable) {
    SoundStage stage;
    // UI at 0: an interface sound plays nothing; music at 0 still takes a channel.
    AudioPlayer::SetVolume(AudioTypeCode::UI, 0);
    AudioPlayer::PlayUI("Click");
    EXPECT_TRUE(stage.Channels().BusyList().empty());
    AudioPlayer::SetVolume(AudioTypeCode::Music, 0);
    AudioPlayer::PlayMusic("m0", false);
    EXPECT_EQ(stage.Channels().BusyList().size(), 1u);
    // Brings the kinds silenced above back to full volume, so Click now gets a channel and the
    // checks below start from 1.0.
    AudioPlayer::SetVolume(1.0f);

    engine::SceneObject* spot = engine::SceneObject::Create("spot");
    AudioPlayer::PlayUI("Click");
    AudioPlayer::PlaySfx(spot, "Hit");
    AudioPlayer::PlayAmbient(spot, "Wind");
    AudioChannelInfo* ui = stage.ChannelOf("Sound/UI/Click");
    AudioChannelInfo* sfx = stage.ChannelOf("Sound/Sfx/Hit");
    AudioChannelInfo* ambient = stage.ChannelOf("Sound/UI/Wind");
    ASSERT_TRUE(ui && sfx && ambient);

    // Interface and effect sounds share one setting, so the value set for UI reads back for Sfx. A
    // playing interface sound follows the change at once.
    AudioPlayer::SetVolume(AudioTypeCode::UI, 0.5f);
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::Sfx), 0.5f);
    EXPECT_FLOAT_EQ(ui->Source()->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(sfx->Source()->Volume(), 1.0f);  // effect sounds keep theirs until they end

    // Ambient has a value of its own: setting it changes the playing ambient source and leaves the
    // interface setting and source at 0.5.
    AudioPlayer::SetVolume(AudioTypeCode::Ambient, 0.2f);
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::Ambient), 0.2f);
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::UI), 0.5f);
    EXPECT_FLOAT_EQ(ambient->Source()->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(ui->Source()->Volume(), 0.5f);

    struct Row {
        AudioTypeCode set;
        float value;
        AudioTypeCode read;
        float expected;
    };
    // The rows run in order on the same player, so each set stays in force for the later ones.
    // None still reads 0 after being given 0.9, and the last row leaves the interface volume at
    // 0.7 for the check after the loop.
    const std::vector<Row> rows = {
        {AudioTypeCode::Sfx, 0.3f, AudioTypeCode::UI, 0.3f},     {AudioTypeCode::Speech, 0.4f, AudioTypeCode::Speech, 0.4f},
        {AudioTypeCode::Music, 0.6f, AudioTypeCode::Music, 0.6f}, {AudioTypeCode::None, 0.9f, AudioTypeCode::None, 0.0f},
        {AudioTypeCode::UI, 0.7f, AudioTypeCode::Sfx, 0.7f},
    };
    for (const Row& r : rows) {
        AudioPlayer::SetVolume(r.set, r.value);
        EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(r.read), r.expected) << static_cast<int>(r.set);
    }
    // New ambient sounds use the interface volume.
    AudioPlayer::PlayAmbient(spot, "Wind");
    // The first Wind is still busy, so ChannelOf would return that one; the new request sits at
    // the back of the list. It starts at 0.7, although 0.2 was the last value set for Ambient.
    EXPECT_FLOAT_EQ(stage.Channels().BusyList().back()->Source()->Volume(), 0.7f);
}

TEST(AudioPlayerTest, MountsStopsAndMissingClips) {
    SoundStage stage;
    engine::SceneObject* mount = engine::SceneObject::Create("walker");
    mount->GetTransform()->SetPosition(engine::Vector3{3, 4, 5});
    AudioPlayer::PlayAmbient(mount, "Wind");
    AudioChannelInfo* ch = stage.ChannelOf("Sound/UI/Wind");
    ASSERT_NE(ch, nullptr);
    // After an update the channel's own scene object stands where the mount stands.
    AudioPlayer::Update();
    EXPECT_EQ(ch->Source()->Owner()->GetTransform()->Position(), (engine::Vector3{3, 4, 5}));
    // Destroying the mount ends its sound: one Update both stops the channel and takes it off the
    // busy list.
    engine::SceneObject::DestroyImmediate(mount);
    AudioPlayer::Update();
    EXPECT_FALSE(ch->IsPlaying());
    EXPECT_TRUE(stage.Channels().BusyList().empty());

    // Equal requests are not merged, so two channels play Click. Stop compares the full name:
    // "Click" matches neither of them, and "Sound/UI/Click" stops both.
    AudioPlayer::PlayUI("Click");
    AudioPlayer::PlayUI("Click");
    AudioPlayer::Stop("Click");
    EXPECT_EQ(stage.Playing("Sound/UI/Click"), 2);
    AudioPlayer::Stop("Sound/UI/Click");
    EXPECT_EQ(stage.Playing("Sound/UI/Click"), 0);
    AudioPlayer::Update();
    EXPECT_TRUE(stage.Channels().BusyList().empty());

    // A request whose clip cannot be found still occupies a channel until the next Update gives it
    // up. The idle count of 12 then shows that no channel was lost during the test.
    AudioPlayer::PlayUI("None");
    EXPECT_EQ(stage.Channels().BusyList().size(), 1u);
    AudioPlayer::Update();
    EXPECT_TRUE(stage.Channels().BusyList().empty());
    EXPECT_EQ(stage.Channels().IdleList().size(), 12u);
}

// One request per frame with clips of about 15 frames makes the sounds overlap. If requests are
// recycled, the number created stays within the largest number held at one time, however many of
// the 1000 are played.
TEST(AudioPlayerTest, ASteadyStreamReusesItsRequests) {
    SoundStage stage;
    std::size_t most = 0;
    for (int i = 0; i < 1000; ++i) {
        AudioPlayer::PlayUI("Click");
        // Sampled straight after the Play call, before Update can free anything, so the peak
        // includes the newest request.
        most = std::max(most, stage.Channels().BusyList().size() + stage.Channels().WaitList().size());
        stage.Frames(1);
        AudioPlayer::Update();
    }
    EXPECT_GT(most, 1u);
    EXPECT_LE(AudioPlayer::ParamFactory().CreatedCount(), most);
    // The clip's record should be present exactly while some channel is still busy, so the check
    // holds whether or not the last sounds have ended.
    EXPECT_EQ(AudioClipManager::SharedInstance().Find("Sound/UI/Click") != nullptr,
              !stage.Channels().BusyList().empty());
}

}  // namespace AudioPlayer_test
