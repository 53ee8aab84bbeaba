#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/profile/HeadData.h"
#include "engine/objects/Ref.h"

class HeadInfo;
class UIPlayerHeadIconForm;

// The avatar system: one record per avatar of the avatar table with the player's ownership of it, kept
// in the table's sorted order and changed in place by the avatar module's messages.
class HeadSystem {
public:
    void Initialize();
    // Builds and sorts the avatar list from the avatar table. Appends: the caller clears first.
    void InitHeadList();
    void Update() {}
    // Clears the avatar list.
    void UnInitialization();

    // Marks the first record of `head`'s id owned (permanent when its limit is 0), then broadcasts
    // UIActivation with `head`, found or not.
    void SetActivationHead(const std::shared_ptr<HeadInfo>& head);
    // Marks the first record of that id not owned, then broadcasts UIUndoActivation with the id.
    void SetUndoActivationHead(std::int32_t headId);
    // Appends copies of the avatars of one type, in list order, after what `heads` already holds.
    void GetHeadByType(std::int32_t headType, std::vector<HeadData>& heads) const;
    const std::vector<HeadData>& AllHeadData() const { return allHeadData; }
    // Shows the avatar selection form, opening it (hidden first) on the first use.
    void OnOpenHeadForm();

    // The avatar selection form, kept open but hidden between uses.
    engine::Ref<UIPlayerHeadIconForm> plaerHeadForm;

    // Makes the avatar module's handlers reach the hub's avatar system.
    static void RegisterHook();

private:
    std::vector<HeadData> allHeadData;
};
