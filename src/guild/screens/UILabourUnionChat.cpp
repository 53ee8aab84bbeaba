// The home screen's chat list: guild chat lines, news, challenges, challenge notices and replays in one
// list, filled from the history once and then from live events.
#include <algorithm>
#include <tuple>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/UiRect.h"
#include "foundation/FLogger.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/UIFightNoticeItem.h"
#include "guild/screens/UIGuildFightInfo.h"
#include "guild/screens/UIGuildLampMessage.h"
#include "guild/screens/UIGuildReplayInfo.h"
#include "guild/screens/UILabourUnionForm.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/lamp/LampRecords.h"
#include "social/LampMessagelSystem.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "social/screens/ChatItemText.h"
#include "social/screens/UIExpressionForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace labourunionchat_detail {

constexpr const char* kLampItem = "UI/UIGuild/UnionLampItem";
constexpr const char* kFightItem = "UI/UIGuild/UnionFightItem";
constexpr const char* kReplayItem = "UI/UIGuild/UnionFightReplay";

// Without player data this is 0, so callers can compare ids without a null check of their own.
std::int64_t SelfId() { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }

bool IsSelf(const std::shared_ptr<ChallengerInfo>& side) { return side && side->PlayerId() == SelfId(); }

// Returns a reference, so the fallback is a static string that outlives the call; a temporary
// would leave the caller with a dangling reference.
const std::string& NameOf(const std::shared_ptr<ShowInfo>& face) {
    static const std::string none;
    return face ? face->Name() : none;
}

// The event handlers call this first, because they then read the inner challenge without further
// checks.
bool Usable(const std::shared_ptr<ClientChallengeInfo>& info) { return info && info->Challenge(); }

// One history entry: a chat line, or the news group of one send second.
struct HistoryEntry {
    std::int32_t time = 0;
    int kind = 0;  // 0 chat, 1 news: within one second the chat lines come first
    std::int64_t chatId = 0;
    std::shared_ptr<ClientChatInfo> chat;
    // Orders by second, then kind, then chat id: a news group of second 100 comes after the chat
    // lines of second 100 and before those of 101. For news the chat id is 0 and decides nothing,
    // since each second has one group at most.
    bool operator<(const HistoryEntry& o) const { return std::tie(time, kind, chatId) < std::tie(o.time, o.kind, o.chatId); }
};

}  // namespace labourunionchat_detail

namespace lucd = labourunionchat_detail;

// Keeps each template after its first successful look-up. A failed look-up is not stored, so the
// next item of that kind tries again.
std::shared_ptr<engine::Template> UILabourUnionForm::ItemTemplate(const std::string& templateName) {
    std::shared_ptr<engine::Template> found;
    if (itemTemplates_.TryGetValue(templateName, found) && found) return found;
    found = CustomResources::GetTemplateByName(templateName);
    if (found) itemTemplates_[templateName] = found;
    return found;
}

int UILabourUnionForm::ChatItemCount() const {
    const engine::Transform* content = ChatContent();
    return content != nullptr ? content->ChildCount(true) : 0;
}

// Makes an item under the chat content and resets its scale and position. The result is null when
// the content is missing or the object can't be made, so callers must check it before use.
engine::SceneObject* UILabourUnionForm::AddItem(const std::string& templateName) {
    engine::Transform* content = ChatContent();
    if (content == nullptr) return nullptr;
    engine::SceneObject* item = UITool::CreateObject(ItemTemplate(templateName), content);
    if (item == nullptr) {
        FLogger::LogWarning("UILabourUnionForm: the chat item " + templateName + " could not be made");
        return nullptr;
    }
    item->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    item->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    return item;
}

// Removed at once, so that a burst of items within one frame counts only live ones.
void UILabourUnionForm::TrimOldest() {
    engine::Transform* content = ChatContent();
    if (content == nullptr || content->ChildCount() == 0) return;
    // Child 0 is the oldest as long as new items are added after the existing ones; anything that
    // reorders the children changes what gets trimmed.
    engine::SceneObject::DestroyImmediate(content->GetChild(0)->Owner());
}

