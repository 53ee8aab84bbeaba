#include "assets/audio/AudioClipManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetsSetup.h"
#include "assets/loading/AssetLoadFailures.h"
#include "assets/audio/AutoCleanerManager.h"
#include "assets/loading/AssetManager.h"
#include "engine/assets/AssetCatalog.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace AudioClipManager_test {

// Two clips and one missing path behind a created asset manager.
class ClipCatalog {
public:
    ClipCatalog() {
        InstallAssets();
        AssetManager::Create();
        auto& catalog = engine::AssetCatalog::Current();
        for (const char* path : {"Sound/UI/Click", "Sound/UI/Pop", "Sound/UI/Ding"}) {
            auto clip = std::make_shared<engine::SoundClip>(path);
            clip->length = 0.5f;
            catalog.Register(clip);
        }
        catalog.SetMissing("Sound/UI/None");
        catalog.ClearRequests();
    }
    static int Requests(const std::string& path) {
        const auto paths = engine::AssetCatalog::Current().RequestedPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    AudioClipManager& clips = AudioClipManager::SharedInstance();
};

// Counts its calls; one object, one method, so removal finds exactly it.
class ClipWaiter {
public:
    void OnLoaded(const std::shared_ptr<AudioClipInfo>& info) {
        ++calls;
        last = info;
    }
    AudioClipHandler Handler() { return AudioClipHandler(this, &ClipWaiter::OnLoaded); }
    int calls = 0;
    std::shared_ptr<AudioClipInfo> last;
};

TEST(AudioClipManagerTest, LoadAndUnloadRules) {
    ClipCatalog f;
    ClipWaiter first, second;

    // A new path calls back during the call and still answers false.
    EXPECT_FALSE(f.clips.LoadAudio("Sound/UI/Click", first.Handler()));
    EXPECT_EQ(first.calls, 1);
    ASSERT_NE(first.last, nullptr);
    EXPECT_NE(first.last->Clip(), nullptr);
    EXPECT_EQ(first.last->UsedTimeInfo().RefCount(), 1);

    // A held clip calls back at once, answers true and counts one more user.
    EXPECT_TRUE(f.clips.LoadAudio("Sound/UI/Click", second.Handler()));
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.last, first.last);
    EXPECT_EQ(first.last->UsedTimeInfo().RefCount(), 2);
    EXPECT_EQ(f.Requests("Sound/UI/Click"), 1);

    // Two users, two unloads: the first counts down, the second removes.
    f.clips.UnLoadAudio("Sound/UI/Click", first.Handler(), true);
    EXPECT_NE(f.clips.Find("Sound/UI/Click"), nullptr);
    f.clips.UnLoadAudio("Sound/UI/Click", second.Handler(), true);
    EXPECT_EQ(f.clips.Find("Sound/UI/Click"), nullptr);
    EXPECT_TRUE(f.clips.SweepList().empty());
    EXPECT_EQ(first.last->Clip(), nullptr);  // the record dropped its clip

    // EndUsed at 0 stays at 0.
    first.last->EndUsed();
    EXPECT_EQ(first.last->UsedTimeInfo().RefCount(), 0);

    // Loading again is answered by the asset cache: no new engine request.
    EXPECT_FALSE(f.clips.LoadAudio("Sound/UI/Click", first.Handler()));
    EXPECT_EQ(f.Requests("Sound/UI/Click"), 1);

    // A missing clip gives an empty record whose later loads call back at once without a request.
    engine::test::ConsoleCapture console;
    ClipWaiter missing;
    EXPECT_FALSE(f.clips.LoadAudio("Sound/UI/None", missing.Handler()));
    EXPECT_EQ(missing.calls, 1);
    ASSERT_NE(missing.last, nullptr);
    EXPECT_TRUE(missing.last->IsEmptyClip());
    EXPECT_TRUE(console.Contains("加载资源失败 path = Sound/UI/None"));
    EXPECT_TRUE(f.clips.LoadAudio("Sound/UI/None", missing.Handler()));
    EXPECT_EQ(missing.calls, 2);
    EXPECT_EQ(f.Requests("Sound/UI/None"), 1);
    EXPECT_EQ(AssetLoadFailures::Summary(), "1 sound");
}

