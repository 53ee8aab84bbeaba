/*
 * Fills one row of a rank list, either with a player or with a guild. Refresh takes entries of the
 * ladder, weekly, treasury and guild lists, RefreshRecord those of the magic box list, and both
 * hand over to PlayerLook or GuildLook. The two looks set the shared parts in opposite ways, so a
 * row can be refilled with the other kind. Filling also stores playerID and guildID, which the
 * click handlers read later, so a click acts on the entry the row was last given. Empty widget
 * references are passed over.
 */
#include "pvp/ladder/UIRankInfo.h"

#include <string>
#include <type_traits>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "pvp/PvpModeTools.h"
#include "pvp/RankListSystem.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace uirankinfo_detail {

// Gives the scene object behind a reference, whether it refers to the object itself or to a
// component on it, and null when the target is gone. The choice is made at compile time, so the
// helpers below accept both kinds.
template <class T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& ref) {
    T* target = ref.TryGet();
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return target;
    } else {
        return target != nullptr ? target->Owner() : nullptr;
    }
}

template <class T>
void SetActiveOf(const engine::Ref<T>& ref, bool on) {
    if (engine::SceneObject* object = ObjectOf(ref)) object->SetActive(on);
}

// Switches the component alone and leaves its object active, unlike SetActiveOf.
template <class T>
void SetEnabledOf(const engine::Ref<T>& ref, bool on) {
    if (T* component = ref.TryGet()) component->SetEnabled(on);
}

// Full size or collapsed (scaled to zero): a collapsed part keeps its place in the layout but shows nothing.
template <class T>
void SetFullSize(const engine::Ref<T>& ref, bool full) {
    const float s = full ? 1.0f : 0.0f;
    if (engine::SceneObject* object = ObjectOf(ref)) object->GetTransform()->SetLocalScale({s, s, s});
}

using uiparts::SetText;
using uiparts::SetSprite;

const char* const kMedals[] = {"UI/Common/rank_first", "UI/Common/rank_second", "UI/Common/rank_third"};

// Positions 1 to 3 show a medal in `icon`, any other its number in `number`.
void Position(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& number, std::int32_t position) {
    // The range test also protects the array access below: position 1 reads index 0 and position 3
    // reads index 2. Zero and negative positions fall to the number side.
    const bool medal = position >= 1 && position <= 3;
    if (medal) SetSprite(icon, CustomResources::GetSpriteByName(kMedals[position - 1]));
    SetEnabledOf(icon, medal);
    SetEnabledOf(number, !medal);
    if (!medal) SetText(number, std::to_string(position));
}

// Null both when the table is not loaded and when it has no row for the level, so callers need one
// test only.
std::shared_ptr<T_unionBean> UnionRow(std::int32_t level) {
    return SrcFactory::t_unionContainer ? SrcFactory::t_unionContainer->GetBean(level) : nullptr;
}

// 0 also stands for a table that is not loaded; GuildLook relies on that to skip its limit.
std::int32_t UnionRowCount() {
    return SrcFactory::t_unionContainer ? static_cast<std::int32_t>(SrcFactory::t_unionContainer->GetList().size())
                                        : 0;
}

// The guild icon's picture; a missing row leaves the image as it was.
void UnionPicture(const engine::Ref<engine::Image>& image, std::int32_t icon) {
    auto row = SrcFactory::t_unionPicContainer ? SrcFactory::t_unionPicContainer->GetBean(icon) : nullptr;
    if (!row) {
        FLogger::LogWarning("UIRankInfo: no t_unionPic row " + std::to_string(icon));
        return;
    }
    SetSprite(image, CustomResources::GetSpriteByName("UI/union/" + row->Pic_1()));
}