void UILabourUnionForm::AddChatLine(const std::shared_ptr<ClientChatInfo>& chat) {
    if (!chat || !chat->Chat()) return;
    const bool emote = ChatItemBase::IsExpression(chat->Chat()->Content());
    const bool own = chat->Chat()->Sender() == lucd::SelfId();
    // The suffix tells own lines from others' lines: the player's own emote uses
    // "UI/Social/ChatItemExpression1", another member's text line "UI/Social/ChatItemText2".
    const std::string name = std::string("UI/Social/") + (emote ? "ChatItemExpression" : "ChatItemText") + (own ? "1" : "2");
    // Tested before the trim below, so a missing template does not cost the list its oldest line.
    if (!ItemTemplate(name)) {
        FLogger::LogWarning("UILabourUnionForm: the chat item " + name + " could not be made");
        return;
    }
    // Room is made before the new line goes in: a list that holds exactly kMaxChatItems loses one,
    // gains one and stays at the limit.
    if (ChatItemCount() >= kMaxChatItems) TrimOldest();
    engine::SceneObject* item = AddItem(name);
    if (item == nullptr) return;
    item->SetName(std::to_string(chat->Chat()->ChatId()));
    if (emote) {
        if (auto* line = item->GetComponent<ChatItemExpression>()) line->SetChatData(chat, true);
    } else if (auto* line = item->GetComponent<ChatItemText>()) {
        line->SetChatData(chat, true);
    }
}

void UILabourUnionForm::AddNoticeLine(const std::string& message) {
    if (engine::SceneObject* item = AddItem(lucd::kLampItem)) {
        if (auto* lamp = item->GetComponent<UIGuildLampMessage>()) lamp->RefreshInfo(message);
    }
}

void UILabourUnionForm::AddNewsLine(const std::shared_ptr<LampMessageInfo>& record) {
    if (!record) return;
    LampMessagelSystem* lamps = CurrentLampMessagelSystem();
    // Without the lamp system the text is empty, but the line is still added.
    const std::string text = lamps != nullptr ? lamps->GetGuildMess(*record) : std::string();
    if (engine::SceneObject* item = AddItem(lucd::kLampItem)) {
        if (auto* lamp = item->GetComponent<UIGuildLampMessage>()) lamp->RefreshInfo(text);
    }
}

// Merges chat lines and news into one time-ordered list and shows only its newest kHistoryEntries
// entries. All news of one second is a single entry, so a group of three records uses up one place
// but adds three lines.
void UILabourUnionForm::FillHistory() {
    std::vector<lucd::HistoryEntry> entries;
    if (SocialSystem* social = CurrentSocialSystem()) {
        for (const auto& entry : social->GetGuildChatHistory()) {
            const auto& chat = entry.Value;
            if (!chat || !chat->Chat()) continue;
            entries.push_back({chat->Chat()->SendTime(), 0, chat->Chat()->ChatId(), chat});
        }
    }
    LabourUnionSystem* system = System();
    if (system != nullptr) {
        // Works on a copy, so sorting leaves the system's own list in its order. Repeated seconds
        // are dropped, because each one would otherwise show the whole news group again.
        std::vector<std::int32_t> times = system->mMessInfoSendTimes;
        std::sort(times.begin(), times.end());
        times.erase(std::unique(times.begin(), times.end()), times.end());
        for (const std::int32_t time : times) {
            // A second without a news group is left out here, so it takes no place among the
            // newest entries.
            if (system->mDicMessageInfo.ContainsKey(time)) entries.push_back({time, 1, 0, nullptr});
        }
    }
    std::sort(entries.begin(), entries.end());
    // The size test comes first because the subtraction is unsigned and would wrap for a short
    // history. Three entries over the limit give from = 3, which skips the three oldest.
    const std::size_t from = entries.size() > kHistoryEntries ? entries.size() - kHistoryEntries : 0;
    for (std::size_t i = from; i < entries.size(); ++i) {
        const lucd::HistoryEntry& entry = entries[i];
        if (entry.kind == 0) {
            AddChatLine(entry.chat);
            continue;
        }
        std::shared_ptr<std::vector<std::shared_ptr<LampMessageInfo>>> group;
        // A news entry carries only its second, so the group is fetched here by that key.
        if (system != nullptr && system->mDicMessageInfo.TryGetValue(entry.time, group) && group) {
            for (const auto& record : *group) AddNewsLine(record);
        }
    }
}

