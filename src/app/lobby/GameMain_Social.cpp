// The lobby's smaller forms and popups that many screens open through GameMain.Instance: the social form
// with its search, emote picker and private chat, the card detail, the deck list, the synthesis result,
// the reward panel and the sign-in award. Each is created on first use and reused.

#include <string>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyObjects.h"
#include "app/player/Player.h"
#include "config/GameDataEnums.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/dialogs/MessagePieceResult.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"

namespace {

using lobby::CreateUnder;
using lobby::TransformOf;

// The social "new" marker of BtnTipList.
constexpr std::size_t kSocialMarker = 3;
constexpr const char* kSocialTemplate = "UI/Social/UISocialForm";
constexpr const char* kSearchPlayerTemplate = "UI/Social/UISearchPlayerForm";
constexpr const char* kExpressionTemplate = "UI/Social/UIExpressionForm";
constexpr const char* kFriendChatTemplate = "UI/Social/UIFriendChatForm";
// The world page of the social form.
constexpr std::int32_t kSocialPageWorld = 1;
constexpr const char* kCardDetailTemplate = "UI/UIShowCardDetailForm";
constexpr const char* kPieceResultTemplate = "UI/MessagePieceResult";
constexpr const char* kRewardTitle = "ImageWindow/TextBonusLabel1";
constexpr const char* kRewardMessage = "ImageWindow/msgText";
constexpr const char* kDefaultRewardTitle = "brul_恭喜您获得了如下奖励";

// The social forms are the social layer's components: the lobby keeps typed handles and reaches their
// objects through the component base.
engine::Component* FormComponent(const engine::RefBase& form) {
    // An empty handle and an object that is no component both give null, so callers need a single
    // test.
    return dynamic_cast<engine::Component*>(form.TryGetObject());
}

// A form that is itself active counts as hidden while one of its parents is inactive.
bool SocialPartShown(const engine::RefBase& form) {
    engine::Component* c = FormComponent(form);
    return c != nullptr && c->Owner()->ActiveInHierarchy();
}

void SetShownInSocial(const engine::RefBase& form, bool active) {
    if (engine::Component* c = FormComponent(form)) c->Owner()->SetActive(active);
}

// If the path leads to no Text under the root, the call does nothing.
void SetText(engine::SceneObject* root, const char* path, const std::string& text) {
    if (engine::Text* label = uiparts::ChildComponent<engine::Text>(root, path)) label->SetText(text);
}

}  // namespace

// ---- social form ----

void GameMain::LoadSocialTemplate() {
    // Can be called ahead of time to preload the form, since a filled handle ends it. The hook
    // turns the created object into the typed handle that the lobby keeps.
    if (m_socialForm) return;
    m_socialForm = AppHook<SocialHooks>::Current().SocialFormOf(
        CreateUnder(kSocialTemplate, TransformOf(GameMainCanvasObj.TryGet())));
}

// The argument is ignored: every call opens the form, and closing goes through HideocialUI.
void GameMain::ShowSocialUI(bool) {
    LoadSocialTemplate();
    // Creation can fail. Returning here keeps the main UI visible, so the player is not left with
    // an empty screen.
    if (!m_socialForm) return;
    SetShownInSocial(m_socialForm, true);
    AppHook<SocialHooks>::Current().SocialShow(m_socialForm, kSocialPageWorld);
    ShowMainUIAnima(false);
    if (kSocialMarker < BtnTipList.size()) {
        if (engine::SceneObject* marker = BtnTipList[kSocialMarker].TryGet()) marker->SetActive(false);
    }
}

void GameMain::HideocialUI() {
    // Without a form nothing was opened here, so the main UI is not touched either.
    if (!m_socialForm) return;
    SetShownInSocial(m_socialForm, false);
    ShowMainUIAnima(true);
}

bool GameMain::isSocilaVisible() { return SocialPartShown(m_socialForm); }

