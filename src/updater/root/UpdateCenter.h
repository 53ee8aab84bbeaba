#pragma once

#include <string>

#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

namespace Quorvan::Update {

// The first scene's updater component: at its start it gives the scene an event system when there is none,
// and hooks the background downloader's per-frame work and the updater's tween list into the root's frame
// event, once, in that order. It also offers the two
// operations that build the updater's persistent root.
class UpdateCenter : public engine::Script {
public:
    static constexpr const char* kTypeName = "UpdateCenter";

    // The updater starts with this component: the app's event log hears it ("UpdateCenter.Add").
    void OnCreated() override;
    void OnStarted() override;

    // The template at `path` loaded with the Reference flag, instantiated and named `goName`; none when
    // there is no such template.
    static engine::SceneObject* LoadTemplateFromResources(const std::string& path, const std::string& goName);
    // `child` under `parent` (the scene root for none), at zero local position, no rotation, unit scale.
    static void AddChild(engine::SceneObject* parent, engine::SceneObject* child);
};

}  // namespace Quorvan::Update
