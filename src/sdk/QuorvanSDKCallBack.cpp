#include "sdk/QuorvanSDKCallBack.h"

#include <exception>

#include "app/hooks/SdkHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "foundation/FLogger.h"
#include "sdk/QuorvanSDK.h"
#include "sdk/SdkJson.h"
#include "sdk/SdkRecords.h"
#include "sdk/SdkSystem.h"

namespace {

constexpr std::string_view kFriendsPrefix = "CallFunctionCallback_GetFBFriendsCallback_Success_";

std::string WithoutEvery(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

}  // namespace

void QuorvanSDKCallBack::Callback(std::string result) { Quorvan::QuorvanSDK::QuorvanSDK::Callback(result); }

void QuorvanSDKCallBack::CallbackByCallFunction(std::string result) {
    if (result.find("GetFBFriendsCallback") == std::string::npos) {
        Quorvan::QuorvanSDK::QuorvanSDK::CallbackByCallFunction(result);
        return;
    }
    const std::string rest = WithoutEvery(result, kFriendsPrefix);
    FLogger::Log("收到自定义回调  " + rest);
    try {
        std::vector<FBFriendInfo> list = SdkRecordsFromJson<FBFriendInfo>(rest);
        if (SdkSystem* system = SdkSystem::Current()) system->RefresFBFriendList(std::move(list));
    } catch (const std::exception&) {
        FLogger::LogError("解析Json出现错误" + rest);
    }
}

void QuorvanSDKCallBack::RegisterTypes() {
    if (!engine::TypeRegistry::CurrentOrNull()) return;
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<QuorvanSDKCallBack>()) return;
    types.Register<QuorvanSDKCallBack>(std::string(kTypeName))
        .Method("Callback", &QuorvanSDKCallBack::Callback)
        .Method("CallbackByCallFunction", &QuorvanSDKCallBack::CallbackByCallFunction);
}

void QuorvanSDKCallBack::Ensure() {
    if (!engine::TypeRegistry::CurrentOrNull()) return;
    RegisterTypes();
    engine::SceneObject* receiver = engine::SceneObject::Find(SdkHooks::kCallbackObject);
    if (receiver == nullptr) {
        receiver = engine::SceneObject::Create(SdkHooks::kCallbackObject);
        receiver->KeepAcrossLoads();
    }
    if (receiver->GetComponent<QuorvanSDKCallBack>() == nullptr) receiver->AddComponent<QuorvanSDKCallBack>();
}