// Does not need the social form: the search form is created under the lobby canvas, and the main
// UI stays as it is.
void GameMain::ShowSearchFriend() {
    if (!m_searchFriendUI) {
        m_searchFriendUI = AppHook<SocialHooks>::Current().SearchPlayerFormOf(
            CreateUnder(kSearchPlayerTemplate, TransformOf(GameMainCanvasObj.TryGet())));
    }
    SetShownInSocial(m_searchFriendUI, true);
}

void GameMain::ShowExpression(bool isShow, std::int64_t playerID) {
    // The emote picker is placed under a node that the hook finds from the social form, so that
    // form has to exist first.
    if (!m_socialForm) {
        FLogger::LogWarning("the social form does not exist; the emote picker is not shown");
        return;
    }
    SocialHooks& hooks = AppHook<SocialHooks>::Current();
    if (!m_expressionFrom) {
        engine::SceneObject* created = CreateUnder(kExpressionTemplate, hooks.ExpressionNode(m_socialForm));
        if (created != nullptr) {
            // Position and scale are relative to that node and are set only at creation; later
            // calls reuse the picker where it stands.
            created->GetTransform()->SetLocalPosition(engine::Vector3(-146, 162, 0));
            created->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            // The handle is filled only when creation succeeded, so after a failure the next call
            // tries again.
            m_expressionFrom = hooks.ExpressionFormOf(created);
        }
    }
    SetShownInSocial(m_expressionFrom, isShow);
    hooks.ShowExpressionUI(m_expressionFrom, playerID);
}

void GameMain::ShowFriendChat(bool isShow, std::int64_t playerID) {
    if (!m_socialForm) return;
    SocialHooks& hooks = AppHook<SocialHooks>::Current();
    if (!m_friendChatForm) {
        m_friendChatForm = hooks.FriendChatFormOf(CreateUnder(kFriendChatTemplate, hooks.FriendChatNode(m_socialForm)));
    }
    // Tested again because the creation above can fail. Nothing is sent to the hooks without a
    // form.
    if (!m_friendChatForm) return;
    SetShownInSocial(m_friendChatForm, isShow);
    if (isShow) {
        hooks.ShowFrinedChat(m_friendChatForm, playerID);
        // Opening the chat counts as reading it, so the friend's red point in the social form is
        // switched off.
        hooks.RefreshFriendRedPoint(m_socialForm, playerID, false);
    } else {
        // The form is reused for other friends, so its content is cleared when it closes.
        hooks.ClearChatInfo(m_friendChatForm);
    }
}

void GameMain::AddFriendChat(std::shared_ptr<ClientChatInfo> data, bool isNew) {
    // A message that arrives while the chat is not visible is not added to the form by this call.
    if (!SocialPartShown(m_friendChatForm)) return;
    AppHook<SocialHooks>::Current().AddSocialItem(m_friendChatForm, std::move(data), isNew);
}

// Returns 0 when no private chat is visible, so a caller can compare the result with a sender's id
// without a separate test.
std::int64_t GameMain::GetChatFriendID() {
    if (!SocialPartShown(m_friendChatForm)) return 0;
    return AppHook<SocialHooks>::Current().PlayerID(m_friendChatForm);
}

// ---- card detail, deck list, synthesis result ----

void GameMain::ShowCardDetail(std::int32_t Card, engine::Vector3 cardPos) {
    if (!m_UICardDetail) {
        engine::Canvas* bonus = canvasBonus.TryGet();
        m_UICardDetail = CreateUnder(kCardDetailTemplate, bonus != nullptr ? bonus->Owner()->GetTransform() : nullptr);
    }
    engine::SceneObject* detail = m_UICardDetail.TryGet();
    if (detail == nullptr) return;
    // The reused popup gets its new card before it is switched on, so the previous card does not
    // appear first.
    AppHook<CardHooks>::Current().ShowCardInfo(detail, Card, cardPos);
    detail->SetActive(true);
}

