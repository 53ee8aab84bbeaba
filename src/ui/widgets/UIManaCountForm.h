#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Script.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiForward.h"

// One bar of a deck's mana curve: the cost label, the card count and a slider that grows to the count.
class UIManaCountForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIManaCountForm";
    static constexpr std::string_view kTemplate = "UI/CardManager/UIManaCountForm";

    engine::Text* ManaText = nullptr;
    engine::Text* NumText = nullptr;
    engine::Slider* slider = nullptr;
    std::shared_ptr<engine::Tweener<float>> ManaTween;

    void Init(const std::string& mana);
    void Reset();
    // Shows the count and grows the bar to scale x Num / 30 over a second.
    void Refresh(float Num, int scale);

    void OnEnabled() override;
};
