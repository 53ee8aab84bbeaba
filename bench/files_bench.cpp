// The file tree's lookups against a sorted std::set of paths with prefix scans, and the kit's checked zip
// extraction against a plain libzip loop without checks (and the unzip tool when installed).

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/FileTree.h"
#include "foundation/kit/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Ends the whole program, not just one benchmark, so no timing is reported after two contenders
// have disagreed.
[[noreturn]] void FilesBenchMismatch(const char* what) {
    std::cerr << "files_bench: results differ: " << what << "\n";
    std::abort();
}

// 10^4 paths three to five folders deep, from a fixed seed.
std::vector<std::string> FilesBenchPaths() {
    // The output of mt19937 for a given seed is fixed by the standard. With plain remainders in
    // place of a library distribution, the paths come out the same on every platform.
    std::mt19937 rng(40);
    std::vector<std::string> paths;
    std::set<std::string> seen;
    // Runs until there are 10,000 distinct paths; seen drops a repeated one, so the list and the
    // set built from it have the same size.
    while (paths.size() < 10000) {
        std::string p;
        // The remainder is 0 to 2, so there are 3 to 5 folders, as in
        // dir3/dir11/dir0/file42.bytes.
        const int depth = 3 + static_cast<int>(rng() % 3);
        for (int d = 0; d < depth; ++d) p += "dir" + std::to_string(rng() % 12) + "/";
        p += "file" + std::to_string(rng() % 1000) + ".bytes";
        if (seen.insert(p).second) paths.push_back(p);
    }
    return paths;
}

struct FilesBenchTrees {
    std::vector<std::string> paths = FilesBenchPaths();
    FileTree tree;
    // Initialized from paths, which must therefore stay declared above it: members are initialized
    // in order of declaration.
    std::set<std::string> sorted{paths.begin(), paths.end()};
    std::vector<std::string> asks;

    FilesBenchTrees() {
        const fs::path listPath = fs::temp_directory_path() / "files_bench_list.fls";
        {
            // The stream sits in its own block so that it is flushed and closed before the reader
            // opens the file. The first line holds the count, 10000,0, and then comes one path per
            // line.
            std::ofstream out(listPath);
            out << paths.size() << ",0\n";
            for (const std::string& p : paths) out << p << "\n";
        }
        FileListFile reader;
        if (!reader.ReadFromFile(listPath.string())) FilesBenchMismatch("list not read");
        fs::remove(listPath);
        tree.LoadFromFileList(reader);
        // Half hits, half misses that share a long prefix with a hit.
        for (std::size_t i = 0; i < 1000; ++i) {
            // The largest index used is 999 * 7 + 1 = 6994, which stays inside the 10,000 paths.
            // Generated paths end in .bytes, so one with .missing added cannot exist.
            asks.push_back(paths[i * 7]);
            asks.push_back(paths[i * 7 + 1] + ".missing");
        }
        for (const std::string& a : asks) {
            if (tree.IsFile(a) != (sorted.count(a) > 0)) FilesBenchMismatch("IsFile");
        }
        std::vector<std::string> fromTree = tree.GetAllFiles("dir3");
        std::vector<std::string> fromSet = SetAllFiles("dir3");
        // The set yields its paths sorted while the tree promises no order here, so one side is
        // sorted before the two are compared.
        std::sort(fromTree.begin(), fromTree.end());
        if (fromTree != fromSet) FilesBenchMismatch("GetAllFiles");
    }

    std::vector<std::string> SetAllFiles(const std::string& folder) const {
        // The slash ends the folder name: without it, a query for dir1 would also return the files
        // of dir10 and dir11.
        const std::string prefix = folder + "/";
        std::vector<std::string> out;
        // Paths with a common prefix are neighbours in the sorted set, so the scan starts at the
        // first candidate and stops at the first path without the prefix.
        for (auto it = sorted.lower_bound(prefix); it != sorted.end() && it->starts_with(prefix); ++it) out.push_back(*it);
        return out;
    }
};

FilesBenchTrees& FilesBenchTreeData() {
    // Built and checked on the first call, then shared by the four lookup benchmarks. They fetch
    // it before their loops, so the construction is not timed.
    static FilesBenchTrees data;
    return data;
}

void BM_IsFile_FileTree(benchmark::State& state) {
    auto& d = FilesBenchTreeData();
    for (auto _ : state) {
        int hits = 0;
        // A hit adds 1 and a miss 0. The sum makes each lookup's result count, so the compiler
        // cannot drop the calls.
        for (const std::string& a : d.asks) hits += d.tree.IsFile(a);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.asks.size()));
}

void BM_IsFile_SortedSet(benchmark::State& state) {
    auto& d = FilesBenchTreeData();
    for (auto _ : state) {
        int hits = 0;
        for (const std::string& a : d.asks) hits += d.sorted.count(a) > 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.asks.size()));
}

void BM_GetAllFiles_FileTree(benchmark::State& state) {
    auto& d = FilesBenchTreeData();
    for (auto _ : state) benchmark::DoNotOptimize(d.tree.GetAllFiles("dir3"));
}

