/*
 * Keeps one process-wide set of replaceable functions and a log of calls made to their defaults.
 * Defaults builds the initial functions and Get hands out the live set for owners to overwrite.
 * The log is written from inside the defaults, so a member that has been replaced no longer shows
 * up in Calls. Resetting restores the functions and empties the log.
 */
#include "ui/hooks/UiHooks.h"

#include <algorithm>

#include "ui/UiStatics.h"

namespace {

[[maybe_unused]] const bool kUiHooksRegistered = RegisterUiStatics();

// Built on first use, so a call during static initialisation of another source file still finds a
// constructed log.
std::vector<std::string>& CallLog() {
    static std::vector<std::string> calls;
    return calls;
}

void Record(const char* name) { CallLog().emplace_back(name); }

UiHooks& Slot() {
    static UiHooks hooks = UiHooks::Defaults();
    return hooks;
}

}  // namespace

UiHooks UiHooks::Defaults() {
    UiHooks h;
    // Unlike the other defaults, this one records nothing, so language reads do not fill the log.
    h.Language = [] { return LanguageEnum::Language_EN; };
    h.QuitGame = [] { Record("QuitGame"); };
    h.IsTitleLive = [] {
        Record("IsTitleLive");
        return false;
    };
    h.TitleShowLogin = [] { Record("TitleShowLogin"); };
    h.GoldBonusText = [](std::int32_t amount) {
        Record("GoldBonusText");
        return "+" + std::to_string(amount);
    };
    h.DustBonusText = [](std::int32_t amount) {
        Record("DustBonusText");
        return "+" + std::to_string(amount);
    };
    h.StartTips = [] { Record("StartTips"); };
    // Logs the sound's name too: PlayUI("click") becomes "PlayUI click", so CallCount needs that
    // whole string and does not count it under "PlayUI" alone.
    h.PlayUI = [](const std::string& name) { CallLog().push_back("PlayUI " + name); };
    h.UpdateDownloadAddress = [] {
        Record("UpdateDownloadAddress");
        return std::string();
    };
    h.ReLogin = [] { Record("ReLogin"); };
    // The card system's own rule, so the default answers as its owner will.
    h.IsTwinkleCard = [](std::int32_t cardId) {
        Record("IsTwinkleCard");
        // The bound is exclusive: 100000 gives false, 100001 gives true.
        return cardId > 100000;
    };
    h.GetMatByName = [](const std::string&) {
        Record("GetMatByName");
        return std::shared_ptr<engine::Material>();
    };
    h.RefreshCardView = [](engine::SceneObject*, std::int32_t, std::int32_t) { Record("RefreshCardView"); };
    h.AddCardViewOnClick = [](engine::SceneObject*, Callback<>) { Record("AddCardViewOnClick"); };
    h.CardViewGUID = [](engine::SceneObject*) {
        Record("CardViewGUID");
        return -1;
    };
    h.ShowCardInfoMessage = [](std::int32_t, std::int32_t, std::int32_t, const std::string&, const std::string&,
                               Callback<>) { Record("ShowCardInfoMessage"); };
    h.SetUpBonusMessageBox = [](const std::vector<std::int32_t>&, const std::vector<std::int32_t>&, Callback<>) {
        Record("SetUpBonusMessageBox");
    };
    h.ShowRewardPopup = [] { Record("ShowRewardPopup"); };
    h.DragWithPage = [](const engine::PointerData&) { Record("DragWithPage"); };
    h.DragWithPageEnd = [] { Record("DragWithPageEnd"); };
    return h;
}

UiHooks& UiHooks::Get() { return Slot(); }

LanguageEnum UiHooks::CurrentLanguage() {
    const auto& f = Slot().Language;
    // Calling an empty std::function throws, so a cleared member falls back to English.
    return f ? f() : LanguageEnum::Language_EN;
}

void UiHooks::SetLanguage(LanguageEnum language) {
    Slot().Language = [language] { return language; };
}

const std::vector<std::string>& UiHooks::Calls() { return CallLog(); }

int UiHooks::CallCount(const std::string& name) {
    return static_cast<int>(std::count(CallLog().begin(), CallLog().end(), name));
}

void UiHooks::ClearCalls() { CallLog().clear(); }

void UiHooks::ResetStatics() {
    // Assigns over the same object, so references from Get stay valid, but functions that owners
    // had assigned are dropped.
    Slot() = Defaults();
    CallLog().clear();
}
