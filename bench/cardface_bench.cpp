// The card face's redraw per frame: a collection page of 8 faces and a detail screen's list of 30, each face
// drawing the next card of a shuffled pool of 1,500 cards and their twinkle copies (units and supports,
// every race and rarity), through UICardCommonForm::Refresh with its sprites from CustomResources and its
// twinkle materials from CardSystem.GetMatByName, both loading through the UI framework's default
// AssetLoader over the engine's catalogue (with its own cache of what it loaded). The rival draws the same
// faces with the same code,
// its loads answered from a prebuilt std::unordered_map<std::string, std::shared_ptr<Asset>> per asset kind
// holding every sprite and material the pool asks for.
// Before timing, every card of the pool is drawn with both and each piece's sprite and material compared; a
// difference names the card and stops the program. CARDCLIENT_BENCH_SMOKE=1 registers the 8-face page only.
// Results and how to read them: bench/README.md.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "cards/CardsSetup.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/runtime/Runtime.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "ui/UiSetup.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/hooks/CatalogAssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingAppUiHooks.h"

namespace cardfacebench {

constexpr std::int32_t kFirstBase = 1001;
constexpr std::int32_t kBaseCount = 1500;
constexpr std::uint32_t kSeed = 20261229;
constexpr const char* kTwinkleFolder = "Sprites/UI/NewCardBase/TwinkleMat/";

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

[[noreturn]] void Disagree(const std::string& what) {
    std::fprintf(stderr, "cardface_bench: the map-served face differs: %s\n", what.c_str());
    std::abort();
}

// 1,500 base cards (every third a support) over every race and rarity, with their twinkle copies.
std::vector<std::int32_t> RegisterCards() {
    std::vector<std::shared_ptr<dCard>> units;
    std::vector<std::shared_ptr<dCard>> others;
    for (std::int32_t id = kFirstBase; id < kFirstBase + kBaseCount; ++id) {
        const bool support = id % 3 == 0;
        std::shared_ptr<dCard> card;
        if (support) {
            card = std::make_shared<dCard_Other>();
        } else {
            auto unit = std::make_shared<dCard_Unit>();
            unit->SetAttack(id % 7 + 1);
            unit->SetLife(id % 5 + 1);
            card = unit;
        }
        card->ID = id;
        card->Rarity = static_cast<CardRarity>(id % 5);
        card->Race = id % 8 == 7 ? RaceEnum::Neutral : static_cast<RaceEnum>(id % 8);
        card->Type = support ? CardType::Support : CardType::Unit;
        card->Cost = id % 8;
        (support ? others : units).push_back(card);
    }
    units.insert(units.end(), others.begin(), others.end());
    GameDatas::ToDicCrad(GameDatas::Cards_Dic, units, [](const dCard& c) { return c.ID; }, "bench card {0} twice");
    DBtools::getCardMod = &GameDatas::GetCard;
    DBtools::NotInitialized = false;
    std::vector<std::int32_t> pool;
    for (std::int32_t id = kFirstBase; id < kFirstBase + kBaseCount; ++id) {
        pool.push_back(id);
        pool.push_back(id + CardSystem::TwinkleIDMin);
    }
    std::shuffle(pool.begin(), pool.end(), std::mt19937(kSeed));
    return pool;
}

// Every twinkle material a face can ask for, registered by name.
void RegisterMaterials() {
    std::vector<std::string> names = {"TwinkleUnit", "TwinkleMagic"};
    for (int i = 0; i <= 100; ++i) names.push_back("TwinkleRaec_" + std::to_string(i));
    for (int i = 0; i < 5; ++i) {
        for (const char* kind : {"TwinkleTetle_", "TwinkleUnit_", "TwinkleMagic_"}) names.push_back(kind + std::to_string(i));
    }
    for (const auto& name : names) {
        engine::AssetCatalog::Current().Register(kTwinkleFolder + name, std::make_shared<engine::Material>());
    }
}

// The face with every piece it draws bound, and its click button and drag relay.
std::shared_ptr<engine::Template> FaceTemplate() {
    engine::TemplateBuilder b("Templates/Bench/CardFace");
    auto root = b.Root("UICardCommonForm").Rect(engine::Stretch);
    root.Add("Image");
    root.Add("Button");
    root.Add("PointerRelay");
    auto face = root.Add("UICardCommonForm");
    face.Ref("CardBtn", ".", "Button").Ref("CardEvent", ".", "PointerRelay");
    for (const char* image : {"CardBg", "UnitFrame", "MagicFrame", "CardTitle", "RaceBg", "decorateBg", "Icon",
                              "RarityIcon", "RaceIcon", "AttackIcon", "LifeIcon", "LightImage"}) {
        root.Child(std::string("Bg/") + image).Add("Image");
        face.Ref(image, std::string("Bg/") + image, "Image");
    }
    for (const char* text : {"CostText", "NameText", "InfoText", "ATKNumText", "HPNumText"}) {
        root.Child(std::string("Bg/") + text).Add("Text");
        face.Ref(text, std::string("Bg/") + text, "Text");
    }
    root.Child("RecommendSign");
    face.Ref("RecommendSign", "RecommendSign");
    return b.Build();
}

// The rival's loads: every asset asked for, prebuilt into one hash map per kind.
class MapLoader : public AssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind kind, ResourceLoadFlag) override {
        auto& map = maps_[static_cast<std::size_t>(kind == engine::AssetKind::Material)];
        auto found = map.find(path);
        return found != map.end() ? found->second : nullptr;
    }
    void LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback, ResourceLoadFlag flag) override {
        auto asset = LoadAsset(path, kind, flag);
        if (callback) callback(asset != nullptr, asset);
    }
    void Put(const std::string& path, engine::AssetKind kind, std::shared_ptr<engine::Asset> asset) {
        maps_[static_cast<std::size_t>(kind == engine::AssetKind::Material)][path] = std::move(asset);
    }

