#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/BookRecords.h"

// The hall-of-fame module (134): the books request.

// Asks for the hall-of-fame books; the lobby's book button sends it when the books have not arrived yet.
class ReqBooksYearMessage : public EmptyMessageOf<ReqBooksYearMessage, 134201> {};

// ---- the books' answer ----

// The hall of fame by month, and the points match's opening time; the weekly and treasury times are read
// and not used.
RECORD_MESSAGE(ResBooksMessage, 134101,
    (List, std::vector<std::shared_ptr<::BooksInfo>>, books, Books)
    (Int, std::int32_t, jifenTime, JifenTime)
    (Int, std::int32_t, zhousaiTime, ZhousaiTime)
    (Int, std::int32_t, jinkuTime, JinkuTime));

// Registers the messages of this file (with the handlers of its answers).
void RegisterBookMessages(MessageCatalogue& catalogue);
