/*
 * Stores the books answer and runs its countdown. ResBooksInfo keeps the answer, copies its months
 * into the map and broadcasts last, so listeners find the new data in place. Update lowers the
 * countdown by the frame time, and UnInitialization drops the months and the answered flag
 * together.
 */
#include "pvp/hall_of_fame/BookSystem.h"

#include <algorithm>
#include <chrono>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/book/BookMessages.h"
#include "protocol/records/BookRecords.h"
#include "pvp/PvpModeTools.h"

BookSystem* CurrentBookSystem() { return GameCenter::System<BookSystem>(GameCenter::bookSystem); }

std::int32_t CurrentBookMonth() {
    const std::chrono::sys_seconds at{std::chrono::seconds(pvpmode::ServerSeconds())};
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(at)};
    // A chrono month converts explicitly to unsigned only, hence the double cast.
    return static_cast<std::int32_t>(date.year()) * 100 + static_cast<std::int32_t>(static_cast<unsigned>(date.month()));
}

int BookSort::Compare(const std::shared_ptr<BookInfo>& a, const std::shared_ptr<BookInfo>& b) {
    // Missing entries are settled first, so the kinds below are read from two present ones; two
    // missing entries count as equal.
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    if (a->BookType() == b->BookType()) return 0;
    return a->BookType() < b->BookType() ? -1 : 1;
}

void BookSort::Sort(std::vector<std::shared_ptr<BookInfo>>& entries) {
    std::stable_sort(entries.begin(), entries.end(), BookSort());
}

void BookSystem::Update(float deltaTime) {
    // Reaches 0 and stays there; a past date from an answer reads 0 from the next frame.
    jifenOpenTime = jifenOpenTime > 0 ? jifenOpenTime - deltaTime : 0.0f;
}

void BookSystem::UnInitialization() {
    booksInfoList.clear();
    mapBookInfo.Clear();
    isResBookMsg = false;
}

void BookSystem::ResBooksInfo(const ResBooksMessage& message) {
    isResBookMsg = true;
    booksInfoList = message.Books();
    jifenOpenTime = pvpmode::SecondsUntil(message.JifenTime());
    for (const auto& month : booksInfoList) {
        if (!month) continue;
        // Assignment replaces a month already held, while months absent from this answer stay.
        mapBookInfo[month->Date()] = month->Books();
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshBook);
}
