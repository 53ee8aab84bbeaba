/*
 * Fills text and emote chat lines from a chat record. SetChatData starts with FillSender, which
 * checks the record and stores the sender's id and face, and a false result ends the call, so the
 * later reads of the chat and the face depend on it. The line's own content follows, filtered text
 * or an emote frame, and FillHead draws the head last. The stored id is what the sender button
 * uses when it is pressed later.
 */
#include "social/screens/ChatItemText.h"

#include "app/lobby/LobbyView.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "social/WordFilter.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UISpriteAnimation.h"

void ChatItemBase::OnCreated() {
    if (engine::Button* button = m_playerBtn.TryGet()) {
        button->onClick.AddPersistentListener(engine::Signal<>::Listener(this, &ChatItemBase::ShowPlayerInfo));
    }
}

void ChatItemBase::ShowPlayerInfo() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterHonorForm(m_playerID);
}

// Leaves the head alone: both SetChatData methods set it through FillHead once their own content
// is in place. Fields the template does not bind are skipped one by one.
bool ChatItemBase::FillSender(const std::shared_ptr<ClientChatInfo>& msg, bool InGuild) {
    if (!msg || !msg->Chat() || !msg->ShowInfo()) return false;
    const ChatInfo& chat = *msg->Chat();
    const ShowInfo& face = *msg->ShowInfo();
    playerBaseInfo = msg->ShowInfo();
    m_playerID = chat.Sender();
    if (engine::Text* name = m_playerName.TryGet()) name->SetText(face.Name());
    if (engine::Text* guild = m_guildName.TryGet()) {
        if (face.GuildId() != 0) {
            guild->SetText("【" + face.GuildName() + "】");
            // The text is set even when it stays hidden: guild 5 shows its name in brackets
            // outside the guild chat and hides it inside.
            guild->Owner()->SetActive(!InGuild);
        } else {
            guild->Owner()->SetActive(false);
        }
    }
    if (engine::Text* time = m_playerSendTime.TryGet()) time->SetText(UITool::localTime(chat.SendTime()));
    return true;
}

namespace chatitem_detail {

void FillHead(engine::Image* head, std::int32_t headId) {
    // The head table may not be loaded, and a template may have no head image; either way nothing
    // changes.
    if (head == nullptr || !SrcFactory::t_headContainer) return;
    auto row = SrcFactory::t_headContainer->GetBean(headId);
    if (!row) return;
    head->SetSprite(CustomResources::GetSpriteByName("UI/Head/" + row->CardId()));
    // Size is a percentage: 50 gives a scale of 0.5 on all three axes.
    const float scale = static_cast<float>(row->Size()) / 100.0f;
    head->Owner()->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace chatitem_detail

void ChatItemText::SetChatData(const std::shared_ptr<ClientChatInfo>& msg, bool InGuild) {
    if (!FillSender(msg, InGuild)) return;
    std::string matched;
    // The filtered text replaces the content in the shared record before the label reads it, so
    // other holders of the record see the masked words too. The matched words are not used here.
    msg->Chat()->Content(WordFilter::ReplaceKeyWordsEx(msg->Chat()->Content(), matched));
    if (engine::Text* text = m_chatText.TryGet()) text->SetText(msg->Chat()->Content());
    chatitem_detail::FillHead(m_playerHead.TryGet(), msg->ShowInfo()->Head());
}

void ChatItemExpression::SetChatData(const std::shared_ptr<ClientChatInfo>& msg, bool InGuild) {
    if (!FillSender(msg, InGuild)) return;
    loadExpression(msg->Chat()->Content());
    chatitem_detail::FillHead(m_playerHead.TryGet(), msg->ShowInfo()->Head());
}

void ChatItemExpression::loadExpression(const std::string& expression) {
    UISpriteAnimation* animation = m_spriteAnimation.TryGet();
    // The content of the message becomes part of a resource name below, so the name has to pass
    // this check first.
    if (animation == nullptr || !CustomResources::IsSafeName(expression)) return;
    // "&03" asks for "Expression/&03_1", mark included; a name without a sprite adds no frame.
    if (auto sprite = CustomResources::GetSpriteByName("Expression/" + expression + "_1")) animation->AddFrame(sprite);
}

void RegisterChatLineTypes() {
    SCREEN_TYPE(UISpriteAnimation);
    // The base is registered ahead of the two line types that name it, and it has no kTypeName of
    // its own, so the name is given here.
    SCREEN_TYPE_NAMED(ChatItemBase, "ChatItemBase");
    SCREEN_TYPE(ChatItemText).Base<ChatItemBase>();
    SCREEN_TYPE(ChatItemExpression).Base<ChatItemBase>();
}
