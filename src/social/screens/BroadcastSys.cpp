/*
 * Runs a marquee and an announcement board on one component. For the marquee, RrefreshLamp starts
 * StarLamp, which waits and then scrolls the front line; the finished tween calls LoadLamp, which
 * drops that line and starts the next, with lampBusy and isShowLamp holding the sequence to one
 * line at a time. For the board, list messages fill AnnouncementCache and RefreshAllAnnouncements
 * lays it out in reused rows. Claiming sends a request and queues its id, and the later result
 * takes that id back to credit the prize. Handlers are registered on the first enable and stay
 * until destruction.
 */
#include "social/screens/BroadcastSys.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyCalls.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxCalls.h"
#include "net/older/MsgType.h"
#include "net/older/Network.h"
#include "net/older/OlderCodec.h"
#include "social/LampMessagelSystem.h"
#include "social/SocialServices.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ScreenClicks.h"
#include "ui/tool/UITool.h"

namespace broadcastsys_detail {

// Takes the raw bytes from the current position to the end, so whitespace and zero bytes in an
// encoded body survive. The stream is used up afterwards; a handler can read its body once.
std::string ReadAll(std::istream& body) {
    return std::string(std::istreambuf_iterator<char>(body), std::istreambuf_iterator<char>());
}

void SetX(engine::Transform* t, float x) {
    if (t == nullptr) return;
    engine::Vector3 p = t->LocalPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

// The bar is hidden with scale 0 and shown with scale 1, so its object stays active while it
// cannot be seen.
void SetScale(engine::Transform* t, float s) {
    if (t != nullptr) t->SetLocalScale(engine::Vector3(s, s, s));
}

void WarningBox(const std::string& text) {
    if (!messageboxes::Show("brul_提示", text, true, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok))) {
        FLogger::LogWarning("BroadcastSys: no message box for " + text);
    }
}

}  // namespace broadcastsys_detail

using broadcastsys_detail::SetScale;
using broadcastsys_detail::SetX;

// The most recently created board takes the slot, replacing an earlier one.
void BroadcastSys::OnCreated() { Instance.Set(this); }

void BroadcastSys::OnEnabled() {
    // Registering once, not on each enable, avoids duplicate handlers. As OnDisabled leaves them
    // in place, announcements are still taken in while the object is disabled.
    if (firstEnable) {
        firstEnable = false;
        const engine::Ref<BroadcastSys> self(this);
        Network& network = Network::Instance();
        network.RegisterMessageHandler(S2C_NoticeUpdate,
                                       Network::MessageHandler(self, &BroadcastSys::OnAnnouncementsUpdated));
        network.RegisterMessageHandler(S2C_ViewNoticeResult,
                                       Network::MessageHandler(self, &BroadcastSys::OnAnnouncementViewResult));
        network.RegisterMessageHandler(S2C_NewMailNotice, Network::MessageHandler(self, &BroadcastSys::OnNewMailNotice));
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UILamp_Refresh,
                                                     Callback<>(self, &BroadcastSys::RrefreshLamp));
        // StarLamp cannot scroll without textRect, so it is looked up here before the RrefreshLamp
        // call below. A rect that is already set is kept.
        if (engine::Text* text = MarqueeText.TryGet(); text != nullptr && !textRect.TryGet()) {
            textRect = engine::Ref<engine::UiRect>(text->Owner()->GetTransform()->AsUiRect());
        }
    }
    // The bar shows only while a line scrolls.
    if (!isShowLamp) SetScale(broadTran.TryGet(), 0);
    // Lines that arrived while the bar was off.
    RrefreshLamp();
}

void BroadcastSys::OnDisabled() {
    // Routines stop with the object: the waiting line stays queued and starts again on the next enable.
    if (BroadTweenPos) BroadTweenPos->Kill();
    BroadTweenPos.reset();
    if (engine::Text* text = MarqueeText.TryGet()) SetX(text->Owner()->GetTransform(), 0);
    isShowLamp = false;
    // A routine stopped during its wait never reaches the lines that clear this flag. Left true,
    // it would make RrefreshLamp return early on every later enable.
    lampBusy = false;
    SetScale(broadTran.TryGet(), 0);
}