private:
    std::array<std::unordered_map<std::string, std::shared_ptr<engine::Asset>>, 2> maps_;
};

// The catalogue loader, noting every load so the rival's maps can be filled with the same answers.
class NotingLoader : public AssetLoader {
public:
    explicit NotingLoader(std::shared_ptr<AssetLoader> inner, MapLoader& into) : inner_(std::move(inner)), into_(&into) {}
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind kind, ResourceLoadFlag flag) override {
        auto asset = inner_->LoadAsset(path, kind, flag);
        into_->Put(path, kind, asset);
        return asset;
    }
    void LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback, ResourceLoadFlag flag) override {
        inner_->LoadAssetAsync(path, kind, std::move(callback), flag);
    }

private:
    std::shared_ptr<AssetLoader> inner_;
    MapLoader* into_;
};

struct Bench {
    std::vector<std::int32_t> pool;
    std::vector<UICardCommonForm*> faces;
    std::shared_ptr<AssetLoader> client;
    std::shared_ptr<MapLoader> map;
};

Bench& State() {
    static Bench bench;
    return bench;
}

using ImageSlot = engine::Ref<engine::Image> UICardCommonForm::*;
constexpr ImageSlot kSlots[] = {&UICardCommonForm::CardBg,     &UICardCommonForm::UnitFrame,  &UICardCommonForm::MagicFrame,
                                &UICardCommonForm::CardTitle,  &UICardCommonForm::RaceBg,     &UICardCommonForm::decorateBg,
                                &UICardCommonForm::Icon,       &UICardCommonForm::RarityIcon, &UICardCommonForm::RaceIcon};

struct Drawn {
    std::vector<const engine::Sprite*> sprites;
    std::vector<const engine::Material*> materials;
    bool operator==(const Drawn&) const = default;
};

