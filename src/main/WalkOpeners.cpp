/*
 * Two small walks that call the lobby directly to open a screen, each polled once a frame until it
 * is done. Both return Going while the lobby does not exist yet. The settings one then waits until
 * its panel is active, while the honour one ends right after its call.
 */
#include "main/WalkOpeners.h"

#include <string>
#include <utility>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/SceneObject.h"

namespace cardclient {

namespace {

class SettingsOpener : public Walk {
public:
    explicit SettingsOpener(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        if (lobby == nullptr) return Step::Going;
        // OnFrame runs again while the panel is awaited; the flag keeps the call and its trace
        // line to one.
        if (!opened_) {
            trace_("walk settings: the lobby opens the settings screen (no control of the lobby opens it)");
            lobby->ShowSetUI(true);
            opened_ = true;
        }
        const engine::SceneObject* panel = lobby->m_setPanel.TryGet();
        return panel != nullptr && panel->ActiveSelf() ? Step::Done : Step::Going;
    }

    std::string Waiting() const override { return "the lobby's settings screen did not open"; }

private:
    TraceFn trace_;
    bool opened_ = false;
};

class OwnHonourOpener : public Walk {
public:
    explicit OwnHonourOpener(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        // The player's data can come later than the lobby, and the id below is read from it.
        if (lobby == nullptr || !Player::PlayerData) return Step::Going;
        trace_("walk profile: the lobby opens the player's own honour screen (no control of the lobby opens it)");
        lobby->EnterHonorForm(Player::PlayerData->PlayerId);
        // Done means that the call was made; the screen itself is not checked here.
        return Step::Done;
    }

    std::string Waiting() const override { return "the lobby did not come up with the player's data"; }

private:
    TraceFn trace_;
};

}  // namespace

std::unique_ptr<Walk> MakeOwnHonourOpener(Walk::TraceFn trace) { return std::make_unique<OwnHonourOpener>(std::move(trace)); }

std::unique_ptr<Walk> MakeSettingsOpener(Walk::TraceFn trace) { return std::make_unique<SettingsOpener>(std::move(trace)); }

}  // namespace cardclient
