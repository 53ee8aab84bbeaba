/*
 * Fills one scroll content with world chat lines and challenge entries and steers its scroll
 * position. Single lines come in through AddSocialItem, and batches of older ones arrive by event
 * in RefreshMore, which puts them on top and shifts the content by their height. Challenge entries
 * are tracked by id in m_challengeObjMap, apart from the lines in ChatObjs, so clearing the chat
 * leaves them standing. OnFrame ties it together through SelfPostion: it pins the view while
 * following, then reads the scroll position to switch following and to ask for older lines.
 */
#include "social/screens/UIWorldForm.h"

#include <charconv>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "social/screens/ChallengeItem.h"
#include "social/screens/ChatItemText.h"

namespace uiworldform_detail {

// OnCreated and OnDestroyed both build their callback here, so the object and method given for
// removal match those that were registered.
Callback<std::shared_ptr<std::vector<std::shared_ptr<ClientChatInfo>>>> MoreHandler(UIWorldForm* page) {
    return Callback<std::shared_ptr<std::vector<std::shared_ptr<ClientChatInfo>>>>(engine::Ref<UIWorldForm>(page), &UIWorldForm::RefreshMore);
}

}  // namespace uiworldform_detail

void UIWorldForm::OnCreated() {
    SelfChallengeID(0);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISocialReceiveMoreWorldMsg,
                                                 uiworldform_detail::MoreHandler(this));
    registered_ = true;
    if (engine::UiRect* content = ContentRect()) {
        rect = content;
        // RefreshMore takes x from this position each time it shifts the content, so only the
        // vertical offset ever moves there.
        initPos = content->AnchoredPosition();
    }
}

void UIWorldForm::OnDestroyed() {
    if (registered_) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UISocialReceiveMoreWorldMsg,
                                                       uiworldform_detail::MoreHandler(this));
    }
    SelfChallengeID(0);
}

// Null when the scroll content is gone or its object carries no UiRect.
engine::UiRect* UIWorldForm::ContentRect() const {
    engine::Transform* content = m_chatScrollView.TryGet();
    return content != nullptr ? content->Owner()->GetComponent<engine::UiRect>() : nullptr;
}

void UIWorldForm::ShowWordMsg() {
    SocialSystem* system = socialforms::System();
    // back() on an empty history would be undefined, and the newest block may itself be a null
    // pointer, so both are tested before the loop.
    if (system != nullptr && !system->GetWorldAllChatHistory().empty()) {
        if (const auto& block = system->GetWorldAllChatHistory().back()) {
            for (const auto& [id, line] : *block) AddSocialItem(line, false);
        }
    }
    // Opening starts in follow mode even when there is no history to draw.
    SelfPostion = true;
    // The block's height now, so the bottom is where the view lands and the next frame's re-pin keeps it.
    engine::Layout::ForceRebuild(ContentRect());
    // Zero is the bottom of the scroll range and one the top, which is also how OnFrame reads it.
    if (engine::ScrollView* view = mscrollRect.TryGet()) view->SetVerticalNormalizedPosition(0);
}

void UIWorldForm::AddSocialItem(const std::shared_ptr<ClientChatInfo>& msg, bool setFirst) {
    bool own = false;
    engine::SceneObject* line = lines.Create(msg, m_chatScrollView.TryGet(), own);
    // Create reports through own whether the player wrote the line. The flag is used before the
    // null check, so following resumes even if no object was made.
    if (own) SelfPostion = true;
    if (line == nullptr) return;
    if (setFirst) line->GetTransform()->SetAsFirstSibling();
    // Kept in order of arrival, not of display: lines placed at the top are appended here too. The
    // list serves only for clearing.
    ChatObjs.emplace_back(line);
    // The content grows now rather than at the frame's end, so the next frame's re-pin sees the own line
    // before the scroll position (still where the player left it) would switch following off again.
    if (own) engine::Layout::ForceRebuild(ContentRect());
}

void UIWorldForm::RefreshMore(std::shared_ptr<std::vector<std::shared_ptr<ClientChatInfo>>> more) {
    if (!more || more->empty()) return;
    const auto& list = *more;
    float sum = 0;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const auto& line = *it;
        if (!line || !line->Chat()) continue;
        AddSocialItem(line, true);
        sum += ChatItemBase::IsExpression(line->Chat()->Content()) ? kExpressionLineHeight : kTextLineHeight;
    }
    if (engine::UiRect* content = ContentRect()) {
        // Shifting by the added height keeps the lines the player was reading in place. One emote
        // and two text lines move the content by 258 + 2 * 138 = 534.
        content->SetAnchoredPosition(engine::Vector2(initPos.x, content->AnchoredPosition().y + sum));
    }
}

