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
RECORD_BEAN(BookInfo,
    (Int, std::int32_t, bookType, BookType)
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Int, std::int32_t, param, Param));

// One month of the hall of fame; `date` names the month (as 201805).
RECORD_BEAN(BooksInfo,
    (Int, std::int32_t, date, Date)
    (List, std::vector<std::shared_ptr<::BookInfo>>, books, Books));
