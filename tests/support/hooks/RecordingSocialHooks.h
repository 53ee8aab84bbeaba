/*
 * Stands in for SocialHooks without keeping any state: an override adds a line to CallLog, returns
 * a fixed answer, or does both. Tests therefore check the callers through the log. The methods
 * that take a form handle log only when the handle is set, while the lookups from a scene object
 * return empty handles. A caller that passes a lookup result straight on leaves no line, so such a
 * line needs a form obtained elsewhere.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "engine/objects/SceneObject.h"

// The social layer as tests of its callers see it: every request is recorded in the call log, no text is
// blocked, no friend or mail is known, and the forms the lobby makes have no social component.
class RecordingSocialHooks : public SocialHooks {
public:
    // The double the test installed in the slot; a test that reads its fields without installing it fails.
    static RecordingSocialHooks& Current() {
        // The cast gives null both for an empty slot and for a slot holding another SocialHooks
        // type, so either case throws below.
        auto* installed = dynamic_cast<RecordingSocialHooks*>(AppHook<SocialHooks>::Installed());
        if (installed == nullptr) throw std::logic_error("no RecordingSocialHooks is installed");
        return *installed;
    }
    void BuildTreeOfBlockInGame() override { CallLog::Add("WordFilter.BuildTreeOfBlockInGame"); }
    void InitData() override { CallLog::Add("socialSystem.InitData"); }
    std::string ReplaceKeyWordsEx(const std::string& str, std::string& ex) override {
        // Clearing drops whatever an earlier call left in ex. The two arguments must be different
        // objects, because str is copied only after this.
        ex.clear();
        return str;
    }
    std::shared_ptr<FriendInfo> FindFriend(std::int64_t) override { return nullptr; }
    void AddFriendByAccount(std::int64_t) override { CallLog::Add("socialSystem.AddFriendByAccount"); }
    bool UpdateMailTips() override { return false; }
    void AttachBroadcast(engine::SceneObject*, engine::SceneObject*) override {}
    bool SendChatMsg(std::int32_t chatType, std::int64_t, const std::string&) override {
        // Only the chat type reaches the log, and the caller is told false although the call was
        // recorded.
        CallLog::Add("socialSystem.SendChatMsg " + std::to_string(chatType));
        return false;
    }
    void ShowPlayerCheckForm(engine::SceneObject* form, std::shared_ptr<ShowInfo>, std::int64_t playerID) override {
        // A null form is neither activated nor logged.
        if (form == nullptr) return;
        form->SetActive(true);
        CallLog::Add("UIPlayerCheckForm.Show");
        CallLog::Add("UIPlayerCheckForm.Refresh " + std::to_string(playerID));
    }
    engine::Ref<UISocialForm> SocialFormOf(engine::SceneObject*) override { return {}; }
    engine::Ref<UISearchPlayerForm> SearchPlayerFormOf(engine::SceneObject*) override { return {}; }
    engine::Ref<UIFriendChatForm> FriendChatFormOf(engine::SceneObject*) override { return {}; }
    engine::Ref<UIExpressionForm> ExpressionFormOf(engine::SceneObject*) override { return {}; }
    void SocialShow(const engine::Ref<UISocialForm>& form, std::int32_t page) override {
        if (form) CallLog::Add("UISocialForm.Show " + std::to_string(page));
    }
    void RefreshFriendRedPoint(const engine::Ref<UISocialForm>& form, std::int64_t playerID, bool on) override {
        // The parentheses are needed because + binds tighter than ?:. Player 7 with on set logs
        // "UISocialForm.RefreshFriendRedPoint 7 true".
        if (form) CallLog::Add("UISocialForm.RefreshFriendRedPoint " + std::to_string(playerID) + (on ? " true" : " false"));
    }
    engine::Transform* ExpressionNode(const engine::Ref<UISocialForm>&) override { return nullptr; }
    engine::Transform* FriendChatNode(const engine::Ref<UISocialForm>&) override { return nullptr; }
    void ShowExpressionUI(const engine::Ref<UIExpressionForm>& form, std::int64_t playerID) override {
        if (form) CallLog::Add("UIExpressionForm.ShowExpressionUI " + std::to_string(playerID));
    }
    void ShowFrinedChat(const engine::Ref<UIFriendChatForm>& form, std::int64_t playerID) override {
        if (form) CallLog::Add("UIFriendChatForm.ShowFrinedChat " + std::to_string(playerID));
    }
    void ClearChatInfo(const engine::Ref<UIFriendChatForm>& form) override {
        if (form) CallLog::Add("UIFriendChatForm.ClearChatInfo");
    }
    void AddSocialItem(const engine::Ref<UIFriendChatForm>& form, std::shared_ptr<ClientChatInfo>, bool isNew) override {
        // The std::string wrapper is needed, since two string literals cannot be joined with +.
        if (form) CallLog::Add(std::string("UIFriendChatForm.AddSocialItem ") + (isNew ? "new" : "old"));
    }
    // Answers 0 even for a form that is set.
    std::int64_t PlayerID(const engine::Ref<UIFriendChatForm>&) override { return 0; }
};
