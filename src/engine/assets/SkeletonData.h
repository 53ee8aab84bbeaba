#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataFile.h"
#include "engine/math/Color.h"

namespace engine {

// A skeletal model's description: bones, slots, skins and the animations with their timed events.
class SkeletonData : public AssetOfKind<AssetKind::SkeletonData> {
public:
    using AssetOfKind::AssetOfKind;

    struct Bone {
        std::string name;
        std::string parent;  // empty for the root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        std::string bone;
        std::string attachment;
        Color color = Color::white;
    };
    struct Event {
        float time = 0;
        std::string name;
        std::optional<int> intValue;
        std::optional<float> floatValue;
        std::optional<std::string> stringValue;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Event> events;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    // skin → slot → attachment names
    std::map<std::string, std::map<std::string, std::vector<std::string>>> skins;
    std::vector<Animation> animations;

    const Bone* FindBone(const std::string& name) const;
    const Animation* FindAnimation(const std::string& name) const;

    // Reads an "engine-skeleton" document; `path` names it in errors.
    static std::shared_ptr<SkeletonData> FromJson(const Json& doc, const std::string& path);
};

}  // namespace engine
