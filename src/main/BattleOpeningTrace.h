#pragma once

#include <functional>
#include <string>

class BattleUI_Sys;

namespace cardclient {

// What the run's trace says of a battle's opening and talk, watched once a frame on the battle screen: the
// loading splash showing and ending, the versus intro's collision and its end with the overlay hidden, and
// each line the opponent's chat bubble shows.
class BattleOpeningTrace {
public:
    explicit BattleOpeningTrace(std::function<void(const std::string&)> line) : line_(std::move(line)) {}

    void OnFrame(BattleUI_Sys& screen);
    bool SplashShown() const { return splashShown_; }
    bool SplashEnded() const { return splashEnded_; }

private:
    std::function<void(const std::string&)> line_;
    bool splashShown_ = false;
    bool splashEnded_ = false;
    bool collided_ = false;
    bool introEnded_ = false;
    bool bubbleShown_ = false;
    std::string bubbleText_;
};

}  // namespace cardclient