// Unregistering builds each handler again from the same Ref and method as in OnEnabled, so the two
// lists must be changed together.
void BroadcastSys::OnDestroyed() {
    const engine::Ref<BroadcastSys> self(this);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UILamp_Refresh,
                                                   Callback<>(self, &BroadcastSys::RrefreshLamp));
    Network& network = Network::Instance();
    network.UnregisterMessageHandler(S2C_NoticeUpdate, Network::MessageHandler(self, &BroadcastSys::OnAnnouncementsUpdated));
    network.UnregisterMessageHandler(S2C_ViewNoticeResult,
                                     Network::MessageHandler(self, &BroadcastSys::OnAnnouncementViewResult));
    network.UnregisterMessageHandler(S2C_NewMailNotice, Network::MessageHandler(self, &BroadcastSys::OnNewMailNotice));
    // The slot is cleared only if it still holds this board; destroying an older one must not
    // remove its successor.
    if (Instance.Get() == this) Instance.Set(nullptr);
}

// ---- marquee ----

void BroadcastSys::RrefreshLamp() {
    LampMessagelSystem* lamp = CurrentLampMessagelSystem();
    // lampBusy covers the time from StarLamp's start, including its delay, while isShowLamp covers
    // the scroll alone. Testing both keeps a refresh during the delay from starting a second
    // routine on the same line.
    if (lamp == nullptr || lamp->LampList.empty() || isShowLamp || lampBusy) return;
    // On an inactive object the line just stays queued; OnEnabled calls this method again.
    if (!Owner()->ActiveInHierarchy()) return;
    StartRoutine(StarLamp());
}

// Shows the front line without removing it; LoadLamp erases it after the scroll. An early exit
// therefore loses no line, and each one clears lampBusy so that a later refresh can try again.
engine::Routine BroadcastSys::StarLamp() {
    lampBusy = true;
    const auto& globals = SrcFactory::t_globalContainer;
    std::shared_ptr<const T_globalBean> row = globals ? globals->GetBean(kLampDelayRow) : nullptr;
    LampMessagelSystem* lamp = CurrentLampMessagelSystem();
    if (!row || lamp == nullptr || lamp->LampList.empty()) {
        if (!row) FLogger::LogWarning("BroadcastSys: t_global row 59 is missing; the marquee waits");
        lampBusy = false;
        co_return;
    }
    engine::Text* text = MarqueeText.TryGet();
    if (text == nullptr) {
        lampBusy = false;
        co_return;
    }
    text->SetText(lamp->LampList.front());
    SetX(text->Owner()->GetTransform(), 0);
    // Objects can be destroyed during this wait, so the text is fetched again afterwards instead
    // of reusing the earlier pointer.
    co_await engine::Seconds{static_cast<float>(row->IntValue())};

    SetScale(broadTran.TryGet(), 1);
    text = MarqueeText.TryGet();
    engine::UiRect* rect = textRect.TryGet();
    if (text == nullptr || rect == nullptr) {
        lampBusy = false;
        co_return;
    }
    const float w = rect->GetRect().width;
    const engine::Ref<BroadcastSys> self(this);
    auto tween = engine::Tweens::LocalMoveX(text->Owner()->GetTransform(), kScrollOffset - w, w / kScrollSpeed);
    // The callback holds a Ref instead of this, because the board may be gone when the tween
    // completes.
    tween->SetEase(engine::Ease::Flash).SetAutoKill(true).OnComplete([self] {
        if (BroadcastSys* board = self.TryGet()) board->LoadLamp();
    });
    // Kept so that OnDisabled can kill a scroll that is under way.
    BroadTweenPos = tween;
    isShowLamp = true;
    tween->Play();
}

void BroadcastSys::LoadLamp() {
    if (engine::Text* text = MarqueeText.TryGet()) SetX(text->Owner()->GetTransform(), 0);
    BroadTweenPos.reset();
    lampBusy = false;
    isShowLamp = false;
    LampMessagelSystem* lamp = CurrentLampMessagelSystem();
    // The finished line must go before StarLamp starts again, since that reads the front: with A
    // and B queued, A is erased here and B comes next. Otherwise A would repeat.
    if (lamp != nullptr && !lamp->LampList.empty()) lamp->LampList.erase(lamp->LampList.begin());
    if (lamp != nullptr && !lamp->LampList.empty()) StartRoutine(StarLamp());
    // The bar also disappears between two lines; StarLamp shows it again after its delay.
    SetScale(broadTran.TryGet(), 0);
}

