#include "config/tables/PlayerTables.h"

void T_headResolve::Take(T_headResolve& r, T_headBean& row) {
    r.id = row.Id();
    r.type = row.Type();
    r.size = row.Size();
    r.limitTime = row.LimitTime();
    r.unlockList = BeanExcel::ParseJsonList(row.Unlock(), CellSite::Of("unlock", row.Id()));
    r.cardId = row.TakeCardId();
    r.unlock = row.TakeUnlock();
    r.unlock_txt = row.TakeUnlock_txt();
}

void T_buttonLockResolve::Take(T_buttonLockResolve& r, T_buttonLockBean& row) {
    r.id = row.Id();
    r.unlockList = BeanExcel::ParseJsonList(row.ModelID(), CellSite::Of("modelID", row.Id()));
    r.num = row.Num();
    r.reward = row.TakeReward();
    r.icon = row.TakeIcon();
}

void T_globalContainer::Init() {
    GuildHonor.clear();
    const BeanPtr row = GetBean(kGuildHonorRow);
    if (!row) return;
    GuildHonor = ParseStringJson(row->StringValue(), CellSite::Of("stringValue", row->Id()));
}
