#pragma once

// Shared by the login tests: recording fakes of the SDK marks, the reconnect dialog and the loading
// overlay, a name service from a table, and the LoginOut broadcasts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/ClientSetting.h"
#include "app/login/LoginHooks.h"
#include "app/login/LoginSystem.h"
#include "app/login/NameResolver.h"
#include "app/login/ServerJsonObject.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/SdkHook.h"
#include "net/LinkSystems.h"
#include "support/NetHookDoubles.h"

namespace logintest {

// Marks may come from any thread; the tests read them on the main thread once the threads are done.
class RecordingMarks : public SdkHookDouble {
public:
    void LogMark(std::int32_t mark, const std::string& text) override {
        std::lock_guard lock(mutex_);
        marks_.emplace_back(mark, text);
    }
    std::vector<std::pair<std::int32_t, std::string>> All() const {
        std::lock_guard lock(mutex_);
        return marks_;
    }
    int Count(std::int32_t mark) const {
        int n = 0;
        for (const auto& m : All()) n += m.first == mark ? 1 : 0;
        return n;
    }
    // The text of the last mark of that kind; empty when there is none.
    std::string LastText(std::int32_t mark) const {
        std::string text;
        for (const auto& m : All()) {
            if (m.first == mark) text = m.second;
        }
        return text;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::int32_t, std::string>> marks_;
};

class RecordingReconnect : public LinkReconnect {
public:
    void StartReconnect(const std::string& tipKey) override { keys.push_back(tipKey); }
    std::vector<std::string> keys;
};

class RecordingTips : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t) override {}
    void ShowReconnect() override {}
    void HideReconnect() override {}
    void EndLoading() override { ++endLoading; }
    int endLoading = 0;
};

inline ServerJsonObject Server(std::string ip, std::string port, std::string serverId, std::string status = "",
                               std::string name = "") {
    return ServerJsonObject{std::move(ip), std::move(port), std::move(serverId), std::move(name), std::move(status)};
}

// The app test set-up with the login hooks installed and the fakes above registered.
class LoginTest : public apptest::AppTest {
protected:
    void SetUp() override {
        apptest::AppTest::SetUp();
        InstallLoginHooks();
        marks = std::make_shared<RecordingMarks>();
        Hook<SdkHook>::Set(marks);
        tips = std::make_shared<RecordingTips>();
        Hook<LoadingTipHook>::Set(tips);
        reconnect = std::make_shared<RecordingReconnect>();
        LinkSystems::SetReconnectSystem(reconnect);
        KyrEventDispatch::RegisterEvent(GameEventType::LoginOut,
                                        DelegateEvent([this](const engine::Boxed&) { ++loginOuts; }));
        ClientSetting::Account = "acc1";
    }

    // Names resolve through `table`; any other name fails.
    static void MapNames(std::map<std::string, std::string> table) {
        NameResolver::Set([table = std::move(table)](const std::string& host) {
            const auto it = table.find(host);
            if (it == table.end()) throw NameResolveError("no such host: " + host);
            return it->second;
        });
    }

    std::shared_ptr<RecordingMarks> marks;
    std::shared_ptr<RecordingTips> tips;
    std::shared_ptr<RecordingReconnect> reconnect;
    int loginOuts = 0;
};

}  // namespace logintest
