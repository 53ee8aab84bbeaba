/*
 * Gives the chat and friend screens their common steps as free functions, most of which take their
 * state from the caller. A chat line passes from Create, which picks a template by sender and
 * content, through Kept, which loads it, to Place, which instantiates it under the chat area.
 * AddConversationLine wraps this with the line limit, the read report and the re-pin, while
 * DrawConversation walks a stored history. Because destroyed objects stay among the children for a
 * while, the line limit is checked against live children only.
 */
#include "social/screens/SocialFormSupport.h"

#include <algorithm>

#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "engine/objects/UiRect.h"
#include "net/hooks/LoadingTipHook.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "social/screens/ChatItemText.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/EnsureComponent.h"
#include "ui/tool/UITool.h"

namespace socialforms {

UIManagement* BackKey(engine::SceneObject* root, Callback<> close) {
    UIManagement* back = uiparts::Ensure<UIManagement>(root);
    // An empty close leaves the callback already on the component, so calling this again without
    // one does not erase an earlier close action.
    if (back != nullptr && close) back->callback = std::move(close);
    return back;
}

const std::shared_ptr<engine::Template>& Kept(std::shared_ptr<engine::Template>& kept, const char* name) {
    // A failed load leaves the slot empty, so the next call tries again and warns again. The
    // returned reference is the caller's own slot and lives as long as that does.
    if (!kept) kept = CustomResources::GetTemplateByName(name);
    if (!kept) FLogger::LogWarning(std::string("missing template ") + name);
    return kept;
}

engine::SceneObject* Place(const std::shared_ptr<engine::Template>& shape, engine::Transform* parent) {
    // A template that Kept could not load arrives here as none, and the failure passes on to the
    // caller as a null object.
    if (!shape) return nullptr;
    engine::SceneObject* made = UITool::CreateObject(shape, parent);
    if (made == nullptr) return nullptr;
    made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return made;
}

void Tip(const std::string& key, FLogger::ArgList args) {
    // Without a tip hook the message is dropped silently.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->ShowMessage(key, FLogger::Args(args.begin(), args.size()));
}

void DrawConversation(std::int64_t account, const std::function<void(const std::shared_ptr<ClientChatInfo>&)>& add) {
    SocialSystem* system = System();
    if (system == nullptr || account == 0) return;
    std::shared_ptr<ClientChatInfo> newest;
    for (const auto& line : system->GetFriendChatList(account)) {
        add(line);
        // Own lines and records without a chat are still handed to add; they are only left out of
        // the search for the line to report as read.
        if (!line || !line->Chat() || IsSelf(line->Chat()->Sender())) continue;
        if (!newest || line->Chat()->ChatId() > newest->Chat()->ChatId()) newest = line;
    }
    if (newest && newest->Chat()->ChatId() > 0 && system->isHaveUnread(account)) system->SendReadChat(account, *newest->Chat());
}

// Before player data exists no id counts as the player's own.
bool IsSelf(std::int64_t playerId) { return Player::PlayerData && Player::PlayerData->PlayerId == playerId; }

// For player 10, a line from 10 to 20 and one from 20 to 10 both give 20.
std::int64_t OtherParty(const ChatInfo& chat) { return IsSelf(chat.Sender()) ? chat.Receiver() : chat.Sender(); }

engine::SceneObject* ChatLineTemplates::Create(const std::shared_ptr<ClientChatInfo>& msg, engine::Transform* parent,
                                               bool& own) {
    // Set before the checks, so that the caller reads false when no line is made.
    own = false;
    if (!msg || !msg->Chat() || !msg->ShowInfo()) {
        FLogger::LogError("a chat line without its chat or face is not drawn");
        return nullptr;
    }
    own = IsSelf(msg->Chat()->Sender());
    const bool emote = ChatItemBase::IsExpression(msg->Chat()->Content());
    engine::SceneObject* line = nullptr;
    if (emote) {
        // The templates ending in 1 are for the player's own lines, those ending in 2 for the
        // other side; only the one needed is loaded.
        line = Place(own ? Kept(m_chatItem_expression1, "UI/Social/ChatItemExpression1")
                         : Kept(m_chatItem_expression2, "UI/Social/ChatItemExpression2"),
                     parent);
        if (line != nullptr) {
            if (auto* item = line->GetComponent<ChatItemExpression>()) item->SetChatData(msg, false);
        }
    } else {
        line = Place(own ? Kept(m_chatItem_text1, "UI/Social/ChatItemText1") : Kept(m_chatItem_text2, "UI/Social/ChatItemText2"),
                     parent);
        if (line != nullptr) {
            if (auto* item = line->GetComponent<ChatItemText>()) item->SetChatData(msg, false);
        }
    }
    if (line != nullptr) line->SetName(std::to_string(msg->Chat()->ChatId()));
    return line;
}

std::int32_t LiveChildren(engine::Transform* area) {
    return area != nullptr ? area->ChildCount(true) : 0;
}

void DestroyFirstLive(engine::Transform* area) {
    if (area == nullptr) return;
    for (std::int32_t i = 0; i < area->ChildCount(); ++i) {
        engine::SceneObject* child = area->GetChild(i)->Owner();
        // A child already destroyed is still listed until its deferred removal. Without this skip,
        // two calls in a row could pick the same child and drop one line instead of two.
        if (engine::RefBase(child).IsDestroyPending()) continue;
        engine::SceneObject::Destroy(child);
        return;
    }
}

void DestroyChildren(engine::Transform* area) {
    if (area == nullptr) return;
    // Counting upwards works because destruction is deferred: the children keep their indexes
    // during the loop.
    for (std::int32_t i = 0; i < area->ChildCount(); ++i) engine::SceneObject::Destroy(area->GetChild(i)->Owner());
}

void Repin(engine::Transform* content, std::int32_t& count, float& height, bool force) {
    auto* rect = content != nullptr ? content->Owner()->GetComponent<engine::UiRect>() : nullptr;
    if (rect == nullptr) return;
    const float contentHeight = rect->GetRect().height;
    // An unchanged height leaves the player's scroll position alone. A full area needs force,
    // since swapping one line for another of equal height changes nothing measurable.
    if (contentHeight == height && !force) return;
    float viewport = 0;
    if (engine::Transform* parent = content->Parent()) {
        if (auto* view = parent->Owner()->GetComponent<engine::UiRect>()) viewport = view->GetRect().height;
    }
    engine::Vector2 pos = rect->AnchoredPosition();
    // A content of 900 in a viewport of 600 gives y 300, which shows the end; a content of 400
    // gives 0. If the parent has no rect, the viewport counts as 0 and y becomes the full content
    // height.
    pos.y = std::max(0.0f, contentHeight - viewport);
    rect->SetAnchoredPosition(pos);
    count = content->ChildCount();
    height = contentHeight;
}

void AddConversationLine(ChatLineTemplates& lines, const std::shared_ptr<ClientChatInfo>& msg, engine::Transform* area,
                         std::int32_t maxLines, std::int64_t account, bool reportRead, std::int32_t& count,
                         float& height) {
    // Room is made before the new line is created. With a limit of 50 and 50 live lines, one goes
    // and the new one makes 50 again, so the check at the end re-pins; with 30 the area grows to
    // 31 and is not re-pinned.
    if (LiveChildren(area) >= maxLines) DestroyFirstLive(area);
    bool own = false;
    // Create has checked the record and its chat, so past this point msg->Chat() can be used
    // without another test.
    if (lines.Create(msg, area, own) == nullptr) return;
    if (reportRead) {
        if (SocialSystem* system = System()) system->SendReadChat(account, *msg->Chat());
    }
    if (LiveChildren(area) >= maxLines) Repin(area, count, height, true);
}

void WithDeck(engine::SceneObject* canvas, Callback<> action, bool toggleVisible) {
    CardHooks& cards = AppHook<CardHooks>::Current();
    if (cards.DeckSelectHideToggleOn()) {
        // On this path neither the canvas nor the lobby is needed, so the action runs even when no
        // lobby exists.
        if (action) action();
        return;
    }
    LobbyView* lobby = LobbyView::Current();
    if (lobby == nullptr) {
        FLogger::LogWarning("no lobby: the deck picker is not shown");
        return;
    }
    lobby->ShowDeckList(canvas, std::move(action));
    cards.setHideToggle(toggleVisible);
}

SocialSystem* System() { return CurrentSocialSystem(); }

}  // namespace socialforms