Drawn DrawnOf(const UICardCommonForm& face) {
    Drawn d;
    for (ImageSlot slot : kSlots) {
        const engine::Image* image = (face.*slot).TryGet();
        d.sprites.push_back(image->sprite.get());
        d.materials.push_back(image->material.get());
    }
    return d;
}

void Prepare() {
    Bench& b = State();
    b.pool = RegisterCards();
    RegisterMaterials();
    GameCenter::IsSkeletonAnimation = false;
    b.client = std::make_shared<CatalogAssetLoader>();
    b.map = std::make_shared<MapLoader>();
    auto face = FaceTemplate();
    engine::SceneObject* parent = engine::SceneObject::CreateUi("Faces");
    for (int i = 0; i < 30; ++i) {
        engine::SceneObject* made = UITool::CreateObject(face, parent->GetTransform());
        b.faces.push_back(made->GetComponent<UICardCommonForm>());
    }
    // Every card once through the catalogue loader, noting its answers; then again from the maps alone, on a
    // second fresh face (a unit keeps the support frame sprite of the card before, so both start alike).
    AssetLoader::Set(std::make_shared<NotingLoader>(b.client, *b.map));
    std::vector<Drawn> expected;
    for (std::int32_t id : b.pool) {
        b.faces[0]->Refresh(id, id);
        expected.push_back(DrawnOf(*b.faces[0]));
        if (expected.back().sprites[0] == nullptr) Disagree("card " + std::to_string(id) + " got no card background");
    }
    AssetLoader::Set(b.map);
    for (std::size_t i = 0; i < b.pool.size(); ++i) {
        b.faces[1]->Refresh(b.pool[i], b.pool[i]);
        if (!(DrawnOf(*b.faces[1]) == expected[i])) Disagree("card " + std::to_string(b.pool[i]));
    }
    AssetLoader::Set(b.client);
}

// One frame per iteration: `count` faces each draw the next card of the pool.
void Redraw(benchmark::State& s, std::size_t count, const std::shared_ptr<AssetLoader>& loader) {
    Bench& b = State();
    AssetLoader::Set(loader);
    std::size_t next = 0;
    for (auto _ : s) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t id = b.pool[next];
            next = next + 1 == b.pool.size() ? 0 : next + 1;
            b.faces[i]->Refresh(id, id);
        }
        benchmark::DoNotOptimize(b.faces[0]->cardInfo.get());
    }
    s.SetItemsProcessed(static_cast<std::int64_t>(s.iterations()) * static_cast<std::int64_t>(count));
    AssetLoader::Set(b.client);
}

void Register() {
    std::vector<std::pair<const char*, std::size_t>> screens = {{"collection8", 8}};
    if (!Smoke()) screens.emplace_back("detail30", 30);
    for (const auto& [screen, count] : screens) {
        const std::size_t n = count;
        benchmark::RegisterBenchmark((std::string("FaceRedraw/") + screen + "/client_loader").c_str(),
                                     [n](benchmark::State& s) { Redraw(s, n, State().client); });
        benchmark::RegisterBenchmark((std::string("FaceRedraw/") + screen + "/unordered_map").c_str(),
                                     [n](benchmark::State& s) { Redraw(s, n, State().map); });
    }
}

}  // namespace cardfacebench

int main(int argc, char** argv) {
    engine::Runtime runtime;
    RegisterUiFrameworkTypes();
    InstallCards();
    // The language the faces are drawn in, without the app: the tests' double (English).
    HookSlot<AppUiHooks>::Set(std::make_shared<RecordingAppUiHooks>());
    engine::AssetCatalog::Current().AnySprite(true);
    // An empty language table: the texts come back as their keys, without the not-loaded log line per text.
    LanguageTool::LoadingLanguage();
    cardfacebench::Prepare();
    cardfacebench::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AssetLoader::Set(nullptr);
    cardfacebench::State() = {};
    GameDatas::Cards_Dic.clear();
    DBtools::ResetStatics();
    return 0;
}
