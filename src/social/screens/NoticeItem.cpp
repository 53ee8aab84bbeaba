/*
 * Fills one row of the announcement board from a Notice record and colours it by whether the
 * player has viewed it. Refresh stores the record and its id, sets icon, title and time, then
 * calls UpdateState, which can also be called alone when only the viewed mark changed. The static
 * helpers pick the text for the client's language and format the time, and NoticeFunc orders the
 * records by publish time. A click hands the record and the row to the board.
 */
#include "social/screens/NoticeItem.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "app/core/ClientSetting.h"
#include "app/player/Player.h"
#include "engine/templates/TemplateFields.h"
#include "net/older/OlderTime.h"
#include "social/screens/BroadcastSys.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace noticeitem_detail {

// The publish moment in ticks; none when absent or unreadable.
std::optional<std::int64_t> PublishTicks(const Notice& n) {
    // Both an absent time and a failed conversion end as none, so a bad record cannot throw out of
    // a sort that uses Compare.
    if (!n.PublishTime) return std::nullopt;
    try {
        return n.PublishTime->ToDateTime().Ticks();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace noticeitem_detail

std::int32_t NoticeFunc::Compare(const std::shared_ptr<Notice>& x, const std::shared_ptr<Notice>& y) {
    if (!x && !y) return 0;
    if (!x) return -1;
    if (!y) return 1;
    // An announcement without a readable time is taken as the oldest.
    const std::int64_t tx = noticeitem_detail::PublishTicks(*x).value_or(INT64_MIN);
    const std::int64_t ty = noticeitem_detail::PublishTicks(*y).value_or(INT64_MIN);
    // The ticks are compared, not subtracted: a difference involving INT64_MIN could overflow.
    // With 200 against 100 the result is -1, so x, the later one, comes first; two records without
    // a readable time tie at 0.
    if (tx == ty) return 0;
    return tx > ty ? -1 : 1;
}

std::string NoticeItem::PrizeSprite(NoticePrizeKind kind) {
    switch (kind) {
        case NoticePrizeKind::Gold: return "UI/img_gold";
        case NoticePrizeKind::Dust: return "UI/shop_img_fenchen";
        case NoticePrizeKind::Stamina: return "UI/warmap_img_power";
        case NoticePrizeKind::Card: return "UI/zk";
        case NoticePrizeKind::None: break;
    }
    // None and any value outside the listed kinds arrive here, and Refresh takes the empty name as
    // a sign to leave the icon alone.
    return {};
}

namespace {

// The one of `texts` (Chinese, English, French, German, Russian) in the client's language (1 to 5); none
// for another language.
const std::string* InLanguage(const Notice& info, const std::array<std::string Notice::*, 5>& texts) {
    const auto language = static_cast<std::int32_t>(ClientSetting::Language);
    if (language < 1 || language > 5) return nullptr;
    // Language 1 maps to index 0 and 5 to index 4. The result points into the record itself, so it
    // is valid only while that record lives and is unchanged.
    return &(info.*texts[static_cast<std::size_t>(language - 1)]);
}

}  // namespace

const std::string* NoticeItem::TitleOf(const Notice& info) {
    return InLanguage(info, {&Notice::ChineseTitle, &Notice::EnglishTitle, &Notice::FrenchTitle, &Notice::GermanTitle,
                             &Notice::RussianTitle});
}

const std::string* NoticeItem::ContentOf(const Notice& info) {
    return InLanguage(info, {&Notice::ChineseContent, &Notice::EnglishContent, &Notice::FrenchContent,
                             &Notice::GermanContent, &Notice::RussianContent});
}

std::string NoticeItem::PublishText(const Notice& info) {
    if (!info.PublishTime) return {};
    try {
        return info.PublishTime->ToDateTime().ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss");
    } catch (const std::exception&) {
        return {};
    }
}

bool NoticeItem::Viewed(std::int32_t id) {
    // Without save data each announcement counts as unread.
    if (!Player::SaveData) return false;
    const auto& viewed = Player::SaveData->ViewedNotices;
    return std::find(viewed.begin(), viewed.end(), id) != viewed.end();
}

void NoticeItem::Refresh(std::shared_ptr<Notice> info) {
    _NoticeInfo = std::move(info);
    // An absent record is stored, but the row keeps its previous id, texts and colours.
    if (!_NoticeInfo) return;
    AnnouncementId = _NoticeInfo->ID;
    const std::string sprite = PrizeSprite(_NoticeInfo->PrizeKind);
    if (engine::Image* icon = PrizeIcon.TryGet(); icon != nullptr && !sprite.empty()) {
        icon->SetSprite(CustomResources::GetSpriteByName(sprite));
    }
    // In a language outside 1 to 5 there is no title, and the text already in the row stays.
    if (const std::string* title = TitleOf(*_NoticeInfo)) {
        if (engine::Text* text = AnnouncementTitle.TryGet()) text->SetText(*title);
    }
    if (engine::Text* text = AnnouncementTime.TryGet()) text->SetText(PublishText(*_NoticeInfo));
    // This must follow the assignment of AnnouncementId, by which the viewed state is looked up.
    UpdateState();
    if (!Owner()->ActiveSelf()) Owner()->SetActive(true);
}

void NoticeItem::UpdateState() {
    const bool viewed = Viewed(AnnouncementId);
    if (engine::Image* bg = Bg.TryGet()) bg->SetSprite(viewed ? ReadBg : UnreadBg);
    const engine::Color32 state = viewed ? UITool::NoticeRead : UITool::Unread;
    // The read state and the title and time lines share one colour once viewed, but use two
    // different ones while unread.
    const engine::Color32 lines = viewed ? UITool::NoticeRead : UITool::NoticeUnread;
    if (engine::Text* text = ReadState.TryGet()) {
        text->SetText(LanguageTool::GetTextByKey(viewed ? "brul_已读" : "brul_未读"));
        text->SetColor(state);
    }
    if (engine::Text* text = AnnouncementTitle.TryGet()) text->SetColor(lines);
    if (engine::Text* text = AnnouncementTime.TryGet()) text->SetColor(lines);
}

void NoticeItem::OnClick() {
    // The row passes itself along with the record, so the board knows which row was clicked;
    // without a board the click does nothing.
    if (BroadcastSys* board = BroadcastSys::Instance.Get()) board->ShowAnnouncementInfo(_NoticeInfo, this);
}

void RegisterNoticeItemTypes() { SCREEN_TYPE(NoticeItem) SCREEN_METHODS(NoticeItem, OnClick); }
