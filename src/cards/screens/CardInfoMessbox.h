#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "ui/tool/ChildComponent.h"

class UICardCommonForm;

// The small popup that presents one card, or shards of one card, that the player gets or got: the face,
// the name (with the shard word for shards), the shard mark, a title and a description. The message box
// (a library below the card layer) makes it from its card popup template, which therefore carries no
// card-layer component: the card layer puts this component on the popup it is handed, bound to the
// template's named children, and fills it through the UI hooks.
class CardInfoMessbox : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardInfoMessbox";
    // The popup template's child that the card view is made under.
    static constexpr const char* kCardPath = "Panel/Card";

    // The popup's component: the one it carries, or a new one bound to its children (the card view made
    // under kCardPath, the close button closing the popup). None without a popup.
    static CardInfoMessbox* AttachTo(engine::SceneObject* popup);

    engine::Ref<UICardCommonForm> mCardCommon;
    // The popup template's children that the fields are bound to.
    SCREEN_PARTS(
        (engine::Image, mCardPiece, "Panel/CardPiece")
        (engine::Text, mTitle, "Panel/title")
        (engine::Text, mRewardDes, "Panel/content")
        (engine::Text, CardInfo, "Panel/CardInfo")
        (engine::Button, closeBtn, "Panel/OkBtn"))
    bool IsPiece = false;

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
