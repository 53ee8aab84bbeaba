/*
 * Keeps models in use listed by id and released ones parked by unit id, and owns them through the
 * shared pointers in both maps while callers get weak handles. Creation tries the parked models
 * first and builds a new one only when none is usable. Release either destroys a model or parks
 * it, and the frame update also parks models marked with IsDestroy. A model is unlisted when it is
 * parked and gets a fresh id when creation reuses it.
 */
#include "assets/models/SkeletonModelMgr.h"

#include <algorithm>

ModelHandle SkeletonModelMgr::CreateDynamicModel(const std::string& resName, int cfgID, ModelType mt) {
    // Counted up before the cache is tried, so the first id is 1 and a failed creation uses up an
    // id too.
    const int id = ++modelID;
    // Parked models are matched by unit id alone; resName matters only when a new model is built.
    if (std::shared_ptr<SkeletonModel> reused = TakeFromCache(cfgID)) {
        reused->OnlyID = id;
        reused->modelType = mt;
        if (!mDynamicModelMap.ContainsKey(id)) mDynamicModelMap.Add(id, reused);
        return reused;
    }
    auto model = std::make_shared<SkeletonModel>(resName, cfgID, id);
    model->Create(mt);
    // Without an object the model is never listed, and it is freed when this function returns.
    if (!model->ModelObj) return {};
    if (!mDynamicModelMap.ContainsKey(model->OnlyID)) mDynamicModelMap.Add(model->OnlyID, model);
    return model;
}

ModelHandle SkeletonModelMgr::GetDynamicModel(int id) const {
    std::shared_ptr<SkeletonModel> model;
    if (mDynamicModelMap.TryGetValue(id, model)) return model;
    return {};
}

void SkeletonModelMgr::DestoryUnit(int id, bool isCacheUnit) {
    std::shared_ptr<SkeletonModel> model;
    if (!mDynamicModelMap.TryGetValue(id, model) || !model) return;
    if (isCacheUnit) AddUnitToCache(model);
    else RemoveDynamicModel(model->OnlyID);
}

bool SkeletonModelMgr::RemoveDynamicModel(int modelId) {
    std::shared_ptr<SkeletonModel> model;
    if (!mDynamicModelMap.TryGetValue(modelId, model)) return false;
    // The local pointer holds the model through both steps, so its object is torn down before the
    // entry goes.
    if (model) model->Destroy();
    mDynamicModelMap.Remove(modelId);
    return true;
}

bool SkeletonModelMgr::RemoveDynamicModel(ModelType mt) {
    std::int32_t cursor = Map<int, std::shared_ptr<SkeletonModel>>::GetBegin();
    if (!mDynamicModelMap.Next(cursor)) return false;
    const std::shared_ptr<SkeletonModel> first = mDynamicModelMap.GetValue(cursor);
    if (first && first->modelType == mt) mDynamicModelMap.Remove(first->OnlyID);
    return true;
}

std::shared_ptr<SkeletonModel> SkeletonModelMgr::TakeFromCache(int unitId) {
    std::shared_ptr<ModelList> list;
    if (!mCachUnitMap.TryGetValue(unitId, list) || !list) return nullptr;
    // Unusable entries are dropped on the way: from a list of one gone and two usable models, the
    // first usable one is returned and one stays parked.
    while (!list->empty()) {
        std::shared_ptr<SkeletonModel> model = list->front();
        list->erase(list->begin());
        // A parked model whose object went with the pool root cannot be shown again.
        if (!model || !model->ModelObj) continue;
        model->Reset();
        // Both flags must be cleared: with IsDestroy set the model would get no updates, and with
        // IsCached set a later IsDestroy would not park it.
        model->IsDestroy = false;
        model->IsCached = false;
        return model;
    }
    return nullptr;
}

ModelHandle SkeletonModelMgr::GetUnitFromCache(int unitId) { return TakeFromCache(unitId); }

void SkeletonModelMgr::AddUnitToCache(const std::shared_ptr<SkeletonModel>& unit) {
    if (!unit) return;
    std::shared_ptr<ModelList> list;
    if (!mCachUnitMap.TryGetValue(unit->UnitID, list) || !list) {
        list = std::make_shared<ModelList>();
        mCachUnitMap.SetItem(unit->UnitID, list);
    }
    // Parked once only, so two later users can never be handed the same model.
    if (std::find(list->begin(), list->end(), unit) != list->end()) return;
    unit->Disable();
    // Unlisted as it is parked: a stale id must not reach the model once another user holds it.
    std::shared_ptr<SkeletonModel> listed;
    // The comparison protects another model that may be listed under the same id.
    if (mDynamicModelMap.TryGetValue(unit->OnlyID, listed) && listed == unit) mDynamicModelMap.Remove(unit->OnlyID);
    unit->OnlyID = 0;
    unit->modelType = ModelType::None;
    list->push_back(unit);
}

void SkeletonModelMgr::OnUpdate(float deltaTime) {
    mDynamicModelMap.Begin();
    while (mDynamicModelMap.Next()) {
        // A copy of the pointer, so the model stays alive while AddUnitToCache takes it out of the
        // map.
        const std::shared_ptr<SkeletonModel> model = mDynamicModelMap.Value();
        if (!model) continue;
        if (!model->IsDestroy) {
            model->Update(deltaTime);
        } else if (!model->IsCached) {
            // Set before parking, so a model that is still marked is not parked again on a later
            // frame.
            model->IsCached = true;
            AddUnitToCache(model);
        }
    }
}
