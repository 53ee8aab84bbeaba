/*
 * Lists the honour entries of a guild's members, best first, with the guild's total above them.
 * ShowHonorPanel only opens and empties the panel; the rows come later, when a
 * UIRefreshGuildMembers broadcast reaches RefreshMembers. The flag given at opening decides which
 * lists are accepted, where the total comes from and which screen answers the help button. Made
 * rows are kept in mListObjs so that the next opening or accepted list can destroy them.
 */
#include "guild/screens/UIGuildHonorPanel.h"

#include <algorithm>

#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "guild/screens/GuildPanelRows.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "protocol/guild/GuildComparers.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

// The two references are handled separately, so a row may have just one of them. Rank 2 shows
// kMedals[1] and a blank text, rank 4 hides the icon and shows "4", and rank 0 hides the icon and
// shows the no-rank text.
void UIGuildHonorItem::ShowRank(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Text>& text, std::int32_t rank) {
    static constexpr const char* kMedals[] = {"UI/Common/rank_first", "UI/Common/rank_second", "UI/Common/rank_third"};
    const bool medal = rank >= 1 && rank <= 3;
    if (engine::Image* icon = image.TryGet()) {
        icon->Owner()->SetActive(medal);
        if (medal) icon->SetSprite(CustomResources::GetSpriteByName(kMedals[rank - 1]));
        icon->SetNativeSize();
    }
    if (engine::Text* t = text.TryGet()) {
        if (medal) {
            t->SetText("");
        } else {
            t->SetText(rank == 0 ? LanguageTool::GetTextByKey("brul_个人荣誉_无名次") : std::to_string(rank));
        }
    }
}

void UIGuildHonorItem::OnCreated() {
    // A second pass would add a second listener, and one click would then open the honour form
    // twice.
    if (bound_) return;
    bound_ = true;
    if (engine::Button* b = headBtn.TryGet()) {
        const engine::Ref<UIGuildHonorItem> self(this);
        // The id is read at the click, not when the listener is bound, so the button follows
        // whatever member RefreshInfo last put in the row.
        b->onClick.AddPersistentListener(engine::Signal<>::Listener([self] {
            if (UIGuildHonorItem* item = self.TryGet()) LobbyCalls::EnterHonorForm(item->playerID);
        }));
    }
}

// Without a face record the name is blank and the flag and head stay as they were. The flag also
// stays when the flag table has no row for the country.
void UIGuildHonorItem::RefreshInfo(const GuildMemberInfo& member, const GuildHonorInfo& entry) {
    playerID = member.PlayerId();
    const auto& face = member.Info();
    uiparts::SetText(nameText, face ? face->Name() : "");
    uiparts::SetText(gameText, UITool::GetMatchName(entry.Type()));
    uiparts::SetText(honorText, std::to_string(entry.Value()));
    if (face) {
        if (engine::Image* flag = flagImage.TryGet(); flag != nullptr && SrcFactory::t_flagContainer) {
            if (auto row = SrcFactory::t_flagContainer->GetBean(face->Country())) {
                flag->SetSprite(CustomResources::GetSpriteByName("guoqi/" + row->Pic()));
            }
        }
        guildforms::SetHead(headImage, face->Head());
    }
    ShowRank(RankImage, rankText, entry.Rank());
}

void UIGuildHonorPanel::OnCreated() { Create(); }

void UIGuildHonorPanel::Create() {
    // Both OnCreated and ShowHonorPanel come through here, and whichever is first does the work.
    // Without the guard the panel would subscribe twice and rebuild its rows twice for each list.
    if (created_) return;
    created_ = true;
    events_.Add(UIEventDefine::UIRefreshGuildMembers,
                Callback<Members>(engine::Ref<UIGuildHonorPanel>(this), &UIGuildHonorPanel::RefreshMembers));
    const engine::Ref<UIGuildHonorPanel> self(this);
    guildforms::OnClick(CloseBtn, self, [](UIGuildHonorPanel& panel) { uiparts::Show(panel.UIGuildHonorMask, false); });
    guildforms::OnClick(HelpBtn, self, [](UIGuildHonorPanel& panel) {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        if (system == nullptr) return;
        // Tested at the click, so the same button serves whichever screen opened the panel last.
        if (panel.mflag) {
            if (GuildHomeCalls* home = system->HomeScreen()) home->HonorHelpClick();
        } else if (system->guildInfoForm) {
            system->guildInfoForm->HonorHelpClick();
        }
    });
}

