#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Script.h"

// The receiver of the platform's answers, on the persistent object the platform side addresses by name.
// Both entry points hand their text to the bridge; the Facebook friend list is read here.
class QuorvanSDKCallBack : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "QuorvanSDKCallBack";

    void Callback(std::string result);
    void CallbackByCallFunction(std::string result);

    // Registers the type and makes the receiving object when it is missing; it stays across scene loads.
    static void Ensure();
    static void RegisterTypes();
};
