#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Script.h"

namespace Quorvan::Update {

// Called when a movie is finished.
using MovieAction = std::function<void()>;

class IMoviePlayer {
public:
    virtual ~IMoviePlayer() = default;
    virtual void Play(const std::string& fileName, MovieAction finishedCallBack) = 0;
    virtual void Stop() = 0;
};

// The phone player: the finish action runs at once, before the platform's full-screen playback covers
// the screen (which any touch cancels); the playback's outcome is not waited for.
class MoblieMoviePlayer : public IMoviePlayer {
public:
    void Play(const std::string& fileName, MovieAction finishedCallBack) override;
    // A running movie ends by itself or by a touch.
    void Stop() override {}
};

// The one player of the process, made on first use.
class MoviePlayerCenter {
public:
    // Plays `name` and calls `onFinishedCallBack` (which may be empty) when done.
    static void Play(const std::string& name, MovieAction onFinishedCallBack);
    static IMoviePlayer& Player();
    static void ResetStatics();
};

// The desktop companion: a press on its object's collider stops the bound player.
class PCMoviePlayerScript : public engine::Script, public engine::ColliderPointerHooks {
public:
    static constexpr const char* kTypeName = "PCMoviePlayerScript";

    void SetPlayer(std::shared_ptr<IMoviePlayer> player) { _player = std::move(player); }
    void OnPointerPressCollider() override;

private:
    std::shared_ptr<IMoviePlayer> _player;
};

}  // namespace Quorvan::Update