// The frames of a guild level; a missing row leaves them as they were.
void UnionFrames(const engine::Ref<engine::Image>& frame, const engine::Ref<engine::Image>& outer, std::int32_t level) {
    auto row = UnionRow(level);
    if (!row) {
        FLogger::LogWarning("UIRankInfo: no t_union row " + std::to_string(level));
        return;
    }
    SetSprite(frame, CustomResources::GetSpriteByName("UI/union/" + row->Pic_1()));
    SetSprite(outer, CustomResources::GetSpriteByName("UI/union/" + row->Pic_2()), true);
}

// The types Refresh may draw. RANK_MOHE is left out because its rows arrive as RecordInfo through
// RefreshRecord.
bool Draws(std::int32_t type) {
    switch (static_cast<NewRankType>(type)) {
        case NewRankType::RANK_JIFEN:
        case NewRankType::RANK_ZHOUSAI:
        case NewRankType::RANK_JINYINDAO:
        case NewRankType::RANK_Guild: return true;
        default: return false;
    }
}

}  // namespace uirankinfo_detail

void UIRankInfo::OnCreated() {
    // Names come from other players: shown as typed, never read as colour or size tags.
    for (const engine::Ref<engine::Text>* name :
         {&NameText, &WeeklyMatchName, &TreasuryName, &MagicBoxName, &guildName, &guildManagerName}) {
        if (engine::Text* t = name->TryGet()) t->richText = false;
    }
    // The callbacks hold a Ref to the row instead of a bare pointer.
    const engine::Ref<UIRankInfo> self(this);
    if (engine::Button* b = headBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &UIRankInfo::OnHeadClick)));
    // Both guild buttons share one handler. PlayerLook collapses guildBtn and leaves guildInfoBtn
    // to the badge, while GuildLook brings guildBtn to full size.
    for (engine::Button* b : {guildInfoBtn.TryGet(), guildBtn.TryGet()}) {
        if (b != nullptr) Own(b->onClick.AddListener(Callback<>(self, &UIRankInfo::OnGuildClick)));
    }
}

// A null entry leaves the row untouched. Otherwise playerID is stored before the type is tested,
// so a type that is not drawn still changes it, while guildID and the widgets stay as they were.
void UIRankInfo::Refresh(const std::shared_ptr<RankInfo>& rankInfo, std::int32_t position, std::int32_t type) {
    if (!rankInfo) return;
    playerID = rankInfo->PlayerId();
    if (!uirankinfo_detail::Draws(type)) return;
    const ShowInfo* show = rankInfo->ShowInfo().get();
    if (static_cast<NewRankType>(type) == NewRankType::RANK_Guild) {
        // In a guild entry the PlayerId field carries the guild's id, which GuildLook stores as
        // guildID for the guild button.
        GuildLook(show, position, rankInfo->PlayerId(), rankInfo->Parameter1());
        return;
    }
    guildID = show != nullptr ? show->GuildId() : 0;
    PlayerLook(type, show, position, rankInfo->Parameter1(), rankInfo->Parameter2());
}

// Unlike Refresh, this stores both ids before it looks at the type; the drawing itself happens for
// RANK_MOHE only.
void UIRankInfo::RefreshRecord(const std::shared_ptr<RecordInfo>& recordInfo, std::int32_t position,
                               std::int32_t type) {
    if (!recordInfo) return;
    playerID = recordInfo->PlayerId();
    const ShowInfo* show = recordInfo->ShowInfo().get();
    guildID = show != nullptr ? show->GuildId() : 0;
    if (static_cast<NewRankType>(type) != NewRankType::RANK_MOHE) return;
    PlayerLook(type, show, position, recordInfo->Parameter1(), recordInfo->Parameter2());
}