void BM_GetAllFiles_SortedSet(benchmark::State& state) {
    auto& d = FilesBenchTreeData();
    for (auto _ : state) benchmark::DoNotOptimize(d.SetAllFiles("dir3"));
}

// --- Extraction of a 200-entry archive.

struct FilesBenchArchive {
    // The process id keeps two runs at the same time out of each other's folder. archive is built
    // from this member and has to stay declared below it.
    fs::path folder = fs::temp_directory_path() / ("files_bench_" + std::to_string(::getpid()));
    std::string archive = (folder / "a.zip").string();
    std::vector<std::string> names;
    std::vector<std::string> datas;

    FilesBenchArchive() {
        fs::create_directories(folder);
        std::mt19937 rng(200);
        int code = 0;
        zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        for (int i = 0; i < 200; ++i) {
            names.push_back("data/d" + std::to_string(i % 10) + "/f" + std::to_string(i) + ".bin");
            // Between 512 and 4607 bytes, and no entry is empty, which Check relies on.
            std::string data(512 + rng() % 4096, '\0');
            for (char& c : data) c = static_cast<char>('a' + rng() % 26);
            datas.push_back(std::move(data));
        }
        for (int i = 0; i < 200; ++i) {
            // The final 0 leaves the buffer owned by datas. libzip reads it only when zip_close
            // writes the archive, so the strings must stay alive and unchanged until then.
            zip_source_t* s = zip_source_buffer(z, datas[i].data(), datas[i].size(), 0);
            zip_file_add(z, names[i].c_str(), s, ZIP_FL_ENC_UTF_8);
        }
        if (zip_close(z) != 0) FilesBenchMismatch("archive not written");
    }
    ~FilesBenchArchive() {
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // must not leave a destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void Check(const fs::path& out) const {
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::ifstream in(out / names[i], std::ios::binary);
            // A file that is missing or cannot be opened reads as empty text, which differs from
            // the source because entries have at least 512 bytes.
            const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (got != datas[i]) FilesBenchMismatch(names[i].c_str());
        }
    }
};

FilesBenchArchive& FilesBenchArchiveData() {
    static FilesBenchArchive data;
    return data;
}

void FilesBenchPlainExtract(const std::string& archive, const fs::path& out) {
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    const zip_int64_t n = zip_get_num_entries(z, 0);
    char buffer[4096];
    for (zip_int64_t i = 0; i < n; ++i) {
        const fs::path target = out / zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        fs::create_directories(target.parent_path());
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        std::FILE* o = std::fopen(target.c_str(), "wb");
        // zip_fread returns 0 at the end of an entry and a negative value on failure, and both end
        // the loop. An entry of 4607 bytes takes two reads with this buffer.
        for (zip_int64_t got; (got = zip_fread(f, buffer, sizeof buffer)) > 0;) {
            std::fwrite(buffer, 1, static_cast<std::size_t>(got), o);
        }
        std::fclose(o);
        zip_fclose(f);
    }
    // Frees the handle without writing, which suits an archive that was only read.
    zip_discard(z);
}

void BM_Extract_KitExtractZipFile(benchmark::State& state) {
    auto& a = FilesBenchArchiveData();
    const fs::path out = a.folder / "kit";
    // An untimed first extraction, compared with the source. The timed ones go to the same folder,
    // so they meet existing files and folders and not an empty target.
    Common::FileUtils::ExtractZipFile(a.archive, out.string(), nullptr);
    a.Check(out);
    for (auto _ : state) Common::FileUtils::ExtractZipFile(a.archive, out.string(), nullptr);
}

void BM_Extract_PlainLibzip(benchmark::State& state) {
    auto& a = FilesBenchArchiveData();
    const fs::path out = a.folder / "plain";
    FilesBenchPlainExtract(a.archive, out);
    a.Check(out);
    for (auto _ : state) FilesBenchPlainExtract(a.archive, out);
}

void BM_Extract_UnzipTool(benchmark::State& state) {
    auto& a = FilesBenchArchiveData();
    if (std::system("command -v unzip >/dev/null 2>&1") != 0) {
        state.SkipWithError("unzip is not installed");
        return;
    }
    const fs::path out = a.folder / "tool";
    // The o option overwrites without asking; without it unzip would prompt about existing files
    // from the second extraction on. The measured time includes starting a shell and the tool.
    const std::string command = "unzip -qo '" + a.archive + "' -d '" + out.string() + "'";
    if (std::system(command.c_str()) != 0) FilesBenchMismatch("unzip failed");
    a.Check(out);
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) FilesBenchMismatch("unzip failed");
    }
}

BENCHMARK(BM_IsFile_FileTree);
BENCHMARK(BM_IsFile_SortedSet);
BENCHMARK(BM_GetAllFiles_FileTree);
BENCHMARK(BM_GetAllFiles_SortedSet);
// Each iteration handles 200 files, so these three report in milliseconds.
BENCHMARK(BM_Extract_KitExtractZipFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extract_PlainLibzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extract_UnzipTool)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
