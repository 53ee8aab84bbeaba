/*
 * Enters the tip and overlay components in the current type registry, each under its kTypeName.
 */
#include "ui/tips/TipsTypes.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/tween/TweenComponents.h"
#include "ui/tips/MessageTip.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tips/OverlayMasks.h"

void RegisterUiTipsTypes() {
    auto& types = engine::TypeRegistry::Current();
    // PositionTweener stands for the whole tween set: if it is found, the set is taken as
    // registered and not entered twice.
    if (!types.Find<engine::PositionTweener>()) engine::RegisterTweenComponentTypes();
    types.Register<MessageTip>(std::string(MessageTip::kTypeName));
    types.Register<MessageTipControl>(std::string(MessageTipControl::kTypeName));
    types.Register<waitmask>(std::string(waitmask::kTypeName));
    types.Register<UIFadeMaskForm>(std::string(UIFadeMaskForm::kTypeName));
    types.Register<TipShow>(std::string(TipShow::kTypeName));
}
