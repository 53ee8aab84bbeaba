// The battle's opening on the shipped view: the loading splash, the versus intro and the round and clash
// banners, on the stepped clock of the test runtime (frames of 1/30 s).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/CardHooks.h"
#include "battle/GamePhase.h"
#include "battle_view/screens/BattleLoading.h"
#include "battle_view/screens/BattleRoundEffect.h"
#include "battle_view/screens/BattleVSEffect.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "support/hooks/RecordingAssetsHooks.h"

namespace BattleOpening_test {

using World = battle_view::test::BattleViewWorld;

// The interface sounds, in order.
class RecordingAudio : public RecordingAssetsHooks {
public:
    // Records names in playing order; music is swallowed so that it cannot mix with the sounds the
    // tests compare.
    void PlayUI(const std::string& name) override { played.push_back(name); }
    void PlayMusic(const std::string&, bool) override {}
    std::vector<std::string> played;
};

// Counts the intro's start.
class EntryCounter {
public:
    // The handler captures this object, so the counter cannot be copied and unregisters in its
    // destructor. Without that, a broadcast in a later test would reach a dead object.
    EntryCounter() : handler_([this] { ++count; }) {
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleEntry, handler_);
    }
    ~EntryCounter() { EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleEntry, handler_); }
    EntryCounter(const EntryCounter&) = delete;
    EntryCounter& operator=(const EntryCounter&) = delete;
    int count = 0;

private:
    Callback<> handler_;
};

// Shared setup for the opening tests. Open builds a fresh battle view, and the lookups below read
// its nodes by path. The clock moves only through Frames, so a test decides exactly how much of a
// tween has run.
class OpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The audio hook is in place before a world is built, and the hook it replaces is kept for
        // TearDown to put back.
        previousAudio = AppHook<AssetsHooks>::Set(audio);
        SetLanguageTextSource(
            [](const std::string& key, std::span<const engine::Boxed> args) { return Format(key, args); });
    }
    void TearDown() override {
        // The world goes first, while the audio hook and the text source that its objects may use
        // are still set.
        world.reset();
        SetLanguageTextSource(nullptr);
        AppHook<AssetsHooks>::Set(previousAudio);
    }
    void Open(BattleServices* services = nullptr) {
        // One session at a time: the old world takes the hub's session with it.
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, services);
        // Sounds played while the view was being built are dropped, so a test starts from an empty
        // list.
        audio->played.clear();
    }
    // Gives null for a missing path. Rect, Scale and the other helpers use the result directly, so
    // they need a path that exists.
    engine::SceneObject* Find(const char* path) const {
        engine::Transform* node = world->view->GetTransform()->Find(path);
        return node ? node->Owner() : nullptr;
    }
    engine::UiRect* Rect(const char* path) const { return dynamic_cast<engine::UiRect*>(Find(path)->GetTransform()); }
    float Scale(const char* path) const { return Find(path)->GetTransform()->LocalScale().x; }
    BattleLoading& Loading() const { return *Find("LoadingUI")->GetComponent<BattleLoading>(); }
    // The fade is read from a FadeGroup on the picture's node, not from the colour of its Image.
    float SplashAlpha() const { return Find("LoadingUI/Image")->GetComponent<engine::FadeGroup>()->alpha; }
    void Frames(int n) { world->runtime.Frames(n); }

    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<AssetsHooks> previousAudio;
    std::unique_ptr<World> world;
};

// ---- The loading splash ----

