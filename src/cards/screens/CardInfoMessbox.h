#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class UICardCommonForm;

// The small popup that presents one card, or shards of one card, that the player gets or got: the face,
// the name (with the shard word for shards), the shard mark, a title and a description. The message box
// (a library below the card layer) makes it from its card popup template, which therefore carries no
// card-layer component: the card layer puts this component on the popup it is handed, bound to the
// template's named children, and fills it through the UI hooks.
class CardInfoMessbox : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardInfoMessbox";
    // The popup template's children that the fields are bound to.
    static constexpr const char* kCardPath = "Panel/Card";
    static constexpr const char* kPiecePath = "Panel/CardPiece";
    static constexpr const char* kTitlePath = "Panel/title";
    static constexpr const char* kDesPath = "Panel/content";
    static constexpr const char* kNamePath = "Panel/CardInfo";
    static constexpr const char* kClosePath = "Panel/OkBtn";

    // The popup's component: the one it carries, or a new one bound to its children (the card view made
    // under kCardPath, the close button closing the popup). None without a popup.
    static CardInfoMessbox* AttachTo(engine::SceneObject* popup);

    SCREEN_FIELDS(CardInfoMessbox,
        (engine::Ref<UICardCommonForm>, mCardCommon)
        (engine::Ref<engine::Image>, mCardPiece)
        (engine::Ref<engine::Text>, mTitle)
        (engine::Ref<engine::Text>, mRewardDes)
        (engine::Ref<engine::Text>, CardInfo)
        (engine::Ref<engine::Button>, closeBtn)
        (bool, IsPiece, false))

    // `cardNum` is not shown; `titleInfo` and `content` are language keys (a text that is none is shown
    // as it is).
    void ShowMessage(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum, const std::string& titleInfo,
                     const std::string& content, Callback<> onOkEvent);
    void CloseMess();
};

void RegisterCardInfoMessboxType();
// Fills the message box's card popup, which it has just made, with one card (CardUiHooks.ShowCardInfoMessage).
void ShowCardInfoOnMessageBox(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum,
                              const std::string& titleInfo, const std::string& content, Callback<> onOkEvent);