// The pages exclude one another: each call sets all five, so the page of an earlier type is
// switched off. A type outside these five would leave none of them on.
void UIRankInfo::ShowPage(std::int32_t type) {
    const auto kind = static_cast<NewRankType>(type);
    uirankinfo_detail::SetActiveOf(RankTierPage, kind == NewRankType::RANK_JIFEN);
    uirankinfo_detail::SetActiveOf(WeeklyMatchPage, kind == NewRankType::RANK_ZHOUSAI);
    uirankinfo_detail::SetActiveOf(MagicBoxPage, kind == NewRankType::RANK_MOHE);
    uirankinfo_detail::SetActiveOf(TreasuryPage, kind == NewRankType::RANK_JINYINDAO);
    uirankinfo_detail::SetActiveOf(GuildPage, kind == NewRankType::RANK_Guild);
}

// Draws an entry of the four player lists. A null show is allowed and gives an empty name, the
// default head, country 0 and no guild badge, while position and scores are still written. The
// meaning of p1 and p2 depends on the type.
void UIRankInfo::PlayerLook(std::int32_t type, const ShowInfo* show, std::int32_t position, std::int64_t p1,
                            std::int64_t p2) {
    using namespace uirankinfo_detail;
    ShowPage(type);
    SetEnabledOf(Flag, true);
    SetActiveOf(Icon, true);
    SetFullSize(imageRect, true);
    SetActiveOf(HeadImg, true);
    SetActiveOf(rankBG, true);
    SetActiveOf(guildBG, false);
    SetFullSize(headBtn, true);
    SetFullSize(guildBtn, false);
    Position(Icon, RangNum, position);

    const std::string name = show != nullptr ? show->Name() : std::string();
    const auto kind = static_cast<NewRankType>(type);
    switch (kind) {
        case NewRankType::RANK_JIFEN: SetText(NameText, name); break;
        case NewRankType::RANK_ZHOUSAI: SetText(WeeklyMatchName, name); break;
        case NewRankType::RANK_JINYINDAO: SetText(TreasuryName, name); break;
        // Stands for RANK_MOHE, because the callers let only the four player types through to
        // here.
        default: SetText(MagicBoxName, name); break;
    }

    // The default picture head_1 covers three cases: no show data, no head table, and a head id
    // without a row.
    auto head = show != nullptr && SrcFactory::t_headContainer ? SrcFactory::t_headContainer->GetBean(show->Head())
                                                               : nullptr;
    SetSprite(HeadImg, CustomResources::GetSpriteByName(head ? "UI/Head/" + head->CardId() : "UI/Head/head_1"), true);
    SetSprite(Flag, UITool::GetNationalFlag(show != nullptr ? show->Country() : 0, 0));

    switch (kind) {
        case NewRankType::RANK_JIFEN: {
            // p1 is the total ladder score, and the row shows the part gained within the tier. If
            // tier 2 ends at 300 and tier 3, the last, at 600, then 450 is shown as 450 - 300 =
            // 150 and 900 as 900 - 600 = 300.
            const std::int32_t tier = Player::GetPlayerRankTier(p1);
            const std::int64_t cap = Player::GetRankTierScoreCap(tier);
            // Beyond the last tier's cap the score shows what lies above it.
            const std::int64_t score = p1 < cap ? p1 - Player::GetRankTierScoreCap(tier - 1) : p1 - cap;
            SetText(RankTier, std::string());
            SetText(RankTierScore, std::to_string(score));
            SetSprite(RankIcon, UITool::GetRankFrame(tier));
            SetActiveOf(RankIcon, true);
            SetText(WeekNum, std::string());
            // Sets every star from the tier's count, so stars lit by an earlier entry go out.
            RefreshStar(Player::GetRankTierStars(tier));
            break;
        }
        case NewRankType::RANK_ZHOUSAI: SetText(WeeklyMatchMedal, std::to_string(p1)); break;
        case NewRankType::RANK_JINYINDAO: SetText(TreasuryWins, std::to_string(p1)); break;
        default: {
            // p2 is a rate in thousandths: 525 gives 52.5 and is shown as "52.5%". The cast comes
            // first because 525 / 1000 in whole numbers would be 0.
            const float rate = static_cast<float>(p2) / 1000.0f * 100.0f;
            SetText(MagicBoxWinRate, Format("{0:F1}", rate) + "%");
            break;
        }
    }
    PlayerGuildBadge(show);
}