TEST_F(OpeningTest, TheSplashFadesInHoldsJustOverASecondAfterThePanelsAndFadesOutIntoTheIntro) {
    // Registered before Open, so an entry raised while the view is being built would be counted
    // too.
    EntryCounter entries;
    // The panels were filled (200176) while the splash was still fading in.
    Open();
    EXPECT_FLOAT_EQ(Scale("LoadingUI"), 1);
    // Starts at 1 because the first check already expects one frame's fade, 0.9/30 = 0.03.
    int in = 1;
    while (SplashAlpha() < 1 && in < 100) {
        EXPECT_NEAR(SplashAlpha(), 0.9f * in / 30.0f, 1e-4f) << "0.9 a second";
        Frames(1);
        ++in;
    }
    // After 33 frames the alpha is 33 × 0.03 = 0.99, still short of full; frame 34 would give 1.02
    // and stops at 1.
    EXPECT_EQ(in, 34) << "full after 1/0.9 s";
    // The text appears one frame after full alpha, when the fader reports the start of the hold.
    Frames(1);
    EXPECT_FLOAT_EQ(Scale("LoadingUI/textPos"), 1) << "the text shows while it holds";
    EXPECT_FALSE(Find("LoadingUI")->GetComponent<engine::Image>()->Enabled());
    // The frame just run already belongs to the hold, so the count starts at 1. The limit of 100
    // ends the loop if the splash never leaves the hold.
    int held = 1;
    while (Scale("LoadingUI/textPos") == 1 && held < 100) {
        Frames(1);
        ++held;
    }
    // Just over a second at full alpha: the 30th frame's sum of 1/30 s steps already passes 1 s.
    EXPECT_GE(held, 30);
    EXPECT_LE(held, 31);
    EXPECT_EQ(entries.count, 0);
    // At 0.03 a frame, 29 frames take off 0.87 and leave about 0.13, which is above the end mark
    // of 0.1. The two frames after that pass it.
    Frames(29);
    EXPECT_EQ(entries.count, 0);
    Frames(2);
    EXPECT_EQ(entries.count, 1) << "faded to 0.1 after another second";
    EXPECT_FLOAT_EQ(Scale("LoadingUI"), 0);
    // Stopped: a late panels event starts nothing.
    EventManager::Instance().Broadcast(UIEventDefine::UISplashWaitEnd);
    Frames(120);
    EXPECT_EQ(entries.count, 1);
}

