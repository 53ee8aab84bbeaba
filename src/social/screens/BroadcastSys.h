#pragma once

#include <cstdint>
#include <deque>
#include <istream>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/UiRect.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/older/MsgType.h"
#include "net/older/OlderLinkRecords.h"
#include "social/screens/NoticeItem.h"
#include "social/screens/UIEmailForm.h"

// The lobby's marquee bar and announcement board. The bar scrolls the marquee system's queued lines one at a
// time, each after the t_global row-59 delay; the board keeps the announcements of the older link, newest
// first, with a detail panel, viewing and claiming, and a badge while one is unread. Main thread only.
class BroadcastSys : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BroadcastSys";
    static constexpr std::int32_t kLampDelayRow = 59;
    static constexpr std::size_t kMaxRows = 10;
    // The scroll ends this far left of the line's own width.
    static constexpr float kScrollOffset = -720.0f;
    static constexpr float kScrollSpeed = 100.0f;

    // The older link's message types of the board.
    static constexpr std::int32_t C2S_ViewNotice = static_cast<std::int32_t>(VornNet::MsgType::C2S_ViewNotice);
    static constexpr std::int32_t S2C_NoticeUpdate = static_cast<std::int32_t>(VornNet::MsgType::S2C_NoticeUpdate);
    static constexpr std::int32_t S2C_ViewNoticeResult =
        static_cast<std::int32_t>(VornNet::MsgType::S2C_ViewNoticeResult);
    static constexpr std::int32_t S2C_NewMailNotice = static_cast<std::int32_t>(VornNet::MsgType::S2C_NewMailNotice);

    static constexpr const char* kTemplate = "UI/BroadcastSys";

    static inline engine::InstanceSlot<BroadcastSys> Instance;

    // Makes the bar and board from their template on the lobby's broadcast canvas and binds the lobby's
    // mail button to OpenMail; none when the template cannot be made.
    static BroadcastSys* AttachTo(engine::SceneObject* broadCanvas, engine::SceneObject* mailButton);

    // ---- marquee ----
    void RrefreshLamp();
    engine::Routine StarLamp();
    void LoadLamp();
    // Whether a line is waiting, scrolling, or being set up: no second routine starts while it is.
    bool LampBusy() const { return lampBusy; }

    // ---- board ----
    void OnAnnouncementsUpdated(std::istream& body);
    void OnAnnouncementViewResult(std::istream& body);
    void OnNewMailNotice(std::istream& body);
    void RefreshAllAnnouncements();
    void CalcRedDot();
    void ShowAnnouncementBadge(bool b);
    void ShowAnnouncementInfo(std::shared_ptr<Notice> announcement, NoticeItem* row);
    void ClaimAnnouncementReward();
    engine::Routine ResizeAnnouncementRect();
    void OpenAnnouncements();
    // The lobby's mail button: the mail form, made once under the lobby's root screen object.
    void OpenMail();

    std::shared_ptr<engine::Tween> BroadTweenPos;
    SCREEN_FIELDS(BroadcastSys,
        (engine::Ref<engine::Text>, MarqueeText)
        (engine::Ref<engine::Transform>, broadTran)
        (engine::Ref<engine::SceneObject>, TemplateNoticeItem)
        (engine::Ref<engine::Transform>, content)
        (engine::Ref<engine::SceneObject>, AnnouncementObj)
        (engine::Ref<engine::SceneObject>, AnnouncementDetail)
        (engine::Ref<engine::UiRect>, AnnouncementContentRect)
        (engine::Ref<engine::UiRect>, AnnouncementInfoRect)
        (engine::Ref<engine::Text>, AnnouncementTitle)
        (engine::Ref<engine::Text>, AnnouncementInfo)
        (engine::Ref<engine::Text>, AnnouncementButtonText)
        (engine::Ref<engine::Image>, AnnouncementRewardIcon)
        (engine::Ref<engine::Text>, RewardAmount)
        // The badge and the scale pulse on it.
        (engine::Ref<engine::SceneObject>, NoticeTip)
        (engine::Ref<engine::Component>, NoticeTipScale))
    engine::Ref<engine::UiRect> textRect;
    bool isShowLamp = false;
    std::vector<engine::Ref<NoticeItem>> AnnouncementItemCache;
    std::vector<std::shared_ptr<Notice>> AnnouncementCache;
    std::shared_ptr<Notice> CurrentAnnouncement;
    engine::Ref<NoticeItem> CurrentItem;
    engine::Ref<UIEmailForm> _UIEmailForm;

    // The ids sent with view requests, oldest first: each result belongs to the oldest, as the older link
    // delivers in order.
    std::deque<std::int32_t> pendingViews;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<Notice> CachedNotice(std::int32_t id) const;
    void CreditPrize(const Notice& notice);

    bool firstEnable = true;
    bool lampBusy = false;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterBroadcastSysTypes();
