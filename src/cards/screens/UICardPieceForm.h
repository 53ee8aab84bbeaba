#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class CardInfo;
class CardOfPlayer;
class ManaFilter;
class RaceFilter;

// The order of the shard list: an absent record first, then rarity descending, race ascending, cost
// ascending, id descending.
class CardPieceSortFunc {
public:
    static int Compare(const std::shared_ptr<CardInfo>& x, const std::shared_ptr<CardInfo>& y);
    static bool CanCompound(const std::shared_ptr<CardInfo>&) { return false; }
};

// The card shard browser: the player's shards eight to a page with the collection's cost, race and type
// filters and two toggles for epic or legendary shards only. The two universal shards are never paged:
// they are pinned to the first slots of every page. The screen that opens the browser hands it the shard
// records and the races of its race buttons.
class UICardPieceForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UICardPieceForm";
    static constexpr std::int32_t WanNengCardPurpleID = 101;
    static constexpr std::int32_t WanNengCardOrangeID = 102;
    static constexpr std::int32_t kSlotsPerPage = 8;
    static constexpr const char* kRaceGroove = "RaceGroove";

    engine::Ref<engine::Transform> m_transform;
    SCREEN_PARTS(
        (engine::Button, prePageBtn, "CardShow/PreButton")
        (engine::Button, nextPageBtn, "CardShow/NextButton")
        (engine::Button, m_closeBtn, "CardShow/close")
        (engine::Toggle, m_selectMagicPiece, "CardShow/Bg/MagicToggle")
        (engine::Toggle, m_selectMonsterPiece, "CardShow/Bg/MonsterToggle")
        (engine::Toggle, m_selectPurplePiece, "CardShow/Bg/PurposeToggle")
        (engine::Toggle, m_selectOrangePiece, "CardShow/Bg/OrangeToggle")
        (engine::Text, pageNumText, "CardShow/GroupBG/Page/PageNum"))
    engine::Ref<engine::Transform> RaceFilterTrans;
    SCREEN_FIELDS(UICardPieceForm,
        (std::shared_ptr<engine::Template>, RaceGrooveTemplate))
    std::int32_t pageNow = 1;
    std::int32_t pageMax = 1;
    std::int32_t RaceCount = 0;
    std::int32_t RaceCache = -1;
    std::vector<std::int32_t> RaceList;
    std::vector<engine::Ref<RaceFilter>> mRaceFilterList;
    std::int32_t ManaCache = -1;
    std::vector<engine::Ref<ManaFilter>> mManaFilterList;
    std::vector<engine::Ref<CardOfPlayer>> displayCardList;
    std::vector<std::int32_t> pieceAllList;
    std::vector<std::shared_ptr<CardInfo>> pieceOfPlayerList;
    std::vector<std::shared_ptr<CardInfo>> pieceDisplayList;

    // What the opening screen hands over: the player's shard records (universal shards included) and the
    // races its race buttons show with their own state.
    void SetPieces(std::vector<std::shared_ptr<CardInfo>> records) { pieceOfPlayerList = std::move(records); }
    void SetRaceList(std::vector<std::int32_t> races) { RaceList = std::move(races); }

    void PrePageOnClick();
    void NextPageOnClick();
    void onClose();
    void SelectRaceOnClick(std::int32_t raceIndex);
    void SelectManaOnClick(std::int32_t manaIndex);
    void RefreshCardAll(bool isSelect);
    void RefreshPlayerList() {}
    // Lays the race buttons out for RaceList and RaceCache (done each time the form is shown).
    void ShowRaceButtons();

    void OnCreated() override;
    void OnEnabled() override;

private:
    void Refresh();
    bool setUp_ = false;
};

void RegisterUICardPieceFormType();