TEST_F(OpeningTest, WithoutThePanelsTheSplashHoldsAndInTheTutorialBattleItHoldsOneSecond) {
    struct Case {
        const char* name;
        bool tutorial;
        // A value of -1 stands for a hold with no time limit, which the test then ends with the
        // panels event.
        int heldFrames;  // at full alpha before the fade-out, with no panels event
    };
    const Case cases[] = {{"a battle waits for the panels", false, -1}, {"the tutorial battle waits 1 s", true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle_view::test::RecordingGuide guide;
        // The guide's running flag is what makes the session count as a tutorial battle in this
        // test.
        guide.running = c.tutorial;
        battle_view::test::GuideServices services;
        services.guide = &guide;
        Open(&services);
        // A splash of its own, shown after the panels were filled.
        engine::SceneObject* own = engine::SceneObject::Create("Splash");
        engine::SceneObject::Create("Image")->GetTransform()->SetParent(own->GetTransform(), false);
        own->GetTransform()->Find("Image")->Owner()->AddComponent<engine::Image>();
        engine::SceneObject::Create("textPos")->GetTransform()->SetParent(own->GetTransform(), false);
        auto* splash = own->AddComponent<BattleLoading>();
        // The view's own splash is ended before the counter exists, so its UIBattleEntry is not
        // counted and a later one can come from the new splash alone.
        Loading().Heid();
        EntryCounter entries;
        splash->Show();
        // Full alpha takes 34 frames, so after 35 the splash is in its hold.
        Frames(35);
        const auto* group = own->GetTransform()->Find("Image")->Owner()->GetComponent<engine::FadeGroup>();
        ASSERT_FLOAT_EQ(group->alpha, 1);
        if (c.heldFrames < 0) {
            // Five seconds without the event, far longer than the one-second minimum, must not
            // start the fade-out.
            Frames(150);
            EXPECT_FLOAT_EQ(group->alpha, 1) << "still holding";
            EventManager::Instance().Broadcast(UIEventDefine::UISplashWaitEnd);
            Frames(2);
            EXPECT_LT(group->alpha, 1) << "held over a second already: out at once";
        } else {
            // Counting the frame already held, this reaches 30 frames, the last at full alpha; the
            // next two must show the fade.
            Frames(c.heldFrames - 1);
            EXPECT_FLOAT_EQ(group->alpha, 1);
            Frames(2);
            EXPECT_LT(group->alpha, 1);
        }
        // The fade from 1 to 0.1 takes 30 frames, and part of it has already run by now.
        Frames(31);
        EXPECT_EQ(entries.count, 1);
        EXPECT_FLOAT_EQ(own->GetTransform()->LocalScale().x, 0);
        engine::SceneObject::DestroyImmediate(own);
        // The world was opened with pointers to this pass's guide and services, so it must go
        // before they leave scope.
        world.reset();
    }
}

// ---- The versus intro ----

class IntroTest : public OpeningTest {
protected:
    // The intro as the splash's end starts it.
    void Start(std::int32_t fightType, GamePhase phase, std::int32_t round, bool replay) {
        Open();
        World::Session().fightType = fightType;
        World::Session().State->CurrentPhase = phase;
        World::Session().State->RoundNumber = round;
        World::Session().State->IsReplay = replay;
        Loading().Heid();
    }
    float X(const char* path) const { return Rect(path)->AnchoredPosition().x; }
    float Y(const char* path) const { return Rect(path)->AnchoredPosition().y; }
    BattleVSEffect& Intro() const { return *Find("VSEffect")->GetComponent<BattleVSEffect>(); }
};

TEST_F(IntroTest, APvpBattleCollidesShowsTheLogoBringsTheCardChangeAndWaitsForTheMulligan) {
    // Fight type 5 in round 0 with a pending card change takes the longest route: collision, logo,
    // card change panel, then the board.
    Start(5, GamePhase::CardChangePhase, 0, false);
    EXPECT_EQ(audio->played, (std::vector<std::string>{}));
    // The first sound comes with the first frame, not with the broadcast itself.
    Frames(1);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"VS_Admission"}));
    // This makes 22 frames, about 0.73 s, just past the collision at 0.7 s.
    Frames(21);
    EXPECT_FLOAT_EQ(X("VSEffect/Root/L_image"), -181.7f);
    EXPECT_FLOAT_EQ(X("VSEffect/Root/R_image"), 259.2f);
    // The logo's "attack_tx" at 0.4 s, the collision at 0.7 s.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"VS_Admission", "VS_Show", "VS_Collision"}));
    // The logo's first pass (1 s) ends; the backdrop clears in 0.6 s, the cards fly up in 0.8 s.
    Frames(28);
    // Frame 50, about 1.67 s: the logo's 1 s and the backdrop's 0.6 s are over, but the 0.8 s
    // flight of the cards is not.
    const engine::Color back = Find("VSEffect/Root")->GetComponent<engine::Image>()->GetColor();
    EXPECT_NEAR(back.r, 45.0f / 255, 1e-4f);
    EXPECT_NEAR(back.a, 0, 1e-4f);
    EXPECT_FALSE(Find("VSEffect/Root")->GetComponent<engine::Image>()->Enabled());
    // Frame 56, about 1.87 s, is past the 1.8 s at which the cards and the logo reach 640.
    Frames(6);
    EXPECT_FLOAT_EQ(Y("VSEffect/Root/L_image"), 640);
    EXPECT_FLOAT_EQ(Y("VSEffect/Root/jian-logo"), 640);
    Frames(30);
    EXPECT_FLOAT_EQ(Scale("m_ChangeCardPanel"), 1) << "the card change panel, 1 s";
    // The logo loops on, but its sound played once.
    Frames(90);
    EXPECT_EQ(std::count(audio->played.begin(), audio->played.end(), "VS_Show"), 1);
    // The value 105.1992 is where L_RoleInfo comes to rest, having started at -300. Three more
    // seconds have passed, so what holds it back is the missing event and not a slow tween.
    EXPECT_NE(X("Furniture/L_RoleInfo"), 105.1992f) << "the board waits for the mulligan";

    EventManager::Instance().Broadcast(UIEventDefine::UIBattleChaneCardEnd);
    // A little over a second is enough for the furniture to reach its places.
    Frames(32);
    EXPECT_FLOAT_EQ(X("Furniture/L_RoleInfo"), 105.1992f);
    EXPECT_FLOAT_EQ(X("Furniture/R_RoleInfo"), 5);
    EXPECT_FLOAT_EQ(Y("Furniture/VS_Object"), 8.75f);
    EXPECT_FLOAT_EQ(Y("Furniture/ManeObjce"), -67);
    EXPECT_FLOAT_EQ(Scale("Furniture/HandCardRoot"), 1);
    EXPECT_FLOAT_EQ(Scale("Furniture/StartBattleBut"), 1);
    // The remaining steps follow one another, and the test looks after 17 frames, just over half a
    // second, for each: VSBack widens while RoleBack fades in, then SettingObj grows and the
    // overlay hides, then the chat button widens.
    Frames(17);
    EXPECT_FLOAT_EQ(Rect("Furniture/VSBack")->SizeDelta().x, 552);
    EXPECT_FLOAT_EQ(Rect("Furniture/VSBack")->SizeDelta().y, 85.4f);
    EXPECT_NEAR(Find("Furniture/RoleBack")->GetComponent<engine::Image>()->GetColor().a, 125.0f / 255, 1e-4f);
    EXPECT_FLOAT_EQ(Scale("VSEffect"), 1);
    Frames(17);
    EXPECT_FLOAT_EQ(Scale("Furniture/SettingObj"), 1);
    EXPECT_FLOAT_EQ(Scale("VSEffect"), 0) << "hidden as the chat button grows";
    Frames(17);
    EXPECT_FLOAT_EQ(Rect("chatBtn")->SizeDelta().x, 74);
    EXPECT_FLOAT_EQ(Rect("chatBtn")->SizeDelta().y, 58);
}

