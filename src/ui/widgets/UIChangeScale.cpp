/*
 * Builds one tween sequence in OnStarted, replays it on later enablings and kills it on
 * destruction. An OnTweenCallback overload has to be called before OnStarted to take effect,
 * because the sequence captures a copy of the callback. With the int overload the index waits in
 * Object until the end of the sequence broadcasts it.
 */
#include "ui/widgets/UIChangeScale.h"

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/EnumValue.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"

void UIChangeScale::OnTweenCallback(Callback<> action) { call = std::move(action); }

void UIChangeScale::OnTweenCallback(std::int32_t value) {
    // Read only when the callback runs, so a sequence already armed this way announces the newer
    // value.
    Object = value;
    call = Callback<>(engine::Ref<UIChangeScale>(this), &UIChangeScale::OnFunctionOPenCallBack);
}

void UIChangeScale::OnFunctionOPenCallBack() {
    // The pointer form of any_cast gives null for an empty or differently typed Object instead of
    // throwing.
    const std::int32_t* value = std::any_cast<std::int32_t>(&Object);
    if (!value) {
        FLogger::LogWarning("UIChangeScale: no button index to announce");
        return;
    }
    EventManager::Instance().Broadcast(engine::EnumValue(UIEventDefine::FunctionOPenTip), *value);
}

void UIChangeScale::OnStarted() {
    m_Scale = GetTransform()->LocalScale();
    sequence = engine::Tweens::Sequence();
    sequence->Append(engine::Tweens::Scale(GetTransform(),
                                           engine::Vector3(m_Scale.x * Rate, m_Scale.y * Rate, m_Scale.z), fTime));
    sequence->AppendInterval(0);
    // The action is taken as it stands now: arming it later does not change a built sequence.
    const Callback<> action = call;
    sequence->AppendCallback([action] {
        if (action) action();
    });
    sequence->SetAutoKill(false);
    sequence->SetTarget(engine::Ref<UIChangeScale>(this));
}

void UIChangeScale::OnEnabled() {
    // Null until OnStarted has built it, so an earlier enabling does nothing.
    if (sequence) sequence->Restart(true);
}

void UIChangeScale::OnDestroyed() {
    if (sequence) sequence->Kill();
    sequence.reset();
}
