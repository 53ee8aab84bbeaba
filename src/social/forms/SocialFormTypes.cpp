// The chat and friend screens' components, registered so their templates can carry them.

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/ScrollView.h"
#include "social/forms/ChallengeItem.h"
#include "social/forms/FriendItem.h"
#include "social/forms/UIBlackListForm.h"
#include "social/forms/UIExpressionForm.h"
#include "social/forms/UIFBFriendGroup.h"
#include "social/forms/UIFBFriendItemForm.h"
#include "social/forms/UIFBFriendListForm.h"
#include "ui/widgets/UUICenterOnChild.h"
#include "social/forms/UIFriendChatForm.h"
#include "social/forms/UIFriendForm.h"
#include "social/forms/UIPlayerCheckForm.h"
#include "social/forms/UISearchPlayerForm.h"
#include "social/forms/UISocialForm.h"
#include "social/forms/UIWorldForm.h"

namespace socialformtypes_detail {

// Registers T once; true the first time, when its fields are still to be listed.
template <class T>
bool Fresh(engine::TypeRegistry& types) {
    // An already registered type gives false and the caller skips its whole field list, so running
    // RegisterFriendScreenTypes a second time lists nothing twice.
    if (types.Find<T>()) return false;
    // From here on the type counts as registered although its fields are not listed yet, so a
    // caller that gets true must list them at once: no later call will. The explicit std::string
    // is needed where kTypeName is a string_view, which does not convert to a string by itself.
    types.Register<T>(std::string(T::kTypeName));
    return true;
}

}  // namespace socialformtypes_detail

