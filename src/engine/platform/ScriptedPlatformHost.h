#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlatformHost.h"

namespace engine {

// A platform host driven by tests and by the headless client's own sign-in. Every request is recorded
// exactly as made (an empty argument array stays distinct from none). A request is answered by the
// handler registered in code for its (class, method), else by the entries of a loaded script, else it
// fails as a missing method would. Instance calls are keyed by the target's class.
//
// A script is a JSON file:
//   {"entries": [{"class": "...", "method": "...", "when": "ReqLogin", "delay": 0.5,
//                 "receiver": "SdkCallback", "receiverMethod": "OnLogin", "answer": "... or {...}",
//                 "result": 1}]}
// "when" (optional) matches the first argument when it is a text; "delay" is in game seconds; an object or
// array "answer" is sent as its JSON text; "${name}" in an answer is replaced by a script variable when
// the answer is sent; "result" (optional: a number, text or null) is what the call returns. Every entry
// that matches a call answers it, in file order.
class ScriptedPlatformHost : public PlatformHost {
public:
    using Handler = std::function<PlatformValue(const PlatformCall&)>;

    ScriptedPlatformHost();

    // Replaces the handler of (class, method); a handler may throw PlatformError to fail the call.
    void On(const std::string& className, const std::string& method, Handler handler);
    void SetStatic(const std::string& className, const std::string& field, PlatformValue value);
    // A fresh handle of that class, for handlers to return.
    PlatformObject NewObject(const std::string& className);
    // "com.cardclient.player.MainActivity" until changed.
    void SetActivityClass(const std::string& className);
    PlatformObject CurrentActivity() override;

    std::vector<PlatformCall> Calls() const;
    // The calls of one (class, method) or (class, field), in order.
    std::vector<PlatformCall> CallsTo(const std::string& className, const std::string& member) const;
    void ClearCalls();

    // Posts `text` to `receiver`.`method` through PlatformMessages after `delaySeconds` of game time.
    // Handlers use it for their later answers; callable from any thread.
    static void Answer(double delaySeconds, const std::string& receiver, const std::string& method,
                       const std::string& text);

    // Adds the entries of a script file. Bad entries are logged and skipped; a file that cannot be read or
    // is not a JSON object throws Error. Returns the number of entries taken.
    std::size_t LoadScript(const std::string& path);
    // The same from JSON text; `origin` names it in log lines.
    std::size_t LoadScriptText(const std::string& json, const std::string& origin = "script");
    void SetVariable(const std::string& name, const std::string& value);
    std::size_t ScriptEntryCount() const;

protected:
    PlatformValue InvokeStatic(const std::string& className, const std::string& method, const PlatformArgs& args,
                               PlatformResultType result) override;
    PlatformValue Invoke(const PlatformObject& target, const std::string& method, const PlatformArgs& args,
                         PlatformResultType result) override;
    PlatformValue ReadStatic(const std::string& className, const std::string& field,
                             PlatformResultType result) override;

private:
    struct ScriptEntry {
        std::string when;
        bool hasWhen = false;
        double delay = 0;
        std::string receiver;
        std::string receiverMethod;
        std::string answer;
        PlatformValue result;
    };
    using Key = std::pair<std::string, std::string>;

    PlatformValue Dispatch(PlatformCall call);
    std::string Substitute(const std::string& text) const;

    mutable std::mutex mutex_;
    std::vector<PlatformCall> calls_;
    std::map<Key, Handler> handlers_;
    std::map<Key, std::vector<ScriptEntry>> script_;
    std::map<Key, PlatformValue> statics_;
    std::map<std::string, std::string> variables_;
    std::string activityClass_ = "com.cardclient.player.MainActivity";
    PlatformObject activity_;
    std::int64_t nextId_ = 1;
};

}  // namespace engine
