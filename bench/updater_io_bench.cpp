// The updater's input and output against the command-line tools, on the same generated files in one run:
// the transfer from the local update server (5 120-byte and 64 KiB chunks) against curl, the digest of a
// file set on 1 and 4 threads of the check pool (4 KiB and 64 KiB buffers) against md5sum, and the pack
// unpacker against unzip of a stored zip of the same files, and the asset copy out of a package zip (1 024-byte
// and 64 KiB reads) against unzip of the same package. Bytes per second are reported.
// CARDCLIENT_BENCH_SMOKE=1 keeps the sizes small.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/LocalUpdateServer.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/MD5.h"
#include "updater/data/UnzipResource.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/TransResource.h"
#include "updater/pools/NormalThreadPool.h"

// Times the updater's own download, digest, unpack and asset copy code next to curl, md5sum and
// unzip started as child processes. One fixture, built when first asked for, generates the inputs
// in a temporary directory and serves the download over HTTP, so both sides of a pair work on the
// same bytes. Each benchmark fetches the fixture before its timed loop, which keeps the set-up out
// of the measurements. Rates come from the payload size, not the archive size, and use wall-clock
// time because much of the work runs in other threads or processes.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Only the variable's presence counts: setting it to 0 or to nothing also selects the small sizes.
bool UpdaterIoSmoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

// Fills the string from a 32-bit xorshift generator, keeping the low byte of each state. The same
// seed gives the same bytes in every run, and such noise leaves deflate almost nothing to shrink.
std::string Bytes(std::size_t size, unsigned seed) {
    std::string s(size, '\0');
    // Xorshift can't leave a state of zero, so the added 1 keeps seed 0 from producing a string of
    // zero bytes.
    std::uint32_t x = seed * 2654435761u + 1;
    for (char& c : s) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return s;
}

