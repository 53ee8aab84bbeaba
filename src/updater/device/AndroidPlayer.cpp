#include "updater/device/AndroidPlayer.h"

#include <memory>

#include "updater/UpdaterServices.h"

namespace Quorvan::Update {
namespace android_player_detail {

std::unique_ptr<AndroidPlayer>& Shared() {
    static std::unique_ptr<AndroidPlayer> shared;
    return shared;
}

}  // namespace android_player_detail

AndroidPlayer& AndroidPlayer::ShareInstance() {
    auto& shared = android_player_detail::Shared();
    if (!shared) {
        RegisterUpdaterStatics();
        shared = std::make_unique<AndroidPlayer>();
        shared->Initialize();
    }
    return *shared;
}

void AndroidPlayer::ResetStatics() { android_player_detail::Shared().reset(); }

engine::PlatformObject AndroidPlayer::NewClassHandle(const std::string& className) {
    return engine::PlatformObject{nextClassId_--, className};
}

void AndroidPlayer::Initialize() {
    if (_player.IsNull()) _player = NewClassHandle(CN_ENGINE_PLAYER_CLASS_NAME);
    if (_activity.IsNull() && !_player.IsNull()) {
        _activity = Guarded<engine::PlatformObject>([&] {
            return engine::PlatformHost::Current().GetStatic<engine::PlatformObject>(_player.className,
                                                                                     CN_CURRENT_ACTIVITY_FIELD_NAME);
        });
    }
}

void AndroidPlayer::Uninitialize() {
    _classStore.clear();
    _activity = {};
    _player = {};
}

engine::PlatformObject AndroidPlayer::GetPlayer() {
    if (_player.IsNull()) Initialize();
    return _player;
}

engine::PlatformObject AndroidPlayer::GetActivity() {
    if (_activity.IsNull()) Initialize();
    return _activity;
}

engine::PlatformObject AndroidPlayer::Get(const std::string& className) {
    if (className.empty()) return GetActivity();
    auto found = _classStore.find(className);
    if (found == _classStore.end()) found = _classStore.emplace(className, NewClassHandle(className)).first;
    return found->second;
}

void AndroidPlayer::CallAction(const engine::PlatformObject& handle, const std::string& methodName,
                               engine::PlatformArgs args) {
    Guarded<int>([&] {
        engine::PlatformHost::Current().Call<void>(handle, methodName, args);
        return 0;
    });
}

void AndroidPlayer::CallActionStatic(const std::string& className, const std::string& methodName,
                                     engine::PlatformArgs args) {
    CallActionStatic(Get(className), methodName, std::move(args));
}

void AndroidPlayer::CallActionStatic(const engine::PlatformObject& handle, const std::string& methodName,
                                     engine::PlatformArgs args) {
    Guarded<int>([&] {
        engine::PlatformHost::Current().CallStatic<void>(handle.className, methodName, args);
        return 0;
    });
}

}  // namespace Quorvan::Update