TEST_F(IntroTest, PveReconnectAndReplaySkipTheirParts) {
    struct Case {
        const char* name;
        std::int32_t fightType;
        GamePhase phase;
        std::int32_t round;
        bool replay;
        bool cardPanel;  // the card change panel comes in and the board waits
    };
    // The rows separate the conditions. The first two differ in phase, the third has a round above
    // 0, and the replay row keeps the card change phase to show that a replay skips the panel even
    // then.
    const Case cases[] = {
        {"PvE with a card change", 1, GamePhase::CardChangePhase, 0, false, true},
        {"PvE without one", 2, GamePhase::DeployPhase, 0, false, false},
        {"reconnect in round 3", 5, GamePhase::DeployPhase, 3, false, false},
        {"replay", 5, GamePhase::CardChangePhase, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.fightType, c.phase, c.round, c.replay);
        // Read before the first frame, so the check below compares the card with the place where
        // the intro left it on starting.
        const float startX = X("VSEffect/Root/L_image");
        if (c.replay) {
            // The template gives L_Mana scale 1, so a zero here shows that the intro reset it when
            // it started.
            EXPECT_FLOAT_EQ(Scale("Furniture/L_Mana"), 0) << "the mana bars grow from nothing";
        }
        Frames(31);
        EXPECT_FLOAT_EQ(X("VSEffect/Root/L_image"), startX) << "no collision";
        EXPECT_TRUE(audio->played.empty()) << "no collision, no logo";
        EXPECT_FALSE(Find("VSEffect/Root/jian-logo")->GetComponent<engine::SkeletonUi>()->Enabled());
        EXPECT_FLOAT_EQ(Scale("m_ChangeCardPanel"), c.cardPanel ? 1 : 0);
        // The board must be in place exactly when no panel came. With the panel, L_RoleInfo is
        // still away from 105.1992, so both sides are false and the check passes.
        EXPECT_EQ(std::abs(X("Furniture/L_RoleInfo") - 105.1992f) < 1e-3f, !c.cardPanel) << X("Furniture/L_RoleInfo");
        if (c.replay) {
            EXPECT_FLOAT_EQ(Scale("Furniture/L_Mana"), 1);
        }
        // About three seconds in total. Without the panel the entry has finished and hidden the
        // overlay; with it the overlay stays, since no card change end is sent here.
        Frames(60);
        EXPECT_FLOAT_EQ(Scale("VSEffect"), c.cardPanel ? 1 : 0);
    }
}

