#pragma once

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {
class SceneObject;
}
struct PackStruc;

// The card-pack detail screen, as the store items reach it; the pack detail screens fill it in.
class CardPackageDetailShow : public engine::Script {
public:
    static inline engine::InstanceSlot<CardPackageDetailShow> Instance;
    virtual void Show(const PackStruc& /*pack*/) {}
    engine::Ref<engine::SceneObject> mask;
};
