/*
 * Checks the comic on a stepped engine: audio reset, timed and tapped advances, page turns, the
 * closing light and empty comics. SetUp puts recording doubles in place of the platform hook, the
 * asset hook and the world state, and listens to the comic's two events. Build assembles pages and
 * panels in code, and Show then starts the play. Logged events carry the `frame` number that Steps
 * raises, so timing is compared in quarter-second counts. The last test uses the shipped template
 * instead of Build.
 */
#include "tutorial/cartoon/UICartoonEffectForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCaseManager.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenComponents.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/SdkHook.h"
#include "tutorial/TutorialSetup.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UIChangeScale.h"
#include "support/NetHookDoubles.h"
#include "support/hooks/RecordingAssetsHooks.h"

namespace UICartoonEffectForm_test {

class RecordingMarks : public SdkHookDouble {
public:
    void LogMark(std::int32_t mark, const std::string& text) override {
        marks.push_back(mark);
        texts.push_back(text);
    }
    std::vector<std::int32_t> marks;
    std::vector<std::string> texts;
};

class RecordingAudio : public RecordingAssetsHooks {
public:
    void PlayMusic(const std::string& name, bool isStopOther) override {
        // The suffix makes isStopOther part of the compared string, so a call with false would not
        // match the expected entry.
        music.push_back(name + (isStopOther ? " stop" : ""));
    }
    void SetVolume(AudioTypeCode kind, float volume) override {
        // std::to_string writes six decimals, giving entries such as 2=1.000000; the expected
        // values are built with the same function.
        volumes.push_back(std::to_string(static_cast<int>(kind)) + "=" + std::to_string(volume));
    }
    std::vector<std::string> music;
    std::vector<std::string> volumes;
};

class RecordingWorld : public IGameProcess {
public:
    // Borrows the fixture's list, which has to outlive this state; TearDown empties the slot while
    // the list still exists.
    explicit RecordingWorld(std::vector<GameStateId>& entered) : entered_(&entered) {}
    void Enter(const std::any&) override { entered_->push_back(GameStateId::World); }
    void Updated(float) override {}
    void Exit(GameStateId) override {}

private:
    std::vector<GameStateId>* entered_;
};

// The comic built as its template would be: pages of panels, each panel inactive with a long fade whose
// end reports to its page, a hidden page-turn button and a hidden light effect that grows and then closes
// the comic. The tests step the engine in quarter seconds, which add up exactly.
class UICartoonEffectFormTest : public apptest::AppTest {
protected:
    static constexpr double kStep = 0.25;