TEST_F(IntroTest, AnInactiveChatButtonIsNotTweenedAndTheOverlayStillHides) {
    Start(5, GamePhase::DeployPhase, 2, false);
    // Switched off after the intro has started but before its chain reaches the button.
    Find("chatBtn")->SetActive(false);
    // The whole entry takes about 66 frames up to the hiding of the overlay, so 70 show that the
    // chain ran on past the inactive button.
    Frames(70);
    EXPECT_FLOAT_EQ(Rect("chatBtn")->SizeDelta().x, 0);
    EXPECT_FLOAT_EQ(Scale("VSEffect"), 0);
}

TEST_F(IntroTest, DestroyingTheOverlayMidIntroEndsItsTweensSilently) {
    // A reconnect: the board entry starts at once.
    Start(5, GamePhase::DeployPhase, 3, false);
    // Five frames leave the slide under way. The position must differ from the end value, or a
    // stopped tween could not be told from a finished one.
    Frames(5);
    const float x = X("Furniture/L_RoleInfo");
    EXPECT_NE(x, 105.1992f);
    engine::SceneObject::DestroyImmediate(Find("VSEffect"));
    // Three seconds would have been enough for the whole board entry, so a tween that outlived the
    // overlay would show.
    Frames(90);
    EXPECT_FLOAT_EQ(X("Furniture/L_RoleInfo"), x) << "its tweens of the furniture ended with it";
    EXPECT_FLOAT_EQ(Scale("Furniture/SettingObj"), 0) << "and the chain after them";
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleEntry);
    Frames(40);
    EXPECT_FLOAT_EQ(X("Furniture/L_RoleInfo"), x) << "the destroyed overlay no longer listens";
}

TEST_F(IntroTest, TheCardsShowBothPlayersWithFlagsAndRacesOnlyWhenBothHaveAFlag) {
    for (const bool flags : {true, false}) {
        SCOPED_TRACE(flags ? "flags" : "no flags");
        Open();
        playBattleData& local = World::Session().LocalPlayerData();
        playBattleData& opponent = World::Session().OpponentPlayerData();
        local.Name = "Me";
        opponent.Name = "Rival";
        local.HeadResource = "h1";
        // A flag of -1 means none. The opponent keeps flag 2 in both passes, so the second pass
        // shows that one missing flag hides both flags and the race icons too.
        local.Flag = flags ? 1 : -1;
        opponent.Flag = 2;
        local.DeckRace1 = RaceEnum::Zen;
        local.DeckRace2 = RaceEnum::Neutral;
        // Set for the local player alone, so the left card's mark shows at 0.84 while the right
        // one stays at 0.
        local.IsAllGoldCard = true;
        opponent.DeckRace1 = RaceEnum::Stone;
        opponent.DeckRace2 = RaceEnum::none;
        World::Session().fightType = 5;
        // No frame is run after this: names, pictures and scales must be filled in within the
        // broadcast, from the data set just before.
        Loading().Heid();
        EXPECT_EQ(Find("VSEffect/Root/L_image/L_Name")->GetComponent<engine::Text>()->GetText(), "Me");
        EXPECT_EQ(Find("VSEffect/Root/R_image/R_Name")->GetComponent<engine::Text>()->GetText(), "Rival");
        EXPECT_EQ(Find("VSEffect/Root/L_image/L_Head")->GetComponent<engine::Image>()->sprite->Path(), "UI/Head/h1");
        // A shown flag has scale 0.8, not 1.
        const float flag = flags ? 0.8f : 0;
        EXPECT_FLOAT_EQ(Scale("VSEffect/Root/L_image/L_Flag"), flag);
        EXPECT_FLOAT_EQ(Scale("VSEffect/Root/R_image/R_Flag"), flag);
        if (flags) {
            EXPECT_EQ(Find("VSEffect/Root/L_image/L_Race1")->GetComponent<engine::Image>()->sprite->Path(),
                      "UI/Common/btn_race_img4_L");
            EXPECT_FLOAT_EQ(Scale("VSEffect/Root/L_image/L_Race1/L_Twinkle1"), 0.84f) << "all gold";
            EXPECT_FLOAT_EQ(Scale("VSEffect/Root/L_image/L_Race2"), 0) << "neutral";
            EXPECT_FLOAT_EQ(Scale("VSEffect/Root/R_image/R_Race1/R_Twinkle1"), 0);
            EXPECT_FLOAT_EQ(Scale("VSEffect/Root/R_image/R_Race2"), 0) << "none";
        } else {
            EXPECT_FLOAT_EQ(Scale("VSEffect/Root/L_image/L_Race1"), 0);
        }
    }
}

