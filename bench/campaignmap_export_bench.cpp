// The campaign-map editor's T_pve export: a 5,000-row stage table with 30 islands merged. The export sorts
// the rows once, stably, after the merge; the rival re-sorts the whole table after each merged island. Both
// texts are compared before timing and a difference stops the program. Writing the text is compared with a
// plain std::ofstream write of the same bytes. The float cells: std::to_chars in the general form with 7
// digits against snprintf("%.7G") over a sweep of values, every text compared first.
// CARDCLIENT_BENCH_SMOKE=1 keeps the table at 500 rows and the sweep short.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/PveTables.h"
#include "pve/PveComparers.h"
#include "pve/editor/CampaignMapExport.h"

namespace {

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }
std::int32_t Rows() { return Smoke() ? 500 : 5000; }
constexpr std::int32_t kIslands = 30;

// Stage rows of 8 campaigns in a shuffled but fixed order, as a designers' table grows.
std::vector<std::shared_ptr<T_pveBean>> Table() {
    std::vector<std::shared_ptr<T_pveBean>> rows;
    const std::int32_t n = Rows();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t k = (i * 7919) % n;
        auto row = std::make_shared<T_pveBean>();
        row->SetId(std::to_string(k % 8 + 1) + "_" + std::to_string(k / 8 + 1));
        row->SetCampId((k % 8 + 1) * 100 + 1);
        row->SetRelation_id("[\"1_1\",\"1_2\"]");
        row->SetName("stage " + std::to_string(k));
        row->SetEnemy_card("[1001,1002,1003]");
        row->SetGold_reward1("[[0,100]]");
        rows.push_back(std::move(row));
    }
    return rows;
}

CampaignMapPage Page() {
    CampaignMapPage page;
    page.ChapterId = 901;
    page.OwnerCampaignId = 9;
    for (std::int32_t i = kIslands; i >= 1; --i) {
        CampaignMapPage::Island island;
        island.battleID = "9_" + std::to_string(i);
        island.stage.Id = island.battleID;
        island.stage.Name = "new " + std::to_string(i);
        island.stage.EnemyCardIds = {1001, 1002};
        island.x = static_cast<float>(i) * 40.5f;
        page.islands.push_back(std::move(island));
    }
    return page;
}

T_pveContainer Loaded(const std::vector<std::shared_ptr<T_pveBean>>& rows) {
    T_pveContainer table;
    for (const auto& r : rows) table.GetList().push_back(std::make_shared<T_pveBean>(*r));
    return table;
}

// The rival: the merge with a sort of the whole table after each island.
void MergeSortingEach(const CampaignMapPage& page, T_pveContainer& stages) {
    for (const auto& island : page.islands) {
        CampaignMapPage one = page;
        one.islands = {island};
        CampaignMapExport::MergePve(one, stages);  // one island: its own sort is the per-island sort
    }
}

void CheckSameOrExit(const std::vector<std::shared_ptr<T_pveBean>>& rows, const CampaignMapPage& page) {
    const CampaignMapExport exporter;
    T_pveContainer once = Loaded(rows);
    CampaignMapExport::MergePve(page, once);
    T_pveContainer each = Loaded(rows);
    MergeSortingEach(page, each);
    if (exporter.PveText(once) != exporter.PveText(each)) {
        std::fprintf(stderr, "campaignmap_export_bench: the two merges write different files\n");
        std::exit(1);
    }
}

void BM_MergeSortOnce(benchmark::State& state) {
    const auto rows = Table();
    const CampaignMapPage page = Page();
    CheckSameOrExit(rows, page);
    const CampaignMapExport exporter;
    for (auto _ : state) {
        state.PauseTiming();
        T_pveContainer table = Loaded(rows);
        state.ResumeTiming();
        CampaignMapExport::MergePve(page, table);
        benchmark::DoNotOptimize(exporter.PveText(table));
    }
}
BENCHMARK(BM_MergeSortOnce)->Unit(benchmark::kMillisecond);

void BM_MergeSortEach(benchmark::State& state) {
    const auto rows = Table();
    const CampaignMapPage page = Page();
    CheckSameOrExit(rows, page);
    const CampaignMapExport exporter;
    for (auto _ : state) {
        state.PauseTiming();
        T_pveContainer table = Loaded(rows);
        state.ResumeTiming();
        MergeSortingEach(page, table);
        benchmark::DoNotOptimize(exporter.PveText(table));
    }
}
BENCHMARK(BM_MergeSortEach)->Unit(benchmark::kMillisecond);

// The whole save of both files against std::ofstream writing the same T_pve bytes.
void BM_SaveInfo(benchmark::State& state) {
    const auto rows = Table();
    const CampaignMapPage page = Page();
    const auto folder = std::filesystem::temp_directory_path() / "campaignmap_export_bench";
    std::filesystem::create_directories(folder);
    const CampaignMapExport exporter;
    for (auto _ : state) {
        state.PauseTiming();
        T_pveContainer table = Loaded(rows);
        T_campaignmapContainer maps;
        state.ResumeTiming();
        if (!exporter.SaveInfo(folder.string(), page, maps, table)) state.SkipWithError("the save failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveInfo)->Unit(benchmark::kMillisecond);

void BM_OfstreamWrite(benchmark::State& state) {
    const auto rows = Table();
    const CampaignMapPage page = Page();
    T_pveContainer table = Loaded(rows);
    CampaignMapExport::MergePve(page, table);
    const std::string bytes = CampaignMapExport().PveText(table);
    const auto file = std::filesystem::temp_directory_path() / "campaignmap_export_bench_plain.csv";
    for (auto _ : state) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_OfstreamWrite)->Unit(benchmark::kMillisecond);

// ---- float texts ----

std::vector<float> Sweep() {
    std::vector<float> values;
    const int n = Smoke() ? 200 : 20000;
    float v = 1.0e-9f;
    for (int i = 0; i < n; ++i) {
        values.push_back((i % 2 == 0 ? 1.0f : -1.0f) * v);
        v *= 1.0023f;
        if (v > 1.0e12f) v = 1.0e-9f;
    }
    values.push_back(0.0f);
    values.push_back(40.5f);
    values.push_back(12345678.0f);
    return values;
}

std::string Printf(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

void CheckFloatsOrExit(const std::vector<float>& values) {
    for (float v : values) {
        if (CampaignMapExport::FloatText(v) != Printf(v)) {
            std::fprintf(stderr, "campaignmap_export_bench: %s against %s\n", CampaignMapExport::FloatText(v).c_str(),
                         Printf(v).c_str());
            std::exit(1);
        }
    }
}

void BM_FloatToChars(benchmark::State& state) {
    const auto values = Sweep();
    CheckFloatsOrExit(values);
    for (auto _ : state) {
        for (float v : values) benchmark::DoNotOptimize(CampaignMapExport::FloatText(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FloatToChars);

void BM_FloatSnprintf(benchmark::State& state) {
    const auto values = Sweep();
    CheckFloatsOrExit(values);
    for (auto _ : state) {
        for (float v : values) benchmark::DoNotOptimize(Printf(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FloatSnprintf);

}  // namespace
BENCHMARK_MAIN();
