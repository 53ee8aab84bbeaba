/*
 * Fills the message box's card popup with one card or with shards of it. The free function at the
 * end takes the popup that the message box holds, has this component attached to it, and passes
 * the card and texts on. Attaching binds the popup's named children once and wires the close
 * button; showing then writes the face, name, shard mark and texts. A child that was not found
 * leaves its reference empty, and that part is skipped.
 */
#include "cards/screens/CardInfoMessbox.h"

#include <utility>

#include "cards/screens/ScreenParts.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/CardInfo.h"
#include "config/DBtools.h"
#include "config/GameDataEnums.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

void CardInfoMessbox::ShowMessage(std::int32_t cardId, std::int32_t cardType, std::int32_t, const std::string& titleInfo,
                                  const std::string& content, Callback<> onOkEvent) {
    if (UICardCommonForm* face = mCardCommon.TryGet()) face->Refresh(cardId, 0);
    switch (static_cast<RewardType>(cardType)) {
        case RewardType::FixedWildEpicShards:
        case RewardType::FixedWildLegendaryShards:
        case RewardType::FixedCardShards:
            IsPiece = true;
            break;
        case RewardType::Card:
            IsPiece = false;
            break;
        // Any other kind leaves the flag as the last call set it: a popup that showed shards goes
        // on showing shards.
        default:
            break;
    }
    const std::shared_ptr<::CardInfo> info = UITool::GetCardInfo(DBtools::GetCardMod(cardId), false);
    // The face and the shard flag have already changed here. For an id without a definition the
    // name, mark, title and description keep what they held, and the OK action is not added.
    if (!info || !info->dCardInfo) return;
    std::int32_t baseId = info->dCardInfo->ID;
    // A twinkle copy has no name key of its own and uses that of its base card: 101001 % 100000 =
    // 1001, so the key is brul_Name1001.
    if (baseId >= 100001) baseId %= 100000;
    if (engine::Text* name = CardInfo.TryGet()) {
        std::string text = LanguageTool::GetTextByKey("brul_Name" + std::to_string(baseId));
        if (IsPiece) text += LanguageTool::GetTextByKey("brul_碎片");
        name->SetText(text);
    }
    if (onOkEvent) {
        // Added beside the CloseMess listener from AttachTo, so one press both runs the caller's
        // action and closes the popup.
        if (engine::Button* close = closeBtn.TryGet()) Own(close->onClick.AddListener(std::move(onOkEvent)));
    }
    if (engine::Image* mark = mCardPiece.TryGet()) mark->Owner()->SetActive(IsPiece);
    if (engine::Text* title = mTitle.TryGet()) {
        title->SetText(LanguageTool::GetTextByKey(titleInfo.empty() ? std::string("brul_说明") : titleInfo));
    }
    if (engine::Text* des = mRewardDes.TryGet()) {
        des->SetText(LanguageTool::GetTextByKey(content.empty() ? std::string("brul_卡牌说明") : content));
    }
}

CardInfoMessbox* CardInfoMessbox::AttachTo(engine::SceneObject* popup) {
    using uiparts::ChildOf;
    if (popup == nullptr) return nullptr;
    // A popup that already has the component is returned as it is. Binding it again would make a
    // second card view and a second close listener.
    if (CardInfoMessbox* box = popup->GetComponent<CardInfoMessbox>()) return box;
    CardInfoMessbox* box = popup->AddComponent<CardInfoMessbox>();
    engine::Transform* root = popup->GetTransform();
    box->mCardPiece = ChildOf<engine::Image>(root, kPiecePath);
    box->mTitle = ChildOf<engine::Text>(root, kTitlePath);
    box->mRewardDes = ChildOf<engine::Text>(root, kDesPath);
    box->CardInfo = ChildOf<engine::Text>(root, kNamePath);
    box->closeBtn = ChildOf<engine::Button>(root, kClosePath);
    // Without this anchor no card view is made, mCardCommon stays empty and ShowMessage skips the
    // face but still writes the texts.
    if (engine::Transform* anchor = root->Find(kCardPath)) {
        engine::SceneObject* view =
            UITool::CreateObject(CustomResources::GetTemplateByName(UICardCommonForm::kTemplate), anchor);
        if (view != nullptr) box->mCardCommon = view->GetComponent<UICardCommonForm>();
    }
    if (engine::Button* close = box->closeBtn.TryGet()) {
        box->Own(close->onClick.AddListener(Callback<>(engine::Ref<CardInfoMessbox>(box), &CardInfoMessbox::CloseMess)));
    }
    return box;
}

// Destroys the whole popup object, not only this component.
void CardInfoMessbox::CloseMess() { engine::SceneObject::Destroy(Owner()); }

void RegisterCardInfoMessboxType() { SCREEN_TYPE(CardInfoMessbox) SCREEN_METHODS(CardInfoMessbox, CloseMess); }

void ShowCardInfoOnMessageBox(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum,
                              const std::string& titleInfo, const std::string& content, Callback<> onOkEvent) {
    // An empty popup reference comes in as null and AttachTo hands null back, so this one check
    // covers it. The OK action is then dropped without being run.
    CardInfoMessbox* box = CardInfoMessbox::AttachTo(MessageBox::CardInfoBox.TryGet());
    if (box == nullptr) {
        FLogger::LogWarning("the card popup was not made; nothing to fill");
        return;
    }
    box->ShowMessage(cardId, cardType, cardNum, titleInfo, content, std::move(onOkEvent));
}
