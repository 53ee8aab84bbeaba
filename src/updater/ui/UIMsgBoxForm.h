#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvan::Update {

// The updater's message box, as its callers see it. The form itself belongs to the updater's screens,
// which register it at start-up; until then the recording default keeps every request, so a caller's
// question is never lost and tests can answer it by running the request's actions.
class UIMsgBoxForm {
public:
    struct Request {
        std::string msg;
        std::string okbtnStr;
        std::string nobtnStr;  // empty: no second button
        std::function<void()> okAction;
        std::function<void()> noAction;
        bool closed = true;  // OK closes the box
    };
    class Presenter {
    public:
        virtual ~Presenter() = default;
        virtual void Open(const Request& request) = 0;
    };

    static void Open(const std::string& msg, const std::string& okbtnStr, const std::string& nobtnStr,
                     std::function<void()> okAction, std::function<void()> noAction, bool closed);
    // Replaces the recording default; none restores it.
    static void SetPresenter(std::shared_ptr<Presenter> presenter);
    // The requests the recording default received, oldest first.
    static std::vector<Request> Recorded();
    static void ResetStatics();
};

}  // namespace Quorvan::Update
