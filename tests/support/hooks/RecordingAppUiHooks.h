#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HookSlot.h"
#include "ui/hooks/AppUiHooks.h"

// The app as the UI framework's tests stand it in: each call recorded in `calls` (the language reads are
// not), the language and the answers in plain fields the test sets, and the bonus texts as "+" and the
// amount.
class RecordingAppUiHooks : public AppUiHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingAppUiHooks& InSlot() {
        if (auto* installed = dynamic_cast<RecordingAppUiHooks*>(HookSlot<AppUiHooks>::Installed())) return *installed;
        auto made = std::make_shared<RecordingAppUiHooks>();
        HookSlot<AppUiHooks>::Set(made);
        return *made;
    }

    LanguageEnum Language() override { return language; }
    void QuitGame() override { calls.emplace_back("QuitGame"); }
    bool IsTitleLive() override {
        calls.emplace_back("IsTitleLive");
        return titleLive;
    }
    void TitleShowLogin() override { calls.emplace_back("TitleShowLogin"); }
    std::string GoldBonusText(std::int32_t amount) override {
        calls.emplace_back("GoldBonusText");
        return "+" + std::to_string(amount);
    }
    std::string DustBonusText(std::int32_t amount) override {
        calls.emplace_back("DustBonusText");
        return "+" + std::to_string(amount);
    }
    void StartTips() override { calls.emplace_back("StartTips"); }
    std::string UpdateDownloadAddress() override {
        calls.emplace_back("UpdateDownloadAddress");
        return downloadAddress;
    }
    void ReLogin() override { calls.emplace_back("ReLogin"); }

    int CallCount(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }

    LanguageEnum language = LanguageEnum::Language_EN;
    bool titleLive = false;
    std::string downloadAddress;
    std::vector<std::string> calls;
};
