#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// A small reusable bar of the player's diamonds, gold and dust on "UI/UIPrieceForm", kept current by the
// currency event from its start to its destruction.
class UIPrieceForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIPrieceForm";
    static constexpr const char* kTemplate = "UI/UIPrieceForm";

    engine::Ref<engine::Text> m_DiamondNum;
    engine::Ref<engine::Text> m_GoldNum;
    engine::Ref<engine::Text> m_FenchenNum;

    static void RegisterTypes();

    // The three amounts in decimal.
    void Refresh();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};