// ---- board ----

void BroadcastSys::OnNewMailNotice(std::istream& body) {
    try {
        (void)VornNet::Decode<bool>(broadcastsys_detail::ReadAll(body));
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("BroadcastSys: unreadable new-mail notice: ") + e.what());
    }
}

void BroadcastSys::OnAnnouncementsUpdated(std::istream& body) {
    std::vector<std::shared_ptr<Notice>> list;
    try {
        // Decoding goes into a local list, so an unreadable message leaves the cache and the rows
        // as they were.
        list = VornNet::Decode<std::vector<std::shared_ptr<Notice>>>(broadcastsys_detail::ReadAll(body));
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("BroadcastSys: unreadable announcement list: ") + e.what());
        return;
    }
    for (const auto& notice : list) {
        // Skipping null entries keeps the cache free of them. CachedNotice, CalcRedDot and the
        // sort rely on that and use the entries unchecked.
        if (!notice) continue;
        // The server lists the live ones first: the first expired one ends the list.
        if (notice->Expired) break;
        // A known id keeps its first copy, so a repeated list adds no duplicates and does not
        // replace what is already cached.
        if (CachedNotice(notice->ID)) continue;
        AnnouncementCache.push_back(notice);
    }
    RefreshAllAnnouncements();
}

void BroadcastSys::RefreshAllAnnouncements() {
    engine::SceneObject* rowTemplate = TemplateNoticeItem.TryGet();
    // Rows are added only up to the smaller of the cache size and kMaxRows: 3 announcements with 1
    // row make 2 more, and 25 announcements stop at 10 rows. Without a template no row is made,
    // yet sorting and the badge still run.
    while (rowTemplate != nullptr && AnnouncementItemCache.size() < AnnouncementCache.size() &&
           AnnouncementItemCache.size() < kMaxRows) {
        engine::SceneObject* made = engine::Instantiate(*rowTemplate, content.TryGet());
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        NoticeItem* row = made->GetComponent<NoticeItem>();
        if (row == nullptr) {
            FLogger::LogWarning("BroadcastSys: the announcement row template has no NoticeItem");
            // Without this break the loop would not end, as the row count stays the same when no
            // NoticeItem is found.
            break;
        }
        AnnouncementItemCache.emplace_back(row);
    }
    // Row i shows entry i, so the sort has to come before the rows are filled. Being stable, it
    // keeps entries that compare equal in their present order.
    std::stable_sort(AnnouncementCache.begin(), AnnouncementCache.end(),
                     [](const auto& x, const auto& y) { return NoticeFunc::Compare(x, y) < 0; });
    const std::size_t rows = std::min(AnnouncementItemCache.size(), kMaxRows);
    for (std::size_t i = 0; i < rows; ++i) {
        NoticeItem* row = AnnouncementItemCache[i].TryGet();
        // A destroyed row keeps its place in the list, so the remaining rows still match their
        // indexes.
        if (row == nullptr) continue;
        if (i < AnnouncementCache.size()) {
            row->Refresh(AnnouncementCache[i]);
        } else {
            row->Owner()->SetActive(false);
        }
    }
    CalcRedDot();
}

void BroadcastSys::CalcRedDot() {
    // This counts over the whole cache, not just the rows, so an unread announcement beyond the
    // tenth still lights the badge.
    const auto unread = std::count_if(AnnouncementCache.begin(), AnnouncementCache.end(), [](const auto& n) {
        return !n->Expired && !NoticeItem::Viewed(n->ID);
    });
    ShowAnnouncementBadge(unread > 0);
}

void BroadcastSys::ShowAnnouncementBadge(bool b) {
    if (engine::Component* pulse = NoticeTipScale.TryGet()) pulse->SetEnabled(b);
    if (engine::SceneObject* badge = NoticeTip.TryGet()) badge->SetActive(b);
}

void BroadcastSys::OpenAnnouncements() {
    if (engine::SceneObject* board = AnnouncementObj.TryGet()) board->SetActive(true);
}