    void SetUp() override {
        AppTest::SetUp();
        InstallTutorial();
        marks = std::make_shared<RecordingMarks>();
        // Set after the base SetUp and InstallTutorial, so that the doubles are the hooks left in
        // force.
        Hook<SdkHook>::Set(marks);
        audio = std::make_shared<RecordingAudio>();
        AppHook<AssetsHooks>::Set(audio);
        // The world state's slot holds a recording state (the real one loads the lobby).
        GameCaseManager::Instance().mGameProcesses[2] = std::make_unique<RecordingWorld>(states);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIResetTime, onReset);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPlayFinished, onFinished);
    }
    void TearDown() override {
        // Both handlers capture this fixture, while the event manager is shared between tests, so
        // they must be gone before the fixture is.
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIResetTime, onReset);
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIPlayFinished, onFinished);
        // Cleared before the slot is emptied, since after OnClose it may still point at the
        // recording state that the slot owns.
        GameCaseManager::Instance().CurrentProcess = nullptr;
        GameCaseManager::Instance().mGameProcesses[2].reset();
        Hook<SdkHook>::Set(nullptr);
        AppTest::TearDown();
    }

    // Builds and starts the comic (its first frame runs its start); `pages` panels per page.
    void Build(const std::vector<int>& pages, float fadeSeconds = 100) {
        root = engine::SceneObject::Create("UICartoonEffectForm");
        // The form stays inactive until everything is wired: OnStarted reads LightEffect once to
        // attach OnClose, and a reference set later would never close the comic.
        root->SetActive(false);
        form = root->AddComponent<UICartoonEffectForm>();
        form->ShowTime = 3000;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            engine::SceneObject* pageObject = engine::SceneObject::Create("Page" + std::to_string(p));
            pageObject->GetTransform()->SetParent(root->GetTransform(), false);
            pageObject->GetTransform()->SetLocalScale({0, 0, 0});
            UICartoonControl* page = pageObject->AddComponent<UICartoonControl>();
            for (int i = 0; i < pages[p]; ++i) {
                engine::SceneObject* panelObject = engine::SceneObject::Create("Panel" + std::to_string(i));
                panelObject->GetTransform()->SetParent(pageObject->GetTransform(), false);
                panelObject->SetActive(false);
                UICartoon* panel = panelObject->AddComponent<UICartoon>();
                panel->Index = i;
                engine::AlphaTweener* fade = panelObject->AddComponent<engine::AlphaTweener>();
                fade->from = 0;
                fade->to = 1;
                fade->duration = fadeSeconds;
                // Keeps the fade still until OnTweenAlphaStart enables it, so a panel shown at
                // once never reports a fade's end.
                fade->SetEnabled(false);
                // The callback holds a checked reference and its own copy of i, so a fade that
                // ends after its page is destroyed does nothing.
                engine::Ref<UICartoonControl> owner(page);
                fade->AddOnFinished([owner, i] {
                    if (UICartoonControl* c = owner.TryGet()) c->OnTweenAlphaEnd(i);
                });
                panel->tAlpha = engine::Ref<engine::AlphaTweener>(fade);
                page->Cartoon.emplace_back(panel);
            }
            form->PageObj.emplace_back(page);
        }
        flip = engine::SceneObject::Create("FlipButton");
        flip->SetActive(false);
        form->FlipButton = engine::Ref<engine::SceneObject>(flip);
        light = engine::SceneObject::Create("LightEffect");
        light->SetActive(false);
        light->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
        UIChangeScale* grow = light->AddComponent<UIChangeScale>();
        grow->Rate = 100;
        grow->fTime = 0.5f;
        form->LightEffect = engine::Ref<engine::SceneObject>(light);
        root->SetActive(true);
        // Runs the start without adding time, so the form's timer and the page's tap lock both
        // count from zero. It bypasses Steps, which leaves `frame` at 0.
        Rt().Step(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the step, so an event sent during the twelfth step is logged as 12.
            // One sent between steps, such as a tap's, carries the number of the last finished
            // step.
            ++frame;
            Rt().Step(kStep);
        }
    }
    // Drops the comic for the next case of a table.
    void Reset() {
        // Destroying the old form runs its OnDestroyed, which takes its handlers out; otherwise it
        // would react to the next comic's events. In the first case of a table there is no comic
        // yet.
        if (root != nullptr) engine::SceneObject::DestroyImmediate(root);
        root = nullptr;
        events.clear();
        marks->marks.clear();
        marks->texts.clear();
        states.clear();
        frame = 0;
    }
    UICartoonControl& Page(int p) { return *form->PageObj[static_cast<std::size_t>(p)]; }
    int Shown(int p) {
        int n = 0;
        // Counts each panel's own active flag, so panels on a page scaled to zero are still
        // counted.
        for (const auto& panel : Page(p).Cartoon) n += panel->Owner()->ActiveSelf() ? 1 : 0;
        return n;
    }
    float Scale(int p) { return Page(p).Owner()->GetTransform()->LocalScale().x; }

    std::shared_ptr<RecordingMarks> marks;
    std::shared_ptr<RecordingAudio> audio;
    std::vector<GameStateId> states;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* flip = nullptr;
    engine::SceneObject* light = nullptr;
    UICartoonEffectForm* form = nullptr;
    int frame = 0;
    // "r<frame>" for each UIResetTime, "f<frame>" for each UIPlayFinished.
    std::vector<std::string> events;
    // Kept as members so that SetUp and TearDown pass the same callback objects.
    Callback<> onReset{[this] { events.push_back("r" + std::to_string(frame)); }};
    Callback<> onFinished{[this] { events.push_back("f" + std::to_string(frame)); }};
};

