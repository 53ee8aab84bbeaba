#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/older/OlderLinkRecords.h"

class BroadcastSys;

// The board's ordering: the later publish time first; equal times compare equal. An absent record sorts
// before a present one and two absent records are equal.
struct NoticeFunc {
    static std::int32_t Compare(const std::shared_ptr<Notice>& x, const std::shared_ptr<Notice>& y);
};

// One row of the announcement board.
class NoticeItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "NoticeItem";

    // The sprite of a prize kind; empty for none (the icon then stays as it was).
    static std::string PrizeSprite(NoticePrizeKind kind);
    // The title of the player's language (1 to 5); none for any other language.
    static const std::string* TitleOf(const Notice& info);
    static const std::string* ContentOf(const Notice& info);
    // The publish time in local time, "yyyy-MM-dd HH:mm:ss"; empty without one.
    static std::string PublishText(const Notice& info);
    // Whether the player's save data lists the announcement as viewed (never before there is save data).
    static bool Viewed(std::int32_t id);

    void Refresh(std::shared_ptr<Notice> info);
    void UpdateState();
    // The row's button.
    void OnClick();

    std::shared_ptr<Notice> _NoticeInfo;
    std::int32_t AnnouncementId = 0;
    SCREEN_FIELDS(NoticeItem,
        (engine::Ref<engine::Text>, AnnouncementTitle)
        (engine::Ref<engine::Text>, AnnouncementTime)
        (engine::Ref<engine::Text>, ReadState)
        (engine::Ref<engine::Image>, PrizeIcon)
        (engine::Ref<engine::Image>, Bg))
    std::shared_ptr<engine::Sprite> UnreadBg;
    std::shared_ptr<engine::Sprite> ReadBg;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterNoticeItemTypes();
