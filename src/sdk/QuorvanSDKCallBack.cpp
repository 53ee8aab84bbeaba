/*
 * Receives the platform's answer strings on a scene object and passes them to the bridge's two
 * parsers. The friends list is the exception: it is turned into records here and given to the
 * current SdkSystem. Ensure prepares this by registering the type, then finding or creating the
 * receiver object and attaching the component if it is absent.
 */
#include "sdk/QuorvanSDKCallBack.h"

#include <cstddef>
#include <exception>
#include <string>

#include "app/hooks/SdkHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "sdk/QuorvanSDK.h"
#include "sdk/SdkJson.h"
#include "sdk/SdkRecords.h"
#include "sdk/SdkSystem.h"

namespace {

constexpr std::string_view kFriendsPrefix = "CallFunctionCallback_GetFBFriendsCallback_Success_";

// The answer as the log shows it: a list of any length costs the log at most its first 200 bytes.
std::string LogExcerpt(const std::string& text) {
    constexpr std::size_t kShown = 200;
    if (text.size() <= kShown) return text;
    // Steps back over UTF-8 continuation bytes so no character is split: with three-byte
    // characters only, the cut moves from 200 to 198.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The part must not be empty, or the loop would never end.
std::string WithoutEvery(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

}  // namespace

void QuorvanSDKCallBack::Callback(std::string result) { Quorvan::QuorvanSDK::QuorvanSDK::Callback(result); }

void QuorvanSDKCallBack::CallbackByCallFunction(std::string result) {
    // Searches the whole text, not just the type field.
    if (result.find("GetFBFriendsCallback") == std::string::npos) {
        Quorvan::QuorvanSDK::QuorvanSDK::CallbackByCallFunction(result);
        return;
    }
    const std::string rest = WithoutEvery(result, kFriendsPrefix);
    FLogger::Log("收到自定义回调  " + LogExcerpt(rest));
    try {
        std::vector<FBFriendInfo> list = SdkRecordsFromJson<FBFriendInfo>(rest);
        if (SdkSystem* system = SdkSystem::Current()) system->RefresFBFriendList(std::move(list));
    } catch (const std::exception& e) {
        FLogger::LogError("解析Json出现错误" + LogExcerpt(rest) + " (" + e.what() + ")");
    }
}

void QuorvanSDKCallBack::RegisterTypes() {
    if (!engine::TypeRegistry::CurrentOrNull()) return;
    auto& types = engine::TypeRegistry::Current();
    // Makes repeated calls harmless, since Ensure calls this each time.
    if (types.Find<QuorvanSDKCallBack>()) return;
    types.Register<QuorvanSDKCallBack>(std::string(kTypeName))
        SCREEN_METHODS(QuorvanSDKCallBack, Callback, CallbackByCallFunction);
}

void QuorvanSDKCallBack::Ensure() {
    if (!engine::TypeRegistry::CurrentOrNull()) return;
    RegisterTypes();
    engine::SceneObject* receiver = engine::SceneObject::Find(SdkHooks::kCallbackObject);
    if (receiver == nullptr) {
        receiver = engine::SceneObject::Create(SdkHooks::kCallbackObject);
        // Keeps the receiver through scene changes, so late answers still find it.
        receiver->KeepAcrossLoads();
    }
    if (receiver->GetComponent<QuorvanSDKCallBack>() == nullptr) receiver->AddComponent<QuorvanSDKCallBack>();
}
