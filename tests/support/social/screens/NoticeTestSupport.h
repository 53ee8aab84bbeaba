#pragma once

// The board tests' announcements.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/DateTime.h"
#include "net/older/OlderLinkRecords.h"

namespace noticetest {

// Announcement `id`, published on day `day` of January 2026, with titles and contents in English and
// Chinese.
inline std::shared_ptr<Notice> Announcement(std::int32_t id, std::int32_t day,
                                            NoticePrizeKind kind = NoticePrizeKind::None, std::int32_t count = 0,
                                            bool expired = false) {
    auto n = std::make_shared<Notice>();
    n->ID = id;
    n->EnglishTitle = "title " + std::to_string(id);
    n->EnglishContent = "content " + std::to_string(id);
    n->ChineseTitle = "标题" + std::to_string(id);
    n->ChineseContent = "内容";
    n->PrizeKind = kind;
    n->PrizeCount = count;
    n->PublishTime = OlderTime::FromDateTime(DateTime(2026, 1, day));
    n->Expired = expired;
    return n;
}

}  // namespace noticetest