// ---- The round and clash banners ----

TEST_F(OpeningTest, EachRoundRestartsTheKeptBannerTweensWithTheNewNumber) {
    Open();
    // Ending the splash also starts the versus intro, whose sounds then mix with those of the
    // banners until they are filtered out at the end.
    Loading().Heid();
    auto& banners = *Find("RoundEffect")->GetComponent<BattleRoundEffect>();
    auto* animation = banners.RoundAnimation.TryGet();
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleRoundStart, std::int32_t{2});
    EXPECT_EQ(banners.RoundNum->GetText(), "brul_第2回合开始");
    // Drops the sound of round 2's banner, so the list checked at the end holds one "RoundBegin",
    // from round 3.
    audio->played.clear();
    // The banner is at full size after about a second, and its "in" clip is still playing.
    Frames(31);
    EXPECT_FLOAT_EQ(Scale("RoundEffect/RoundRoot"), 1);
    ASSERT_TRUE(animation->Enabled());
    EXPECT_EQ(animation->AnimationState()->GetCurrent(0)->AnimationName(), "in");
    // The "in" clip lasts 0.5 s, or 15 frames, so 16 more are enough to move on to "out".
    Frames(16);
    EXPECT_EQ(animation->AnimationState()->GetCurrent(0)->AnimationName(), "out");
    Frames(40);
    EXPECT_FLOAT_EQ(Scale("RoundEffect/RoundRoot"), 0) << "scaled out from its attack_tx";
    EXPECT_NEAR(animation->GetColor().a, 0, 1e-4f);
    EXPECT_EQ(animation->AnimationState()->GetCurrent(0)->AnimationName(), "idle");
    // Keeps the tween pointers to compare them after the next round: the banner must restart these
    // same tweens instead of making new ones.
    const engine::TweenPtr first = banners.StartRoundTween;
    const engine::TweenPtr firstOut = banners.EndRoundTween;

    EventManager::Instance().Broadcast(UIEventDefine::UIBattleRoundStart, std::int32_t{3});
    EXPECT_EQ(banners.RoundNum->GetText(), "brul_第3回合开始");
    EXPECT_FLOAT_EQ(animation->GetColor().a, 1) << "the last fade undone";
    // After one frame the scale must still be below 1, which shows that the restarted tween runs
    // from its beginning and does not jump to its end.
    Frames(1);
    EXPECT_LT(Scale("RoundEffect/RoundRoot"), 1) << "from its start value again";
    Frames(80);
    EXPECT_EQ(banners.StartRoundTween, first);
    EXPECT_EQ(banners.EndRoundTween, firstOut);
    EXPECT_FLOAT_EQ(Scale("RoundEffect/RoundRoot"), 0);

    // The clash banner runs the same way in half the time.
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleStart);
    // Half a second, where the round banner was given a full one.
    Frames(16);
    EXPECT_FLOAT_EQ(Scale("RoundEffect/BattleRoot"), 1);
    Frames(40);
    EXPECT_FLOAT_EQ(Scale("RoundEffect/BattleRoot"), 0);
    std::vector<std::string> sounds;
    for (const std::string& sound : audio->played) {
        // Leaves out names that start with "VS_", the sounds of the intro. For "RoundBegin" find
        // gives no position, which is also not 0, so the name is kept.
        if (sound.find("VS_") != 0) sounds.push_back(sound);
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"RoundBegin", "BattleBegin"}));
}

}  // namespace BattleOpening_test
