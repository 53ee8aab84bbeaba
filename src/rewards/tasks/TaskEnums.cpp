/*
 * Turns task, category, claim result and race numbers into the names that log lines and language
 * keys are built from. The lookups scan the constant tables in the header, and a number without an
 * entry comes back as its decimal digits, so an unknown value still gives a usable string.
 */
#include "rewards/tasks/TaskEnums.h"

#include <algorithm>

namespace taskenums {

template <std::size_t N>
std::string NameOf(const std::array<NamedValue, N>& names, std::int32_t value) {
    for (const NamedValue& entry : names) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

// The pointer refers to a constant table and stays valid for the whole run; null means the id is
// not listed.
const TaskNames* FindTask(std::int32_t value) {
    const auto* found = std::find_if(kTaskNames.begin(), kTaskNames.end(),
                                     [value](const TaskNames& entry) { return entry.value == value; });
    return found != kTaskNames.end() ? found : nullptr;
}

}  // namespace taskenums

std::string ToString(TaskType value) {
    return taskenums::NameOf(taskenums::kTaskTypeNames, static_cast<std::int32_t>(value));
}

std::string ToString(ClaimTaskResultEnum value) {
    return taskenums::NameOf(taskenums::kClaimResultNames, static_cast<std::int32_t>(value));
}

std::string ToString(TaskSubdivideType value) {
    const auto raw = static_cast<std::int32_t>(value);
    const taskenums::TaskNames* task = taskenums::FindTask(raw);
    return task != nullptr ? std::string(task->member) : std::to_string(raw);
}

std::string TaskKindName(TaskSubdivideType value) {
    const auto raw = static_cast<std::int32_t>(value);
    const taskenums::TaskNames* task = taskenums::FindTask(raw);
    // Task 210 is listed with an empty kind, so it takes the digits as well and its description
    // key is "brul_task210".
    return task != nullptr && !task->kind.empty() ? std::string(task->kind) : std::to_string(raw);
}

std::string TaskDescriptionKey(TaskSubdivideType value) { return "brul_task" + TaskKindName(value); }

std::string RaceName(std::int32_t race) { return taskenums::NameOf(taskenums::kRaceNames, race); }
