#include "protocol/cards/CardHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/CardHook.h"
#include "net/hooks/MessageBoxHook.h"

namespace {

// The OK box of a failed deck request; both texts are language keys.
void ShowDeckFailureBox(MessageBoxHook& box, const char* text) {
    box.ShowMessage("提示", text, false, 1, {}, {}, "", "");
}

}  // namespace

void ResCreateCardGroupResultHandler::Action() {
    auto m = SharedMsg();
    auto cards = Require<CardHook>();
    // Whatever the result, the card system learns that the answer came, so a failure does not leave
    // deck creation blocked.
    if (cards) cards->OnCreateReplyArrived(m->Result());
    if (m->Result() == 0) {
        if (cards) cards->OnResCreateCardGroup(m);
    } else if (m->Result() > 0) {
        if (auto box = Require<MessageBoxHook>()) ShowDeckFailureBox(*box, "新建套牌失败");
    }
}

void ResDeleteCardGroupResultHandler::Action() {
    const auto& m = Msg();
    if (m.Result() == 0) {
        if (auto cards = Require<CardHook>()) cards->OnResRemoveDeckCallback(m.GroupId());
    } else if (m.Result() > 0) {
        if (auto box = Require<MessageBoxHook>()) ShowDeckFailureBox(*box, "删除套牌失败");
    }
}

void ResNewCardsHandler::Action() {
    if (auto cards = Require<CardHook>()) cards->OnNewCards(std::move(SharedMsg()->CardId()));
}

void ResCardStatisticsHandler::Action() {
    EventManager::Instance().Broadcast(UIEventDefine::UICardStatistics_Refresh, Msg().Card());
}

// ---- deck saving, deck renames and granted cards ----

void ResSetCardGroupResultHandler::Action() {
    const auto& m = Msg();
    if (m.Result() == 0) {
        if (auto cards = Require<CardHook>()) cards->OnReqSaveDeckCallback();
        return;
    }
    // The editor refuses a new save while one is under way: clear that first, so the player can retry.
    if (auto cards = Require<CardHook>()) cards->SetIsSaving(false);
    if (auto box = Require<MessageBoxHook>()) ShowDeckFailureBox(*box, "保存套牌失败");
}

void ResAddCardHandler::Action() {
    const auto& m = Msg();
    if (auto cards = Require<CardHook>()) cards->OnAddCard(m.CardId(), m.Newcard());
}
