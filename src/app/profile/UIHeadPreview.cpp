/*
 * Shows the chosen avatar slot at large size and asks the server to use it. An event hands over
 * the slot; OnRefreshHeadPreview fills the picture, the condition and the button state once and
 * remembers the slot. OnFrame then rewrites the validity text from that slot, and OnUseHead sends
 * its avatar id. The slot is held by reference and looked up again at each use, so the later steps
 * do nothing when it no longer resolves.
 */
#include "app/profile/UIHeadPreview.h"

#include <span>
#include <string>

#include "app/profile/UIHeadItem.h"
#include "config/GameDatas.h"
#include "config/dCard_Unit.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/TimeUtils.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/head/HeadMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ScreenClicks.h"

std::string UIHeadPreview::ConditionText(const T_headResolve& row) {
    const std::string key = "brul_" + row.Unlock_txt();
    const auto& unlock = row.UnlockList();
    // Both values are read by index below, so a shorter list has to leave here.
    if (unlock.size() < 2) return {};
    const std::int32_t kind = unlock[0];
    const std::int32_t value = unlock[1];
    switch (kind) {
        case 0: case 2: case 3: case 4: case 9: case 10: case 14: case 15:
            // Two lookups, the inner one giving the argument of the outer: with "cond" and the
            // list {0, 3}, "brul_3" gives "three" and "Needs {0}" becomes "Needs three".
            return LanguageTool::GetTextByKey(key, LanguageTool::GetTextByKey("brul_" + std::to_string(value)));
        // Here the value is a card id. A missing card, or one that is not a dCard_Unit, gives no
        // text.
        case 1: {
            const auto found = GameDatas::Cards_Dic.find(value);
            const auto card = found != GameDatas::Cards_Dic.end()
                                  ? std::dynamic_pointer_cast<const dCard_Unit>(found->second)
                                  : nullptr;
            if (!card) return {};
            return LanguageTool::GetTextByKey(key, LanguageTool::GetTextByKey("brul_Name" + std::to_string(card->ID)));
        }
        // These kinds have a fixed sentence, so the value is not used and a "{0}" in the text
        // would stay as it is.
        case 5: case 6: case 7: case 8: case 11: case 12: case 13:
            return LanguageTool::GetTextByKey(key);
        default:
            return {};
    }
}

void UIHeadPreview::OnStarted() {
    engine::Ref<UIHeadPreview> self(this);
    CallOnClick(useButton, self, &UIHeadPreview::OnUseHead);
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIRefreshHeadPreview,
        Callback<engine::Ref<UIHeadItem>>(engine::Ref<UIHeadPreview>(this), &UIHeadPreview::OnRefreshHeadPreview));
}

void UIHeadPreview::OnDestroyed() {
    // Has to name the same event, object and method as the registration in OnStarted.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIRefreshHeadPreview,
        Callback<engine::Ref<UIHeadItem>>(engine::Ref<UIHeadPreview>(this), &UIHeadPreview::OnRefreshHeadPreview));
}

void UIHeadPreview::OnRefreshHeadPreview(engine::Ref<UIHeadItem> item) {
    UIHeadItem* slot = item.TryGet();
    if (!slot || !slot->CfgInfo) {
        if (engine::Image* image = headIcon.TryGet()) image->SetSprite(nullptr);
        if (engine::Text* text = serviceLife.TryGet()) text->SetText("");
        if (engine::Text* text = condition.TryGet()) text->SetText("");
        return;
    }
    headItem = item;
    const T_headResolve& row = *slot->CfgInfo;
    if (engine::Image* image = headIcon.TryGet()) image->SetSprite(CustomResources::GetSpriteByName("UI/Head/" + row.CardId()));
    // A slot without Data counts as not owned, which switches the use button off.
    const bool owned = slot->Data && slot->Data->isHave;
    if (engine::Button* button = useButton.TryGet()) button->SetInteractable(owned);
    if (engine::Image* image = useButtonImage.TryGet()) image->material = owned ? nullptr : disColor;
    if (engine::Text* text = condition.TryGet()) {
        // The table's text is shown as it stands: a last pass with no arguments never formats server data.
        text->SetText(Format(ConditionText(row), std::span<const engine::Boxed>()));
    }
}

void UIHeadPreview::OnFrame(float) {
    UIHeadItem* slot = headItem.TryGet();
    engine::Text* text = serviceLife.TryGet();
    if (!slot || !slot->Data || !text) return;
    const HeadData& data = *slot->Data;
    // An owned avatar shows its own remaining time; one not owned shows the period its table row
    // offers.
    if (data.isHave) {
        text->SetText(data.isPermanent ? LanguageTool::GetTextByKey("brul_永久")
                                       : TimeUtils::SplitTimeMinutes(TimeUtils::GetTime(std::to_string(data.dateTime))));
    } else if (data.headCfg) {
        // A negative limit means permanent. Otherwise the number and the unit are joined: 7 gives
        // "7 days" with an English unit of " days".
        text->SetText(data.headCfg->LimitTime() < 0
                          ? LanguageTool::GetTextByKey("brul_永久")
                          : std::to_string(data.headCfg->LimitTime()) + LanguageTool::GetTextByKey("brul_天"));
    }
}

void UIHeadPreview::OnUseHead() {
    UIHeadItem* slot = headItem.TryGet();
    if (!slot || !slot->CfgInfo) return;
    ReqSetHeadMessage request;
    request.HeadId(slot->CfgInfo->Id());
    Networker::Instance().SendMessage(request, ReqSetHeadMessage::ID);
}