// Each block stands alone: register one component, then list its fields as a name and a pointer to
// member. The pointer carries the field's type, so no type is spelled out. The name is plain text
// that the compiler cannot check against the member, so a renamed member needs its string looked
// at by hand. As a free function, this can list only members it has access to.
void RegisterFriendScreenTypes() {
    using socialformtypes_detail::Fresh;
    // This registry decides whether a type is new, while the field lists go to TemplateTypes,
    // which is not handed the registry. A component registered elsewhere beforehand would count as
    // known and get no fields from this function.
    auto& types = engine::TypeRegistry::Current();
    // Field returns something that takes the next Field call, so a type's list is one chain and a
    // new field is one more call before the semicolon.
    if (Fresh<UIFBFriendItemForm>(types)) {
        engine::TemplateTypes::Of<UIFBFriendItemForm>().Field("HeadIcon", &UIFBFriendItemForm::HeadIcon)
            .Field("NameText", &UIFBFriendItemForm::NameText)
            .Field("SelectToggle", &UIFBFriendItemForm::SelectToggle);
    }
    if (Fresh<UIFBFriendGroup>(types)) {
        engine::TemplateTypes::Of<UIFBFriendGroup>().Field("pageIndex", &UIFBFriendGroup::pageIndex);
    }
    // The names follow the members' spelling to the letter, srollBar included. Changing the string
    // alone would still compile, but the name and the member would no longer agree.
    if (Fresh<UIFBFriendListForm>(types)) {
        engine::TemplateTypes::Of<UIFBFriendListForm>().Field("ContentTran", &UIFBFriendListForm::ContentTran)
            .Field("SendBtn", &UIFBFriendListForm::SendBtn)
            .Field("CloseBtn", &UIFBFriendListForm::CloseBtn)
            .Field("FBFriendScroll", &UIFBFriendListForm::FBFriendScroll)
            .Field("PageText", &UIFBFriendListForm::PageText)
            .Field("centerOnChild", &UIFBFriendListForm::centerOnChild)
            .Field("ScrollRectTran", &UIFBFriendListForm::ScrollRectTran)
            .Field("srollBar", &UIFBFriendListForm::srollBar)
            .Field("horiGroup", &UIFBFriendListForm::horiGroup);
    }
    if (Fresh<UIExpressionForm>(types)) {
        engine::TemplateTypes::Of<UIExpressionForm>().Field("m_transform", &UIExpressionForm::m_transform).Field("m_scrollView", &UIExpressionForm::m_scrollView);
    }
    // A member left out of this chain causes no build error; it is just not listed here. A new
    // field of the form therefore needs its own entry.
    if (Fresh<UISocialForm>(types)) {
        engine::TemplateTypes::Of<UISocialForm>().Field("m_worldBtn", &UISocialForm::m_worldBtn)
            .Field("m_friendBtn", &UISocialForm::m_friendBtn)
            .Field("m_guildBtn", &UISocialForm::m_guildBtn)
            .Field("m_challengeBtn", &UISocialForm::m_challengeBtn)
            .Field("m_sendBtn", &UISocialForm::m_sendBtn)
            .Field("m_expressionBtn", &UISocialForm::m_expressionBtn)
            .Field("m_cancelChallengeBtn", &UISocialForm::m_cancelChallengeBtn)
            .Field("m_worldChatPanel", &UISocialForm::m_worldChatPanel)
            .Field("m_friendChatPanel", &UISocialForm::m_friendChatPanel)
            .Field("m_friendRedPoint", &UISocialForm::m_friendRedPoint)
            .Field("m_inputText", &UISocialForm::m_inputText)
            .Field("m_expressionUINode", &UISocialForm::m_expressionUINode)
            .Field("m_friendChatNode", &UISocialForm::m_friendChatNode)
            .Field("m_closeBtn", &UISocialForm::m_closeBtn)
            .Field("m_maskBtn", &UISocialForm::m_maskBtn)
            .Field("m_battlePanel", &UISocialForm::m_battlePanel);
    }
    // mscrollRect has no underscore after the m, unlike its neighbour; string and member agree on
    // that.
    if (Fresh<UIWorldForm>(types)) {
        engine::TemplateTypes::Of<UIWorldForm>().Field("m_chatScrollView", &UIWorldForm::m_chatScrollView).Field("mscrollRect", &UIWorldForm::mscrollRect);
    }
    // The two sides of a challenge are listed in parallel, each with a head, name, button and win
    // member. The accepter side also has a panel of its own, so the halves are not exact mirrors.
    if (Fresh<ChallengeItem>(types)) {
        engine::TemplateTypes::Of<ChallengeItem>().Field("m_acceptedPanel", &ChallengeItem::m_acceptedPanel)
            .Field("m_acceptedInfo", &ChallengeItem::m_acceptedInfo)
            .Field("m_challengePanel", &ChallengeItem::m_challengePanel)
            .Field("m_requesterHead", &ChallengeItem::m_requesterHead)
            .Field("m_requesterName", &ChallengeItem::m_requesterName)
            .Field("m_requesterBtn", &ChallengeItem::m_requesterBtn)
            .Field("m_accepterPanel", &ChallengeItem::m_accepterPanel)
            .Field("m_accepterHead", &ChallengeItem::m_accepterHead)
            .Field("m_accepterName", &ChallengeItem::m_accepterName)
            .Field("m_accepterBtn", &ChallengeItem::m_accepterBtn)
            .Field("m_acceptBtn", &ChallengeItem::m_acceptBtn)
            .Field("m_cancelBtn", &ChallengeItem::m_cancelBtn)
            .Field("m_requesterWin", &ChallengeItem::m_requesterWin)
            .Field("m_accepterWin", &ChallengeItem::m_accepterWin);
    }
    // Names need to be distinct only within one component, because each list belongs to its own
    // Of<T>. m_transform also appears under UIExpressionForm, and m_chatScrollView under
    // UIWorldForm, as separate fields.
    if (Fresh<UIFriendForm>(types)) {
        engine::TemplateTypes::Of<UIFriendForm>().Field("m_transform", &UIFriendForm::m_transform)
            .Field("m_friendScrollView", &UIFriendForm::m_friendScrollView)
            .Field("m_chatScrollView", &UIFriendForm::m_chatScrollView)
            .Field("m_searchFriend", &UIFriendForm::m_searchFriend)
            .Field("m_blackListBtn", &UIFriendForm::m_blackListBtn)
            .Field("m_fbFriendsBtn", &UIFriendForm::m_fbFriendsBtn)
            .Field("m_friendCount", &UIFriendForm::m_friendCount);
    }
    if (Fresh<UIFriendChatForm>(types)) {
        engine::TemplateTypes::Of<UIFriendChatForm>().Field("m_chatScrollView", &UIFriendChatForm::m_chatScrollView)
            .Field("m_closeBtn", &UIFriendChatForm::m_closeBtn)
            .Field("m_sendBtn", &UIFriendChatForm::m_sendBtn)
            .Field("m_expressionBtn", &UIFriendChatForm::m_expressionBtn)
            .Field("m_inputText", &UIFriendChatForm::m_inputText)
            .Field("m_title", &UIFriendChatForm::m_title);
    }
    // Where two members share a type, a name paired with the wrong pointer compiles just as well.
    // Check close pairs such as m_addFriendBtn and m_addFBFriendBtn by eye when editing.
    if (Fresh<FriendItem>(types)) {
        engine::TemplateTypes::Of<FriendItem>().Field("m_head", &FriendItem::m_head)
            .Field("m_playerName", &FriendItem::m_playerName)
            .Field("m_guildName", &FriendItem::m_guildName)
            .Field("m_addFriendBtn", &FriendItem::m_addFriendBtn)
            .Field("m_delFriendBtn", &FriendItem::m_delFriendBtn)
            .Field("m_chatBtn", &FriendItem::m_chatBtn)
            .Field("m_challengeBtn", &FriendItem::m_challengeBtn)
            .Field("m_headBtn", &FriendItem::m_headBtn)
            .Field("m_profileBtn", &FriendItem::m_profileBtn)
            .Field("m_addFBFriendBtn", &FriendItem::m_addFBFriendBtn)
            .Field("m_redPoint", &FriendItem::m_redPoint)
            .Field("m_selectMark", &FriendItem::m_selectMark)
            .Field("m_onlinePanel", &FriendItem::m_onlinePanel);
    }
    if (Fresh<UIPlayerCheckForm>(types)) {
        engine::TemplateTypes::Of<UIPlayerCheckForm>().Field("m_head", &UIPlayerCheckForm::m_head)
            .Field("m_playerName", &UIPlayerCheckForm::m_playerName)
            .Field("m_level", &UIPlayerCheckForm::m_level)
            .Field("m_addFriendBtn", &UIPlayerCheckForm::m_addFriendBtn)
            .Field("m_delFriendBtn", &UIPlayerCheckForm::m_delFriendBtn)
            .Field("m_blackListBtn", &UIPlayerCheckForm::m_blackListBtn);
    }
    if (Fresh<UISearchPlayerForm>(types)) {
        engine::TemplateTypes::Of<UISearchPlayerForm>().Field("m_inputName", &UISearchPlayerForm::m_inputName)
            .Field("m_addBtn", &UISearchPlayerForm::m_addBtn)
            .Field("m_closeBtn", &UISearchPlayerForm::m_closeBtn);
    }
    // Without braces the guard covers this one chained statement. A second statement would need
    // them, or it would run on every call.
    if (Fresh<UIBlackListForm>(types)) engine::TemplateTypes::Of<UIBlackListForm>().Field("m_scrollView", &UIBlackListForm::m_scrollView);
}