TEST(AudioClipManagerTest, HandlersAreRemovedByIdentity) {
    AudioClipInfo info("Sound/UI/x");
    ClipWaiter a, b;
    info.AddLoadedCallBack(a.Handler());
    info.AddLoadedCallBack(b.Handler());
    info.AddLoadedCallBack(a.Handler());
    info.AddLoadedCallBack(AudioClipHandler());  // ignored
    EXPECT_EQ(info.CallBackCount(), 3u);
    info.RemoveLoadedCallback(a.Handler());  // only the first of a's two
    info.RemoveLoadedCallback(AudioClipHandler(&b, &ClipWaiter::OnLoaded));
    EXPECT_EQ(info.CallBackCount(), 1u);
    auto shared = std::make_shared<AudioClipInfo>("Sound/UI/y");
    shared->AddLoadedCallBack(a.Handler());
    shared->DoLoadedCallBack();
    shared->DoLoadedCallBack();  // the list was emptied
    EXPECT_EQ(a.calls, 1);
}

TEST(AudioClipManagerTest, PreloadSweepAndUnloadByName) {
    ClipCatalog f;
    int done = 0;
    const Callback<> onDone([&] { ++done; });

    f.clips.PreLoadList(nullptr, AudioTypeCode::UI, onDone);
    const std::vector<std::string> none;
    f.clips.PreLoadList(&none, AudioTypeCode::UI, onDone);
    EXPECT_EQ(done, 2);

    done = 0;
    const std::vector<std::string> three = {"Sound/UI/Click", "Sound/UI/Pop", "Sound/UI/Ding"};
    f.clips.PreLoadList(&three, AudioTypeCode::UI, onDone);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(f.clips.GetRemainCount(), 0);

    // Report: the count, then path:count in dictionary order.
    EXPECT_EQ(f.clips.Infomation(),
              "AudioManager:3\r\nSound/UI/Click:1\r\nSound/UI/Pop:1\r\nSound/UI/Ding:1\r\n");

    // The sweep keeps records in use and immortal ones.
    ClipWaiter w;
    f.clips.UnLoadAudio("Sound/UI/Pop", w.Handler(), false);   // unused now, still listed
    f.clips.UnLoadAudio("Sound/UI/Ding", w.Handler(), false);  // unused, but immortal
    AudioAssetsLoader::SetImmortalPool("Sound/UI/Ding", AudioTypeCode::UI);
    AudioAssetsLoader::SetImmortalPool("Sound/UI/Ding", AudioTypeCode::UI);
    EXPECT_EQ(AudioAssetsLoader::ImmortalList().size(), 1u);
    f.clips.Sweep();
    EXPECT_NE(f.clips.Find("Sound/UI/Click"), nullptr);
    EXPECT_EQ(f.clips.Find("Sound/UI/Pop"), nullptr);
    EXPECT_NE(f.clips.Find("Sound/UI/Ding"), nullptr);
    EXPECT_EQ(f.clips.SweepList().size(), 2u);

    // By name: a record not in the sweep list is left alone; one in it goes.
    auto click = f.clips.Find("Sound/UI/Click");
    auto& sweep = f.clips.SweepList();
    sweep.erase(std::find(sweep.begin(), sweep.end(), click));
    f.clips.UnLoadAudio("Sound/UI/Click", AudioTypeCode::UI);
    EXPECT_EQ(f.clips.Find("Sound/UI/Click"), click);
    EXPECT_NE(click->Clip(), nullptr);
    const std::vector<std::string> names = {"Sound/UI/Ding"};
    f.clips.UnLoadAudios(&names, AudioTypeCode::UI);
    EXPECT_EQ(f.clips.Find("Sound/UI/Ding"), nullptr);
    EXPECT_TRUE(f.clips.SweepList().empty());
}

TEST(AudioClipManagerTest, TheCleanerRemovesAnExpiredUnusedClip) {
    ClipCatalog f;
    ClipWaiter w;
    f.clips.LoadAudio("Sound/UI/Pop", w.Handler());
    f.clips.UnLoadAudio("Sound/UI/Pop", w.Handler(), false);
    auto registry = AutoCleanerManager::SharedInstance();
    registry->Update(0.02f);
    EXPECT_NE(f.clips.Find("Sound/UI/Pop"), nullptr);  // not yet past its life time
    engine::test::CurrentTestRuntime().StepFrames(2500, 0.25);
    registry->Update(0.25f);
    EXPECT_EQ(f.clips.Find("Sound/UI/Pop"), nullptr);
    EXPECT_TRUE(f.clips.SweepList().empty());
    EXPECT_EQ(w.last->Clip(), nullptr);
}

}  // namespace AudioClipManager_test
