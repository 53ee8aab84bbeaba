// The inline-sprite text: its rebuild of a text of 200 characters and 10 picture tags, with the tag parse done by
// PCRE2 (the client's choice) against std::regex on the same pattern, and a plain text rebuild without tags
// as the baseline. Second, the recycling grid's per-value-change update (a pool of 12 over 1000 data items)
// against a naive re-layout and refill of every pooled item on each change.
//
// CARDCLIENT_BENCH_SMOKE=1 only shortens the grid's scroll range.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"
#include "ui/widgets/InlieText.h"

namespace {

using namespace engine;

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

UiRect* Rect(SceneObject* parent, const std::string& name, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
             Vector2 pivot = {0.5f, 0.5f}) {
    return uitest::MakeRect(parent, name, {0, 0}, size, anchor, anchor, pivot);
}

SceneObject* MakeCanvas() { return uitest::MakeCanvas("Canvas")->Owner(); }

// 200 characters of words with a picture tag after every 20 of them.
std::string TaggedText(char variant) {
    std::string s;
    for (int i = 0; i < 10; ++i) {
        s += std::string(1, variant) + std::string(19, 'x');
        s += "<quad name=icon" + std::to_string(i % 3) + " size=20 width=1 />";
    }
    return s;
}

std::string PlainText(char variant) { return std::string(1, variant) + std::string(199, 'x'); }

// The same pattern for std::regex: ECMAScript has no dot-all flag, so [\s\S] stands for the dot.
const std::regex& StdTagRegex() {
    static const std::regex re("<quad name=([\\s\\S]+?) size=(\\d*\\.?\\d+%?) width=(\\d*\\.?\\d+%?) />");
    return re;
}

// std::regex's parse, read into the same records (ASCII text: units are bytes).
std::vector<SpriteTagInfor> StdRegexTags(const std::string& text) {
    std::vector<SpriteTagInfor> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), StdTagRegex()); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const float h = std::stof(m[2].str()), w = std::stof(m[3].str());
        out.push_back({m[1].str(), static_cast<int>(m.position(0)), {h * w, h}, static_cast<int>(m.length(0))});
    }
    return out;
}

bool SameTags(const std::vector<SpriteTagInfor>& a, const std::vector<SpriteTagInfor>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].index != b[i].index || a[i].size.x != b[i].size.x ||
            a[i].size.y != b[i].size.y || a[i].Length != b[i].Length) {
            return false;
        }
    }
    return true;
}

void CheckParsersAgree() {
    static const bool checked = [] {
        const std::string text = TaggedText('a');
        std::vector<SpriteTagInfor> pcre = InlieText::ParseTags(text), std = StdRegexTags(text);
        if (pcre.size() != 10 || !SameTags(pcre, std)) throw std::logic_error("the tag parsers disagree");
        return true;
    }();
    (void)checked;
}

struct TextScene {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    InlieText* inlie = nullptr;
    Text* plain = nullptr;

    TextScene() {
        SceneObject* canvas = MakeCanvas();
        UiRect* label = Rect(canvas, "Label", {4000, 100});
        UiRect* layer = Rect(label->Owner(), "Pictures", {4000, 100});
        auto* pictures = layer->Owner()->AddComponent<SpriteGraphic>();
        auto atlas = std::make_shared<SpriteAsset>();
        atlas->texSource = std::make_shared<Texture>();
        atlas->texSource->width = atlas->texSource->height = 256;
        for (int i = 0; i < 3; ++i) {
            atlas->listSpriteInfor.push_back({i, "icon" + std::to_string(i), {}, engine::Rect(32.0f * i, 0, 32, 32), nullptr});
        }
        pictures->m_spriteAsset = atlas;
        label->Owner()->SetActive(false);
        inlie = label->Owner()->AddComponent<InlieText>();
        inlie->font = std::make_shared<Font>();
        inlie->fontSize = 20;
        label->Owner()->SetActive(true);
        plain = Rect(canvas, "Plain", {4000, 100})->Owner()->AddComponent<Text>();
        plain->fontSize = 20;
    }
};

// Each iteration sets a changed text, so the tags are parsed again, and rebuilds the geometry.
void BM_InlieTextRebuild_pcre2(benchmark::State& state) {
    CheckParsersAgree();
    TextScene scene;
    const std::string texts[2] = {TaggedText('a'), TaggedText('b')};
    int k = 0;
    for (auto _ : state) {
        scene.inlie->SetText(texts[k ^= 1]);
        benchmark::DoNotOptimize(scene.inlie->Mesh().data());
    }
    if (scene.inlie->listSprite.size() != 10) state.SkipWithError("the rebuild lost pictures");
}
BENCHMARK(BM_InlieTextRebuild_pcre2);