BroadcastSys* BroadcastSys::AttachTo(engine::SceneObject* broadCanvas, engine::SceneObject* mailButton) {
    // A null canvas is not refused: the object is then made with a null parent. A missing mail
    // button is accepted too and leaves only the click unbound.
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(kTemplate),
                                                     broadCanvas != nullptr ? broadCanvas->GetTransform() : nullptr);
    BroadcastSys* board = made != nullptr ? made->GetComponent<BroadcastSys>() : nullptr;
    if (board == nullptr) {
        FLogger::LogWarning("BroadcastSys: the lobby's bar and board could not be made");
        return nullptr;
    }
    if (mailButton != nullptr) {
        CallOnClick(mailButton->GetComponent<engine::Button>(), engine::Ref<BroadcastSys>(board), &BroadcastSys::OpenMail);
    }
    return board;
}

void BroadcastSys::OpenMail() {
    if (!_UIEmailForm.TryGet()) {
        engine::Transform* canvas = LobbyCalls::GameMainCanvasObj();
        UITool::CreateObject(CustomResources::GetTemplateByName(UIEmailForm::kTemplate), canvas);
        // The form is picked up from its Instance slot and not from CreateObject's result, so it
        // must have filled the slot by the time that call returns.
        _UIEmailForm = engine::Ref<UIEmailForm>(UIEmailForm::Instance.Get());
    }
    UIEmailForm* form = _UIEmailForm.TryGet();
    if (form == nullptr) {
        FLogger::LogWarning("BroadcastSys: the mail form could not be made");
        return;
    }
    form->ShowEmail();
    // Reached only with a form at hand; if none could be made, the lobby's main UI is left as it
    // was.
    LobbyCalls::ShowMainUIAnima(false);
}

void BroadcastSys::ShowAnnouncementInfo(std::shared_ptr<Notice> announcement, NoticeItem* row) {
    // Stored before anything is shown, because ClaimAnnouncementReward takes no argument and works
    // on this announcement.
    CurrentAnnouncement = std::move(announcement);
    CurrentItem = engine::Ref<NoticeItem>(row);
    if (!CurrentAnnouncement) return;
    const Notice& notice = *CurrentAnnouncement;
    const std::string* title = NoticeItem::TitleOf(notice);
    const std::string* text = NoticeItem::ContentOf(notice);
    if (title != nullptr && text != nullptr) {
        // An empty title or body ends the call before the panel is opened.
        if (title->empty() || text->empty()) return;
        if (engine::Text* t = AnnouncementTitle.TryGet()) t->SetText(*title);
        if (engine::Text* t = AnnouncementInfo.TryGet()) t->SetText(UITool::AddLineBreaks(*text));
    }
    const std::string sprite = NoticeItem::PrizeSprite(notice.PrizeKind);
    if (engine::Image* icon = AnnouncementRewardIcon.TryGet(); icon != nullptr && !sprite.empty()) {
        icon->SetSprite(CustomResources::GetSpriteByName(sprite));
    }
    // The claim label needs a prize, an unviewed id and a live announcement: PrizeCount 5,
    // unviewed and unexpired gives 领取, while PrizeCount 0 gives 确定.
    const bool plain = notice.PrizeCount < 1 || NoticeItem::Viewed(notice.ID) || notice.Expired;
    if (engine::Text* t = AnnouncementButtonText.TryGet()) {
        t->SetText(LanguageTool::GetTextByKey(plain ? "brul_确定" : "brul_领取"));
    }
    if (engine::Text* t = RewardAmount.TryGet()) t->SetText("X" + std::to_string(notice.PrizeCount));
    if (engine::SceneObject* panel = AnnouncementDetail.TryGet()) panel->SetActive(true);
    StartRoutine(ResizeAnnouncementRect());
}

engine::Routine BroadcastSys::ResizeAnnouncementRect() {
    // The new text and the just opened panel get 0.2 s before the height is measured. A preferred
    // height of 340 then gives a rect 540 high with its width unchanged.
    co_await engine::Seconds{0.2f};
    engine::UiRect* rect = AnnouncementContentRect.TryGet();
    engine::Text* text = AnnouncementInfo.TryGet();
    if (rect == nullptr || text == nullptr) co_return;
    rect->SetSizeDelta(engine::Vector2(rect->SizeDelta().x, text->PreferredHeight() + 200.0f));
}

