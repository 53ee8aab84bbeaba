/*
 * Fills one achievement row from a record and passes a click on the head to the lobby. InitEntity
 * binds the parts and OnInit attaches the click to the bound button, so binding has to come first.
 * Refresh can be repeated with other records; the click uses the playID stored by the latest one.
 */
#include "guild/screens/UIGuildAchievementItemForm.h"

#include "app/lobby/LobbyCalls.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "foundation/DateTime.h"
#include "foundation/FLogger.h"
#include "guild/GuildServices.h"
#include "guild/screens/GuildFormTools.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"

void UIGuildAchievementItemForm::InitEntity() { FindParts(CurrentEntity()); }

void UIGuildAchievementItemForm::OnInit() {
    engine::Button* head = HeadButton.TryGet();
    if (head == nullptr) return;
    // The listener holds the form weakly: it does not keep the form alive, and a click after the
    // form is gone does nothing.
    const std::weak_ptr<UIBase> weak = weak_from_this();
    head->onClick.AddPersistentListener(engine::Signal<>::Listener([weak] {
        if (auto self = std::static_pointer_cast<UIGuildAchievementItemForm>(weak.lock())) self->HeadOnClick();
    }));
}

DateTime UIGuildAchievementItemForm::ConvertLongToDateTime(std::int64_t d) {
    // In a zone at UTC+8 the epoch becomes 08:00 local time, so 1'520'380'800'000 gives 2018-03-07
    // 08:00.
    return DateTime::UnixEpoch().ToLocalTime().AddTicks(d * TimeSpan::TicksPerMillisecond);
}

void UIGuildAchievementItemForm::Refresh(const std::shared_ptr<GuildAchievementInfo>& info) {
    if (!info) return;
    const auto& face = info->ShowInfo();
    uiparts::SetText(Name, face ? face->Name() : std::string());
    std::string honour;
    // The conditional yields a temporary whose life the reference extends. With no table loaded
    // the list is empty, so any index ends in the warning below.
    const auto& names = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GuildHonor
                                                      : std::vector<std::string>{};
    const std::int32_t index = info->Achievement();
    // With two names, indexes 0 and 1 pass. Otherwise honour stays empty, which clears the text of
    // an earlier record.
    if (index >= 0 && static_cast<std::size_t>(index) < names.size()) {
        honour = LanguageTool::GetTextByKey("brul_" + names[static_cast<std::size_t>(index)]);
    } else {
        FLogger::LogWarning("UIGuildAchievementItemForm: honour " + std::to_string(index) + " is not in the honour list");
    }
    uiparts::SetText(Info, honour);
    uiparts::SetText(Num, ConvertLongToDateTime(info->Time()).ToString("yyyy/MM/dd"));
    playID = info->PlayerId();
    if (face) guildforms::SetHead(HeadIcon, face->Head());
}

void UIGuildAchievementItemForm::HeadOnClick() { LobbyCalls::EnterHonorForm(playID); }
