#pragma once

// The avatars system. The avatar issue fills it; here it has the lifecycle the hub calls.
class HeadSystem {
public:
    void Initialize();
    // The owned-avatar list from the avatar table.
    void InitHeadList();
    void Update() {}
    void UnInitialization();
};
