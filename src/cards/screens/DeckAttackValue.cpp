/*
 * Shows one signed power change on its own scene object and hides that object when the first clip
 * completes. Init activates the object, sets place, text, colour and arrow, and restarts every
 * clip it can resolve; Close, subscribed to the first clip, deactivates the object until the next
 * Init.
 */
#include "cards/screens/DeckAttackValue.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"

void DeckAttackValue::Init(std::int32_t, std::int32_t changeValue) {
    Owner()->SetActive(true);
    // Zero is not a gain: it sits at y -35 as a red "0", and its arrow is hidden further down.
    const bool gain = changeValue >= 1;
    Owner()->GetTransform()->SetLocalPosition(engine::Vector3(0, gain ? 35.0f : -35.0f, 0));
    if (engine::Text* text = attackValueText.TryGet()) {
        text->SetText(gain ? "+" + std::to_string(changeValue) : std::to_string(changeValue));
        text->color = gain ? greenColor : engine::Color(1, 0, 0, 1);
    }
    if (!closeBound_ && !AttackAnim.empty()) {
        if (engine::TweenClip* first = AttackAnim.front().TryGet()) {
            Own(first->onComplete.AddListener(engine::Delegate<void()>(engine::Ref<DeckAttackValue>(this), &DeckAttackValue::Close)));
            // Set only once a first clip was resolved, so an Init that finds none leaves the
            // subscription to a later call.
            closeBound_ = true;
        }
    }
    for (const auto& ref : AttackAnim) {
        if (engine::TweenClip* clip = ref.TryGet()) {
            clip->Restart();
            clip->Play();
        }
    }
    if (engine::Image* icon = Icon.TryGet()) {
        if (changeValue == 0) {
            icon->Owner()->SetActive(false);
        } else {
            icon->SetSprite(CustomResources::GetSpriteByName(gain ? kArrowUp : kArrowDown));
            icon->Owner()->SetActive(true);
        }
    }
}

void DeckAttackValue::Close() { Owner()->SetActive(false); }

void RegisterDeckAttackValueType() { SCREEN_TYPE(DeckAttackValue) SCREEN_METHODS(DeckAttackValue, Close); }
