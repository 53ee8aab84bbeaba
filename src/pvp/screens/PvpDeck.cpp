/*
 * Drives the deck entries on a PvP screen and fills a list of deck rows from the player's data. A
 * click on a PvpDeck goes through its parent, so one pass highlights the chosen entry, resets its
 * siblings and stores the number in Player. Refresh and RefreshCombatPowerColor work separately:
 * the first writes the deck's values, the second only tints the power text. The ShowDeckRows
 * overloads share one template that grows a caller-owned vector of BattleDeck rows to match
 * Player's deck list and hides the surplus.
 */
#include "pvp/screens/PvpDeck.h"

#include <string>

#include "app/player/Player.h"
#include "cards/screens/BattleDeck.h"
#include "config/DeckRecord.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pvpdeck_detail {

constexpr float Byte(int v) { return static_cast<float>(v) / 255.0f; }

// Either widget may be null and is then skipped. With shown false only the icon's object is
// switched off; the count keeps its last text.
void Race(engine::Image* icon, engine::Text* count, std::int32_t race, std::int32_t cards, bool shown) {
    if (icon != nullptr) {
        icon->Owner()->SetActive(shown);
        if (shown) {
            icon->SetSprite(CustomResources::GetSpriteByName("RaceIcons/btn_race_img" + std::to_string(race) + "_L"));
        }
    }
    if (count != nullptr && shown) count->SetText(std::to_string(cards));
}

}  // namespace pvpdeck_detail

void PvpDeck::OnCreated() {
    using pvpdeck_detail::Byte;
    // Channels are fractions of one, so 221 becomes about 0.867. RefreshCombatPowerColor reads
    // this colour, so it has to be set first.
    redColor = engine::Color(Byte(221), Byte(47), Byte(47), 1);
}

void PvpDeck::OnStarted() {
    if (engine::Text* t = textSelected.TryGet()) t->SetText(LanguageTool::GetTextByKey("brul_出战卡组"));
    if (engine::Button* b = buttonDeck.TryGet()) {
        Own(b->onClick.AddListener(Callback<>(engine::Ref<PvpDeck>(this), &PvpDeck::DeckOnClick)));
    }
}

void PvpDeck::Refresh() {
    // Without a deck the widgets keep whatever they showed before.
    if (!deck) return;
    if (engine::Text* t = textDeckName.TryGet()) t->SetText(deck->Name);
    if (engine::Text* t = attackValueText.TryGet()) t->SetText(std::to_string(deck->CombatPower));
    // Race 0 is valid in first place and loads btn_race_img0_L; a negative value hides the icon.
    pvpdeck_detail::Race(imageDeckRace1.TryGet(), textDeckRace1.TryGet(), deck->Race1, deck->Race1Num, deck->Race1 >= 0);
    // The second race counts only from 1: 0 in that place means the deck has one race.
    pvpdeck_detail::Race(imageDeckRace2.TryGet(), textDeckRace2.TryGet(), deck->Race2, deck->Race2Num, deck->Race2 >= 1);
}

void PvpDeck::RefreshCombatPowerColor(std::int32_t flag) {
    engine::Text* t = attackValueText.TryGet();
    if (t == nullptr) return;
    // With no client data loaded the requirement drops to 0, so a deck with power 0 or more
    // passes.
    const std::int32_t required =
        GameDatas::clientGameData ? GameDatas::clientGameData->PointsMatchRequiredCombatPower : 0;
    // A nonzero flag gives white whatever the power, even with no deck; with flag 0 a missing deck
    // gives red.
    const bool enough = flag != 0 || (deck && deck->CombatPower >= required);
    t->color = enough ? engine::Color::white : redColor;
}

void PvpDeck::OnSelected() {
    if (engine::Image* i = imageHighlight.TryGet()) i->Owner()->SetActive(true);
    if (engine::Image* i = imageFrame.TryGet()) i->Owner()->SetActive(false);
    if (engine::Text* t = textDeckName.TryGet()) {
        t->fontSize = 44;
        t->color = engine::Color::white;
    }
}

