#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// One pooled floating tip: each time it is activated it plays its movement and fade from the start.
class MessageTip : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageTip";

    engine::Ref<engine::PositionTweener> messageTweenPos;
    engine::Ref<engine::AlphaTweener> messageTweenAlpha;
    engine::Ref<engine::Text> tipText;

    void OnCreated() override;
    void OnEnabled() override;

private:
    void FindParts();
};
