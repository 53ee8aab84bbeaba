/*
 * Exercises the asset catalogue against real files, from lookup by path and kind through to
 * caching and delayed loads. Each test starts with a temporary resources folder filled with
 * manifests and data files, and the current runtime's catalogue is pointed at it. The tests call
 * the catalogue directly or through the static Assets functions; both reach the same instance, so
 * a switch set through one affects loads made through the other. Asynchronous results are observed
 * by stepping the test runtime one frame at a time and checking the operations after each step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/templates/Template.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace engine {
namespace AssetCatalog_test {

// Creates the parent folders first, because an ofstream does not. Binary mode writes the bytes
// unchanged, and the temporary stream closes at the end of its statement, so the file is complete
// on return.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The fixture entries refer to each other: the sprite and the atlas both name the texture
// Atlas/ui, and the material names the shader UI/Gray. Renaming one entry therefore breaks lookups
// that pass through another.
class AssetCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto root = folder.Path();
        Write(root / "sprites.json", R"({"format":"engine-sprites","version":1,
            "textures":{"Atlas/ui":{"width":512,"height":256}},
            "sprites":{"Sprites/UI/icon_gold":{"texture":"Atlas/ui","rect":[0,0,64,32],"pivot":[0.5,0],"ppu":50}},
            "atlases":{"Atlas/ui_rects":{"texture":"Atlas/ui","rects":{"a":[1,2,3,4]}}}})");
        Write(root / "clips.json", R"({"format":"engine-clips","version":1,
            "clips":{"Sound/click":{"length":0.25,"channels":2,"frequency":22050}}})");
        Write(root / "materials.json", R"({"format":"engine-materials","version":1,
            "shaders":{"UI/Gray":{"floats":{"_gray":0,"_Light":1}}},
            "materials":{"Materials/DisColor":{"shader":"UI/Gray","floats":{"_gray":1}}}})");
        Write(root / "Data/cfg.bytes", "abc");
        // Two files that differ only in extension share the logical path Data/twice, which makes
        // that path ambiguous as a text asset.
        Write(root / "Data/twice.txt", "1");
        Write(root / "Data/twice.xml", "2");
        Write(root / "Anim/Mark.states.json", R"({"format":"engine-states","version":1,
            "parameters":[{"name":"ATK","kind":"trigger"}],
            "layers":[{"name":"Base","default":"idle","states":[{"name":"idle","length":1.0,"loop":true},
              {"name":"bushu","length":0.5,"events":[{"time":0.25,"method":"bang"}]}],
              "transitions":[{"from":"any","to":"bushu","conditions":[{"param":"ATK","op":"trigger"}]},
                             {"from":"bushu","to":"idle","exitTime":1.0}]}]})");
        // Comes after the writes, so every manifest is in place before the catalogue can read one
        // from this folder.
        catalog().SetFolder(folder.Path().string());
    }
    static AssetCatalog& catalog() { return AssetCatalog::Current(); }
    test::TempFolder folder;
};

TEST_F(AssetCatalogTest, LoadAnswersEachKindAndRefusesOtherKinds) {
    // The one asset here that comes from code instead of the folder, so the table covers both
    // providers.
    catalog().Register("Templates/UI/Form", std::make_shared<Template>());
    struct Case {
        const char* path;
        AssetKind kind;
        bool found;
    };
    // Several paths appear twice, once with their own kind and once with another, to show that a
    // path alone is not enough for a match. Fonts/Main has no file or manifest entry and is still
    // found, since a font is no more than its name.
    const Case cases[] = {
        {"Templates/UI/Form", AssetKind::Template, true},
        {"Templates/UI/Form", AssetKind::Sprite, false},
        {"Sprites/UI/icon_gold", AssetKind::Sprite, true},
        {"Sprites/UI/icon_gold", AssetKind::Texture, false},
        {"Atlas/ui", AssetKind::Texture, true},
        {"Atlas/ui_rects", AssetKind::SpriteAtlasData, true},
        {"Sound/click", AssetKind::SoundClip, true},
        {"Sound/click", AssetKind::MovieClip, false},
        {"UI/Gray", AssetKind::Shader, true},
        {"Materials/DisColor", AssetKind::Material, true},
        {"Data/cfg", AssetKind::TextBlob, true},
        {"Data/twice", AssetKind::TextBlob, false},  // two files match: a load error
        {"Anim/Mark", AssetKind::StateMachineAsset, true},
        {"Fonts/Main", AssetKind::Font, true},
        {"../sprites", AssetKind::TextBlob, false},
        {"/etc/passwd", AssetKind::TextBlob, false},
        {"Data\\cfg", AssetKind::TextBlob, false},
        {"Nothing/here", AssetKind::Sprite, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto asset = catalog().Load(c.path, c.kind);
        EXPECT_EQ(asset != nullptr, c.found);
        if (asset) {
            EXPECT_EQ(asset->Kind(), c.kind);
        }
    }
    // Failed and refused loads count as requests too. The exact match also shows that fetching a
    // sprite's texture or a material's shader adds no request of its own. It must be checked
    // before the loads below, which record more.
    EXPECT_EQ(catalog().Requests().size(), std::size(cases));
    EXPECT_EQ(catalog().RequestedPaths(AssetKind::Template), (std::vector<std::string>{"Templates/UI/Form"}));

    // The texture comes from the manifest's "textures" section through the sprite's "texture"
    // name, so its width of 512 shows that the reference was resolved.
    auto sprite = Assets::Load<Sprite>("Sprites/UI/icon_gold");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->texture->width, 512);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pixelsPerUnit, 50.0f);
    EXPECT_EQ(Assets::Load<TextBlob>("Data/cfg")->Text(), "abc");
    auto sm = Assets::Load<StateMachineAsset>("Anim/Mark");
    ASSERT_EQ(sm->layers.size(), 1u);
    // Index 1 is the transition from bushu back to idle; transitions keep their order in the file.
    EXPECT_EQ(sm->layers[0].transitions[1].exitTime, 1.0f);
}

TEST_F(AssetCatalogTest, MaterialsAreBagsOverTheirShaderAndCopiesAreIndependent) {
    auto shared = Assets::Load<Material>("Materials/DisColor");
    ASSERT_TRUE(shared);
    // The shader's default for _gray is 0 and the material sets 1, so the material wins. _Light is
    // set only in the shader, so its default of 1 shows through.
    EXPECT_EQ(shared->GetFloat("_gray"), 1.0f);
    EXPECT_EQ(shared->GetFloat("_Light"), 1.0f);
    EXPECT_TRUE(shared->HasProperty("_Light"));
    EXPECT_FALSE(shared->HasProperty("_OutLineW"));
    EXPECT_EQ(Shader::Find("UI/Gray"), shared->GetShader());
    // Copying gives the copy its own property values. If they were shared, the writes to _gray and
    // the colour would show up in the cached material that every other holder sees.
    Material copy(*shared);
    copy.SetFloat("_gray", 0);
    copy.SetColor(Color::red);
    EXPECT_EQ(shared->GetFloat("_gray"), 1.0f);
    EXPECT_EQ(copy.color(), Color::red);
    EXPECT_EQ(shared->color(), Color::white);
    // The second load returns the same object, not an equal one.
    EXPECT_EQ(Assets::Load<Material>("Materials/DisColor"), shared);
}

TEST_F(AssetCatalogTest, AsyncLoadsFinishInALaterFrameWithTheirSwitches) {
    auto& rt = test::CurrentTestRuntime();
    catalog().SetMissing("Sound/gone");
    // Only this path is switched, and its manifest entry is valid, so the failure expected below
    // comes from the switch alone.
    catalog().SetFailAsync("Sprites/UI/icon_gold");
    catalog().SetLatency("Atlas/ui", 3);
    struct Case {
        const char* path;
        AssetKind kind;
        int doneAfter;  // frames
        bool found;
    };
    // doneAfter counts frames stepped after the request. Paths without their own latency take the
    // default of 1, and failures wait as long as successes do.
    const Case cases[] = {
        {"Sound/click", AssetKind::SoundClip, 1, true},
        {"Sound/click", AssetKind::Texture, 1, false},
        {"Sound/gone", AssetKind::SoundClip, 1, false},
        {"Sprites/UI/icon_gold", AssetKind::Sprite, 1, false},
        {"Atlas/ui", AssetKind::Texture, 3, true},
    };
    std::vector<std::shared_ptr<AssetLoadOpBase>> ops;
    for (const auto& c : cases) ops.push_back(catalog().LoadAsync(c.path, c.kind));
    int completed = 0;
    for (auto& op : ops) op->Completed.AddListener([&](AsyncOp&) { ++completed; }).Release();
    // Even loads that are bound to fail must not be done yet, so callers can attach listeners
    // after LoadAsync returns.
    for (const auto& op : ops) EXPECT_FALSE(op->IsDone());
    for (int frame = 1; frame <= 3; ++frame) {
        rt.StepFrames(1);
        for (std::size_t i = 0; i < ops.size(); ++i) {
            SCOPED_TRACE(std::string(cases[i].path) + " frame " + std::to_string(frame));
            // Checks both directions in every frame. Atlas/ui, with latency 3, must be unfinished
            // after frames 1 and 2 and done after frame 3, while the others are done from frame 1
            // on.
            EXPECT_EQ(ops[i]->IsDone(), frame >= cases[i].doneAfter);
            if (ops[i]->IsDone()) {
                EXPECT_EQ(ops[i]->UntypedAsset() != nullptr, cases[i].found);
                EXPECT_EQ(ops[i]->Failed(), !cases[i].found);
                EXPECT_EQ(ops[i]->Progress(), cases[i].found ? 1.0f : 0.0f);
            }
        }
    }
    // Completed fires for failed operations as well, and once for each: two successes and three
    // failures make 5.
    EXPECT_EQ(completed, 5);
    EXPECT_EQ(catalog().Requests().size(), 5u);
    EXPECT_TRUE(catalog().Requests()[0].async);
    // Sync loads honour "missing" but not "fail async".
    EXPECT_EQ(Assets::Load<SoundClip>("Sound/gone"), nullptr);
    EXPECT_NE(Assets::Load<Sprite>("Sprites/UI/icon_gold"), nullptr);
    auto typed = Assets::LoadAsync<SoundClip>("Sound/click");
    rt.StepFrames(1);
    ASSERT_TRUE(typed->Asset());
    EXPECT_EQ(typed->Asset()->channels, 2);
}

TEST_F(AssetCatalogTest, UnloadUnusedDropsWhatNobodyHoldsInTheNextFrame) {
    // Keeping the pointer gives the clip an owner besides the cache. The texture loaded next is
    // discarded at once, so the cache is its only owner and it is the one dropped.
    auto held = Assets::Load<SoundClip>("Sound/click");
    Assets::Load<Texture>("Atlas/ui");
    EXPECT_EQ(catalog().CachedCount(), 2u);
    auto op = Assets::UnloadUnused();
    EXPECT_FALSE(op->IsDone());
    test::CurrentTestRuntime().StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(catalog().CachedCount(), 1u);
}

TEST_F(AssetCatalogTest, AnySpriteAnswersAndRecordsEveryName) {
    catalog().AnySprite(true);
    // This path is not in sprites.json, so only the placeholder can answer it.
    auto s = Assets::Load<Sprite>("Sprites/Card/c_1001");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect.width, 100.0f);
    EXPECT_TRUE(catalog().WasRequested("Sprites/Card/c_1001"));
}

TEST_F(AssetCatalogTest, LinksInTheFolderAreRefused) {
    const auto outside = folder.Path() / "outside";
    Write(outside / "secret.txt", "x");
    // The link and the real folder lead to the same file. Loading it by its real path below shows
    // that the link is the reason for the refusal, not the file.
    std::filesystem::create_directory_symlink(outside, folder.Path() / "Linked");
    EXPECT_EQ(Assets::Load<TextBlob>("Linked/secret"), nullptr);
    EXPECT_NE(Assets::Load<TextBlob>("outside/secret"), nullptr);
}

}  // namespace AssetCatalog_test
}  // namespace engine
