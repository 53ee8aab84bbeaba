#include "config/tables/PlayerTables.h"

std::shared_ptr<T_headResolve> T_headResolve::From(const T_headBean& row) {
    auto r = std::make_shared<T_headResolve>();
    r->id = row.Id();
    r->type = row.Type();
    r->cardId = row.CardId();
    r->size = row.Size();
    r->limitTime = row.LimitTime();
    r->unlock = row.Unlock();
    r->unlockList = BeanExcel::ParseJsonList(row.Unlock(), CellSite::Of("unlock", row.Id()));
    r->unlock_txt = row.Unlock_txt();
    return r;
}

std::shared_ptr<T_buttonLockResolve> T_buttonLockResolve::From(const T_buttonLockBean& row) {
    auto r = std::make_shared<T_buttonLockResolve>();
    r->id = row.Id();
    r->reward = row.Reward();
    r->unlockList = BeanExcel::ParseJsonList(row.ModelID(), CellSite::Of("modelID", row.Id()));
    r->num = row.Num();
    r->icon = row.Icon();
    return r;
}

void T_globalContainer::Init() {
    GuildHonor.clear();
    const BeanPtr row = GetBean(kGuildHonorRow);
    if (!row) return;
    GuildHonor = ParseStringJson(row->StringValue(), CellSite::Of("stringValue", row->Id()));
}
