#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The hall-of-fame books: the players honoured in one month.

// One honoured player: the kind of honour, who, their public face and the honour's figure.
#define BookInfo_FIELDS(F)                                   \
    F(Int, std::int32_t, bookType, BookType)                 \
    F(Id, std::int64_t, playerId, PlayerId)                  \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo) \
    F(Int, std::int32_t, param, Param)
class BookInfo : public BeanOf<BookInfo> {
    RECORD_FIELDS(BookInfo_FIELDS)
};
#undef BookInfo_FIELDS

// One month of the hall of fame; `date` names the month (as 201805).
#define BooksInfo_FIELDS(F)                                         \
    F(Int, std::int32_t, date, Date)                                \
    F(List, std::vector<std::shared_ptr<::BookInfo>>, books, Books)
class BooksInfo : public BeanOf<BooksInfo> {
    RECORD_FIELDS(BooksInfo_FIELDS)
};
#undef BooksInfo_FIELDS
