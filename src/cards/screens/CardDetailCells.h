#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_cardshowResolve;
class UICardCommonForm;

// What the card detail view and the store panel's information half share: the configuration cells with
// their count badges, the t_cardshow row of a card, the rarity texts and the total.
namespace carddetail {

inline constexpr std::size_t kCellCount = 30;
inline constexpr const char* kRed = "FF8585FF";
inline constexpr const char* kGreen = "56FF81FF";

// The configuration cells: a card view under the list with a count badge under each view.
struct Cells {
    std::array<engine::Ref<engine::SceneObject>, kCellCount> views;
    std::array<engine::Ref<UICardCommonForm>, kCellCount> faces;
    std::array<engine::Ref<engine::SceneObject>, kCellCount> badges;
};

// The template parts both screens have: the configuration's texts and statistics, and its cells.
struct DetailParts {
    SCREEN_FIELDS(DetailParts,
        (engine::Ref<engine::Text>, RecommendText)
        (engine::Ref<engine::Text>, CardRarity)
        (engine::Ref<engine::Text>, CardAttackValue)
        (engine::Ref<engine::Text>, CardBattleCount)
        (engine::Ref<engine::Text>, CardHurt)
        (engine::Ref<engine::Text>, CardInfo)
        (engine::Ref<engine::Text>, CardNum)
        (engine::Ref<engine::UiRect>, cardContent)
        (std::shared_ptr<engine::Template>, cardNumInfo)
        (engine::Ref<engine::SceneObject>, isDoneImage))
    std::shared_ptr<engine::Template> UICardCommon;
    // cells.faces are the configuration cells (cardInfos), cells.badges their count badges (cardNumInfos).
    Cells cells;
};

// Makes the 30 cells under `content`: each view hidden with its second child shown and its drag relay
// handing drags to the content's scroll view, each badge hidden at (0, -210, 0) under its view. Cells
// already made are kept.
void MakeCells(Cells& cells, const std::shared_ptr<engine::Template>& view, engine::UiRect* content,
               const std::shared_ptr<engine::Template>& badge);

// The list back at its start: offsets max and min (1, 1), anchored position (1320, 0).
void ResetList(engine::UiRect* content);

// One entry of a row's configuration list; an empty entry is none, a missing count reads 0.
struct Entry {
    std::int32_t card = 0;
    std::int32_t count = 0;
};
std::optional<Entry> ReadEntry(const std::vector<std::int32_t>& entry);

// The t_cardshow row of `id` as given (the callers reduce twinkle ids); none without the table or row.
std::shared_ptr<T_cardshowResolve> ShowRow(std::int32_t id);

// The copies of the owned record of exactly this id, or none when the player has no such record.
std::optional<std::int32_t> OwnedCopies(std::int32_t cardId);

// "<Color=#FF8585FF>has</Color>/all" short of the ask, else "<Color=#56FF81FF>all/all</Color>".
std::string CountText(std::int32_t has, std::int32_t all);

// A badge: its first text child reads CountText, its second child (the complete mark) shows when the
// ask is met; the badge is shown.
void DrawBadge(engine::SceneObject* badge, std::int32_t has, std::int32_t all);

// The rarity name in its colour; none for a rarity outside the table. The store panel draws Training
// in its own grey.
std::optional<std::string> RarityText(std::int32_t rarity, bool storeColours);

// The card's rarity and the combat power of that rarity written into the two texts; nothing for a card
// without a definition or a rarity outside the table (the texts keep what they read).
void DrawRarity(std::int32_t card, const engine::Ref<engine::Text>& rarityText,
                const engine::Ref<engine::Text>& attackText, bool storeColours);

// The warning box titled "brul_提示" with `text` and an OK button only, no action.
void ShowWarning(const std::string& text);

// Sets and shows the text, or hides it when `value` is none.
void ShowOrHide(const engine::Ref<engine::Text>& text, const std::optional<std::string>& value);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);

}  // namespace carddetail
