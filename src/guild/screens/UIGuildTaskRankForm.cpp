/*
 * Fills the contribution ranking of one week task: the form sorts the list it is handed, keeps a
 * pool of row forms and gives each row its entry and position. OnInit has to run before OnShow,
 * because it sets the management reference that hiding on the back key uses. Refresh can then run
 * again and again on the same rows.
 */
#include "guild/screens/UIGuildTaskRankForm.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "guild/GuildMemberSorts.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildPanelRows.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"

void UIGuildTaskRankItemForm::InitEntity() { FindParts(CurrentEntity()); }

void UIGuildTaskRankItemForm::Refresh(const std::shared_ptr<GuildTaskContributeInfo>& info, std::int32_t index) {
    if (!info) return;
    if (const auto& face = info->Info()) {
        guildforms::SetHead(HeadIcon, face->Head());
        uiparts::SetText(Name, face->Name());
    }
    static constexpr const char* kMedals[] = {"UI/Common/rank_first", "UI/Common/rank_second", "UI/Common/rank_third"};
    // The index counts from zero: 0 to 2 pick a medal sprite, while 3 prints "4". The range check
    // also keeps the array lookup below in bounds.
    const bool medal = index >= 0 && index < 3;
    uiparts::ShowOwner(RankIcon, medal);
    uiparts::ShowOwner(RankIndex, !medal);
    if (medal) {
        if (engine::Image* icon = RankIcon.TryGet()) icon->SetSprite(CustomResources::GetSpriteByName(kMedals[index]));
    } else {
        uiparts::SetText(RankIndex, std::to_string(index + 1));
    }
    uiparts::SetText(ContibiteValue, std::to_string(info->Contribute()));
}

void UIGuildTaskRankForm::InitEntity() { FindParts(CurrentEntity()); }

void UIGuildTaskRankForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    guildforms::Stretch(root->GetTransform());
    const auto weak = guildforms::WeakSelf(*this);
    guildforms::OnClick(Mask, weak, &UIBase::Hide);
    guildforms::OnClick(CloseBtn, weak, &UIBase::Hide);
    ment = guildforms::Management(root);
}

void UIGuildTaskRankForm::OnShow() {
    guildforms::HideOnBack(ment, *this);
    // The form is reused, so the list would reopen where it was last scrolled; this puts it back
    // to its start.
    if (engine::SceneObject* content = Content.TryGet()) {
        if (engine::UiRect* rect = content->GetTransform()->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(0, 0));
    }
}

void UIGuildTaskRankForm::Refresh(std::vector<std::shared_ptr<GuildTaskContributeInfo>>* players) {
    if (players == nullptr) return;
    guildforms::GrowRows(taskRankItems, players->size(), UIGuildTaskRankItemForm::kTemplate,
                         guildpanelrows::TransformOf(Content),
                         "UIGuildTaskRankForm: the row template could not be made");
    // Must come before the loop, since a row's index becomes its rank. Being stable, it leaves
    // entries that compare equal in the order they had.
    std::stable_sort(players->begin(), players->end(), SortMemberByContribute::Less());
    // Runs over the rows, not the players: with 15 rows and 12 players, rows 0 to 11 are filled
    // and 12 to 14 hidden. A pool shorter than the list stays in range too.
    for (std::size_t i = 0; i < taskRankItems.size(); ++i) {
        if (i < players->size()) {
            taskRankItems[i]->Refresh((*players)[i], static_cast<std::int32_t>(i));
            taskRankItems[i]->Show();
        } else {
            taskRankItems[i]->Hide();
        }
    }
}

int UIGuildTaskRankForm::ShownRows() const {
    return static_cast<int>(std::count_if(taskRankItems.begin(), taskRankItems.end(),
                                          [](const auto& row) { return row && row->IsShow(); }));
}
