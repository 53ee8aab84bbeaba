// The kit's log writer against spdlog's async file logger (one worker, blocking overflow, basic file sink)
// and a plain fwrite baseline under a mutex. The same 64- and 512-byte messages come from 1, 4 and 8
// producer threads into a temporary folder.
//
// One benchmark iteration is one whole run: the producers write their share, then the logger is drained
// (LogFile::Exit; spdlog flush and shutdown; fclose). The iteration time is end to end; the counters give
// entries/s, MB/s, the producers' mean time per call and, for LogFile, the time of the final drain (exit_ms). After every run each file must hold exactly the
// entries written, else the program aborts. CARDCLIENT_BENCH_SMOKE=1 keeps the sizes small.

#include <benchmark/benchmark.h>
#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "foundation/kit/LogFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Invalid(const std::string& what) {
    std::fprintf(stderr, "validity check failed: %s\n", what.c_str());
    std::abort();
}

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

int EntriesPerRun() { return Smoke() ? 2000 : 40000; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::size_t CountOf(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

// The engine runtime the kit logger needs: a real clock and a persistent folder under a temporary folder.
struct Host {
    Host() {
        folder = fs::temp_directory_path() / ("logfile_bench_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::RuntimeConfig config;
        config.persistentDataPath = (folder / "persistent").string();
        config.clock = std::make_shared<engine::SystemClock>();
        runtime = std::make_unique<engine::Runtime>(config);
        // The process's first logger makes the run folder and its creation record (a decoded call stack);
        // that one-off cost stays out of the timed runs.
        LogFile warmUp;
        warmUp.Dispose();
    }
    ~Host() {
        Common::ULogFile::ResetStatics();
        runtime.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::unique_ptr<engine::Runtime> runtime;
};

Host& TheHost() {
    static Host host;
    return host;
}

std::string Message(std::size_t size) {
    std::string text(size, 'm');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// Runs `produce(thread, count)` on `threads` producers and returns the producers' summed call time.
template <class Produce>
double RunProducers(int threads, int total, Produce&& produce) {
    std::atomic<std::int64_t> producerNs{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        const int count = total / threads + (t < total % threads ? 1 : 0);
        workers.emplace_back([&, t, count] {
            const auto start = Clock::now();
            produce(t, count);
            producerNs.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        });
    }
    for (auto& w : workers) w.join();
    return static_cast<double>(producerNs.load());
}

void Report(benchmark::State& state, int total, std::size_t bytesPerEntry, double producerNs) {
    state.counters["entries/s"] =
        benchmark::Counter(static_cast<double>(total) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["MB/s"] = benchmark::Counter(
        static_cast<double>(total) * static_cast<double>(bytesPerEntry) * static_cast<double>(state.iterations()) /
            1e6,
        benchmark::Counter::kIsRate);
    state.counters["ns/call"] = producerNs / (static_cast<double>(total) * static_cast<double>(state.iterations()));
}

void BM_LogFile(benchmark::State& state) {
    TheHost();
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const int total = EntriesPerRun();
    const std::string message = Message(size);
    static int run = 0;
    double producerNs = 0;
    double exitNs = 0;
    for (auto _ : state) {
        const std::string group = "run" + std::to_string(++run);
        auto logger = std::make_shared<LogFile>();
        logger->_EngineLogFile();
        producerNs += RunProducers(threads, total, [&](int, int count) {
            for (int i = 0; i < count; ++i) logger->GLog(group, message);
        });
        const auto exitStart = Clock::now();
        logger->Exit();
        exitNs += static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - exitStart).count());
        state.PauseTiming();
        const std::string path = LogFile::OutDir() + "/" + group + ".txt";
        const std::string text = ReadFile(path);
        if (CountOf(text, "\n" + message + "\n\n") != static_cast<std::size_t>(total)) Invalid("LogFile " + path);
        logger->Dispose();
        fs::remove(path);
        state.ResumeTiming();
    }
    Report(state, total, size, producerNs);
    // The final drain: what the writer had not written when the producers were done.
    state.counters["exit_ms"] = exitNs / 1e6 / static_cast<double>(state.iterations());
}

void BM_SpdlogAsync(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const int total = EntriesPerRun();
    const std::string message = Message(size);
    const fs::path folder = TheHost().folder;
    static int run = 0;
    double producerNs = 0;
    for (auto _ : state) {
        const std::string path = (folder / ("spdlog" + std::to_string(++run) + ".txt")).string();
        spdlog::init_thread_pool(8192, 1);
        auto logger = spdlog::create_async<spdlog::sinks::basic_file_sink_mt>("bench", path, true);
        // The same fields as a LogFile entry: a time of sub-millisecond precision, the message, a blank line.
        logger->set_pattern("%Y-%m-%d %H-%M-%S (%f)\n%v\n", spdlog::pattern_time_type::local);
        producerNs += RunProducers(threads, total, [&](int, int count) {
            for (int i = 0; i < count; ++i) logger->info(message);
        });
        logger->flush();
        logger.reset();
        spdlog::shutdown();
        state.PauseTiming();
        const std::string text = ReadFile(path);
        if (CountOf(text, "\n" + message + "\n\n") != static_cast<std::size_t>(total)) Invalid("spdlog " + path);
        fs::remove(path);
        state.ResumeTiming();
    }
    Report(state, total, size, producerNs);
}

void BM_Fwrite(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const int total = EntriesPerRun();
    const std::string entry = "2026-01-01 00-00-00 (0000)\n" + Message(size) + "\n\n";
    const fs::path folder = TheHost().folder;
    static int run = 0;
    double producerNs = 0;
    for (auto _ : state) {
        const std::string path = (folder / ("fwrite" + std::to_string(++run) + ".txt")).string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) Invalid("fopen " + path);
        std::mutex mutex;
        producerNs += RunProducers(threads, total, [&](int, int count) {
            for (int i = 0; i < count; ++i) {
                std::lock_guard lock(mutex);
                std::fwrite(entry.data(), 1, entry.size(), file);
            }
        });
        std::fclose(file);
        state.PauseTiming();
        if (CountOf(ReadFile(path), "\n" + Message(size) + "\n\n") != static_cast<std::size_t>(total)) {
            Invalid("fwrite " + path);
        }
        fs::remove(path);
        state.ResumeTiming();
    }
    Report(state, total, size, producerNs);
}

void Args(benchmark::internal::Benchmark* b) {
    for (int size : {64, 512}) {
        for (int threads : {1, 4, 8}) b->Args({size, threads});
    }
    b->ArgNames({"bytes", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_LogFile)->Apply(Args);
BENCHMARK(BM_SpdlogAsync)->Apply(Args);
BENCHMARK(BM_Fwrite)->Apply(Args);

}  // namespace

BENCHMARK_MAIN();
