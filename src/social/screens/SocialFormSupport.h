#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "protocol/chat/ChatRecords.h"

class SocialSystem;
class UIManagement;

// What the chat and friend screens share: templates loaded once, the chat lines of the three chat views,
// the floating tips, the deck picker before a challenge and the re-pin of a chat area.
namespace socialforms {

// The template `name`, loaded into `kept` on first use.
const std::shared_ptr<engine::Template>& Kept(std::shared_ptr<engine::Template>& kept, const char* name);

// An instance of `shape` under `parent`, at local position zero with scale one; none when it cannot be made.
engine::SceneObject* Place(const std::shared_ptr<engine::Template>& shape, engine::Transform* parent);

inline void ShowChild(engine::Transform* parent, const char* name, bool on) {
    engine::Transform* child = parent != nullptr ? parent->Find(name) : nullptr;
    if (child != nullptr) child->Owner()->SetActive(on);
}

// The window's UIManagement, added when it has none, so that the back key reaches it; a given `close`
// becomes its close action (without one the back key hides the window).
UIManagement* BackKey(engine::SceneObject* root, Callback<> close = {});

// Binds a button of the screen to one of its methods; a callback of a destroyed screen does nothing.
template <class T>
void Bind(const engine::Ref<engine::Button>& button, T* screen, void (T::*method)()) {
    if (engine::Button* b = button.TryGet()) b->onClick.AddPersistentListener(engine::Signal<>::Listener(screen, method));
}

// A conversation's history drawn through `add` (each line with isNew false); the newest line of the
// other player is then reported read when the conversation has an unread mark.
void DrawConversation(std::int64_t account, const std::function<void(const std::shared_ptr<ClientChatInfo>&)>& add);

// The floating tip of `key`, its arguments formatted in as data.
void Tip(const std::string& key, FLogger::ArgList args = {});

// Whether that player is the signed-in player.
bool IsSelf(std::int64_t playerId);

// The other end of a private line: its receiver when the signed-in player sent it, else its sender.
std::int64_t OtherParty(const ChatInfo& chat);

// The four chat line templates ("UI/Social/ChatItemText1/2", "ChatItemExpression1/2"), each loaded on
// first use and kept.
struct ChatLineTemplates {
    std::shared_ptr<engine::Template> m_chatItem_text1;
    std::shared_ptr<engine::Template> m_chatItem_text2;
    std::shared_ptr<engine::Template> m_chatItem_expression1;
    std::shared_ptr<engine::Template> m_chatItem_expression2;

    // A filled line for `msg`, named with its decimal chat id, under `parent` (the last child, scale one,
    // position zero); none for a record without its line or face. `own` says whether the sender is the
    // player.
    engine::SceneObject* Create(const std::shared_ptr<ClientChatInfo>& msg, engine::Transform* parent, bool& own);
};

// The children of `area` that are not waiting for their deferred destruction.
std::int32_t LiveChildren(engine::Transform* area);
// Destroys the first live child of `area`.
void DestroyFirstLive(engine::Transform* area);
// Destroys every child of `area`.
void DestroyChildren(engine::Transform* area);

// The chat area's re-pin: when its height differs from `height`, or `force`, its anchored y becomes
// max(0, content − viewport) (x kept) and the child count and height are stored. The viewport is the
// content node's parent.
void Repin(engine::Transform* content, std::int32_t& count, float& height, bool force);

// A private line of the open conversation with `account` drawn into `area`: the oldest live line goes first
// once `maxLines` stand (destroy is deferred, so only live lines count), a new line is reported read when
// `reportRead`, and a full area is re-pinned (Repin, forced).
void AddConversationLine(ChatLineTemplates& lines, const std::shared_ptr<ClientChatInfo>& msg, engine::Transform* area,
                         std::int32_t maxLines, std::int64_t account, bool reportRead, std::int32_t& count,
                         float& height);

// The deck picker before a challenge: with a live picker whose skip toggle is on, `action` runs at once;
// otherwise the picker opens under `canvas` with `action` as its confirm action, and its skip toggle is
// shown or hidden as `toggleVisible` says.
void WithDeck(engine::SceneObject* canvas, Callback<> action, bool toggleVisible);

// The social system of the hub, none before it exists.
SocialSystem* System();

}  // namespace socialforms
