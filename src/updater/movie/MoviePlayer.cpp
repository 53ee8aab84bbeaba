#include "updater/movie/MoviePlayer.h"

#include "app/core/CallLog.h"
#include "engine/console/Console.h"
#include "engine/math/Color.h"
#include "engine/media/Movie.h"
#include "updater/UpdaterServices.h"

namespace Quorvan::Update {
namespace movie_player_detail {

std::unique_ptr<IMoviePlayer>& Held() {
    static std::unique_ptr<IMoviePlayer> player;
    return player;
}

}  // namespace movie_player_detail

void MoblieMoviePlayer::Play(const std::string& fileName, MovieAction finishedCallBack) {
    if (finishedCallBack) finishedCallBack();
    engine::Movie::PlayFullScreen(fileName, engine::Color(0, 0, 0, 1), engine::MovieControlMode::CancelOnInput);
}

IMoviePlayer& MoviePlayerCenter::Player() {
    auto& held = movie_player_detail::Held();
    if (!held) {
        RegisterUpdaterStatics();
        held = std::make_unique<MoblieMoviePlayer>();
    }
    return *held;
}

void MoviePlayerCenter::Play(const std::string& name, MovieAction onFinishedCallBack) {
    Player().Play(name, [callback = std::move(onFinishedCallBack)] {
        if (callback) callback();
    });
    // The app's event log, which the client trace reads as its "movie play request". A movie with no
    // player finishes inside the call, so its finish action comes before this line.
    CallLog::Add("MoviePlayerCenter.Play " + name);
}

void MoviePlayerCenter::ResetStatics() { movie_player_detail::Held().reset(); }

void PCMoviePlayerScript::OnPointerPressCollider() {
    engine::Console::Log("OnMouseDown");
    if (_player) _player->Stop();
}

}  // namespace Quorvan::Update