// Runs a tool without a shell; its output goes nowhere. True when it exits 0.
bool RunTool(std::vector<std::string> args) {
    // The pointers lead into the strings of args, which is taken by value: they are writable, as
    // argv requires, and live until the child has been waited for. A null pointer must end the
    // list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 1 is redirected, so a tool's error messages still appear on the benchmark's
    // stderr.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code, so WIFEXITED has to hold before the code is
    // read.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The shared files, made once per run.
struct UpdaterIoFixture {
    // The process id in the name keeps two runs at the same time out of each other's files.
    fs::path root = fs::temp_directory_path() / ("updater_io_bench_" + std::to_string(::getpid()));
    std::string download;
    std::vector<std::string> md5Files;
    std::vector<updatepack::PackFile> packFiles;
    std::int64_t md5Bytes = 0;
    std::int64_t packBytes = 0;
    LocalUpdateServer server;

    UpdaterIoFixture() {
        const bool smoke = UpdaterIoSmoke();
        fs::create_directories(root);
        download = Bytes(smoke ? (1u << 20) : (64u << 20), 1);
        server.Serve("/download.bin", download);
        server.Start();
        // The full set is 64 files of 1 MiB, 64 MiB together; the small one is 8 files of 64 KiB,
        // 512 KiB together.
        const int md5Count = smoke ? 8 : 64;
        const std::size_t md5Size = smoke ? (64u << 10) : (1u << 20);
        for (int i = 0; i < md5Count; ++i) {
            const std::string path = (root / ("md5_" + std::to_string(i) + ".bin")).string();
            // Seeds start at 10 here, at 100 for the pack files, and the download uses 1. With at
            // most 64 files here the ranges don't meet, so no two inputs share a seed.
            updatepack::WriteFile(path, Bytes(md5Size, 10 + static_cast<unsigned>(i)));
            md5Files.push_back(path);
            md5Bytes += static_cast<std::int64_t>(md5Size);
        }
        const int packCount = smoke ? 16 : 256;
        const std::size_t packSize = smoke ? (4u << 10) : (64u << 10);
        for (int i = 0; i < packCount; ++i) {
            // The files are spread over eight directories: i = 9 becomes d1/f9.bin. The full set
            // holds 256 files of 64 KiB, 16 MiB in all.
            packFiles.push_back({"d" + std::to_string(i % 8) + "/", "f" + std::to_string(i) + ".bin",
                                 Bytes(packSize, 100 + static_cast<unsigned>(i))});
            packBytes += static_cast<std::int64_t>(packSize);
        }
        updatepack::WriteFile(root / "set.pack", updatepack::PackBytes(packFiles));
        int error = 0;
        zip_t* archive = zip_open((root / "set.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const auto& f : packFiles) {
            // The final 0 leaves the buffer with the caller, and libzip reads it only in
            // zip_close. packFiles must therefore stay unchanged until the archive is closed.
            zip_source_t* source = zip_source_buffer(archive, f.bytes.data(), f.bytes.size(), 0);
            const zip_int64_t index = zip_file_add(archive, (f.dir + f.name).c_str(), source, ZIP_FL_OVERWRITE);
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        zip_close(archive);
        // The same files as an application package: a deflated zip with them under "assets/".
        std::vector<updatepack::PackageEntry> package;
        for (const auto& f : packFiles) package.push_back({"assets/" + f.dir + f.name, f.bytes});
        updatepack::WritePackage(root / "package.zip", package);
    }
    ~UpdaterIoFixture() {
        // The server stops before its files' directory goes. The error_code overload keeps a
        // failed removal from throwing out of the destructor.
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The static is built on the first call and destroyed at normal program exit, which removes the
// directory. Even a run filtered to one benchmark builds the whole fixture.
UpdaterIoFixture& Files() {
    static UpdaterIoFixture fixture;
    return fixture;
}

void BM_UpdaterDownload(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    // This setting is shared by the process and outlasts the benchmark, so each run sets it again
    // from its own argument.
    Quorvan::Update::UpdaterSettings::Current().chunkSize = state.range(0);
    const std::string out = (f.root / "download.out").string();
    for (auto _ : state) {
        // Mode "wb" truncates the file, so every iteration writes the full transfer from the
        // start.
        std::FILE* file = std::fopen(out.c_str(), "wb");
        Quorvan::Update::Download d;
        if (d.HttpDownload(f.server.Url("/download.bin"), file, std::nullopt) != 1) state.SkipWithError("transfer failed");
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.download.size()));
}
BENCHMARK(BM_UpdaterDownload)->Arg(5120)->Arg(64 << 10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlDownload(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    const std::string out = (f.root / "curl.out").string();
    for (auto _ : state) {
        if (!RunTool({"curl", "-s", "-o", out, f.server.Url("/download.bin")})) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.download.size()));
}
BENCHMARK(BM_CurlDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpdaterMd5Set(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    const auto threads = static_cast<std::int32_t>(state.range(0));
    const auto buffer = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        // Declared before the pool so that it is destroyed after it; the workers hold it by
        // reference and may add to it at the same time.
        std::atomic<int> bad{0};
        // The pool is built and destroyed inside the loop, so starting and ending its threads is
        // part of the measured time.
        Quorvan::Update::NormalThreadPool<std::string> pool(threads, [&](std::string path) {
            // An MD5 digest in hexadecimal has 32 characters; any other length counts as a
            // failure.
            if (Quorvan::Update::MD5::MD5File(path, buffer).size() != 32) bad.fetch_add(1);
        });
        for (const std::string& path : f.md5Files) pool.AddData(path);
        // The count of failures is final only after this wait.
        pool.WaitForFinish();
        if (bad.load() != 0) state.SkipWithError("digest failed");
    }
    state.SetBytesProcessed(state.iterations() * f.md5Bytes);
}
// Each pair is thread count, then buffer size in bytes: {4, 64 << 10} is 4 threads with 65536-byte
// buffers.
BENCHMARK(BM_UpdaterMd5Set)->Args({1, 4 << 10})->Args({1, 64 << 10})->Args({4, 4 << 10})->Args({4, 64 << 10})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Md5sumSet(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    for (auto _ : state) {
        std::vector<std::string> args = {"md5sum"};
        args.insert(args.end(), f.md5Files.begin(), f.md5Files.end());
        // One md5sum process takes the whole set, so its start-up cost is paid once per iteration,
        // not per file.
        if (!RunTool(args)) state.SkipWithError("md5sum failed");
    }
    state.SetBytesProcessed(state.iterations() * f.md5Bytes);
}
BENCHMARK(BM_Md5sumSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpdaterUnzipRes(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    const fs::path out = f.root / "unpacked";
    for (auto _ : state) {
        // Each iteration unpacks into the same directory, so from the second one on the files of
        // the previous pass are already there.
        Quorvan::Update::UnzipResource unzip((f.root / "set.pack").string(), out.string());
        if (unzip.UnzipRes() != 1) state.SkipWithError("unpack failed");
    }
    state.SetBytesProcessed(state.iterations() * f.packBytes);
}
BENCHMARK(BM_UpdaterUnzipRes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnzipStored(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    const std::string out = (f.root / "unzipped").string();
    for (auto _ : state) {
        // Without -o, unzip would ask before replacing the files of the previous iteration.
        if (!RunTool({"unzip", "-o", "-q", (f.root / "set.zip").string(), "-d", out})) state.SkipWithError("unzip failed");
    }
    state.SetBytesProcessed(state.iterations() * f.packBytes);
}
BENCHMARK(BM_UnzipStored)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first start's asset copy out of the package, with the 1 024-byte reads the game uses and with 64 KiB.
void BM_UpdaterAssetCopy(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    // Set to zero so that this configured wait adds nothing to the measured copy.
    Quorvan::Update::UpdaterSettings::Current().afterCopyWait = std::chrono::milliseconds(0);
    const fs::path out = f.root / "copied";
    Quorvan::Update::TransAndroidResource copier(static_cast<std::size_t>(state.range(0)));
    copier.SetUnzipPath("jar:file://" + (f.root / "package.zip").string() + "!/assets", out.string(), nullptr);
    for (auto _ : state) {
        copier.StartUnzipByThread();
        if (!copier.GetTransReslult()) state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * f.packBytes);
}
BENCHMARK(BM_UpdaterAssetCopy)->Arg(1024)->Arg(64 << 10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnzipPackage(benchmark::State& state) {
    UpdaterIoFixture& f = Files();
    const std::string out = (f.root / "unzipped_package").string();
    for (auto _ : state) {
        if (!RunTool({"unzip", "-o", "-q", (f.root / "package.zip").string(), "-d", out}))
            state.SkipWithError("unzip failed");
    }
    // Counts the unpacked size, as the asset copy does, so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * f.packBytes);
}
BENCHMARK(BM_UnzipPackage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
