#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "ui/widgets/effects/JellySteps.h"

enum class UIEffectType : std::int32_t { None = 0, TitleEffect = 1, ButtonEffect = 2, UIEffect = 3, Max = 4 };

// A wobbling entrance whose steps depend on effectType; played when started and replayed on each enabling.
class UIJellyEffect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIJellyEffect";

    SCREEN_FIELDS(UIJellyEffect,
        (UIEffectType, effectType, UIEffectType::None))
    // Not read.
    engine::Vector3 m_Scale;
    bool isStrat = false;
    engine::SequencePtr sequence;
    // The last scale tween made.
    std::shared_ptr<engine::Tweener<engine::Vector3>> tween;

    // The steps of a type: titles and buttons have their own; every other type the general one.
    static std::span<const JellyStep> StepsFor(UIEffectType type);

    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;
};

// The wobbling entrance of titles.
class UITitleJellyEffect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UITitleJellyEffect";

    // Not read.
    float enlarge = 0;
    float narrow = 0;
    engine::Vector3 m_Scale;
    engine::SequencePtr sequence;

    static std::span<const JellyStep> Steps();

    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;
};