void UIGuildHonorPanel::OnDestroyed() { events_.Clear(); }

bool UIGuildHonorPanel::IsOpen() const { return guildforms::Shown(UIGuildHonorMask); }

void UIGuildHonorPanel::ShowHonorPanel(bool flag) {
    Create();
    mflag = flag;
    uiparts::Show(UIGuildHonorMask, true);
    // Rows of the guild shown before must not stand under the new one while its list is awaited.
    ClearObjs();
}

void UIGuildHonorPanel::ClearObjs() { guildpanelrows::DestroyRows(mListObjs); }

std::int32_t UIGuildHonorPanel::Guildhonor(const std::vector<std::shared_ptr<GuildMemberInfo>>& members) {
    // Adding is done in 64 bits and narrowed only on return, so the total itself has to fit in 32
    // bits. Null members and null entries count as nothing.
    std::int64_t sum = 0;
    for (const auto& member : members) {
        if (!member) continue;
        for (const auto& entry : member->Honor()) sum += entry ? entry->Value() : 0;
    }
    return static_cast<std::int32_t>(sum);
}

void UIGuildHonorPanel::RefreshMembers(Members members) {
    if (!members) return;
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (mflag) {
        const std::int64_t self = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
        const bool own = std::any_of(members->begin(), members->end(), [self](const auto& m) { return m && m->PlayerId() == self; });
        // Another guild's list belongs to the info form's panel.
        if (!own) return;
    }
    // Comes after the check above, so that an ignored list leaves the present rows in place.
    ClearObjs();
    std::int32_t total = 0;
    if (mflag) {
        // For the own guild the total is the figure in the guild record, not the sum of the rows;
        // it stays 0 while that record is absent.
        if (system != nullptr && system->myGuildInfo && system->myGuildInfo->GuildBriefInfo()) {
            total = system->myGuildInfo->GuildBriefInfo()->Honour();
        }
    } else {
        total = Guildhonor(*members);
    }
    uiparts::SetText(LabourUnionLvTips, LanguageTool::GetTextByKey("brul_联盟荣誉_当前值", total));
    honorInfos.clear();
    mListMemberInfo = members;
    for (const auto& member : *members) {
        if (!member) continue;
        for (const auto& entry : member->Honor()) {
            if (!entry) continue;
            auto pair = std::make_shared<PlayerHonorInfo>();
            pair->memberIbfo = member;
            pair->honorInfo = entry;
            honorInfos.push_back(pair);
        }
    }
    // A stable sort keeps entries that compare equal in the order of the member list.
    std::stable_sort(honorInfos.begin(), honorInfos.end(), GuildHonorSortFunc());
    for (const auto& pair : honorInfos) {
        // Entries without value get no row but remain in honorInfos.
        if (pair->honorInfo->Value() < 1) continue;
        engine::SceneObject* made = guildpanelrows::MakeRow(GuildHonorItem, kItemTemplate, Tran.TryGet(), "UIGuildHonorPanel");
        if (made == nullptr) return;
        // Recorded before it is filled, so ClearObjs reaches the row even when it has no item
        // script.
        mListObjs.emplace_back(made);
        if (auto* item = made->GetComponent<UIGuildHonorItem>()) item->RefreshInfo(*pair->memberIbfo, *pair->honorInfo);
    }
}

void RegisterUIGuildHonorPanelTypes() {
    SCREEN_TYPE(UIGuildHonorItem);
    SCREEN_TYPE(UIGuildHonorPanel);
}