void BM_TagParse_pcre2(benchmark::State& state) {
    CheckParsersAgree();
    const std::string text = TaggedText('a');
    for (auto _ : state) benchmark::DoNotOptimize(InlieText::ParseTags(text));
}
BENCHMARK(BM_TagParse_pcre2);

void BM_TagParse_stdregex(benchmark::State& state) {
    CheckParsersAgree();
    const std::string text = TaggedText('a');
    for (auto _ : state) benchmark::DoNotOptimize(StdRegexTags(text));
}
BENCHMARK(BM_TagParse_stdregex);

// The baseline: the same length of plain text, rebuilt by the toolkit's own text.
void BM_PlainTextRebuild_baseline(benchmark::State& state) {
    TextScene scene;
    const std::string texts[2] = {PlainText('a'), PlainText('b')};
    int k = 0;
    for (auto _ : state) {
        scene.plain->SetText(texts[k ^= 1]);
        benchmark::DoNotOptimize(scene.plain->Mesh().data());
    }
}
BENCHMARK(BM_PlainTextRebuild_baseline);

// ---- the recycling grid ----

constexpr int kPool = 12;
constexpr int kColumns = 3;
constexpr int kData = 1000;
constexpr float kCell = 100, kGap = 10;

struct GridScene {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    UiRect* grid = nullptr;
    InfinityGridLayoutGroup* recycler = nullptr;
    std::vector<UiRect*> items;
    long long filled = 0;

    GridScene() {
        SceneObject* canvas = MakeCanvas();
        UiRect* viewRect = Rect(canvas, "View", {300, 400}, {0.5f, 0.5f}, {0.5f, 1});
        auto* view = viewRect->Owner()->AddComponent<ScrollView>();
        grid = Rect(viewRect->Owner(), "Grid", {300, 0}, {0.5f, 1}, {0.5f, 1});
        view->content = grid;
        view->horizontal = false;
        view->inertia = false;
        view->movementType = ScrollView::MovementType::Unrestricted;
        auto* layout = grid->Owner()->AddComponent<GridLayout>();
        layout->cellSize = {kCell, kCell};
        layout->spacing = {0, kGap};
        layout->constraint = GridLayout::Constraint::FixedColumnCount;
        layout->constraintCount = kColumns;
        grid->Owner()->AddComponent<SizeFitter>()->verticalFit = SizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < kPool; ++i) items.push_back(Rect(grid->Owner(), "Item" + std::to_string(i), {kCell, kCell}));
        Layout::ForceRebuild(grid);
        grid->Owner()->SetActive(false);
        recycler = grid->Owner()->AddComponent<InfinityGridLayoutGroup>();
        recycler->minAmount = kPool;
        recycler->scrollRect = view;
        recycler->trueNumber = 10;
        recycler->pullNum = 3;
        recycler->updateChildrenCallback = UpdateChildrenCallbackDelegate([this](int index, Transform*) { filled += index; });
        grid->Owner()->SetActive(true);
        recycler->SetAmount(kData);
        runtime->Step(1.0 / 30);
    }
};

// The list scrolls 20 units per value change, down to the end of the data and back up.
struct Scroller {
    float y = 0, dir = 20;
    float range = Smoke() ? 2000.0f : (kData / kColumns) * (kCell + kGap) - 400;

    float Next() {
        y += dir;
        if (y >= range || y <= 0) dir = -dir;
        return y;
    }
};

void BM_GridValueChange_recycling(benchmark::State& state) {
    GridScene scene;
    Scroller scroll;
    for (auto _ : state) {
        scene.grid->SetAnchoredPosition({0, scroll.Next()});
        scene.recycler->UpdateChildren();
    }
    benchmark::DoNotOptimize(scene.filled);
}
BENCHMARK(BM_GridValueChange_recycling);

// The naive alternative: on each change, place every pooled item at the row the scroll offset gives it and
// fill it again.
void BM_GridValueChange_naiveRelayout(benchmark::State& state) {
    GridScene scene;
    Scroller scroll;
    for (auto _ : state) {
        const float y = scroll.Next();
        scene.grid->SetAnchoredPosition({0, y});
        const int firstRow = std::max(0, static_cast<int>(y / (kCell + kGap)) - 1);
        for (int i = 0; i < kPool; ++i) {
            const int row = firstRow + i / kColumns, column = i % kColumns;
            const int index = row * kColumns + column;
            UiRect* item = scene.items[static_cast<std::size_t>(i)];
            item->SetAnchoredPosition({kCell / 2 + kCell * static_cast<float>(column), -kCell / 2 - (kCell + kGap) * static_cast<float>(row)});
            if (index < kData) scene.recycler->updateChildrenCallback.Invoke(index, item);
        }
    }
    benchmark::DoNotOptimize(scene.filled);
}
BENCHMARK(BM_GridValueChange_naiveRelayout);

}  // namespace

BENCHMARK_MAIN();
