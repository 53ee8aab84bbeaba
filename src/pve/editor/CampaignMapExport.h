#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pve/editor/Checkpoint.h"

class T_campaignmapContainer;
class T_pveContainer;

// What the export reads of the map page being edited: the page's t_campaignmap fields, its islands in
// list order (with their stage records, anchored positions and boss scales) and its paths in segment order.
struct CampaignMapPage {
    struct Island {
        std::string battleID;  // the island's m_battleID, which map_list names
        Checkpoint stage;
        float x = 0;
        float y = 0;
        float bossScale = 1;
    };
    struct Segment {
        std::string node;                             // the path node's name, "start#end"
        std::vector<std::pair<float, float>> dots;    // local x and y of each dot, start to end
    };

    std::int32_t ChapterId = 0;
    std::int32_t OwnerCampaignId = 0;
    std::string OwnerStage;
    bool IsDungeonMap = false;
    std::string MapName;
    std::string Background;
    std::vector<Island> islands;
    std::vector<Segment> segments;
    std::int32_t ChallengeTimes = 0;
    std::string DungeonDescription;
    // Stages that map_list named but the stage table lacked when the page was loaded: saving such a page
    // would drop them from map_list, so it is refused until the page is rebuilt.
    std::vector<std::string> missingStages;
};

// Writes the edited map into the loaded t_campaignmap and t_pve tables and exports both tables as the
// designers' CSV source files, byte for byte in their fixed form. A text cell that holds a comma, a
// double quote or a line break is quoted (RFC 4180), so a designer's text can never shift columns or rows;
// list cells are written in the bracket form with ";" between items. Items inside a list cannot be escaped
// there, so a page whose own ids or names hold such characters is refused before either file is written.
class CampaignMapExport {
public:
    static constexpr const char* kCampaignMapFile = "t_campaignmap.csv";
    static constexpr const char* kPveFile = "T_pve.csv";
#ifdef _WIN32
    static constexpr const char* kHostLineEnd = "\r\n";
#else
    static constexpr const char* kHostLineEnd = "\n";
#endif

    // The end of every line, the last included.
    std::string lineEnd = kHostLineEnd;

    // Both files into `folder` ("c:" when empty): the page is checked, merged into `maps` and written, then
    // merged into `stages` and written. False, with the error logged, when the page is refused (nothing is
    // written) or a file cannot be written (a t_campaignmap file written before stays complete).
    bool SaveInfo(const std::string& folder, const CampaignMapPage& page, T_campaignmapContainer& maps,
                  T_pveContainer& stages) const;

    // Why the page may not be saved; none when it may.
    static std::optional<std::string> Refusal(const CampaignMapPage& page);

    // The merges and the two files' texts.
    static void MergeCampaignMap(const CampaignMapPage& page, T_campaignmapContainer& maps);
    static void MergePve(const CampaignMapPage& page, T_pveContainer& stages);
    std::string CampaignMapText(const T_campaignmapContainer& maps) const;
    std::string PveText(const T_pveContainer& stages) const;

    // ---- cell forms ----
    // At most 7 significant digits, fixed-point for decimal exponents -4 to 6, else "d.ddddddE+XX".
    static std::string FloatText(float value);
    // The text itself, or quoted with its quotes doubled when it holds ",", "\"", CR or LF.
    static std::string TextCell(std::string_view text);
    static std::string TextList(const std::vector<std::string>& items);
    static std::string NumberList(const std::vector<std::int32_t>& items);
    static std::string UnitList(const std::vector<std::shared_ptr<BattlefieldInitialUnit>>& units);
    static std::string DotList(const std::vector<CampaignMapPage::Segment>& segments);
    // An id or name that a list cell can hold: none of ", ; , [ ] CR LF" (and the quote).
    static bool ListItemSafe(std::string_view item);
};