void GameMain::ShowDeckList(engine::SceneObject* content, Callback<> selectDeckCall) {
    CardHooks& cards = AppHook<CardHooks>::Current();
    engine::Transform* parent = TransformOf(content);
    // The card layer holds the one list, and the lobby has no field for it. It is created only
    // when none exists; an existing list is reused and ShowDeckList below receives the new parent
    // and callback.
    if (cards.DeckSelectInstance() == nullptr) {
        if (engine::SceneObject* list = UITool::CreateObject(templateDeckSelect, parent)) {
            list->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 0));
            list->GetTransform()->SetLocalPosition(engine::Vector3(1, 1, 0));
        } else {
            FLogger::LogWarning("the deck selection list could not be made");
        }
    }
    cards.ShowDeckList(parent, std::move(selectDeckCall));
}

void GameMain::ShowMessagePieceResult(std::int32_t pieceID, const std::string& message) {
    if (!m_MessagePieceResult) {
        m_MessagePieceResult = CreateUnder(kPieceResultTemplate, TransformOf(GameMainCanvasObj.TryGet()));
    }
    engine::SceneObject* popup = m_MessagePieceResult.TryGet();
    if (popup == nullptr) return;
    // Switched on before the text is set, so ShowMessage works on an active popup.
    popup->SetActive(true);
    if (auto* result = popup->GetComponent<MessagePieceResult>()) result->ShowMessage(pieceID, message);
}

// ---- reward panel ----

void GameMain::OpenRewardPanel(std::int32_t type, std::int32_t count, RewardCallback callback, std::int32_t n,
                               const std::string& titleText, const std::string& msgText) {
    // The panel is filled first and switched on near the end, so the previous reward is not seen.
    // Each part is optional, and a missing icon or label is skipped.
    if (engine::Image* icon = imageBonusItem.TryGet()) {
        icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
    }
    if (engine::Text* amount = textBonusCount.TryGet()) {
        amount->SetText(std::to_string(count) + Player::GoldBonusText(count));
    }
    if (engine::SceneObject* panel = goBonus.TryGet()) {
        // Both texts are language keys. An empty title falls back to the default key, while an
        // empty message clears the label, because the reused panel would otherwise keep the last
        // message.
        SetText(panel, kRewardTitle, LanguageTool::GetTextByKey(titleText.empty() ? kDefaultRewardTitle : titleText));
        SetText(panel, kRewardMessage, msgText.empty() ? std::string() : LanguageTool::GetTextByKey(msgText));
    }
    // The previous callback is replaced even when the new one is empty, so closing this panel
    // cannot run the action of an earlier one.
    BonusCallback = std::move(callback);
    if (engine::SceneObject* panel = goBonus.TryGet()) panel->SetActive(true);
    // Kept for CloseRewardPanel, which passes this number to the callback.
    PointsChange = n;
}

void GameMain::CloseRewardPanel() {
    // The panel is hidden first, so the callback already finds it closed. Its argument is the `n`
    // of the latest OpenRewardPanel.
    if (engine::SceneObject* panel = goBonus.TryGet()) panel->SetActive(false);
    // The callback stays until the next panel replaces it.
    if (BonusCallback) BonusCallback(PointsChange);
}

// ---- sign-in award ----

void GameMain::ShowSignAward() {
    GameMainSystem* system = GameCenter::gameMainSystem.get();
    if (system == nullptr || !system->signInfo) return;
    // The award is shown only while no battle page is waiting to be reopened.
    if (system->PreBattlePage != PreBattlePageKind::None) return;
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    // A player with no sign-in yet does not get the award while IsInPveMap is set; from the first
    // sign-in on, the flag no longer matters. ShowPVP sets this flag as well.
    if (tasks.SignTimes() == 0 && system->IsInPveMap) return;
    if (!templateSignForm) return;
    // The control is created once from the template and then reused, which is why the refresh
    // below runs at every call.
    if (!SignControl) SignControl = tasks.CreateSignControl(templateSignForm);
    tasks.RefreshAward(SignControl);
}

// A refresh passes the same conditions as a first showing, so it can end without showing anything.
void GameMain::OnSignInRefresh() { ShowSignAward(); }
