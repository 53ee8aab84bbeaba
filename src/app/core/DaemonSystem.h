#pragma once

#include "foundation/Singleton.h"

// The logout to the title and the app's quit. Used only through its instance; the client never runs its
// initialise or uninitialise.
class DaemonSystem : public Singleton<DaemonSystem> {
public:
    // The logout sequence: overlay, quit request, UI handlers dropped, LoginOut, player data cleared, the
    // hub's reset, the login state, unused assets released.
    void ReturnToTitleScreen();
    void QuitApp();
    void CancelQuit() {}

protected:
    void OnInitialize() override;
    void OnUninitialize() override;

private:
    friend class Singleton<DaemonSystem>;
    DaemonSystem() = default;
};
