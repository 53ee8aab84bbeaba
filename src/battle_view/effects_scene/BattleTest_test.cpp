/*
 * Loads the shipped battle effects scene in a test runtime and drives it through its board
 * component, as a user would with the inputs and buttons. The fixture copies the content to a
 * temporary folder, swaps in its own unit action rows, installs recording doubles for audio and
 * the social layer, and loads the scene last. The tests then look at the cells' models, the live
 * effects, the animator log, the console lines and the stored preferences. Two plain tests at the
 * end need no scene: one compares the scene file with the generator, the other checks how id texts
 * are read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/AssetsSetup.h"
#include "assets/effects/Effect.h"
#include "assets/effects/EffectManager.h"
#include "assets/effects/EffectToTarget.h"
#include "assets/loading/AssetManager.h"
#include "assets/models/SkeletonModel.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/effects_scene/BattleTest.h"
#include "battle_view/effects_scene/BattleTestScene.h"
#include "battle_view/effects_scene/UIBattleTest.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/SkeletonState.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/templates/SceneFiles.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateChecks.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TableFileWriter.h"
#include "support/TempFolder.h"
#include "ui/UiSetup.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingAssetsHooks.h"
#include "support/hooks/RecordingSocialHooks.h"

namespace BattleTest_test {

namespace fs = std::filesystem;

// The scene's music and volumes as the audio player is asked for them.
class SceneAudio : public RecordingAssetsHooks {
public:
    void PlayMusic(const std::string& name, bool isStopOther) override {
        // Name and flag are joined into one string, so a single comparison checks both.
        music.push_back(name + (isStopOther ? " (others stopped)" : ""));
    }
    std::vector<std::string> music;
};

// Unit action rows for every effect kind on the shipped models, and two whose skill effects are the
// spell effects the test registers.
constexpr std::int32_t kFly = 1100, kFlyBack = 1101, kBind = 1102, kTrigger = 1103, kSpellFly = 1104, kSpellBind = 1105,
                       kSpellPlain = 1106;

// Only the id, model, skill effect and its kind vary; the other columns are the same in every row.
nlohmann::json ActionRow(std::int32_t id, const char* model, const char* skill, std::int32_t kind) {
    return {{"id", id},
            {"card_type", 1},
            {"skeleton_id", model},
            {"sfx_nAMe", ""},
            {"scaling", 10000},
            {"scaling_interface", 10000},
            {"attack_sound", ""},
            {"self_buff", ""},
            {"skill_vfx", skill},
            {"skill_vfx_type", kind},
            {"skill_sound", ""},
            {"play_speed", 100},
            {"offsetpoint", nlohmann::json::array()}};
}

// A spell effect "Templates/Effect/<name>" of the given kind.
void RegisterSpellEffect(const std::string& name, const char* kind) {
    engine::TemplateBuilder b("Templates/Effect/" + name);
    auto root = b.Root(name);
    // The kind is set on the template's EffectToTarget, separately from the kind number in the
    // action row that names the effect.
    root.Add("EffectToTarget").Set("Type", kind).Set("DestroyTime", 5.0f);
    engine::AssetCatalog::Current().Register(b.Build());
}

// The shipped scene on a fresh preference store, over the default content with the rows above, with the
// developer setting on as the client needs it.
class BattleTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The word tree is the social layer's, a later library: its recording double.
        AppHook<SocialHooks>::Set(std::make_shared<RecordingSocialHooks>());
        // The tests work on a copy because the next step replaces one of its tables.
        fs::copy(fs::path(CARDCLIENT_TEST_CONTENT) / "StreamingAssets", streaming.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // This has to follow the copy, which overwrites existing files and would bring the shipped
        // table back.
        engine::test::TableFileWriter::WriteSample(
            streaming.Path() / "StreamingAssets" / "Datas" / "t_cardaction.bytes", "t_cardaction",
            {{"version", 1},
             {"rows",
              {ActionRow(kFly, "sk_knight", "vfx_slash", 0), ActionRow(kFlyBack, "sk_archer", "vfx_arrow", 1),
               ActionRow(kBind, "sk_knight", "vfx_slash", 2), ActionRow(kTrigger, "sk_archer", "vfx_arrow", 3),
               ActionRow(kSpellFly, "sk_knight", "fx_spell_fly", 0),
               ActionRow(kSpellBind, "sk_knight", "fx_spell_bind", 2),
               ActionRow(kSpellPlain, "sk_knight", "fx_spell_plain", 0)}}});
        // The scene reads its tables while it is created, so the folders must be filled and named
        // before the load.
        engine::RuntimeConfig config;
        config.streamingAssetsPath = streaming.Path().string();
        config.persistentDataPath = persistent.Path().string();
        config.resourcesPath = uitest::RepoResources();
        runtime.emplace(config);
        // Capture starts before the scene loads; otherwise the managers' start-up lines would be
        // missed.
        console.emplace();
        // The scene's lines are written as the client writes them.
        FLogger::isWriteLog = true;
        InstallAssets();
        // The asset layer as the game's first scene leaves it, with a fresh cache.
        AssetManager::Destroy();
        AssetManager::Create();
        SetUpUiFramework();
        battle_view::RegisterTypes();
        audio = std::make_shared<SceneAudio>();
        // The scene applies its volumes on creation, so the recorder must be in place by then; the
        // earlier hook is kept for TearDown.
        previousAudio = AppHook<AssetsHooks>::Set(audio);
        RegisterSpellEffect("fx_spell_fly", "FlyToTarget");
        RegisterSpellEffect("fx_spell_bind", "BindTarget");
        // An effect without a flight: nothing says where it goes.
        engine::TemplateBuilder plain("Templates/Effect/fx_spell_plain");
        plain.Root("fx_spell_plain").Child("Body");
        engine::AssetCatalog::Current().Register(plain.Build());
        engine::Prefs::SetInt("developer.scenes", 1);
        engine::test::AnimatorLog::Start().Clear();
        // The scene is registered under the same name that the load below asks for, and is read
        // from the shipped file instead of being built in memory.
        engine::SceneFiles::Register("BattleTest",
                                     std::string(CARDCLIENT_SOURCE_DIR) + "/data/" + battle_view::kBattleTestSceneFile);
        engine::Scenes::Load(BattleTest::kSceneName);
        // One frame passes before the board is looked up; tests therefore begin with the scene's
        // first frame behind them.
        Frames(1);
        board = engine::SceneObject::Find("Board")->GetComponent<UIBattleTest>();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        AppHook<AssetsHooks>::Set(previousAudio);
        // BattleTest writes this static flag every frame, so it would otherwise stay set for later
        // tests.
        GameCenter::IsSkeletonAnimation = false;
        console.reset();
        runtime.reset();
    }

    void Frames(int n) { runtime->Frames(n); }
    BattleCell& Cell(std::int32_t x, std::int32_t y) { return *board->CellsGird.At(x, y); }
    // The parent of a cell's landing point is the transform that effects aim at, whereas models
    // hang on the landing point itself.
    static engine::Transform* Anchor(BattleCell& cell) { return cell.landpoint->GetTransform()->Parent(); }
    // The cell holds its model weakly, so an empty cell gives null here; tests check the result
    // before using it.
    std::shared_ptr<SkeletonModel> Model(std::int32_t x, std::int32_t y) { return Cell(x, y).skeletonModel.lock(); }
    // This changes the text alone; models follow only when OnOk is called.
    void Type(std::size_t input, const std::string& text) { board->skeletonID[input]->SetText(text); }
    // The model ids of the own cells, by input index 3 × X + Y.
    std::vector<std::int32_t> OwnModels() {
        std::vector<std::int32_t> ids;
        // Index 5, for example, reads the cell at 5 / 3 = 1, 5 % 3 = 2. An empty cell gives 0.
        for (std::int32_t i = 0; i < 9; ++i) ids.push_back(Cell(i / 3, i % 3).GetSkeletonModelID());
        return ids;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& e : console->Entries()) lines.push_back(e.text);
        return lines;
    }
    // The positions of the wanted lines in the log, in the order asked; -1 for a missing one.
    std::vector<long> Positions(const std::vector<std::string>& wanted) const {
        const std::vector<std::string> lines = Lines();
        std::vector<long> at;
        for (const auto& w : wanted) {
            // The first match counts, so a line logged twice is placed at its earliest occurrence.
            const auto it = std::find(lines.begin(), lines.end(), w);
            at.push_back(it == lines.end() ? -1 : static_cast<long>(it - lines.begin()));
        }
        return at;
    }
    // Every line was logged, each after the one before.
    static void ExpectInOrder(const std::vector<long>& at) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            // A missing line arrives as -1 and fails here, with its index in the message.
            EXPECT_GE(at[i], 0) << i;
            if (i > 0) {
                EXPECT_GT(at[i], at[i - 1]) << i;
            }
        }
    }
    static std::vector<std::string> ArmLines(const engine::Ref<engine::Animator>& arm) {
        // The log is shared by all animators; this picks out the lines of one strike.
        return engine::test::AnimatorLog::Active()->Lines(arm.TryGet());
    }
    static std::size_t LiveEffects(const std::string& name) {
        std::size_t n = 0;
        for (const auto& effect : EffectManager::Instance().mEffectMap.Values()) {
            // Empty entries in the manager's map are skipped, and the effect's resource name is
            // compared whole.
            if (effect && effect->ResName == name) ++n;
        }
        return n;
    }

    engine::test::TempFolder streaming;
    engine::test::TempFolder persistent;
    // Held as an optional so that it can be built in SetUp, once the content folder and its
    // configuration are ready.
    std::optional<engine::test::ScopedRuntime> runtime;
    std::optional<engine::test::ConsoleCapture> console;
    std::shared_ptr<SceneAudio> audio;
    std::shared_ptr<AssetsHooks> previousAudio;
    UIBattleTest* board = nullptr;
};

// ---- Start-up ----

TEST_F(BattleTestScene, AFreshStoreBootsInOrderWithMusicAndSoundAtFullVolumeAndBothTogglesOn) {
    // The log texts do not always match the class names: "UnitCacheRoot" is the line written after
    // SkeletonUnitRoot starts.
    const std::vector<long> at = Positions({"TimerManager.Initialize() ok!", "EffectManager.Create() ok!",
                                            "SkeletonUnitManager.Initialize() ok!", "UnitCacheRoot.Initialize() ok!"});
    ExpectInOrder(at);
    // The store has no switch yet, so both kinds fall back to full volume.
    EXPECT_FLOAT_EQ(audio->applied[static_cast<int>(AudioTypeCode::Music)], 1.0f);
    EXPECT_FLOAT_EQ(audio->applied[static_cast<int>(AudioTypeCode::UI)], 1.0f);
    EXPECT_EQ(audio->music, std::vector<std::string>{std::string(UIBattleTest::kMusic) + " (others stopped)"});
    EXPECT_TRUE(board->audioTogle->isOn);
    EXPECT_TRUE(board->soundToggle->isOn);
    EXPECT_FLOAT_EQ(board->audioSlider->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(board->soundSlider->GetValue(), 1.0f);
    // Showing the stored settings writes none back.
    EXPECT_FALSE(engine::Prefs::HasKey("mute"));
    EXPECT_TRUE(GameCenter::IsSkeletonAnimation);
    // Both strikes clash from the start; the root stays across scene loads.
    for (const auto& arm : board->ArmAnimator) {
        // The log was cleared just before the scene loaded, so this one line is everything the
        // strike was told during start-up.
        EXPECT_EQ(ArmLines(arm), std::vector<std::string>{"SetBool 撞击中 true"});
    }
    EXPECT_TRUE(engine::SceneObject::Find(BattleTest::kSceneName)->IsKeptAcrossLoads());
}

TEST_F(BattleTestScene, LoadConfigLoadsTheTablesAndLanguageThenTheDataFilesAFrameLater) {
    ASSERT_TRUE(SrcFactory::t_cardactionContainer);
    // This row comes from the table the fixture wrote, which shows that the replaced file is the
    // one read.
    EXPECT_NE(SrcFactory::t_cardactionContainer->GetBean(kTrigger), nullptr);
    EXPECT_TRUE(LanguageTool::IsLoaded());
    // Choosing the language leaves a nonzero choice in the store.
    EXPECT_NE(engine::Prefs::GetInt("systemLanguage"), 0);
    // The routine waits for the next frame before it loads the game data, hence the extra frame.
    Frames(1);
    EXPECT_FALSE(GameDatas::Events_Dic.empty());
    // The text means "cannot read": no file may have been reported as unreadable.
    EXPECT_FALSE(console->Contains("不能读取"));
}

// ---- Models on the own cells ----

TEST_F(BattleTestScene, OnOkPutsTheRowsModelsOnTheOwnCellsAndChangesOnlyWhatItShould) {
    struct Step {
        const char* what;
        std::vector<std::pair<std::size_t, std::string>> typed;
        std::vector<std::int32_t> models;  // by input index 3 × X + Y
    };
    // Steps build on each other. After "three ids" cell [0, 0] holds 1100; typing 1102 over it
    // leaves 1100 in place, and only after the input has been emptied and confirmed does 1102 give
    // a new model. Texts that are no number, or an id without a row, neither add a model nor
    // remove one.
    const std::vector<Step> steps = {
        {"three ids", {{0, "1100"}, {4, "1101"}, {8, "1103"}}, {kFly, 0, 0, 0, kFlyBack, 0, 0, 0, kTrigger}},
        {"one input cleared", {{4, ""}}, {kFly, 0, 0, 0, 0, 0, 0, 0, kTrigger}},
        {"an id changed on a cell with a model", {{0, "1102"}}, {kFly, 0, 0, 0, 0, 0, 0, 0, kTrigger}},
        {"not a whole number", {{3, "12a"}, {8, "12a"}}, {kFly, 0, 0, 0, 0, 0, 0, 0, kTrigger}},
        {"an unknown id", {{5, "999"}, {7, " 1100"}}, {kFly, 0, 0, 0, 0, 0, 0, 0, kTrigger}},
        {"the changed id after the cell was emptied", {{0, ""}}, {0, 0, 0, 0, 0, 0, 0, 0, kTrigger}},
        {"", {{0, "1102"}}, {kBind, 0, 0, 0, 0, 0, 0, 0, kTrigger}},
    };
    // Texts stay in the inputs between steps: input 8 keeps "12a" to the end, and its cell keeps
    // model 1103 through every later OnOk.
    for (const Step& step : steps) {
        for (const auto& [input, text] : step.typed) Type(input, text);
        board->OnOk();
        EXPECT_EQ(OwnModels(), step.models) << step.what;
    }
    EXPECT_EQ(board->strSkeletonID[0], "1102");
    // The model sits on the cell's landing point; the opponent's cells stay empty.
    EXPECT_EQ(Model(0, 0)->GetTransform()->Parent(), Cell(0, 0).landpoint->GetTransform());
    // Column 4 is on the opponent's side, which the nine inputs do not reach.
    EXPECT_EQ(Cell(4, 1).GetSkeletonModelID(), 0);

    board->OnAllClear();
    // Clearing has to empty three things together: the models, the input texts and the remembered
    // ids.
    EXPECT_EQ(OwnModels(), std::vector<std::int32_t>(9, 0));
    EXPECT_EQ(board->skeletonID[8]->GetText(), "");
    EXPECT_EQ(board->strSkeletonID, std::vector<std::string>(9, ""));
}

TEST_F(BattleTestScene, OnAttackPlaysAttackThenIdleOnEveryModel) {
    Type(0, "1100");
    // Input 5 is the cell [1, 2], which is why Model(1, 2) is read below.
    Type(5, "1101");
    board->OnOk();
    board->OnAttack();
    for (const auto& model : {Model(0, 0), Model(1, 2)}) {
        ASSERT_TRUE(model);
        // The attack shows on track 0 without a frame in between, so OnAttack sets it directly.
        EXPECT_EQ(model->SkeletonAnimState->GetCurrent(0)->AnimationName(), "attack");
    }
    // Thirty frames are enough for the attack to end and idle to follow on the same track.
    Frames(30);
    for (const auto& model : {Model(0, 0), Model(1, 2)}) {
        EXPECT_EQ(model->SkeletonAnimState->GetCurrent(0)->AnimationName(), "idle");
    }
}

TEST_F(BattleTestScene, OnSkillAimsByTheRowsKindAtARandomOpponentRowAndTheSkillEventsMakeTheEffects) {
    Type(0, "1100");  // [0, 0], kind 0
    Type(1, "1101");  // [0, 1], kind 1
    Type(3, "1102");  // [1, 0], kind 2
    Type(4, "1103");  // [1, 1], kind 3
    board->OnOk();
    // The rows drawn for the four cells with a model, in the handler's order.
    engine::Random::Seed(7);
    std::vector<std::int32_t> rows;
    // One draw for each filled cell. The handler must draw the same way, once per model and in
    // input order, or the rows predicted here no longer match.
    for (int i = 0; i < 4; ++i) rows.push_back(engine::Random::Range(0, 3));
    // Seeding again with the same number replays the sequence, so OnSkill draws the rows just
    // recorded.
    engine::Random::Seed(7);
    board->OnSkill();

    struct Expect {
        std::int32_t x, y;
        bool towardsOpponent;  // kinds 1 and 2: the target is the opponent's cell
    };
    // The entries follow input order 0, 1, 3, 4, so entry i belongs to the i-th drawn row.
    const Expect expected[] = {{0, 0, false}, {0, 1, true}, {1, 0, true}, {1, 1, false}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        const auto model = Model(e.x, e.y);
        ASSERT_TRUE(model) << i;
        engine::Transform* own = Anchor(Cell(e.x, e.y));
        engine::Transform* opponent = Anchor(Cell(4, rows[i]));
        // For kinds 0 and 3 the own cell is the target and the opponent's cell the caster; kinds 1
        // and 2 swap them. If the row drawn for [0, 1] is 2, its kind 1 aims from [0, 1] at [4,
        // 2].
        EXPECT_EQ(model->effectTarget.TryGet(), e.towardsOpponent ? opponent : own) << i;
        EXPECT_EQ(model->effectCaster.TryGet(), e.towardsOpponent ? own : opponent) << i;
        EXPECT_EQ(model->SkeletonAnimState->GetCurrent(0)->AnimationName(), "skill") << i;
    }
    // Past the "skill_fx" event of both models' skill: one flying effect per model.
    Frames(15);
    // Two of the four rows name each effect: 1100 and 1102 use vfx_slash, 1101 and 1103 use
    // vfx_arrow.
    EXPECT_EQ(LiveEffects("vfx_slash"), 2u);
    EXPECT_EQ(LiveEffects("vfx_arrow"), 2u);
}

// ---- Spell effects ----

TEST_F(BattleTestScene, OnSpellPlaysTheRowsEffectOnCellThreeOneAndABoundKindSitsOnFourOne) {
    engine::TextInput* spell = board->spellID.TryGet();
    ASSERT_NE(spell, nullptr);
    const auto copies = [](const std::string& name) {
        std::vector<EffectToTarget*> found;
        for (EffectToTarget* e : engine::SceneObject::FindComponents<EffectToTarget>(true)) {
            // Matching by the start of the name also finds copies, whose names carry a suffix such
            // as "(Clone)".
            if (e->Owner()->Name().rfind(name, 0) == 0) found.push_back(e);
        }
        return found;
    };
    for (const char* ignored : {"", "12a", "999", "1100"}) {
        spell->SetText(ignored);
        board->OnSpell();
    }
    // The shorter prefix covers both the flying and the bound spell effect at once.
    EXPECT_TRUE(copies("fx_spell").empty());

    spell->SetText(std::to_string(kSpellFly));
    board->OnSpell();
    const auto flying = copies("fx_spell_fly");
    ASSERT_EQ(flying.size(), 1u);
    // The flying kind is aimed at the cell's anchor and keeps its full size.
    EXPECT_EQ(flying[0]->target.TryGet(), Anchor(Cell(3, 1)));
    EXPECT_FLOAT_EQ(flying[0]->GetTransform()->LocalScale().x, 1.0f);

    spell->SetText(std::to_string(kSpellBind));
    board->OnSpell();
    const auto bound = copies("fx_spell_bind");
    ASSERT_EQ(bound.size(), 1u);
    // The bound kind is a child of the cell itself, not of its anchor, and sits there without
    // offset or scaling.
    EXPECT_EQ(bound[0]->GetTransform()->Parent(), Cell(4, 1).GetTransform());
    EXPECT_EQ(bound[0]->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(bound[0]->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));

    // A template without a flight is not shown, and says so once.
    spell->SetText(std::to_string(kSpellPlain));
    board->OnSpell();
    Frames(1);
    // Both names are looked up, so an object left behind under either one fails the test.
    EXPECT_EQ(engine::SceneObject::Find("fx_spell_plain(Clone)"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("fx_spell_plain"), nullptr);
    EXPECT_TRUE(console->Contains("UIBattleTest: effect fx_spell_plain has no EffectToTarget", engine::LogKind::Error));
}

// ---- Settings ----

TEST_F(BattleTestScene, EachAudioSwitchAppliesItsVolumeAndStoresAndSavesItsTwoKeys) {
    struct Case {
        const char* kind;
        AudioTypeCode code;
        const char* onKey;
        const char* volumeKey;
        bool on;
        float value;
    };
    const Case cases[] = {{"music off", AudioTypeCode::Music, "mute", "volume", false, 0.4f},
                          {"music on", AudioTypeCode::Music, "mute", "volume", true, 0.6f},
                          {"sound off", AudioTypeCode::UI, "sound", "soundvalue", false, 0.3f},
                          {"sound on", AudioTypeCode::UI, "sound", "soundvalue", true, 0.7f}};
    for (const Case& c : cases) {
        const bool music = c.code == AudioTypeCode::Music;
        // Through the controls as the scene binds them.
        (music ? board->audioSlider : board->soundSlider)->SetValueWithoutNotify(c.value);
        engine::Toggle* toggle = (music ? board->audioTogle : board->soundToggle).TryGet();
        // Setting the opposite state silently first makes the next call a real change, whatever
        // the previous case left behind.
        toggle->SetIsOnWithoutNotify(!c.on);
        toggle->SetIsOn(c.on);
        // Off silences the kind but still stores the slider's value: "music off" applies 0, stores
        // 0 under "mute" and 0.4 under "volume".
        EXPECT_FLOAT_EQ(audio->applied[static_cast<int>(c.code)], c.on ? c.value : 0.0f) << c.kind;
        EXPECT_EQ(engine::Prefs::GetInt(c.onKey, -1), c.on ? 1 : 0) << c.kind;
        // The fallback of -1 is no value used by the cases, so a key that was never written fails
        // the check.
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(c.volumeKey, -1), c.value) << c.kind;
    }
}

TEST_F(BattleTestScene, TheSettingsButtonOpensThePanelAndAtQuitTheManagersStopWithTheirLines) {
    // The scene ships with the panel inactive, so the handler's effect is visible as a change.
    EXPECT_FALSE(board->SettingsPanel->ActiveSelf());
    board->OpenSetting();
    EXPECT_TRUE(board->SettingsPanel->ActiveSelf());

    (*runtime)->Quit();
    (*runtime)->Step(1.0 / 30.0);
    // SkeletonUnitRoot stops before these three but logs nothing, so it does not appear in the
    // list.
    const std::vector<long> at = Positions({"TimerManager.Uninitialize() ok!", "EffectManager.Uninitialize() ok!",
                                            "SkeletonUnitManager.Uninitialize() ok!"});
    ExpectInOrder(at);
}

// ---- The views shared with the battle screen, on the scene's own fields ----

TEST_F(BattleTestScene, TheSharedViewsWorkOnTheScenesOwnBoard) {
    // A clone's card flies from the scene's cell, copied from the scene's template.
    board->ShowClonedCard(3, 1, 1001);
    bool copied = false;
    engine::Transform* anchor = Anchor(Cell(3, 1));
    // The card is found among the anchor's children by its template's name, since the copy may
    // carry a suffix.
    for (int i = 0; i < anchor->ChildCount(); ++i) {
        copied = copied || anchor->GetChild(i)->Owner()->Name().rfind("CloneCardFx", 0) == 0;
    }
    EXPECT_TRUE(copied);
    // The immediate target effect aims the trigger cell's model.
    Type(0, "1100");
    board->OnOk();
    board->ShowTargetEffect(0, "hit", 0, 0, 4, 2, 0);
    // The target effect runs from the own cell [0, 0] to the opponent's [4, 2], so the model's
    // caster and target are those two anchors.
    EXPECT_EQ(Model(0, 0)->effectTarget.TryGet(), Anchor(Cell(4, 2)));
    EXPECT_EQ(Model(0, 0)->effectCaster.TryGet(), Anchor(Cell(0, 0)));
    // The scene's strike breaks.
    board->StrikeDestroyAnimation(1);
    const std::vector<std::string> broken = ArmLines(board->ArmAnimator[1]);
    // Only the presence of both animations is checked, not their order.
    EXPECT_NE(std::find(broken.begin(), broken.end(), "Play vornDeadshake"), broken.end());
    EXPECT_NE(std::find(broken.begin(), broken.end(), "Play Dead"), broken.end());
    // The other strike still has just its start-up line: breaking index 1 must leave index 0
    // alone.
    EXPECT_EQ(ArmLines(board->ArmAnimator[0]), std::vector<std::string>{"SetBool 撞击中 true"});
    // The scene's rules client has no units to clear; clearing it is harmless.
    board->ClearBattlefield();
}

// ---- The scene file ----

TEST(BattleTestSceneFile, TheShippedSceneIsWhatTheGeneratorWritesAndEveryPathResolves) {
    const std::string file = std::string(CARDCLIENT_SOURCE_DIR) + "/data/" + battle_view::kBattleTestSceneFile;
    // Binary mode keeps line endings as they are in the file, which matters for an exact
    // comparison.
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // After a change to the template the file has to be generated again, or this comparison fails.
    EXPECT_EQ(shipped, battle_view::BattleTestSceneText());
    // The template names its components by type, so the types are registered before it is built.
    battle_view::RegisterTypes();
    const auto made = battle_view::BattleTestSceneTemplate().Build();
    EXPECT_TRUE(engine::TemplateChecks::MissingChildPaths(*made).empty());
}

TEST(BattleTestSceneInputs, OnlyATextThatIsAWholeNumberThroughoutCounts) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // A leading minus is accepted but a plus is not, and blanks on either side are refused. The
    // last text has only digits but exceeds the 32-bit limit of 2147483647, so it gives no value
    // instead of a wrapped one.
    const Case cases[] = {{"1101", 1101},
                          {"-3", -3},
                          {"0", 0},
                          {"", std::nullopt},
                          {"12a", std::nullopt},
                          {" 12", std::nullopt},
                          {"12 ", std::nullopt},
                          {"+5", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(UIBattleTest::WholeNumber(c.text), c.value) << c.text;
}

}  // namespace BattleTest_test
