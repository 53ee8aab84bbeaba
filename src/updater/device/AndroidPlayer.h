#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>

#include "engine/console/Console.h"
#include "engine/platform/PlatformHost.h"

namespace Quorvan::Update {

// The updater's bridge to the app's Java side, over the engine's platform host.
class IAndroidPlayer {
public:
    virtual ~IAndroidPlayer() = default;
    virtual void Initialize() = 0;
    virtual void Uninitialize() = 0;
    // The handle of the engine's Java player class.
    virtual engine::PlatformObject GetPlayer() = 0;
    // The handle of the running activity.
    virtual engine::PlatformObject GetActivity() = 0;
    // The handle of a class by its full name; the activity for an empty name.
    virtual engine::PlatformObject Get(const std::string& className) = 0;
    virtual void CallAction(const engine::PlatformObject& handle, const std::string& methodName,
                            engine::PlatformArgs args) = 0;
    virtual void CallActionStatic(const std::string& className, const std::string& methodName,
                                  engine::PlatformArgs args) = 0;
    virtual void CallActionStatic(const engine::PlatformObject& handle, const std::string& methodName,
                                  engine::PlatformArgs args) = 0;
};

// The shared bridge. Its class handles are its own, cached by name; no call throws to its caller: a
// failure is written to the console as an exception and the result type's default is returned (0, 0.0,
// a null text, the null handle). Main thread only.
class AndroidPlayer : public IAndroidPlayer {
public:
    // The engine's Java player class, whose static field holds the running activity.
    static constexpr const char* CN_ENGINE_PLAYER_CLASS_NAME = "com.cardclient.player.EnginePlayer";
    static constexpr const char* CN_CURRENT_ACTIVITY_FIELD_NAME = "currentActivity";

    // Made and initialised on first use; kept for the process.
    static AndroidPlayer& ShareInstance();
    static void ResetStatics();

    void Initialize() override;
    void Uninitialize() override;
    engine::PlatformObject GetPlayer() override;
    engine::PlatformObject GetActivity() override;
    engine::PlatformObject Get(const std::string& className) override;
    void CallAction(const engine::PlatformObject& handle, const std::string& methodName,
                    engine::PlatformArgs args) override;
    void CallActionStatic(const std::string& className, const std::string& methodName,
                          engine::PlatformArgs args) override;
    void CallActionStatic(const engine::PlatformObject& handle, const std::string& methodName,
                          engine::PlatformArgs args) override;

    // T: std::int32_t, float, std::optional<std::string> (a null stays none) or engine::PlatformObject.
    template <class T>
    T CallFunc(const engine::PlatformObject& handle, const std::string& methodName, engine::PlatformArgs args) {
        return Guarded<T>([&] { return engine::PlatformHost::Current().Call<T>(handle, methodName, args); });
    }
    template <class T>
    T CallFuncStatic(const engine::PlatformObject& handle, const std::string& methodName, engine::PlatformArgs args) {
        return Guarded<T>(
            [&] { return engine::PlatformHost::Current().CallStatic<T>(handle.className, methodName, args); });
    }
    template <class T>
    T CallFuncStatic(const std::string& className, const std::string& methodName, engine::PlatformArgs args) {
        return CallFuncStatic<T>(Get(className), methodName, std::move(args));
    }

    std::size_t CachedClassCount() const { return _classStore.size(); }

private:
    template <class T, class F>
    static T Guarded(F&& call) {
        try {
            return call();
        } catch (...) {
            engine::Console::Exception(std::current_exception());
            return T{};
        }
    }
    // A handle of the bridge's own for a class: the platform host addresses classes by name.
    engine::PlatformObject NewClassHandle(const std::string& className);

    engine::PlatformObject _player;
    engine::PlatformObject _activity;
    std::map<std::string, engine::PlatformObject> _classStore;
    std::int64_t nextClassId_ = -1;  // below the host's own object ids, which count up from 1
};

}  // namespace Quorvan::Update
