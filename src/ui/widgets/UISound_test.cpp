/*
 * Covers two sound classes: UISound through a recording hook that collects the names played, and
 * SoundSys through the audio log of the test runtime. The UISound cases come from a table and go
 * through showing first, then clicking. SoundSys keeps its group map and its on-off switch in
 * statics, so its fixture resets them before and after each test.
 */
#include "ui/widgets/UISound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/SoundSource.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "support/ScopedRuntime.h"
#include "support/hooks/RecordingUiSoundHooks.h"
#include "ui/widgets/SoundSys.h"

namespace UISound_test {

void Step() { engine::test::CurrentTestRuntime().Step(0.1); }

struct SoundCase {
    const char* name;
    std::string soundName;  // "" leaves the default
    // Needed because an empty soundName in a row already means keeping the default; this asks for
    // a name that is really empty.
    bool clear;
    std::int32_t trigger;
    int clicks;
    int shows;
    std::vector<std::string> played;
};

TEST(UISoundTest, PlaysItsSoundOnItsTriggerOnly) {
    // Each row both shows and clicks, so a sound on the wrong trigger would appear as an extra
    // entry. The default row is shown once and clicked twice and expects two plays; "on show"
    // turns those numbers round.
    const SoundCase cases[] = {
        {"default", "", false, 0, 2, 1, {"snd_ui_hit", "snd_ui_hit"}},
        {"on show", "snd_open", false, 1, 1, 2, {"snd_open", "snd_open"}},
        {"empty name", "", true, 0, 2, 1, {}},
        {"other trigger", "", false, 2, 1, 1, {}},
    };
    for (const SoundCase& c : cases) {
        auto audio = std::make_shared<RecordingUiSoundHooks>();
        HookSlot<UiSoundHooks>::Set(audio);
        engine::SceneObject* o = engine::SceneObject::Create(c.name);
        // Kept inactive while the name and trigger are set, so the first showing already uses the
        // row's values.
        o->SetActive(false);
        auto* button = o->AddComponent<engine::Button>();
        auto* sound = o->AddComponent<UISound>();
        if (!c.soundName.empty()) sound->SoundName(c.soundName);
        if (c.clear) sound->SoundName("");
        sound->TriggerType(c.trigger);
        for (int i = 0; i < c.shows; ++i) {
            // Switching off first makes every round a fresh enabling. The step afterwards lets the
            // component start, which binds the click before the button is pressed below.
            o->SetActive(false);
            o->SetActive(true);
            Step();
        }
        for (int i = 0; i < c.clicks; ++i) button->Press();
        EXPECT_EQ(audio->played, c.played) << c.name;
    }
}

class SoundSysTest : public ::testing::Test {
protected:
    void SetUp() override { SoundSys::ResetStatics(); }
    void TearDown() override { SoundSys::ResetStatics(); }

    static std::shared_ptr<engine::SoundClip> Clip(const std::string& path) {
        auto clip = std::make_shared<engine::SoundClip>(path);
        clip->length = 1;
        return clip;
    }

    SoundSys* Make(std::vector<SoundGroup> groups) {
        engine::SceneObject* o = engine::SceneObject::Create("Sounds");
        o->SetActive(false);
        auto* source = o->AddComponent<engine::SoundSource>();
        source->SetPlayOnAwake(false);
        auto* sys = o->AddComponent<SoundSys>();
        sys->source = source;
        sys->SoundGroups = std::move(groups);
        // Switched on last, so the component wakes with its source and groups in place.
        o->SetActive(true);
        return sys;
    }

    // Names of the clips in the log's start events, in order; other kinds of event are left out.
    static std::vector<std::string> ClipsStarted() {
        std::vector<std::string> out;
        for (const auto& e : engine::test::AudioLog::Events()) {
            if (e.kind == engine::AudioEventKind::Start) out.push_back(e.clip);
        }
        return out;
    }
};

TEST_F(SoundSysTest, PlaysAClipOfAKnownGroupWhileSwitchedOn) {
    // Two groups share the name "hit". The first one counts: the clip names are checked for "hit"
    // below, which "Sound/other" does not contain.
    Make({{"hit", {Clip("Sound/hit")}}, {"hit", {Clip("Sound/other")}}, {"none", {}}});
    Make({{"late", {Clip("Sound/late")}}});  // the map is already filled
    // Drops whatever was logged during the setup, so the count covers the calls below.
    engine::test::AudioLog::Clear();
    SoundSys::PlaySoundGroup("hit");
    SoundSys::PlaySoundGroup("hit");
    SoundSys::PlaySoundGroup("late");
    SoundSys::PlaySoundGroup("none");
    SoundSys::IsPlaySound = false;
    SoundSys::PlaySoundGroup("hit");
    Step();
    const std::vector<std::string> started = ClipsStarted();
    // Only the first two calls start a clip: "late" never entered the map, "none" has no clips,
    // and the last "hit" comes after the switch went off.
    ASSERT_EQ(started.size(), 2u);
    for (const std::string& clip : started) EXPECT_NE(clip.find("hit"), std::string::npos) << clip;
    EXPECT_EQ(SoundSys::SoundGroupMap.size(), 2u);
}

TEST_F(SoundSysTest, RandomClipOfAnEmptyTableIsNone) {
    const SoundGroup empty{"none", {}};
    EXPECT_EQ(empty.RandomClip(), nullptr);
    // With a single clip each draw has to return it, whatever the random number.
    const SoundGroup one{"one", {Clip("Sound/one")}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.RandomClip(), one.Clips[0]);
}

}  // namespace UISound_test