void PvpDeck::OnDeselected() {
    using pvpdeck_detail::Byte;
    if (engine::Image* i = imageHighlight.TryGet()) i->Owner()->SetActive(false);
    if (engine::Image* i = imageFrame.TryGet()) i->Owner()->SetActive(true);
    if (engine::Text* t = textDeckName.TryGet()) {
        t->fontSize = 40;
        t->color = engine::Color(Byte(225), Byte(183), Byte(124), 1);
    }
}

// DeckNumber must equal this entry's position among its PvpDeck siblings, or another entry lights
// up.
void PvpDeck::DeckOnClick() { SelectAmong(Owner()->GetTransform()->Parent(), DeckNumber); }

void PvpDeck::SelectAmong(engine::Transform* rows, std::int32_t index) {
    if (rows != nullptr) {
        std::int32_t position = 0;
        for (int i = 0; i < rows->ChildCount(); ++i) {
            auto* row = rows->GetChild(i)->Owner()->GetComponent<PvpDeck>();
            // Children without a PvpDeck don't advance position: with a header followed by three
            // decks, index 0 is the first deck, not the header.
            if (row == nullptr) continue;
            if (position == index) {
                row->OnSelected();
            } else {
                row->OnDeselected();
            }
            ++position;
        }
    }
    // Runs even when rows is null or no entry matched; an index past the end deselects every entry
    // and is still stored.
    Player::CurrentDeckNumber(index);
}

void RegisterPvpDeckType() {
    SCREEN_TYPE(PvpDeck) SCREEN_METHODS(PvpDeck, DeckOnClick);
}

namespace pvpdeck_detail {

const std::vector<std::shared_ptr<DeckRecord>>& PlayerDecks() {
    // Static, so the returned reference stays valid when there is no player data.
    static const std::vector<std::shared_ptr<DeckRecord>> none;
    return Player::PlayerData ? Player::PlayerData->DeckList : none;
}

// Made may be a shared template or a raw object pointer; it only has to be testable for null and
// accepted by UITool::CreateObject. The result is false only when a creation attempt yields no
// BattleDeck; rows made before that stay and are still filled.
template <class Made>
bool ShowRows(std::vector<engine::Ref<BattleDeck>>& rows, engine::SceneObject* parent, const Made& made,
              std::int32_t current) {
    const auto& decks = PlayerDecks();
    bool grown = true;
    while (grown && rows.size() < decks.size() && parent != nullptr && made) {
        engine::SceneObject* object = UITool::CreateObject(made, parent->GetTransform());
        BattleDeck* row = object != nullptr ? object->GetComponent<BattleDeck>() : nullptr;
        if (row == nullptr) {
            // The object was already created under parent, so it is destroyed rather than left
            // there as a stray child.
            if (object != nullptr) engine::SceneObject::Destroy(object);
            grown = false;
            break;
        }
        object->GetTransform()->SetLocalScale({0.6f, 0.6f, 0.6f});
        rows.emplace_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BattleDeck* row = rows[i].TryGet();
        // A row whose object is gone keeps its slot, so later rows still line up with their deck
        // index.
        if (row == nullptr) continue;
        const auto index = static_cast<std::int32_t>(i);
        if (i < decks.size()) {
            row->Owner()->SetActive(true);
            row->deck = decks[i];
            row->DeckIndex = index;
            row->Refresh(decks[i], index, DeckSelectMode::Select);
            if (index == current) row->SelectCurrentDeck();
        } else {
            // Rows are never removed, only hidden for reuse: with five rows and three decks, rows
            // 3 and 4 go inactive and return once the list grows.
            row->Owner()->SetActive(false);
        }
    }
    return grown;
}

}  // namespace pvpdeck_detail

bool ShowDeckRows(std::vector<engine::Ref<BattleDeck>>& rows, engine::SceneObject* parent,
                  const std::shared_ptr<engine::Template>& made, std::int32_t current) {
    return pvpdeck_detail::ShowRows(rows, parent, made, current);
}

bool ShowDeckRows(std::vector<engine::Ref<BattleDeck>>& rows, engine::SceneObject* parent,
                  const engine::SceneObject* made, std::int32_t current) {
    return pvpdeck_detail::ShowRows(rows, parent, made, current);
}
