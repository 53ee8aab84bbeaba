#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// The small popup announcing a card combined from shards: a text and the card. The lobby keeps it and
// shows it again; closing hides it.
class MessagePieceResult : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessagePieceResult";
    static constexpr const char* kOkButton = "Image/Ok_Button";
    static constexpr const char* kMessageText = "Image/Message_Text";
    static constexpr const char* kCardView = "Image/Frame/UICardCommonForm";

    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::SceneObject> card;

    // `message` when it is not empty, else the default text with the card's name in its rarity colour.
    void ShowMessage(std::int32_t cardID, const std::string& message);
    void CloseWin();

    void OnCreated() override;
};