void UILabourUnionForm::CloseFightNotice() {
    // With the flag down, Close hides the screen at once instead of asking for confirmation.
    // OnHide also comes through here, so a hidden screen never keeps the flag.
    IsInFight = false;
    if (UIFightNoticeItem* notice = fightNotice.TryGet()) notice->Close();
}

void UILabourUnionForm::RemoveChallengeItem(std::int64_t challengeId) {
    engine::Ref<UIGuildFightInfo> item;
    if (!DicGuildFight.TryGetValue(challengeId, item)) return;
    // The item may already have been trimmed as the oldest, so the handle is checked; the map
    // entry is removed either way.
    if (UIGuildFightInfo* entry = item.TryGet()) engine::SceneObject::DestroyImmediate(entry->Owner());
    DicGuildFight.Remove(challengeId);
}

void UILabourUnionForm::OnChallengePosted(const std::shared_ptr<ClientChallengeInfo>& info) {
    FLogger::LogError("      RefreshGuildChallenge");
    if (!lucd::Usable(info)) return;
    const auto& challenge = info->Challenge();
    const bool own = lucd::IsSelf(challenge->Sender());
    // Only the player's own challenge raises IsInFight, which makes Close ask before leaving.
    // Challenges from other members just add an item.
    if (own) {
        IsInFight = true;
        if (UIFightNoticeItem* notice = fightNotice.TryGet()) notice->Show();
    }
    engine::SceneObject* item = AddItem(lucd::kFightItem);
    if (item != nullptr) {
        item->SetName(std::to_string(challenge->ChallengeId()));
        if (auto* entry = item->GetComponent<UIGuildFightInfo>()) {
            entry->RefreshBtn(own, info->SenderShowInfo());
            entry->SendPlayerInfo(info->SenderShowInfo(), challenge);
            // The same handle goes to the guild system and to this form's map; RemoveChallengeItem
            // later finds the item through the map, by challenge id.
            const engine::Ref<UIGuildFightInfo> handle(entry);
            if (LabourUnionSystem* system = System()) system->AddDicGuildFightInfo(challenge->ChallengeId(), handle);
            if (!DicGuildFight.ContainsKey(challenge->ChallengeId())) DicGuildFight.Add(challenge->ChallengeId(), handle);
        }
        // The item is already in the list here, so the oldest is trimmed as soon as the count
        // reaches kMaxChatItems, not when it would pass it.
        if (ChatItemCount() >= kMaxChatItems) TrimOldest();
    }
    // Raises key 6; OnHide lowers it again together with 4 and 5.
    if (LabourUnionSystem* system = System()) system->ChangeGuildType(6, true);
}

void UILabourUnionForm::OnChallengeCancelled(const std::shared_ptr<ClientChallengeInfo>& info) {
    if (!lucd::Usable(info)) return;
    if (lucd::IsSelf(info->Challenge()->Sender())) CloseFightNotice();
    RemoveChallengeItem(info->Challenge()->ChallengeId());
    AddNoticeLine("【" + LanguageTool::GetTextByKey("brul_公会_取消挑战", lucd::NameOf(info->SenderShowInfo())) + "】");
    if (LabourUnionSystem* system = System()) system->ChangeGuildType(6, true);
}

void UILabourUnionForm::OnChallengeTimedOut(const std::shared_ptr<ClientChallengeInfo>& info) {
    if (!lucd::Usable(info)) return;
    if (lucd::IsSelf(info->Challenge()->Sender())) CloseFightNotice();
    RemoveChallengeItem(info->Challenge()->ChallengeId());
    AddNoticeLine("【" + LanguageTool::GetTextByKey("brul_挑战超时") + "】");
    if (LabourUnionSystem* system = System()) system->ChangeGuildType(6, true);
}

