#pragma once

// Shared by the log-file tests: a runtime on a fake clock whose persistent folder is a temporary folder,
// and file helpers.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/runtime/Clock.h"
#include "engine/runtime/StaticResets.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace kittest {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::chrono::system_clock::time_point Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    using namespace std::chrono;
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min);
}

// A runtime of its own for one test: fixed clock, persistent folder under a temporary folder. The kit's
// statics are reset on the way in and out, so the logger never writes into a folder that is gone.
class KitRuntime {
public:
    explicit KitRuntime(std::chrono::system_clock::time_point now = engine::FakeClock::DefaultStart(),
                        std::string persistent = "")
        : clock_(std::make_shared<engine::FakeClock>(now)) {
        engine::StaticResets::ResetAll();
        persistent_ = persistent.empty() ? (temp_ / "persistent") : persistent;
        engine::RuntimeConfig config;
        config.persistentDataPath = persistent_;
        config.clock = clock_;
        runtime_ = std::make_unique<engine::test::ScopedRuntime>(config);
    }
    ~KitRuntime() {
        engine::StaticResets::ResetAll();
        runtime_.reset();
    }
    KitRuntime(const KitRuntime&) = delete;
    KitRuntime& operator=(const KitRuntime&) = delete;

    const std::string& Persistent() const { return persistent_; }
    const engine::test::TempFolder& Temp() const { return temp_; }
    engine::FakeClock& Clock() { return *clock_; }
    engine::Runtime& Runtime() { return runtime_->Get(); }

private:
    engine::test::TempFolder temp_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::string persistent_;
    std::unique_ptr<engine::test::ScopedRuntime> runtime_;
};

}  // namespace kittest
