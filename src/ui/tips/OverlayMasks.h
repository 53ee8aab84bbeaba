#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiForward.h"

// A mask that plays its "waitmask" state each time it is enabled and hides itself after 5 s.
class waitmask : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "waitmask";
    static constexpr float kShowTime = 5;

    engine::Ref<engine::Animator> anim;
    float dt = 0;

    void OnEnabled() override;
    void OnFrame(float frameTime) override;
};

// A fade mask that removes its own object a second after it starts.
class UIFadeMaskForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFadeMaskForm";

    void OnStarted() override;

private:
    engine::Routine RemoveLater();
};

// A looping attention pulse on an icon: wait, grow to 1.8, shrink back, rest, again; each enable starts
// it from its beginning.
class TipShow : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TipShow";

    engine::Ref<engine::Image> m_Image;
    engine::SequencePtr sequence;
    engine::TweenPtr t;

    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;
};
