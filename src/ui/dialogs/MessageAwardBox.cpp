/*
 * Shows queued rewards one face at a time. ShowAward adds rewards and message keys to the queues
 * and calls ReOpenFace, which takes the front reward and fills the currency or the card face. Both
 * OK buttons call ReOpenFace again, so each click moves on by one face. Once the queue is empty,
 * ReOpenFace runs the OK action and CloseWin hides the box.
 */
#include "ui/dialogs/MessageAwardBox.h"

#include <algorithm>

#include "config/GameDataEnums.h"
#include "engine/console/Console.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/records/RewardRecords.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/AppUiHooks.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace {

void ShowAwardPart(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

// Switches the component's whole object, not just the component; an empty reference is ignored.
template <class T>
void ShowAwardPart(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.TryGet()) c->Owner()->SetActive(shown);
}

void SetIcon(const engine::Ref<engine::Image>& image, std::int32_t kind) {
    if (engine::Image* i = image.TryGet()) {
        i->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(kind)));
        // The size comes from the sprite, so this has to follow SetSprite.
        i->SetNativeSize();
    }
}

std::string Times(std::int32_t amount) { return "X" + std::to_string(amount); }

}  // namespace

// ActiveReward starts as a blank reward rather than null; IsShowActive is what keeps it off the
// face.
MessageAwardBox::MessageAwardBox() : ActiveReward(std::make_shared<Reward>()) {}

// Builds the card view under CardTran unless one is already set. Without its template the box
// still works for currencies, and a warning is logged.
void MessageAwardBox::OnCreated() {
    if (!UICardCommonForm.TryGet()) {
        engine::SceneObject* parent = CardTran.TryGet();
        engine::SceneObject* view = UITool::CreateObject(CustomResources::GetTemplateByName(kCardViewTemplate),
                                                         parent ? parent->GetTransform() : nullptr);
        if (view != nullptr) {
            view->GetTransform()->SetLocalPosition(engine::Vector3(-484.5f, 17.5f, 0));
            view->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            UICardCommonForm = view;
        } else {
            engine::Console::Warning("MessageAwardBox: the card view template is missing");
        }
    }
    messagebox::EnsureManagement(*this, m_UIment);
}

void MessageAwardBox::OnEnabled() {
    // The box is enabled again whenever it reappears, so the flag limits the button wiring to the
    // first time.
    if (shownOnce_) return;
    shownOnce_ = true;
    str1 = "brul_恭喜你获得如下奖励";
    str2 = "brul_恭喜你获得{0}";
    Callback<> next(engine::Ref<MessageAwardBox>(this), &MessageAwardBox::ReOpenFace);
    messagebox::AddAction(OkBtn1, next);
    messagebox::AddAction(OkBtn2, next);
}

void MessageAwardBox::ShowAward(std::vector<std::shared_ptr<Reward>>& results, const std::vector<std::string>& InfoStrs,
                                Callback<> OkEvent, bool isBuff) {
    auto isKind = [](const std::shared_ptr<Reward>& r, RewardType kind) { return r && r->RewardType() == kind; };
    // Searches from the back, so the last activity-points reward is the one picked.
    auto active = std::find_if(results.rbegin(), results.rend(),
                               [&](const std::shared_ptr<Reward>& r) { return isKind(r, RewardType::Liveness); });
    ActiveReward = active != results.rend() ? *active : nullptr;
    // An activity reward was found, so the list is not empty and back() is valid. When a card
    // comes last the points are not set beside anything: they stay in the list and get a currency
    // face of their own.
    IsShowActive = ActiveReward != nullptr && !isKind(results.back(), RewardType::Card);
    // A reverse iterator's base() is one element further on, hence the step with next. In Gold,
    // Liveness, Diamond this erases Liveness and leaves Gold, Diamond.
    if (IsShowActive) results.erase(std::next(active).base());

    for (const auto& r : results) _Results.push_back(r);
    if (!InfoStrs.empty()) {
        for (const auto& s : InfoStrs) _Strs.push_back(s);
    } else {
        // An empty key is queued so that this call's message falls back to the default line
        // instead of keeping the previous key.
        _Strs.emplace_back();
    }
    _OkEvent = std::move(OkEvent);
    m_isBuff = isBuff;
    ReOpenFace();
}

