#pragma once

#include <cstdint>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "foundation/Callback.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Stand-ins of the card layer's screens that the lobby opens.

// The card detail view.
class ShowCardDetail final : public StandinOf<ShowCardDetail> {
public:
    static constexpr std::string_view kFormName = "ShowCardDetail";
    static constexpr std::string_view kTypeName = "ShowCardDetail";

    void ShowCardInfo(std::int32_t card, engine::Vector3 cardPos);

    std::int32_t card = 0;
    engine::Vector3 cardPos{};
};
