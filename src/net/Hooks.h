#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/runtime/TypeOf.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "net/NetStatics.h"

// The services of later libraries that handlers of the link and the protocol call. Each is one small
// interface that its owner registers at start-up (Hook<MessageBoxHook>::Set(...)); tests register
// recording fakes. A handler whose hook is missing logs one error line and does nothing.

// The UI's message box. `mode` 0 shows no button, 1 one OK button, 2 OK and cancel; title and text are
// language keys (a text that is no key shows as itself); empty button texts show the default texts.
class MessageBoxHook {
public:
    virtual ~MessageBoxHook() = default;
    virtual void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                             Callback<> onOk, Callback<> onCancel, const std::string& okText,
                             const std::string& cancelText) = 0;
};

// The lobby screen.
class LobbyHook {
public:
    virtual ~LobbyHook() = default;
    // Whether the lobby screen exists.
    virtual bool Exists() = 0;
    // Asks the server for the gift list again after a day change.
    virtual void CrossDayMess() = 0;
};

// The sign-in flow.
class LoginHook {
public:
    virtual ~LoginHook() = default;
    // Moves to another server and logs in there.
    virtual void ResetLogin(std::int32_t serverId) = 0;
};

// The slot of one hook interface H.
template <class H>
class Hook {
public:
    static void Set(std::shared_ptr<H> hook) {
        netdetail::TrackStaticReset(&Reset);
        std::lock_guard lock(mutex_);
        hook_ = std::move(hook);
    }
    static std::shared_ptr<H> Get() {
        std::lock_guard lock(mutex_);
        return hook_;
    }
    // The hook, or none after one error line naming `user` and the missing hook.
    static std::shared_ptr<H> Require(std::string_view user) {
        std::shared_ptr<H> hook = Get();
        if (!hook) {
            FLogger::LogError(std::string(user) + ": no " + engine::detail::DemangledName(typeid(H).name()) +
                              " is registered");
        }
        return hook;
    }

private:
    static void Reset() {
        std::shared_ptr<H> dropped;
        std::lock_guard lock(mutex_);
        dropped.swap(hook_);
    }

    static inline std::mutex mutex_;
    static inline std::shared_ptr<H> hook_;
};
