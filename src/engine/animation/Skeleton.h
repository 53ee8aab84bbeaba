#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SkeletonData.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// The posed instance of a SkeletonData: bones with their local and world transforms in the skeleton's
// own 2D space, slots with their attachments and colours, and the skin. Headless the animations carry no
// timelines, so the pose is the setup pose.
class Skeleton {
public:
    struct Bone {
        const SkeletonData::Bone* data = nullptr;
        Bone* parent = nullptr;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        // In the skeleton's space, set by UpdateWorldTransform.
        float worldX = 0, worldY = 0, worldRotation = 0, worldScaleX = 1, worldScaleY = 1;
        const std::string& Name() const { return data->name; }
        Vector2 WorldPosition() const { return {worldX, worldY}; }
    };
    struct Slot {
        const SkeletonData::Slot* data = nullptr;
        Bone* bone = nullptr;
        std::string attachment;  // empty: nothing shown
        Color color = Color::white;
        const std::string& Name() const { return data->name; }
    };

    // Throws ArgumentNullError for no data.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Parents before children, as the data lists them.
    void UpdateWorldTransform();

    // Null when there is none of that name.
    Bone* FindBone(const std::string& name);
    const Bone* FindBone(const std::string& name) const;
    Slot* FindSlot(const std::string& name);
    const Slot* FindSlot(const std::string& name) const;
    const std::vector<Bone>& Bones() const { return bones_; }
    const std::vector<Slot>& Slots() const { return slots_; }

    // An empty name clears the slot. The name must be the slot's setup attachment or listed for the slot in
    // the present skin or in the "default" skin; otherwise nothing changes and false comes back.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    // Slots whose attachment the new skin does not list take its first one for them. An unknown skin
    // changes nothing and gives false.
    bool SetSkin(const std::string& name);
    const std::string& Skin() const { return skin_; }

    // The box around the bones' world positions, in the skeleton's space (z = 0).
    Bounds LocalBounds() const;

    Color color = Color::white;

private:
    bool Listed(const std::string& skin, const std::string& slot, const std::string& attachment) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::string skin_;
};

}  // namespace engine
