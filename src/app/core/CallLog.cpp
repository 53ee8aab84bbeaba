/*
 * Keeps the recorded entries in one vector that is built on first use, so recording works even
 * from another file's static initialiser.
 */
#include "app/core/CallLog.h"

#include <algorithm>

namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> entries;
    return entries;
}
}  // namespace

void CallLog::Enable(bool on) { enabled_ = on; }

void CallLog::Append(std::string_view entry) { Store().emplace_back(entry); }

const std::vector<std::string>& CallLog::Entries() { return Store(); }

void CallLog::Clear() { Store().clear(); }

std::vector<std::string> CallLog::Since(std::string_view from) {
    const auto& all = Store();
    auto it = std::find(all.begin(), all.end(), from);
    // With entries a, b, a, c, asking from b gives b, a, c, and asking from x gives all four.
    if (it == all.end()) it = all.begin();
    return std::vector<std::string>(it, all.end());
}

void CallLog::ResetStatics() {
    enabled_ = false;
    listener_ = nullptr;
    Store().clear();
}
