#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"

class BookInfo;
class BooksInfo;
class ResBooksMessage;

// The kind of a hall-of-fame entry: the competition its winner won.
enum class BookItemType : std::int32_t {
    RankItem = 1,
    WeekItem = 2,
    BoxItem = 3,
    SrartItem = 4,
    GoldItem = 5,
};

// Orders a month's entries: a missing entry first, then by ascending kind; equal kinds are equal.
struct BookSort {
    // Three-way: below 0 when `a` goes first.
    static int Compare(const std::shared_ptr<BookInfo>& a, const std::shared_ptr<BookInfo>& b);
    bool operator()(const std::shared_ptr<BookInfo>& a, const std::shared_ptr<BookInfo>& b) const {
        return Compare(a, b) < 0;
    }
    // Sorts in place; entries of one kind keep the server's order.
    static void Sort(std::vector<std::shared_ptr<BookInfo>>& entries);
};

// The hall of fame: the winners of each past month by month, and the countdown to the next points match.
// Filled by the books answer; a reset forgets it, so the next opening of the book asks again. Main thread.
class BookSystem : public LogicSystem {
public:
    using Entries = std::vector<std::shared_ptr<BookInfo>>;

    void Initialization() override {}
    void Update(float deltaTime) override;
    void UnInitialization() override;

    void ResBooksInfo(const ResBooksMessage& message);

    const Map<std::int32_t, Entries>& MapBookInfo() const { return mapBookInfo; }

    bool isResBookMsg = false;
    std::vector<std::shared_ptr<BooksInfo>> booksInfoList;
    // Seconds left until the points match of the last answer; never below 0 after a frame.
    float jifenOpenTime = 0;

private:
    Map<std::int32_t, Entries> mapBookInfo;
};

// The hub's hall-of-fame system when it is this layer's; none before the hub made it.
BookSystem* CurrentBookSystem();

// The month of the server clock read as a UTC date, as year × 100 + month (202604).
std::int32_t CurrentBookMonth();