TEST_F(UICartoonEffectFormTest, StartingResetsTheAudioToFullAndShowPlaysTheMusicAndSendsItsMark) {
    // Values unlike the expected ones are planted first, so the checks below cannot pass on what
    // was there before.
    for (const char* key : {"volume", "soundvalue", "speechvalue"}) engine::Prefs::SetFloat(key, 0.25f);
    for (const char* key : {"mute", "sound", "speech"}) engine::Prefs::SetInt(key, 0);
    audio->Switches().MusicOpen = audio->Switches().SoundOpen = audio->Switches().SpeechOpen = false;
    audio->Switches().MusicValue = 0.5f;
    Build({3, 3});
    EXPECT_EQ(engine::Prefs::GetFloat("volume"), 1.0f);
    EXPECT_EQ(engine::Prefs::GetInt("mute"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("sound"), 1);
    EXPECT_EQ(engine::Prefs::GetFloat("soundvalue"), 1.0f);
    EXPECT_EQ(engine::Prefs::GetInt("speech"), 1);
    EXPECT_EQ(engine::Prefs::GetFloat("speechvalue"), 1.0f);
    EXPECT_TRUE(audio->Switches().MusicOpen && audio->Switches().SoundOpen && audio->Switches().SpeechOpen);
    EXPECT_EQ(audio->Switches().MusicValue, 1.0f);
    // The list follows the call order in ResetAudio: Music is 2, UI is 5 and Speech is 4.
    EXPECT_EQ(audio->volumes, (std::vector<std::string>{"2=" + std::to_string(1.0f), "5=" + std::to_string(1.0f),
                                                        "4=" + std::to_string(1.0f)}));
    const std::string music = std::string(UICartoonEffectForm::kMusic) + " stop";
    EXPECT_EQ(audio->music, (std::vector<std::string>{music}));
    EXPECT_TRUE(marks->marks.empty());

    form->Show();
    // OnStarted and Show each play the track, hence two equal entries.
    EXPECT_EQ(audio->music, (std::vector<std::string>{music, music}));
    EXPECT_EQ(marks->marks, (std::vector<std::int32_t>{UICartoonEffectForm::EnterCartoon}));
    EXPECT_EQ(marks->texts, (std::vector<std::string>{""}));
    EXPECT_EQ(Scale(0), 1.0f);
    EXPECT_EQ(Scale(1), 0.0f);
    EXPECT_EQ(Shown(0), 1) << "the first panel's fade starts";
}

TEST_F(UICartoonEffectFormTest, PanelsAdvanceEveryShowTimeAndEachAdvanceRestartsTheCount) {
    // Frames are quarter seconds after Show; the first panel is fading in (a long fade) from Show on.
    struct Case {
        const char* name;
        std::vector<int> tapsAt;  // frames after which the page is tapped
        int until;
        std::vector<std::string> events;
        std::int32_t indexAtEnd;
    };
    // Three seconds are 12 frames, so an untouched page advances at 12, 24 and 36. That brings
    // index to 3, and the expiries at 48 and 60 find no panel and report the end.
    const std::vector<Case> cases = {
        {"untouched: an advance every 3 s, then the page keeps reporting its end", {}, 60,
         {"r12", "r24", "r36", "f48", "f60"}, 3},
        {"a tap restarts the count", {16}, 40, {"r12", "r16", "r28", "f40"}, 3},
        {"a second tap within 0.8 s is refused; after it a tap works again", {4, 5, 6, 9}, 21,
         {"r4", "r9", "r21"}, 3},
        {"taps are locked for the first 0.8 s", {1, 2, 3}, 13, {"r12"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Build({3, 3});
        form->Show();
        for (int f = 0; f < c.until; ++f) {
            // The lock opens on the fourth frame, since three frames make 0.75 s and four make 1.0
            // s against the limit of 0.8. A tap at 4 is taken, those at 5 and 6 are refused, and
            // the one at 9 works because the lock reopened at 8.
            for (int tap : c.tapsAt) {
                // Taps fall between steps: the one at 16 logs r16 and clears the timer, so the
                // next advance comes 12 frames later, at 28.
                if (tap == frame) Page(0).OnImmediatelyStop();
            }
            Steps(1);
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Page(0).index, c.indexAtEnd);
        // The first advance lands on panel 0, which is already active, so index 0 and index 1 both
        // mean one shown panel, and index 3 means three.
        EXPECT_EQ(Shown(0), std::max(1, c.indexAtEnd)) << "the fading first panel and each one advanced to";
    }
}

TEST_F(UICartoonEffectFormTest, TurningCompletesAPageFirstAndMarksTheTurns) {
    // It takes three pages to see both turn marks, as leaving page 0 sends 390 and leaving page 1
    // sends 400.
    Build({3, 3, 2});
    form->Show();
    form->OnFlip();
    EXPECT_EQ(Shown(0), 3) << "the unfinished page shows all its panels";
    EXPECT_TRUE(Page(0).IsPlayFinished());
    EXPECT_EQ(form->PageNum, 0);
    EXPECT_EQ(marks->marks, (std::vector<std::int32_t>{380}));

    form->OnFlip();
    EXPECT_EQ(form->PageNum, 1);
    EXPECT_EQ(Scale(0), 0.0f);
    EXPECT_EQ(Scale(1), 1.0f);
    EXPECT_EQ(Shown(1), 1) << "the next page's first panel shows at once";
    // Page 1 still has index 0, so this press completes it and the next one turns it.
    form->OnFlip();
    form->OnFlip();
    EXPECT_EQ(form->PageNum, 2);
    EXPECT_EQ(marks->marks, (std::vector<std::int32_t>{380, 390, 400}));

    // The last page: completing it hides the button; a finished last page does not turn.
    flip->SetActive(true);
    form->OnFlip();
    EXPECT_EQ(Shown(2), 2);
    // No step has run, so no event has shown the button. Without switching it on by hand above,
    // this check would pass even if OnFlip hid nothing.
    EXPECT_FALSE(flip->ActiveSelf());
    form->OnFlip();
    EXPECT_EQ(form->PageNum, 2);
    EXPECT_EQ(marks->marks, (std::vector<std::int32_t>{380, 390, 400}));
    EXPECT_TRUE(states.empty());
}

TEST_F(UICartoonEffectFormTest, TheLastPageEndsOnlyThroughTheLightEffect) {
    // Half-second fades end within the first three steps, and with one panel per page the fade's
    // end is also the page's end.
    Build({1, 1}, 0.5f);
    form->Show();
    Steps(3);  // page 0's only panel fades in and the page reports its end
    EXPECT_TRUE(flip->ActiveSelf()) << "before the last page the end shows the turn button";
    EXPECT_FALSE(light->ActiveSelf());
    form->OnFlip();
    ASSERT_EQ(form->PageNum, 1);
    EXPECT_TRUE(states.empty());
    // Turning the page does not clear fTime: the 0.75 s already counted plus nine steps of 0.25 s
    // make the 3 s for this advance. The panel was shown without a fade, so the timer alone moves
    // index from 0 to 1.
    Steps(9);  // the automatic advance shows the last page's panel
    EXPECT_EQ(Page(1).index, 1);
    EXPECT_FALSE(light->ActiveSelf());
    Steps(12);  // and then finds the last page finished
    EXPECT_TRUE(light->ActiveSelf());
    EXPECT_EQ(marks->marks, (std::vector<std::int32_t>{380, 390})) << "the light grows first";
    // Three steps give the grow 0.75 s, enough to finish and call OnClose, which sends 410 and
    // enters the world state.
    Steps(3);
    EXPECT_EQ(marks->marks, (std::vector<std::int32_t>{380, 390, 410}));
    EXPECT_EQ(states, (std::vector<GameStateId>{GameStateId::World}));
    EXPECT_EQ(form->PageNum, 0);
    // Six more seconds hold two timer expiries. The form is back on page 0, which is finished, so
    // both report an end.
    Steps(24);
    EXPECT_EQ(states.size(), 1u) << "later ends of the page are ignored while the light shows";
}

TEST_F(UICartoonEffectFormTest, AComicWithoutPagesOrPanelsDoesNotIndexOutOfRange) {
    Build({});
    // Page(0) finds nothing, so Show logs its warning and returns before sending a mark; OnFrame
    // and OnFlip also leave early.
    form->Show();
    Steps(20);
    form->OnFlip();
    EXPECT_TRUE(marks->marks.empty());
    EXPECT_TRUE(Logged("漫画没有页面"));

    Reset();
    Build({0, 2});
    form->Show();
    EXPECT_EQ(events, (std::vector<std::string>{"f0"})) << "a page without panels reports its end at once";
    EXPECT_TRUE(flip->ActiveSelf());
    // With no panels, index 0 already equals PanelCount, so the page counts as finished and the
    // first press turns it.
    form->OnFlip();
    EXPECT_EQ(form->PageNum, 1);
}

TEST_F(UICartoonEffectFormTest, TheShippedComicChainsItsFadesThroughItsBindings) {
    auto tpl = CustomResources::GetTemplateByName(UICartoonEffectForm::kTemplate);
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject* made = UITool::CreateObject(tpl, nullptr);
    ASSERT_NE(made, nullptr);
    form = made->GetComponent<UICartoonEffectForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->PageObj.size(), 2u);
    // Lets OnStarted register the form's handlers before Show.
    Rt().Step(0);
    form->Show();
    Steps(5);  // the first panel's one-second fade ends and starts the second's
    EXPECT_EQ(Shown(0), 2);
    EXPECT_EQ(Page(0).index, 1);
    // Two more seconds, long enough for the second one-second fade to end and start the third
    // panel's.
    Steps(8);
    EXPECT_EQ(Shown(0), 3);
    EXPECT_EQ(Scale(1), 0.0f);
    engine::SceneObject::DestroyImmediate(made);
}

}  // namespace UICartoonEffectForm_test