void UIRankInfo::PlayerGuildBadge(const ShowInfo* show) {
    using namespace uirankinfo_detail;
    // Guild id 0 means the player has no guild. Collapsing the button is enough here: pictures and
    // level from an earlier entry stay in place but are scaled to nothing.
    if (show == nullptr || show->GuildId() == 0) {
        SetFullSize(guildInfoBtn, false);
        return;
    }
    UnionPicture(m_guildIcon, show->GuildIcon());
    UnionFrames(m_guildIconFrame, m_iconFrame, show->GuildLevel());
    SetText(m_lv, std::to_string(show->GuildLevel()));
    // Restores the size that an earlier entry without a guild may have taken away.
    SetFullSize(guildInfoBtn, true);
}

// The counterpart of PlayerLook: flag, medal icon, head and player background go off, and the
// guild background and button come on. The position goes to widgets of its own, guildLVIcon and
// guildLVNum. A null show draws icon 0, level 0 and empty names.
void UIRankInfo::GuildLook(const ShowInfo* show, std::int32_t position, std::int64_t guildId, std::int64_t p1) {
    using namespace uirankinfo_detail;
    ShowPage(static_cast<std::int32_t>(NewRankType::RANK_Guild));
    SetEnabledOf(Flag, false);
    SetActiveOf(Icon, false);
    SetFullSize(imageRect, false);
    SetActiveOf(HeadImg, false);
    SetActiveOf(rankBG, false);
    SetActiveOf(guildBG, true);
    SetFullSize(headBtn, false);
    SetFullSize(guildBtn, true);
    Position(guildLVIcon, guildLVNum, position);
    guildID = guildId;
    // A guild row carries its icon in the head and its level in the level.
    UnionPicture(guildIcon, show != nullptr ? show->Head() : 0);
    const std::int32_t level = show != nullptr ? show->Level() : 0;
    const std::int32_t rows = UnionRowCount();
    // A level above the number of rows is held at the last row, taking levels to be numbered from
    // 1 without gaps: level 12 with 10 rows is drawn as 10. With no rows the level is kept, so the
    // text still shows 12 and UnionFrames logs the missing row.
    const std::int32_t shown = level <= rows || rows == 0 ? level : rows;
    UnionFrames(guildIconFrame, iconFrame, shown);
    // Written from the limited value, so the number agrees with the frames.
    SetText(guildLV, std::to_string(shown));
    SetText(guildName, show != nullptr ? show->Name() : std::string());
    SetText(guildManagerName, show != nullptr ? show->Extend() : std::string());
    SetText(guildHonorNum, std::to_string(p1));
}

// Lights the first count stars and switches off the rest: a count of 2 with five stars leaves
// three dark. Zero or less darkens them all, and a count above the number of stars lights them
// all.
void UIRankInfo::RefreshStar(std::int32_t count) {
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        uirankinfo_detail::SetActiveOf(Stars[i], static_cast<std::int32_t>(i) < count);
    }
}

// Does nothing while there is no lobby to open the screen in.
void UIRankInfo::OnHeadClick() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterHonorForm(playerID);
}

// Asks for the details of the guild stored by the last fill and then goes to the guild view
// through the hook, naming the rank list as the place it was opened from.
void UIRankInfo::OnGuildClick() {
    ReqGuildDetailInfoMessage request;
    request.GuildId(guildID);
    pvpmode::Send(request);
    AppHook<GuildHooks>::Current().guildTran(GuildHooks::RankList);
}

void RegisterUIRankInfoType() {
    SCREEN_TYPE(UIRankInfo) SCREEN_METHODS(UIRankInfo, OnHeadClick, OnGuildClick, RefreshStar);
}