void UILabourUnionForm::OnChallengeAccepted(const std::shared_ptr<ClientChallengeInfo>& info) {
    if (!lucd::Usable(info)) return;
    const auto& challenge = info->Challenge();
    // The screen hides for the two players concerned, while other members stay on it and only see
    // the notice. OnHide is called directly, since Close would ask the sender to confirm leaving
    // an open challenge.
    if (lucd::IsSelf(challenge->Sender())) {
        CloseFightNotice();
        OnHide();
    } else if (lucd::IsSelf(challenge->Receiver())) {
        OnHide();
    }
    RemoveChallengeItem(challenge->ChallengeId());
    AddNoticeLine("【" +
                  LanguageTool::GetTextByKey("brul_公会_接受挑战", lucd::NameOf(info->ReceiverShowInfo()),
                                             lucd::NameOf(info->SenderShowInfo())) +
                  "】");
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::GuildChallenge;
    // Comes after OnHide on purpose of order: OnHide lowers key 6, so raising it earlier would be
    // undone for the two players.
    if (LabourUnionSystem* system = System()) system->ChangeGuildType(6, true);
}

void UILabourUnionForm::OnChallengeOver(const std::shared_ptr<ResChallengeFightResultMessage>& result) {
    // The result wraps a challenge info that itself wraps the challenge; both levels must be there
    // before the id is read below.
    if (!result || !lucd::Usable(result->Challenge())) return;
    engine::SceneObject* item = AddItem(lucd::kReplayItem);
    if (item == nullptr) return;
    item->SetName(std::to_string(result->Challenge()->Challenge()->ChallengeId()));
    if (auto* replay = item->GetComponent<UIGuildReplayInfo>()) replay->Refresh(result);
    if (ChatItemCount() >= kMaxChatItems) TrimOldest();
}

void UILabourUnionForm::ClearChatObj() {
    if (engine::Transform* content = ChatContent()) {
        // The children are copied first, because destroying them changes the list that is being
        // walked.
        const std::vector<engine::Transform*> items = content->Children();
        for (engine::Transform* child : items) engine::SceneObject::DestroyImmediate(child->Owner());
    }
    // The items behind these handles have just been destroyed, so the map must not outlive them.
    DicGuildFight.Clear();
}

// Runs on each update but moves the list only when its height has changed, so the player can
// scroll freely between new items. Content of height 900 in a view of 600 is placed at y = 300;
// content of 400 fits and is placed at 0.
void UILabourUnionForm::AutoScroll() {
    engine::UiRect* content = UnionChatContent.TryGet();
    if (content == nullptr) return;
    const float height = content->Size().y;
    if (height == m_chatHeight) return;
    engine::Transform* parent = content->Parent();
    engine::UiRect* viewport = parent != nullptr ? parent->AsUiRect() : nullptr;
    // Without a viewport the view counts as 0, which makes the offset the full content height.
    const float view = viewport != nullptr ? viewport->Size().y : 0.0f;
    content->SetAnchoredPosition(engine::Vector2(content->AnchoredPosition().x, std::max(0.0f, height - view)));
    m_chatHeight = height;
}

void UILabourUnionForm::SendChat() {
    engine::TextInput* input = SendText.TryGet();
    SocialSystem* social = CurrentSocialSystem();
    if (input == nullptr || social == nullptr) return;
    // The input is emptied only when the send reports success, so refused text stays for the
    // player to edit.
    if (social->SendChatMsg(SocialSystem::ChatTypeEnum::ChatType_Guild, 0, input->GetText())) input->SetText("");
}

void UILabourUnionForm::StartChallenge() {
    // Opening the deck list sends nothing; the challenge goes out from the callback. That callback
    // holds no pointer to this form and looks the social system up when it runs.
    ShowDeckList(DeckList.TryGet(), Callback<>([] {
                     if (SocialSystem* social = CurrentSocialSystem()) social->SendGuildChallengeMsg(0);
                 }));
}

void UILabourUnionForm::ShowExpression() {
    engine::SceneObject* anchor = ExpressionTran.TryGet();
    // The picker is made on first use and reused afterwards; without the anchor none is made and
    // the method ends quietly.
    if (!expressionForm && anchor != nullptr) {
        expressionForm = UITool::CreateObject(CustomResources::GetTemplateByName("UI/Social/UIExpressionForm"),
                                              anchor->GetTransform());
    }
    engine::SceneObject* picker = expressionForm.TryGet();
    if (picker == nullptr) return;
    picker->SetActive(true);
    // The guild's picker sends on the guild channel.
    if (UIExpressionForm* form = picker->GetComponent<UIExpressionForm>()) {
        form->ShowGuildExpression(Player::PlayerData ? Player::PlayerData->PlayerId : 0);
    }
}
