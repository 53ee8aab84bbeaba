/*
 * Builds, fills and clears the widgets that show a card's recommended configuration. MakeCells
 * fills the parallel arrays in Cells, where one index means the same slot for view, face and
 * badge; DrawBadge later writes into those badges with the string from CountText. The lookups
 * return an empty optional or pointer when there is nothing to read, which leaves the fallback to
 * the caller. The small setters at the end resolve a Ref on each call and do nothing when it
 * yields null, so a screen may lack some of its texts.
 */
#include "cards/screens/CardDetailCells.h"

#include <string>
#include <string_view>

#include "cards/model/CardSystem.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UIOnDragAndClick.h"

namespace carddetail {

namespace cells_detail {

// The key is resolved through LanguageTool at draw time, so the table holds no display text. The
// two colours differ only in the last row: rarity 4 gives B8A88BFF normally and CCCCCCFF with
// storeColours.
struct RarityLook {
    const char* key;
    const char* colour;
    const char* storeColour;
};

// Indexed by CardRarity: Common, Rare, Epic, Legendary, Training.
constexpr std::array<RarityLook, 5> kRarities{{
    {"brul_普通", "FFFFFFFF", "FFFFFFFF"},
    {"brul_稀有", "81DBFFFF", "81DBFFFF"},
    {"brul_史诗", "FF81F6FF", "FF81F6FF"},
    {"brul_传说", "FFDA56FF", "FFDA56FF"},
    {"brul_训练", "B8A88BFF", "CCCCCCFF"},
}};

}  // namespace cells_detail

// May be called again: a slot whose view still exists is skipped, so a repeat call fills just the
// gaps. If a view cannot be created the loop stops, leaving that slot and later empty ones unset,
// which is why users of the arrays check each Ref.
void MakeCells(Cells& cells, const std::shared_ptr<engine::Template>& view, engine::UiRect* content,
               const std::shared_ptr<engine::Template>& badge) {
    if (content == nullptr || !view) return;
    // The scroll view is looked up on the content's own object, and one pointer then serves the
    // relay of each cell made in this call.
    auto* scroll = content->Owner()->GetComponent<engine::ScrollView>();
    for (std::size_t i = 0; i < kCellCount; ++i) {
        if (cells.views[i]) continue;
        engine::SceneObject* cell = UITool::CreateObject(view, content);
        if (cell == nullptr) return;
        cell->SetActive(false);
        engine::Transform* t = cell->GetTransform();
        // Index 1 must be read before the badge is created under the same transform; with a
        // one-child view, a badge added earlier could itself count as the second child.
        if (t->ChildCount() > 1) t->GetChild(1)->Owner()->SetActive(true);
        if (auto* relay = cell->GetComponentInChildren<UIOnDragAndClick>(true)) relay->scrollView = scroll;
        cells.views[i] = cell;
        cells.faces[i] = cell->GetComponent<UICardCommonForm>();
        if (engine::SceneObject* mark = UITool::CreateObject(badge, t)) {
            mark->GetTransform()->SetLocalPosition(engine::Vector3(0, -210, 0));
            mark->SetActive(false);
            cells.badges[i] = mark;
        }
    }
}

void ResetList(engine::UiRect* content) {
    if (content == nullptr) return;
    content->SetOffsetMax(engine::Vector2(1, 1));
    content->SetOffsetMin(engine::Vector2(1, 1));
    // Written last, so the offset writes above cannot displace the start position.
    content->SetAnchoredPosition(engine::Vector2(1320, 0));
}

// Position 0 is the card id and position 1 the count; anything after that is ignored. {7} reads as
// card 7, count 0, and {7, 2, 9} as card 7, count 2.
std::optional<Entry> ReadEntry(const std::vector<std::int32_t>& entry) {
    if (entry.empty()) return std::nullopt;
    return Entry{entry[0], entry.size() > 1 ? entry[1] : 0};
}

std::shared_ptr<T_cardshowResolve> ShowRow(std::int32_t id) {
    const auto& table = SrcFactory::t_cardshowContainer;
    return table ? table->GetBean(id) : nullptr;
}

// Scans the player's cards from the front, passing over null records, and stops at the first
// match. A record holding 0 copies returns 0, which differs from none; none also covers the case
// where no CardSystem exists.
std::optional<std::int32_t> OwnedCopies(std::int32_t cardId) {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) return std::nullopt;
    for (const auto& owned : cards->cardOfPlayer) {
        if (owned && owned->GetCardID() == cardId) return owned->HasNum;
    }
    return std::nullopt;
}

// Surplus copies are not shown: 5 owned of 3 reads 3/3 in green, while 1 of 3 has just the 1 in
// red. An ask of 0 counts as met and reads 0/0.
std::string CountText(std::int32_t has, std::int32_t all) {
    if (has < all) return UITool::AddColor(kRed, std::to_string(has)) + "/" + std::to_string(all);
    return UITool::AddColor(kGreen, std::to_string(all) + "/" + std::to_string(all));
}

void DrawBadge(engine::SceneObject* badge, std::int32_t has, std::int32_t all) {
    if (badge == nullptr) return;
    const auto texts = badge->GetComponentsInChildren<engine::Text>(true);
    for (engine::Text* text : texts) {
        // The search can return a text on the badge object itself; that one is passed over so the
        // count lands on a descendant.
        if (text->Owner() == badge) continue;
        text->SetText(CountText(has, all));
        break;
    }
    engine::Transform* t = badge->GetTransform();
    if (t->ChildCount() > 1) t->GetChild(1)->Owner()->SetActive(has >= all);
    badge->SetActive(true);
}

std::optional<std::string> RarityText(std::int32_t rarity, bool storeColours) {
    // The sign is tested before the cast, because -1 as std::size_t would become a huge index.
    // With five rows, 0 to 4 pass and 5 gives none.
    if (rarity < 0 || static_cast<std::size_t>(rarity) >= cells_detail::kRarities.size()) return std::nullopt;
    const cells_detail::RarityLook& look = cells_detail::kRarities[static_cast<std::size_t>(rarity)];
    return UITool::AddColor(storeColours ? look.storeColour : look.colour, LanguageTool::GetTextByKey(look.key));
}

void DrawRarity(std::int32_t card, const engine::Ref<engine::Text>& rarityText,
                const engine::Ref<engine::Text>& attackText, bool storeColours) {
    const auto def = DBtools::GetCardMod(card);
    if (!def) return;
    const auto rarity = static_cast<std::int32_t>(def->Rarity);
    // The two texts are written independently: a rarity outside the table leaves rarityText alone,
    // yet attackText is still set from that rarity if a CardSystem exists.
    if (const auto text = RarityText(rarity, storeColours)) SetText(rarityText, *text);
    CardSystem* cards = CardSystem::Current();
    if (cards != nullptr) SetText(attackText, std::to_string(cards->GetRarityAttackValue(rarity)));
}

void ShowWarning(const std::string& text) {
    if (auto box = Hook<MessageBoxHook>::Require("the card detail screens")) {
        box->ShowMessage("brul_提示", text, true, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok), {}, {}, "", "");
    }
}

void ShowOrHide(const engine::Ref<engine::Text>& text, const std::optional<std::string>& value) {
    engine::Text* t = text.TryGet();
    if (t == nullptr) return;
    // On none the old string stays in the hidden text, so showing that object by other means would
    // bring back the previous content.
    if (value) t->SetText(*value);
    t->Owner()->SetActive(value.has_value());
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.TryGet()) t->SetText(value);
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

}  // namespace carddetail
