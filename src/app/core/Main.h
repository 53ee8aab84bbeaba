#pragma once

#include <string_view>
#include <vector>

#include "app/core/Define.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"

// The first scene's component: the intro movie, then the resource updater.
class Main : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "Main";

    // The first scene's own canvas, hidden when the updater starts.
    engine::Ref<engine::SceneObject> sysCanvas;
    // The default game-server addresses; empty: the client setting's list.
    std::vector<IPaddress> ServerIP;

    void OnCreated() override;
    // The movie's finish callback.
    void LoadUpdateForm();
    // For the first scene's controls and splash callbacks (no caller in the client). The splash fader
    // belongs to the cards layer; until it lands there is none to stop.
    void OnButClick();
    void OnOutSplash();

private:
    engine::Routine OpenMovie();
    void PlayCnMovie();
};
