#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/BookRecords.h"

// The hall-of-fame module (134): the books request.

// Asks for the hall-of-fame books; the lobby's book button sends it when the books have not arrived yet.
class ReqBooksYearMessage : public MessageOf<ReqBooksYearMessage, 134201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// ---- the books' answer ----

// The hall of fame by month, and the points match's opening time; the weekly and treasury times are read
// and not used.
class ResBooksMessage : public MessageOf<ResBooksMessage, 134101> {
public:
    const std::vector<std::shared_ptr<::BooksInfo>>& Books() const { return books; }
    std::vector<std::shared_ptr<::BooksInfo>>& Books() { return books; }
    void Books(std::vector<std::shared_ptr<::BooksInfo>> in) { books = std::move(in); }
    std::int32_t JifenTime() const { return jifenTime; }
    void JifenTime(std::int32_t in) { jifenTime = in; }
    std::int32_t ZhousaiTime() const { return zhousaiTime; }
    void ZhousaiTime(std::int32_t in) { zhousaiTime = in; }
    std::int32_t JinkuTime() const { return jinkuTime; }
    void JinkuTime(std::int32_t in) { jinkuTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("books", books);
        v.Int("jifenTime", jifenTime);
        v.Int("zhousaiTime", zhousaiTime);
        v.Int("jinkuTime", jinkuTime);
    }

    std::vector<std::shared_ptr<::BooksInfo>> books;
    std::int32_t jifenTime = 0;
    std::int32_t zhousaiTime = 0;
    std::int32_t jinkuTime = 0;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterBookMessages(MessageCatalogue& catalogue);