// Loops only past entries without a face, namely null rewards and gift packs; otherwise it returns
// after handling one reward.
void MessageAwardBox::ReOpenFace() {
    while (true) {
        if (_Results.empty()) {
            if (_OkEvent) {
                // Invoked through a copy, so assigning _OkEvent while the action runs does not
                // replace the callback being executed. CloseWin clears the member, so the call has
                // to come first.
                Callback<> ok = _OkEvent;
                ok.Invoke();
            }
            CloseWin();
            return;
        }
        messagebox::EnsureManagement(*this, m_UIment)
            ->SetOpenAction(Callback<>(engine::Ref<MessageAwardBox>(this), &MessageAwardBox::ReOpenFace));
        _NowAward = _Results.front();
        // Removed before it is examined, so a skipped entry cannot come round again.
        _Results.pop_front();
        if (!_NowAward) {
            engine::Console::Warning("MessageAwardBox: an empty reward is skipped");
            continue;
        }
        const std::int32_t kind = static_cast<std::int32_t>(_NowAward->RewardType());
        switch (static_cast<RewardType>(kind)) {
            case RewardType::Gold:
            case RewardType::Dust:
            case RewardType::Stamina:
            case RewardType::Liveness:
            case RewardType::Diamond: ShowCurrencyFace(kind, _NowAward->RewardNumber()); return;
            case RewardType::Card: ShowCardFace(_NowAward->RewardId(), _NowAward->RewardNumber()); return;
            // A gift pack has no face: it is skipped and the queue goes on, so the rewards after it and the
            // OK action are not left waiting for an unrelated later call.
            case RewardType::GiftPack: continue;
            default: return;  // nothing to show; the next OK moves on
        }
    }
}

// With no key left, _mStr keeps its value: one key queued for three rewards is shown on all three
// faces.
void MessageAwardBox::TakeMessageKey() {
    if (_Strs.empty()) return;
    _mStr = std::move(_Strs.front());
    _Strs.pop_front();
}

void MessageAwardBox::ShowCurrencyFace(std::int32_t kind, std::int32_t amount) {
    ShowAwardPart(CurrencyFace, true);
    ShowAwardPart(CardOrPieceFace, false);
    TakeMessageKey();
    if (_mStr.empty()) messagebox::SetKeyText(message1, str1, false);
    else messagebox::SetKeyText(message1, _mStr, true);
    SetIcon(Icon1, kind);
    std::string amountText;
    AppUiHooks& app = HookSlot<AppUiHooks>::Current();
    if (kind == static_cast<std::int32_t>(RewardType::Dust)) amountText = app.DustBonusText(amount);
    else if (kind == static_cast<std::int32_t>(RewardType::Gold)) amountText = app.GoldBonusText(amount);
    else amountText = Times(amount);
    // Replaces the bonus text unless the flag is set, so only gold and dust in a bonus call keep
    // it. Five diamonds read X5 either way.
    if (!m_isBuff) amountText = Times(amount);
    messagebox::SetPlainText(AwardNumText1, amountText);

    // Neither the flag nor ActiveReward changes between faces, so the points stand beside each
    // currency face until the next ShowAward.
    ShowAwardPart(Icon_2, IsShowActive);
    ShowAwardPart(AwardNumText_2, IsShowActive);
    if (IsShowActive && ActiveReward) {
        SetIcon(Icon_2, static_cast<std::int32_t>(ActiveReward->RewardType()));
        messagebox::SetPlainText(AwardNumText_2, Times(ActiveReward->RewardNumber()));
    }
}

void MessageAwardBox::ShowCardFace(std::int32_t cardId, std::int32_t count) {
    ShowAwardPart(CurrencyFace, false);
    ShowAwardPart(CardOrPieceFace, true);
    HookSlot<CardUiHooks>::Current().RefreshCardView(UICardCommonForm.TryGet(), cardId, 0);
    TakeMessageKey();
    if (_mStr.empty()) {
        // The word for a card is looked up first and passed as the argument for the {0} in str2.
        // The result is finished text, so it is set as plain text and not as a key.
        messagebox::SetPlainText(message2, LanguageTool::GetTextByKey(str2, LanguageTool::GetTextByKey("brul_卡牌")));
    } else {
        messagebox::SetKeyText(message2, _mStr, true);
    }
    messagebox::SetPlainText(AwardNumText2, Times(count));
}

// Leaves the reward and message queues as they are. The action is cleared last because the
// removals above it still need it.
void MessageAwardBox::CloseWin() {
    Owner()->SetActive(false);
    if (_OkEvent) {
        messagebox::RemoveAction(OkBtn1, _OkEvent);
        messagebox::RemoveAction(OkBtn2, _OkEvent);
    }
    _OkEvent = nullptr;
}
