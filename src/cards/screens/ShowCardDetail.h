#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/screens/CardDetailCells.h"
#include "engine/math/Vector3.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class CardStatisticsInfo;
class UICardCommonForm;

// The view of one card that a tap on a card opens almost anywhere: the big card, its rarity and combat
// power, the server's statistics of the card and its recommended configuration with a count badge per
// listed card; opened from the collection or a pack it also builds a new deck from the configuration.
// The lobby creates it once from "UI/UIShowCardDetailForm" and keeps it.
class ShowCardDetail : public engine::Script, public carddetail::DetailParts {
public:
    static constexpr std::string_view kTypeName = "ShowCardDetail";
    static constexpr const char* kTemplate = "UI/UIShowCardDetailForm";

    // One configuration cell: the card drawn, the copies that went into TmpDeck, the copies asked.
    struct CreateCardInfo {
        std::int32_t ID = 0;
        std::int32_t Count = 0;
        std::int32_t AllCount = 0;
    };

    // Empty before a view has been created, and once it is destroyed.
    static inline engine::InstanceSlot<ShowCardDetail> Instance;

    SCREEN_FIELDS_AFTER(ShowCardDetail, carddetail::DetailParts,
        (engine::Ref<engine::SceneObject>, MaskFace)
        (engine::Ref<engine::UiRect>, FaceTran)
        (engine::Ref<engine::Transform>, CardTran)
        (engine::Ref<engine::SceneObject>, CreateBtn))
    engine::Ref<UICardCommonForm> cardFace;
    // The card shown, twinkle ids included; the deck made from the configuration is named after its row.
    std::int32_t CardId = 0;
    std::vector<std::int32_t> TmpDeck;
    // The cells drawn on the last show.
    std::vector<CreateCardInfo> shownCells;

    void ShowCardInfo(std::int32_t Card, engine::Vector3 cardPos);
    void CloseCardDetail();
    void RefreshCardStatistics(std::shared_ptr<CardStatisticsInfo> info);
    void RefreshCardNumInfo(engine::SceneObject* badge, std::int32_t id, std::int32_t hasNum, std::int32_t allNum);
    void OpenDeck();
    void OnOneKeyGroupCard();
    void AddCardInfo();

    void OnCreated() override;
    void OnDestroyed() override;

    static void ResetStatics() { Instance.Reset(); }

private:
    void Listen(bool on);
    // Creation, once: the instance, the card view template, the events, the cells, the back key.
    void Create();
    // The configuration list of the shown card with the card put at its head when absent (steps 6 and 7).
    std::vector<std::vector<std::int32_t>>* Configuration(std::int32_t Card);
    void BuildCells(const std::vector<std::vector<std::int32_t>>& list);
    void DrawCells();

    bool created_ = false;
    std::vector<std::vector<std::int32_t>> noRow_;
};

void RegisterShowCardDetailType();
