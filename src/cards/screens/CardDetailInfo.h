#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/screens/CardDetailCells.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

class CardStatisticsInfo;

// The information half of the store purchase panel: the offered card's rarity, combat power, the last
// statistics received, its description and its recommended configuration with a count badge per listed
// card and a total. Sends nothing and builds no deck.
class CardDetailInfo : public engine::Script, public carddetail::DetailParts {
public:
    static constexpr std::string_view kTypeName = "CardDetailInfo";

    std::vector<std::int32_t> allCardArray;
    std::vector<std::int32_t> needCardArray;

    void ShowCardInfo(std::int32_t Card);
    void RefreshCardNumInfo(engine::SceneObject* badge, std::int32_t id, std::int32_t num);
    void RefreshCardStatistics(std::shared_ptr<CardStatisticsInfo> info);

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Create();
    bool created_ = false;
};

void RegisterCardDetailInfoType();
