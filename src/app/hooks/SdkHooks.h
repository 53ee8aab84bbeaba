#pragma once

#include <string>

#include "app/core/CallLog.h"

// What the app core asks of the platform SDK bridge beyond the statistics marks (which go through the
// protocol's SdkHook). The defaults record the request.
class SdkHooks {
public:
    virtual ~SdkHooks() = default;
    virtual void LoginOnClick() { CallLog::Add("StatisticsQuorVan.LoginOnClick"); }
    virtual void GetServerList() { CallLog::Add("StatisticsQuorVan.GetServerList"); }
    virtual void AskStorePermission() { CallLog::Add("StatisticsQuorVan.AskStorePermission"); }
    virtual void ShowHelpShift(const std::string&, const std::string&, const std::string&, const std::string&) {
        CallLog::Add("QuorvanSDK.ShowHelpShift");
    }
    virtual void ShowQuorvanAccount() { CallLog::Add("QuorvanSDK.ShowQuorvanAccount"); }

    // QuorvanSDK.OnPlatformToGameLogoutCallBack: the platform logged the player out; back to the title
    // unless the title is already the active scene.
    static void OnPlatformToGameLogoutCallBack();
};
