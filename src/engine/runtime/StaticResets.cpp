#include "engine/runtime/StaticResets.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void StaticResets::Register(const std::string& name, std::function<void()> reset) {
    std::lock_guard lock(Mutex());
    for (auto& e : Entries()) {
        if (e.name == name) {
            e.reset = std::move(reset);
            return;
        }
    }
    Entries().push_back({name, std::move(reset)});
}

void StaticResets::ResetAll() {
    std::vector<Entry> copy;
    {
        std::lock_guard lock(Mutex());
        copy = Entries();
    }
    // In registration order, so a library registered later may rely on earlier ones being reset.
    for (auto& e : copy) {
        if (e.reset) e.reset();
    }
}

bool StaticResets::IsRegistered(const std::string& name) {
    std::lock_guard lock(Mutex());
    for (auto& e : Entries()) {
        if (e.name == name) return true;
    }
    return false;
}

}  // namespace engine