void UIWorldForm::AddChallengeMsg(const std::shared_ptr<ClientChallengeInfo>& challengeInfo,
                                  SocialSystem::ChallengeStateEnum state) {
    if (!challengeInfo || !challengeInfo->Challenge() || !challengeInfo->Challenge()->Sender()) {
        FLogger::LogError("a world challenge without its challenge or sender is not drawn");
        return;
    }
    const std::int64_t challengeId = challengeInfo->Challenge()->ChallengeId();
    // Only the player's own challenges touch the stored id. A request sets it, the end clears it,
    // and other states such as accepted leave it alone.
    if (socialforms::IsSelf(challengeInfo->Challenge()->Sender()->PlayerId())) {
        if (state == SocialSystem::ChallengeStateEnum::ChallengeStateOver) SelfChallengeID(0);
        if (state == SocialSystem::ChallengeStateEnum::ChallengeStateRequest) SelfChallengeID(challengeId);
    }
    engine::SceneObject* entry =
        socialforms::Place(socialforms::Kept(m_challengeItem, kChallengeTemplate), m_chatScrollView.TryGet());
    if (entry != nullptr) {
        if (auto* item = entry->GetComponent<ChallengeItem>()) item->Refresh(challengeInfo, state);
        // DestoryOldObj parses this name back into the id to find the map slot, so it must stay a
        // plain decimal number.
        entry->SetName(std::to_string(challengeId));
        entry->GetTransform()->SetAsLastSibling();
    }
    // Runs even when no entry could be made; the previous entry is then removed and the slot left
    // empty.
    updateChallengeObj(challengeId, entry);
}

// Destroys the entry held for this id and stores the new one. A null entry keeps the key with an
// empty reference, so a reader must test the reference and not just the key.
void UIWorldForm::updateChallengeObj(std::int64_t challengeID, engine::SceneObject* entry) {
    engine::Ref<engine::SceneObject> old;
    if (m_challengeObjMap.TryGetValue(challengeID, old) && old) engine::SceneObject::Destroy(old);
    m_challengeObjMap.SetItem(challengeID, engine::Ref<engine::SceneObject>(entry));
}

void UIWorldForm::OnChallengeCancel(std::int64_t challengeID) {
    updateChallengeObj(challengeID, nullptr);
    if (challengeID == SelfChallengeID()) SelfChallengeID(0);
}

void UIWorldForm::DestoryAllObj() {
    for (const auto& line : ChatObjs) {
        // DestoryOldObj destroys lines without taking them out of this list, so a reference may no
        // longer point to a live object.
        if (line) engine::SceneObject::Destroy(line);
    }
    if (SocialSystem* system = socialforms::System()) system->ClearWorldMess();
    ChatObjs.clear();
}

// Removes at most one child per call, and only once the live count has reached kMaxChildren: at 30
// it leaves 29, making room for one more.
void UIWorldForm::DestoryOldObj() {
    engine::Transform* content = m_chatScrollView.TryGet();
    if (content == nullptr || socialforms::LiveChildren(content) < kMaxChildren) return;
    engine::SceneObject* oldest = nullptr;
    for (std::int32_t i = 0; i < content->ChildCount() && oldest == nullptr; ++i) {
        engine::SceneObject* child = content->GetChild(i)->Owner();
        // A child already marked for destruction can still sit in the hierarchy, so it is passed
        // over in favour of the first live one.
        if (!engine::RefBase(child).IsDestroyPending()) oldest = child;
    }
    if (oldest == nullptr) return;
    // A child whose name is not a decimal id (a stray object) destroys nothing in the map.
    const std::string& name = oldest->Name();
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must parse: "12abc" yields 12 without an error but stops early, so it is
    // rejected.
    if (error == std::errc() && end == name.data() + name.size()) {
        // Chat lines have decimal names as well; the key check stops them from adding empty slots
        // to the map.
        if (m_challengeObjMap.ContainsKey(id)) m_challengeObjMap.SetItem(id, engine::Ref<engine::SceneObject>());
    }
    engine::SceneObject::Destroy(oldest);
}

void UIWorldForm::updatePosition() { socialforms::Repin(m_chatScrollView.TryGet(), m_chatItemCount, m_chatHeight, false); }

void UIWorldForm::OnFrame(float) {
    if (SelfPostion) updatePosition();
    engine::ScrollView* view = mscrollRect.TryGet();
    if (view == nullptr) return;
    const float y = view->VerticalNormalizedPosition();
    // Above 0.1 following stops, below it resumes, and at exactly 0.1 the mode stays as it was.
    if (y > kFollowThreshold) SelfPostion = false;
    if (y > kReadMoreThreshold) {
        // Asked again on every frame spent above 0.9, so SocialSystem has to hold back repeats for
        // the same oldest line.
        if (SocialSystem* system = socialforms::System()) system->RequestHistoryChats();
    }
    if (y < kFollowThreshold && !SelfPostion) SelfPostion = true;
}

void RegisterUIWorldFormTypes() { SCREEN_TYPE(UIWorldForm); }
