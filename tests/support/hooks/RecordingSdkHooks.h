/*
 * Carries the app's SDK requests to the platform host and brings its text answers back into the
 * app. Most requests write a CallLog entry and then go through CallFunc(), which first makes sure
 * the receiving scene object exists. An answer reaches that object by method name, is split at
 * underscores into type, code and JSON, and is routed by Dispatch() to the title, the server list
 * or the shop hook. Friend lists take their own branch: they are parsed, stored here and announced
 * through a callback. Login state and area are fields that the test sets.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/login/SDKLoginObject.h"
#include "app/login/Title.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/platform/PlatformHost.h"
#include "engine/runtime/TypeRegistry.h"
#include "foundation/FLogger.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/SdkHook.h"
#include "ui/lang/LanguageTool.h"

#include <nlohmann/json.hpp>

// The platform bridge as tests of the app's callers see it, without the SDK layer: every request is
// recorded in the call log and goes to the platform host as the activity's "ClientToSDK" with the
// operation's name and its texts; the answers come back to the object kCallbackObject and are dispatched
// to the live title, the shop hook and the friend list kept here. The QQ, binding and channel states are
// what the test sets in the fields.
class RecordingSdkHooks : public SdkHooks {
public:
    // The double the test installed in the slot; a test that reads its fields without installing it fails.
    static RecordingSdkHooks& Current() {
        // Nothing is installed on demand here: an empty slot or another SdkHooks type ends in the
        // exception below, so a test must fill the slot first.
        auto* installed = dynamic_cast<RecordingSdkHooks*>(AppHook<SdkHooks>::Installed());
        if (installed == nullptr) throw std::logic_error("no RecordingSdkHooks is installed");
        return *installed;
    }

    void LoginOnClick() override {
        CallLog::Add("StatisticsQuorVan.LoginOnClick");
        // The login mark goes to the network layer's SdkHook only when one is installed; the login
        // request below is sent either way.
        if (auto sdk = Hook<SdkHook>::Get()) sdk->LogMark(kStartSDKLand, "");
        CallFunc("ReqLogin");
    }
    void GetServerList() override {
        CallLog::Add("StatisticsQuorVan.GetServerList");
        CallFunc("GetServerList");
    }
    void AskStorePermission() override {
        CallLog::Add("StatisticsQuorVan.AskStorePermission");
        CallFunc("AskStorePermission");
    }
    void ShowHelpShift(const std::string& account, const std::string& playerId, const std::string& name,
                       const std::string& country) override {
        CallLog::Add("QuorvanSDK.ShowHelpShift");
        // The platform gets these as a plain list without names, so their order carries the
        // meaning: account, player id, name, country.
        CallFunc("ShowHelpShift", {account, playerId, name, country});
    }
    void ShowQuorvanAccount() override {
        CallLog::Add("QuorvanSDK.ShowQuorvanAccount");
        CallFunc("ShowQuorvanAccount");
    }
    void ShareFB() override { CallLog::Add("ShareManager.ShareFB"); }
    void StartAds(std::int32_t position) override {
        CallLog::Add("StatisticsQuorVan.StartAds " + std::to_string(position));
        CallFunc("StartAds", {std::to_string(position)});
    }
    void PutRefuseAds() override {
        CallLog::Add("SdkSystem.PutRefuseAds");
        CallFunc("PutRefuseAds");
    }
    std::int32_t NowAdsPos() override { return 0; }
    std::int32_t NowAdsPackId() override { return -1; }
    // Compares with the exact Chinese names of Thailand and Indonesia, so a test must set `area`
    // to one of these texts to get true.
    bool isSoutheastAsia() override { return Area() == "泰国" || Area() == "印度尼西亚"; }
    void LocalPush(const std::string& json) override {
        CallLog::Add("StatisticsQuorVan.LocalPush");
        CallFunc("LocalPush", {json});
    }
    std::string Area() const override { return area; }
    void SetArea(const std::string& value) override { area = value; }
    void PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
                    const std::string& item_id, const std::string& ProductName, const std::string& ExtrasParams,
                    std::int32_t Area) override {
        CallLog::Add("StatisticsQuorVan.PayOnClick " + item_id);
        std::vector<std::string> args = PayRoleAndItem(CurrencyCode, priceMicros, Description, item_id, ProductName, ExtrasParams);
        // The payment channel goes last, after the role and item texts. The parameter Area hides
        // the method of that name here: 1 gives "bluePay", any other number "google".
        args.push_back(Area == 1 ? "bluePay" : "google");
        CallFunc("ReqPay", std::move(args));
    }
    std::string GetCurrencyCode(const std::string& code) override { return CurrencySymbol(code); }
    // Leaves no CallLog entry, so a test can see this request only at the platform host.
    void GetProductPrices() override { CallFunc("GetProductPrice"); }
    void GetThirdPartyProductPrices(const std::string& loginArea) override {
        // Picks the currency by the area passed in, not by the `area` field. Areas other than
        // these two send nothing.
        if (loginArea == "泰国") {
            CallFunc("ReqPayList", {"THB"});
        } else if (loginArea == "印度尼西亚") {
            CallFunc("ReqPayList", {"IDR"});
        }
    }
    void AppFlyer(std::int32_t type, std::vector<std::string> params = {}) override {
        CallLog::Add("StatisticsQuorVan.AppFlyer " + std::to_string(type));
        EnsureCallbackObject();
        try {
            engine::PlatformHost& host = engine::PlatformHost::Current();
            // Statistics use their own activity method, "StatisticEvent", with two values: the
            // event's name and the list of its parameters. Type 12 is sent as "purchase".
            host.Call<void>(host.CurrentActivity(), "StatisticEvent",
                            std::vector<engine::PlatformValue>{StatisticName(type), std::move(params)});
        } catch (const std::exception& e) {
            // A host that refuses the event costs only a log line, so app code under test runs on
            // without a working platform. The CallLog entry is already written by then.
            FLogger::Log("SDK statistic " + std::to_string(type) + " not taken by the platform: " + e.what());
        }
    }
    void GetAccountBindStaus() override { CallLog::Add("StatisticsQuorVan.GetAccountBindStaus"); }
    void GetStorePermission() override { CallLog::Add("StatisticsQuorVan.GetStorePermission"); }
    void CheckAdsStatus() override { CallLog::Add("SdkSystem.CheckAdsStatus"); }
    void BindAccount(std::int32_t channel) override {
        // Only records the channel; isBindChannel() keeps answering from `bindChannel` until the
        // test changes it.
        CallLog::Add("StatisticsQuorVan.BindAccount " + std::to_string(channel));
    }
    bool isOepnQQFunc() override { return qqFuncOpen; }
    bool isQQLogin() override { return qqLogin; }
    bool isBindChannel() override { return bindChannel; }
    engine::Ref<UIEnAccountRewardForm> OpenEnAccountRewardForm(const engine::Ref<UIEnAccountRewardForm>& shown,
                                                               engine::Transform*) override {
        CallLog::Add("GameMain.BindAccount UIEnAccountRewardForm");
        // Gives back the reference it was handed, so no form is opened and the caller keeps what
        // it had.
        return shown;
    }

    // ---- social-network friends ----
    void GetFBFriends() override {
        CallLog::Add("StatisticsQuorVan.GetFBFriends");
        CallFunc("GetFBFriends");
    }
    void InviteFBFriend(const std::vector<std::string>& userIds) override {
        CallLog::Add("StatisticsQuorVan.InviteFBFriend");
        const nlohmann::json ids = userIds;
        // The ids travel as one compact JSON array text, such as ["a","b"]. The replace handler
        // swaps invalid UTF-8 for the replacement character; the default handler would throw here,
        // outside the try block in CallFunc().
        CallFunc("InviteFBFriend", {LanguageTool::GetTextByKey("brul_好友邀请内容"),
                                    ids.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    }
    void RefresFBFriendList(std::vector<FBFriendInfo> list) override {
        // Stored before the callback runs, because listeners read the new friends back through
        // PageTotal() and GetFBFriendsByPage(). The loading tip ends last, after they have
        // updated.
        fbFriends_ = std::move(list);
        if (fbFriendCallback_) fbFriendCallback_();
        if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    }
    void AddFBFriendCallback(const ::Callback<>& action) override { fbFriendCallback_ += action; }
    void RemoveFBFriendCallback(const ::Callback<>& action) override { fbFriendCallback_ -= action; }
    bool HasFBFriendCallback() const override { return static_cast<bool>(fbFriendCallback_); }
    // Before the first answer there is no list and the total is 0; the optional must be checked
    // before its size is read.
    std::int32_t PageTotal() const override { return fbFriends_ ? PagesOf(fbFriends_->size()) : 0; }
    std::int32_t PageNow() const override { return pageNow_; }
    void SetPageNow(std::int32_t page) override { pageNow_ = page; }
    // Serves the page asked for and leaves pageNow_ alone; a caller that turns pages also calls
    // SetPageNow().
    std::vector<FBFriendInfo> GetFBFriendsByPage(std::int32_t page) override {
        return fbFriends_ ? FriendsOfPage(*fbFriends_, page) : std::vector<FBFriendInfo>{};
    }
    std::vector<std::string> FriendUserIds() const override { return friendUserIds_; }
    void AddFriend(const std::string& userId) override { ChangeFriendIds(friendUserIds_, userId, true); }
    void RemoveFriend(const std::string& userId) override { ChangeFriendIds(friendUserIds_, userId, false); }
    bool isFacebookChannel() const override { return facebookChannel; }

    bool qqFuncOpen = false;
    bool qqLogin = false;
    bool bindChannel = false;
    bool facebookChannel = false;
    std::string area;

    // ---- the platform's answers ----

    // The friend-list answer's JSON array; items without a text id are logged and skipped, and a text
    // that is no array gives none.
    static std::optional<std::vector<FBFriendInfo>> ParseFBFriends(const std::string& json) {
        nlohmann::json parsed;
        try {
            parsed = engine::safejson::Parse(json, "the friend list");
        } catch (const engine::safejson::JsonRefused& e) {
            // A syntax error is not reported here: `parsed` is still null, so the array check
            // below logs it and returns nothing. Other refusals, which carry their own reason, are
            // logged with it and end at once.
            if (e.reason() != engine::safejson::JsonRefused::Reason::Syntax) {
                FLogger::LogError(std::string("解析Json出现错误: ") + e.what());
                return std::nullopt;
            }
        }
        if (!parsed.is_array()) {
            FLogger::LogError("解析Json出现错误: the friend list is no JSON array");
            return std::nullopt;
        }
        // Tells three cases apart: a missing key gives an empty text, a value that is no string
        // gives nullopt, and a string gives its text.
        const auto text = [](const nlohmann::json& item, const char* key) -> std::optional<std::string> {
            const auto at = item.find(key);
            if (at == item.end()) return std::string();
            if (!at->is_string()) return std::nullopt;
            return at->get<std::string>();
        };
        std::vector<FBFriendInfo> list;
        for (const nlohmann::json& item : parsed) {
            if (!item.is_object()) continue;
            auto id = text(item, "id");
            auto name = text(item, "name");
            auto picture = text(item, "picture");
            // The id must be present and not empty, while name and picture may be missing but not
            // of another type. From [{"id":"7"},{"name":"A"},{"id":8}] only the first item is
            // kept, with empty name and picture.
            if (!id || id->empty() || !name || !picture) continue;
            list.push_back(FBFriendInfo{std::move(*id), std::move(*name), std::move(*picture)});
        }
        // An empty array gives an empty list, not nullopt, so it still replaces the stored friends
        // and runs the callback.
        return list;
    }

    // Login: success asks for the list and hands the sign-in to the live title (isSwitch false); any other
    // code is LoginCancel on the live title.
    static void OnLoginCallback(std::int32_t code, const std::string& json) {
        if (code != 0) {
            try {
                // With no live title the cancel has no receiver and is dropped. Exceptions from
                // the title are logged here, so they do not travel back into the platform's call.
                if (Title* title = Title::Instance.TryGet()) title->LoginCancel();
            } catch (const std::exception& e) {
                FLogger::LogError(std::string("OnLoginCallback: ") + e.what());
            }
            return;
        }
        // Asked through the slot and before the JSON is read, so the server list is requested even
        // when the sign-in data turns out unusable.
        AppHook<SdkHooks>::Current().GetServerList();
        try {
            std::optional<SDKLoginObject> info = SDKLoginObjectFromJson(json);
            if (!info) return;
            if (Title* title = Title::Instance.TryGet()) title->LoginSuccess(*info, false);
        } catch (const std::exception& e) {
            FLogger::LogError(std::string("OnLoginCallback: ") + e.what());
        }
    }
    static void OnSwichAccountCallback(const std::string& json) {
        try {
            std::optional<SDKLoginObject> info = SDKLoginObjectFromJson(json);
            if (!info) return;
            // True marks an account switch, where the login path passes false. No code is taken,
            // so the JSON alone decides whether the title is told.
            if (Title* title = Title::Instance.TryGet()) title->LoginSuccess(*info, true);
        } catch (const std::exception& e) {
            FLogger::LogError(std::string("切换账号出现问题  ") + e.what());
        }
    }

    // The two answer forms as the platform sends them: "<type>_<code>_<json>" and
    // "CallFunctionCallback_<type>_<code name>_<json>". Unknown types are dropped.
    static void Callback(const std::string& result) {
        std::string_view rest = result;
        std::string_view type;
        // A text without any underscore has no code part and is dropped.
        if (!SplitOff(rest, type)) return;
        std::string_view code;
        // The result is not checked, because an answer may end after its code: "LoginCallback_0"
        // gives code 0 and an empty JSON text.
        SplitOff(rest, code);
        // Only the first two underscores split, so those inside the JSON survive:
        // LoginCallback_0_{"a_b":1} passes on {"a_b":1} whole.
        Dispatch(type, PlainCode(code), std::string(rest));
    }
    static void CallbackByCallFunction(const std::string& result) {
        std::string_view rest = result;
        std::string_view word;
        std::string_view type;
        std::string_view code;
        // Takes off the leading word without comparing it; the type is the second part in this
        // form.
        SplitOff(rest, word);
        SplitOff(rest, type);
        SplitOff(rest, code);
        const std::int32_t value = NamedCode(code);
        if (type == "GetFBFriendsCallback") {
            // A failed or cancelled answer keeps the friends stored earlier and does not run the
            // callback.
            if (value != 0) return;
            if (auto list = ParseFBFriends(std::string(rest))) AppHook<SdkHooks>::Current().RefresFBFriendList(std::move(*list));
        } else if (type == "GetServerListCallback" || type == "PayCallback" || type == "PayListCallback" ||
                   type == "GetProductCallback" || type == "queryInventoryAsync") {
            // Only the types listed above pass. A login or account-switch answer is handled in the
            // other form alone, although Dispatch() knows it.
            Dispatch(type, value, std::string(rest));
        }
    }

    // Makes the answers' receiving object when it is missing (kept across scene loads).
    static void EnsureCallbackObject() {
        // Without a type registry the receiver class cannot be registered, so no object is made
        // and requests still go out.
        if (!engine::TypeRegistry::CurrentOrNull()) return;
        // Looked up by name before each request, so repeated requests share one receiver and an
        // answer is not handled twice.
        if (engine::SceneObject::Find(kCallbackObject) != nullptr) return;
        auto& types = engine::TypeRegistry::Current();
        if (!types.Find<Receiver>()) {
            // The platform's answers find their handler by these method names, so the texts must
            // match what the platform calls.
            types.Register<Receiver>("RecordingSdkCallbackReceiver")
                .Method("Callback", &Receiver::Callback)
                .Method("CallbackByCallFunction", &Receiver::CallbackByCallFunction);
        }
        engine::SceneObject* receiver = engine::SceneObject::Create(kCallbackObject);
        // Without this a scene change between request and answer would remove the object the
        // answer is addressed to.
        receiver->KeepAcrossLoads();
        receiver->AddComponent<Receiver>();
    }

private:
    // Receives the platform's answers by name.
    class Receiver : public engine::Script {
    public:
        // The outer class must be named: a plain Callback(result) would find this method again and
        // call itself without end.
        void Callback(std::string result) { RecordingSdkHooks::Callback(result); }
        void CallbackByCallFunction(std::string result) { RecordingSdkHooks::CallbackByCallFunction(result); }
    };

    // The activity's "ClientToSDK" with `operation` and `args`; a platform failure is logged.
    static void CallFunc(const std::string& operation, std::vector<std::string> args = {}) {
        // Comes before the call, so that a host answering during the request already finds the
        // receiver.
        EnsureCallbackObject();
        try {
            engine::PlatformHost& host = engine::PlatformHost::Current();
            // The host gets exactly two values, the operation's name and the list of its texts;
            // the list is passed even when it is empty.
            host.Call<void>(host.CurrentActivity(), "ClientToSDK",
                            std::vector<engine::PlatformValue>{operation, std::move(args)});
        } catch (const std::exception& e) {
            FLogger::Log("SDK request " + operation + " not taken by the platform: " + e.what());
        }
    }
    static std::string StatisticName(std::int32_t type) {
        switch (type) {
            case 1: return "newbiepack";
            case 2: return "journeypack";
            case 3: return "advanceddpack";
            case 4: return "diamondpack";
            case 5: return "elitepack";
            case 12: return "purchase";
            case 13: return "viewshop";
            // Types without a name are sent as their number, so 6 becomes "6".
            default: return std::to_string(type);
        }
    }
    static std::int32_t PlainCode(std::string_view code) {
        if (code == "0" || code == "Success") return 0;
        if (code == "1" || code == "Fail") return 1;
        if (code == "2" || code == "Cancel") return 2;
        // Anything else, an empty code included, becomes 3, which the handlers here treat as not
        // successful.
        return 3;
    }
    // Accepts names only. A digit that PlainCode() understands is unknown here: "0" gives 3, not
    // success.
    static std::int32_t NamedCode(std::string_view code) {
        if (code == "Success") return 0;
        if (code == "Fail") return 1;
        if (code == "Cancel") return 2;
        return 3;
    }
    // Splits off the text before the next "_"; false when there is none (then `head` is the whole rest).
    static bool SplitOff(std::string_view& rest, std::string_view& head) {
        // Both views point into the caller's text, so that string must outlive them.
        // "PayCallback_1_x" gives the head "PayCallback" and leaves "1_x"; an underscore at the
        // very end leaves an empty rest.
        const auto at = rest.find('_');
        if (at == std::string_view::npos) {
            head = rest;
            rest = {};
            return false;
        }
        head = rest.substr(0, at);
        rest = rest.substr(at + 1);
        return true;
    }
    // Types are compared as whole texts with exact case, and one that matches no branch has no
    // effect. Account switch and logout ignore the code.
    static void Dispatch(std::string_view type, std::int32_t code, const std::string& json) {
        if (type == "LoginCallback") {
            OnLoginCallback(code, json);
        } else if (type == "SwitchAccountCallback") {
            OnSwichAccountCallback(json);
        } else if (type == "PlatformToGameLogoutCallBack") {
            OnPlatformToGameLogoutCallBack();
        } else if (type == "GetServerListCallback") {
            OnGetServerListCallback(code, json);
        } else if (type == "PayCallback") {
            // The shop learns only the code of a payment; the JSON text is not passed on.
            AppHook<ShopHooks>::Current().OnPayCallback(code);
        } else if (type == "PayListCallback") {
            AppHook<ShopHooks>::Current().OnPayListCallback(code, json);
        } else if (type == "GetProductCallback" || type == "queryInventoryAsync") {
            AppHook<ShopHooks>::Current().OnGetProductCallback(code, json);
        }
    }

    // Empty until the first list arrives, which keeps "no answer yet" apart from an answer with no
    // friends.
    std::optional<std::vector<FBFriendInfo>> fbFriends_;
    ::Callback<> fbFriendCallback_;
    std::vector<std::string> friendUserIds_;
    std::int32_t pageNow_ = 0;
};
