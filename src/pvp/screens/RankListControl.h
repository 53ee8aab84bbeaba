/*
 * Declares the leaderboard as one shared script with two numberings: Show and GetRankList take a
 * tab, while the refresh methods and curRankType use a list kind. Tabs 0 to 4 stand for kinds 1,
 * 2, 3, 4 and 6. Answers come as ranks or as records, each with its own message, stored list and
 * refresh method. The refresh methods take the kind beside the list, so an answer can be compared
 * with the tab on screen before the grid is touched.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "pvp/RankListSystem.h"

class GuildInfo;
class InfinityGridLayoutGroup;
class UIRankInfo;

// The leaderboard screen: five tabs (ladder, weekly match, magic box, treasury, guilds), each asking the
// server for its list, which a recycling grid of ten rows shows; the weekly, magic-box and treasury tabs
// show a refresh countdown. Made once by the lobby; hiding its canvas closes it. Main thread.
class RankListControl : public engine::Script {
public:
    static constexpr std::string_view kFormName = "RankListControl";
    static constexpr std::string_view kTypeName = "RankListControl";
    static constexpr const char* kTemplate = "Templates/SceneRank";
    static constexpr const char* kGuildInfoForm = "UI/UIGuildInfoForm";
    // Rows are reused while scrolling, so a list of 250 still needs ten row objects.
    static constexpr std::size_t kRows = 10;
    static constexpr std::int32_t kTabs = 5;

    static inline engine::Ref<RankListControl> Instance;
    static inline std::int32_t LeaderboardVersion = -1;
    static void ResetRankListVersion() { LeaderboardVersion = -1; }
    // Statics outlive the screen object, so both must be put back to their starting values by
    // hand.
    static void ResetStatics() {
        Instance = {};
        LeaderboardVersion = -1;
    }

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    void Show(std::int32_t tab);
    void GetRankList(std::int32_t tab);
    void RankFresh(std::shared_ptr<const ResRanksMessage> message);
    void RecordFresh(std::shared_ptr<const ResRecordsMessage> message);
    void RefreshRankList(RankListSystem::RankList list, std::int32_t kind);
    void RefreshRecords(RankListSystem::RecordList list, std::int32_t kind);
    // The index is the zero-based place in the list, not the row's position in RankInfos: index 42
    // shows place 43. An index past the end or a null row changes nothing.
    void UpdateAllChildrenCallback(int index, engine::Transform* row);
    void OpenCreateGuildInfoForm(std::shared_ptr<GuildInfo> info);
    void HideCanvas();

    // Holds a list kind, not a tab number; 0 belongs to none of the five tabs.
    std::int32_t curRankType = 0;
    RankListSystem::RankList TempRanks;
    RankListSystem::RecordList TempRecords;
    std::int32_t weeklocalTime = 0;
    std::vector<engine::Ref<UIRankInfo>> RankInfos;

    // ---- set in the template ----
    SCREEN_FIELDS(RankListControl,
        (engine::Ref<engine::SceneObject>, RankCanvas)
        (engine::Ref<engine::Button>, BackBtn)
        (engine::Ref<engine::SceneObject>, RankDetailContentTrans)
        (engine::Ref<engine::SceneObject>, RankInfoRowTemplate)
        (engine::Ref<InfinityGridLayoutGroup>, group)
        (std::vector<engine::Ref<engine::SceneObject>>, mButton_Up)
        (std::vector<engine::Ref<engine::SceneObject>>, mButton_Down)
        (engine::Ref<engine::Text>, GradeText)
        (engine::Ref<engine::Text>, WeeklyRankingHint)
        (engine::Ref<engine::Text>, timer)
        (engine::Ref<engine::SceneObject>, TreasuryTitle)
        (engine::Ref<engine::SceneObject>, timeObj)
        (engine::Ref<engine::SceneObject>, guildInfoConter))

private:
    void EmptyGrid();
    void FillGrid(std::size_t count);
    static void RequestRanks(std::int32_t kind);
    static void RequestRecords(std::int32_t kind);
    bool registered_ = false;
};

void RegisterRankListControlType();
