/*
 * Builds a posed skeleton from shared data and keeps local poses, world transforms and slot
 * attachments. The constructor copies nothing from the data but links each bone and slot to its
 * entry, resolves names to pointers and applies the setup pose. World values are derived from
 * local ones by UpdateWorldTransform, which must run after a caller changes a bone, before
 * positions or LocalBounds are read. Attachment changes by name are checked against the skins,
 * which also choose replacements in SetSkin.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// The first bone or slot whose data has the name; null when there is none.
template <class Item>
Item* ByDataName(std::vector<Item>& items, const std::string& name) {
    for (Item& item : items) {
        if (item.data->name == name) return &item;
    }
    return nullptr;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw ArgumentNullError("data");
    bones_.reserve(data_->bones.size());
    for (const auto& b : data_->bones) {
        Bone bone;
        // Points into the data, which the shared pointer in data_ keeps alive as long as the
        // skeleton.
        bone.data = &b;
        bones_.push_back(bone);
    }
    // Parents come before their children in the data, so every parent is already in place.
    for (auto& bone : bones_) {
        // Parents point into bones_ itself, so the vector must not grow or be reordered from here
        // on. A parent name that matches no bone leaves null, and the bone is then posed as a
        // root.
        if (!bone.data->parent.empty()) bone.parent = FindBone(bone.data->parent);
    }
    slots_.reserve(data_->slots.size());
    for (const auto& s : data_->slots) {
        Slot slot;
        slot.data = &s;
        slot.bone = FindBone(s.bone);
        slots_.push_back(slot);
    }
    SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
    // Refreshes the world values at once, so they never lag behind a reset.
    UpdateWorldTransform();
}

// Leaves the skin's name as it is but overwrites attachments the skin had chosen; SetSkin has to
// be called again to bring them back.
void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) {
        s.attachment = s.data->attachment;
        s.color = s.data->color;
    }
}

void Skeleton::UpdateWorldTransform() {
    constexpr float kRadians = 3.14159265358979323846f / 180.0f;
    // One pass suffices because each parent's world values are finished before its children read
    // them.
    for (auto& b : bones_) {
        if (!b.parent) {
            b.worldX = b.x;
            b.worldY = b.y;
            b.worldRotation = b.rotation;
            b.worldScaleX = b.scaleX;
            b.worldScaleY = b.scaleY;
            continue;
        }
        const Bone& p = *b.parent;
        // The offset is scaled, then rotated, then moved. A parent at (10, 0), turned 90 degrees
        // with scale 2, puts a child at local (3, 0) on world (10, 6). Rotations add and scales
        // multiply per axis, so no shear is carried down.
        const float lx = b.x * p.worldScaleX;
        const float ly = b.y * p.worldScaleY;
        const float c = std::cos(p.worldRotation * kRadians);
        const float s = std::sin(p.worldRotation * kRadians);
        b.worldX = p.worldX + lx * c - ly * s;
        b.worldY = p.worldY + lx * s + ly * c;
        b.worldRotation = p.worldRotation + b.rotation;
        b.worldScaleX = p.worldScaleX * b.scaleX;
        b.worldScaleY = p.worldScaleY * b.scaleY;
    }
}

Skeleton::Bone* Skeleton::FindBone(const std::string& name) { return ByDataName(bones_, name); }

const Skeleton::Bone* Skeleton::FindBone(const std::string& name) const {
    // Dropping const lets both overloads share one lookup, which does not modify the skeleton.
    return const_cast<Skeleton*>(this)->FindBone(name);
}

Skeleton::Slot* Skeleton::FindSlot(const std::string& name) { return ByDataName(slots_, name); }

const Skeleton::Slot* Skeleton::FindSlot(const std::string& name) const {
    return const_cast<Skeleton*>(this)->FindSlot(name);
}

// An unknown skin, or a slot the skin does not mention, counts as not listed.
bool Skeleton::Listed(const std::string& skin, const std::string& slot, const std::string& attachment) const {
    auto s = data_->skins.find(skin);
    if (s == data_->skins.end()) return false;
    auto names = s->second.find(slot);
    return names != s->second.end() &&
           std::find(names->second.begin(), names->second.end(), attachment) != names->second.end();
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachment) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    // The setup attachment is accepted whatever the skin, and the present skin is tried before the
    // default one.
    if (!attachment.empty() && attachment != slot->data->attachment && !Listed(skin_, slotName, attachment) &&
        !Listed("default", slotName, attachment)) {
        return false;
    }
    slot->attachment = attachment;
    return true;
}

bool Skeleton::SetSkin(const std::string& name) {
    auto skin = data_->skins.find(name);
    if (skin == data_->skins.end()) return false;
    skin_ = name;
    // Slots the new skin does not mention keep what they show, even if it came from the previous
    // skin.
    for (auto& [slotName, names] : skin->second) {
        Slot* slot = FindSlot(slotName);
        if (!slot || names.empty()) continue;
        // With a and b listed, a slot showing b keeps it and one showing c changes to a. A cleared
        // slot is filled too, unless the empty name is listed.
        if (std::find(names.begin(), names.end(), slot->attachment) == names.end()) slot->attachment = names.front();
    }
    return true;
}

// Takes in bone origins and not the extent of attachments, so a single bone gives a box of zero
// size. Origins spanning x from -1 to 3 and y from 0 to 2 give centre (1, 1) and size (4, 2).
Bounds Skeleton::LocalBounds() const {
    if (bones_.empty()) return Bounds(Vector3::zero, Vector3::zero);
    float minX = bones_.front().worldX, maxX = minX, minY = bones_.front().worldY, maxY = minY;
    for (const auto& b : bones_) {
        minX = std::min(minX, b.worldX);
        maxX = std::max(maxX, b.worldX);
        minY = std::min(minY, b.worldY);
        maxY = std::max(maxY, b.worldY);
    }
    return Bounds(Vector3((minX + maxX) / 2, (minY + maxY) / 2, 0), Vector3(maxX - minX, maxY - minY, 0));
}

}  // namespace engine
