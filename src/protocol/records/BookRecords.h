#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The hall-of-fame books: the players honoured in one month.

// One honoured player: the kind of honour, who, their public face and the honour's figure.
class BookInfo : public BeanOf<BookInfo> {
public:
    std::int32_t BookType() const { return bookType; }
    void BookType(std::int32_t in) { bookType = in; }
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int32_t Param() const { return param; }
    void Param(std::int32_t in) { param = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("bookType", bookType);
        v.Id("playerId", playerId);
        v.Bean("showInfo", showInfo);
        v.Int("param", param);
    }

    std::int32_t bookType = 0;
    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int32_t param = 0;
};

// One month of the hall of fame; `date` names the month (as 201805).
class BooksInfo : public BeanOf<BooksInfo> {
public:
    std::int32_t Date() const { return date; }
    void Date(std::int32_t in) { date = in; }
    const std::vector<std::shared_ptr<::BookInfo>>& Books() const { return books; }
    std::vector<std::shared_ptr<::BookInfo>>& Books() { return books; }
    void Books(std::vector<std::shared_ptr<::BookInfo>> in) { books = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("date", date);
        v.List("books", books);
    }

    std::int32_t date = 0;
    std::vector<std::shared_ptr<::BookInfo>> books;
};
