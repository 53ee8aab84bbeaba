#pragma once

// Shared by the bridge's tests: the shop test fixture with the bridge installed, the platform features
// system in the hub's field, a recording platform host whose four methods all succeed, a fake clock, the
// title screen on demand and recording fakes of the shop port and the reward cell.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameCenterScript.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/login/Title.h"
#include "config/SrcFactory.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/ScriptedPlatformHost.h"
#include "engine/runtime/Clock.h"
#include "sdk/QuorvanSDK.h"
#include "sdk/QuorvanSDKCallBack.h"
#include "sdk/SdkPorts.h"
#include "sdk/SdkSetup.h"
#include "sdk/SdkSystem.h"
#include "sdk/StatisticsQuorVan.h"
#include "support/shop/ShopTestSupport.h"

namespace sdktest {

inline constexpr const char* kActivity = "com.cardclient.player.MainActivity";

// One request as the platform side received it: the method, the member name and the second argument.
struct Sent {
    std::string method;
    std::string member;
    engine::PlatformValue second;
    friend bool operator==(const Sent&, const Sent&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << s.method << "(" << s.member << ", " << engine::Describe(s.second) << ")";
}

inline Sent Func(const std::string& member, std::vector<std::string> args = {}) {
    return {"ClientToSDK", member, std::move(args)};
}

class RecordingShopPort : public ShopPort {
public:
    void CallBackSDKPayType(ResultCode rc) override { calls.push_back("pay " + Name(rc)); }
    void OnGetPayList(ResultCode rc, const std::string& json) override { calls.push_back("paylist " + Name(rc) + " " + json); }
    void OnGetProduct(ResultCode rc, const std::string& json) override { calls.push_back("product " + Name(rc) + " " + json); }
    void DustStoreOpenAds() override { calls.push_back("CardsShop.OpenAds"); }
    void MysteryStoreOpenAds() override { calls.push_back("CardsOtherShop.OpenAds"); }
    static std::string Name(ResultCode rc) { return std::string(SdkEnumName(rc)); }
    std::vector<std::string> calls;
};

class SdkTest : public shoptest::ShopTest {
protected:
    // 2026-03-07T23:30:00Z: a date whose day and month differ, late enough that a zone could move it.
    static std::chrono::system_clock::time_point Start() {
        return std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{23} +
               std::chrono::minutes{30};
    }

    void Configure(engine::RuntimeConfig& config) override {
        config.platform = platform;
        config.clock = std::make_shared<engine::FakeClock>(Start());
        if (withHost) {
            host = std::make_shared<engine::ScriptedPlatformHost>();
            host->LoadScriptText(R"({"entries":[
                {"class":"com.cardclient.player.MainActivity","method":"ClientToSDK"},
                {"class":"com.cardclient.player.MainActivity","method":"SetDatas"},
                {"class":"com.cardclient.player.MainActivity","method":"LogMark"},
                {"class":"com.cardclient.player.MainActivity","method":"StatisticEvent"}]})");
            config.platformHost = host;
        }
    }

    void SetUp() override {
        ShopTest::SetUp();
        // A fixture set up again inside one test starts from a fresh bridge too.
        ResetSdkStatics();
        InstallSdk();
        GameCenter::sdkSytem = std::make_unique<SdkSystem>();
        shop = std::make_shared<RecordingShopPort>();
        AppHook<ShopPort>::Set(shop);
    }

    void TearDown() override {
        GameCenter::sdkSytem.reset();
        Title::ResetStatics();
        ShopTest::TearDown();
    }

    SdkSystem& Sdk() { return *SdkSystem::Current(); }

    // Every request the platform side received, in order.
    std::vector<Sent> SentCalls() const {
        std::vector<Sent> out;
        for (const auto& call : host->Calls()) {
            if (call.kind != engine::PlatformCallKind::Call || !call.args || call.args->size() != 2) continue;
            const auto* member = std::get_if<std::string>(&call.args->front());
            out.push_back({call.member, member ? *member : std::string("?"), call.args->back()});
        }
        return out;
    }

    // The live title screen, built as the sign-in tests build it.
    Title* OpenTitle() {
        Title::ResetStatics();
        Title::RegisterTypes();
        engine::Scenes::Register("Title", [] { Title::BuildScene(); });
        Root::MainEntityRoot()->AddComponent<GameCenterScript>();
        Frames(3);
        return Title::Instance.TryGet();
    }

    // An answer delivered as the platform side delivers it: a message to the receiving object.
    void Deliver(bool callFunction, const std::string& text) {
        Quorvan::QuorvanSDK::QuorvanSDK::Instance();
        QuorvanSDKCallBack::Ensure();
        engine::ScriptedPlatformHost::Answer(0, SdkHooks::kCallbackObject,
                                             callFunction ? "CallbackByCallFunction" : "Callback", text);
        Frames(2);
    }

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    bool withHost = true;
    std::shared_ptr<engine::ScriptedPlatformHost> host;
    std::shared_ptr<RecordingShopPort> shop;
};

}  // namespace sdktest
