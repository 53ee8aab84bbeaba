#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

struct LeaderboardUnit;

// One line of a ranking inside the tournament lobby and the weekly-match panel: place, name and wins. Its
// parts are the children named as its fields, found when it is made (a copied row finds its own). Main thread.
class RankTourItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "RankTourItem";
    // The server is asked for the first hundred places; no more rows are made.
    static constexpr std::size_t kMaxRows = 100;

    engine::Ref<engine::Text> RankText, NameText, winNumText;
    engine::Ref<engine::Image> RankIcon;

    void OnCreated() override;
    void Refresh(const std::string& name, std::int32_t winNum, std::int32_t rank);

private:
    void Bind();
    bool bound_ = false;
};

// Fills `rows` from `entries`: one row per entry, up to kMaxRows (further entries are left out with one
// warning naming `owner`), made from `rowTemplate` under `content` when missing, shown with the entry's
// name, score and 1-based place; rows beyond the entries are hidden.
void FillRankTourRows(std::vector<engine::Ref<RankTourItem>>& rows, engine::SceneObject* content,
                      engine::SceneObject* rowTemplate, const std::vector<std::shared_ptr<LeaderboardUnit>>& entries,
                      std::string_view owner);

void RegisterRankTourItemType();