void BroadcastSys::ClaimAnnouncementReward() {
    // PrizeCount is not tested here, so an announcement without a prize also sends a view request
    // and can be recorded as viewed.
    if (CurrentAnnouncement && !CurrentAnnouncement->Expired && !NoticeItem::Viewed(CurrentAnnouncement->ID)) {
        if (LobbyOlderLink* link = AppHook<LobbyNeighbours>::Current().GSLink()) {
            link->SendMsg(C2S_ViewNotice, CurrentAnnouncement->ID);
            // An id is queued only along with a sent request. Each readable result removes one, so
            // an extra id would shift every later result onto the wrong announcement.
            pendingViews.push_back(CurrentAnnouncement->ID);
        } else {
            FLogger::LogWarning("BroadcastSys: no older link; the view request is not sent");
        }
    }
    if (engine::SceneObject* panel = AnnouncementDetail.TryGet()) panel->SetActive(false);
}

std::shared_ptr<Notice> BroadcastSys::CachedNotice(std::int32_t id) const {
    const auto it = std::find_if(AnnouncementCache.begin(), AnnouncementCache.end(),
                                 [id](const auto& n) { return n->ID == id; });
    return it == AnnouncementCache.end() ? nullptr : *it;
}

void BroadcastSys::CreditPrize(const Notice& notice) {
    if (Player::PlayerData) {
        // Prizes are added to the local balances; the Card and None kinds change none of them.
        // Without PlayerData this step is skipped, but the id is still recorded as viewed below.
        switch (notice.PrizeKind) {
            case NoticePrizeKind::Gold: Player::PlayerData->Gold += notice.PrizeCount; break;
            case NoticePrizeKind::Dust: Player::PlayerData->Dust += notice.PrizeCount; break;
            case NoticePrizeKind::Stamina: Player::PlayerData->Vitality += notice.PrizeCount; break;
            case NoticePrizeKind::Card:
            case NoticePrizeKind::None: break;
        }
    }
    Player::RefreshInfo();
    if (Player::SaveData) {
        Player::SaveData->ViewedNotices.push_back(notice.ID);
    } else {
        FLogger::LogWarning("BroadcastSys: no save data yet; announcement " + std::to_string(notice.ID) +
                            " cannot be recorded as viewed");
    }
}

void BroadcastSys::OnAnnouncementViewResult(std::istream& body) {
    VornNet::AnnouncementViewResult result{};
    try {
        result = VornNet::Decode<VornNet::AnnouncementViewResult>(broadcastsys_detail::ReadAll(body));
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("BroadcastSys: unreadable view result: ") + e.what());
        return;
    }
    // Calling front on an empty deque is undefined, so a result that nobody asked for has to stop
    // here.
    if (pendingViews.empty()) {
        FLogger::LogWarning("BroadcastSys: a view result with no view pending; ignored");
        return;
    }
    // The result carries no id. With 7 and then 9 requested, the first result belongs to 7 and the
    // second to 9. The id is removed before the switch, so refusals use up theirs too.
    const std::int32_t id = pendingViews.front();
    pendingViews.pop_front();
    switch (result) {
        case VornNet::AnnouncementViewResult::Success:
            if (auto notice = CachedNotice(id)) {
                CreditPrize(*notice);
                for (const auto& ref : AnnouncementItemCache) {
                    // Rows are matched by id and not through CurrentItem, as the player may have
                    // opened another announcement since the request.
                    if (NoticeItem* row = ref.TryGet(); row != nullptr && row->AnnouncementId == id) row->UpdateState();
                }
            }
            break;
        case VornNet::AnnouncementViewResult::NoSuchAnnouncement:
            broadcastsys_detail::WarningBox("brul_该公告已被删除");
            break;
        case VornNet::AnnouncementViewResult::AlreadyViewed: break;
        case VornNet::AnnouncementViewResult::Expired:
            broadcastsys_detail::WarningBox("brul_该公告已失效");
            break;
    }
    // Recounted after each outcome, once a success has recorded its id.
    CalcRedDot();
}

void RegisterBroadcastSysTypes() {
    // The methods named here take no arguments and return nothing. OpenMail is also bound in code,
    // by AttachTo.
    SCREEN_TYPE(BroadcastSys)
        SCREEN_METHODS(BroadcastSys, OpenMail, OpenAnnouncements, ClaimAnnouncementReward);
}
