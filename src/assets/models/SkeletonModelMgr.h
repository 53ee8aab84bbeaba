#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/models/SkeletonModel.h"
#include "foundation/Singleton.h"
#include "hashmap/Map.h"

// A handle to a model of the manager: it reads empty once the manager destroyed the model.
using ModelHandle = std::weak_ptr<SkeletonModel>;

// Hands out skeletal models under unique ids and keeps released ones, parked and hidden, per unit config
// id for reuse. Ticked first in every frame by the app core. Main thread only.
class SkeletonModelMgr : public Singleton<SkeletonModelMgr> {
public:
    using ModelList = std::vector<std::shared_ptr<SkeletonModel>>;

    Map<int, std::shared_ptr<SkeletonModel>> mDynamicModelMap;
    // Oldest first in each list.
    Map<int, std::shared_ptr<ModelList>> mCachUnitMap;
    int modelID = 0;

    ModelHandle CreateDynamicModel(const std::string& resName, int cfgID, ModelType mt);
    ModelHandle GetDynamicModel(int id) const;
    void DestoryUnit(int id, bool isCacheUnit);
    bool RemoveDynamicModel(int modelId);
    bool RemoveDynamicModel(ModelType mt);
    ModelHandle GetUnitFromCache(int unitId);
    void AddUnitToCache(const std::shared_ptr<SkeletonModel>& unit);

    void OnUpdate(float deltaTime) override;

private:
    friend class Singleton<SkeletonModelMgr>;
    SkeletonModelMgr() = default;

    std::shared_ptr<SkeletonModel> TakeFromCache(int unitId);
};
