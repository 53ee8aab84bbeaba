/*
 * Parses the JSON cells of avatar and button-lock rows into integer lists while the rows are
 * resolved, and fills the guild honour keys from one settings row once the rows are in.
 */
#include "config/tables/PlayerTables.h"

void T_headResolve::Take(T_headResolve& r, T_headBean& row) {
    // Parsed before the columns are taken, as unlock's text goes with them.
    r.unlockList = BeanExcel::ParseJsonList(row.Unlock(), CellSite::Of("unlock", row.Id()));
    TakeColumns(r, row);
}

void T_buttonLockResolve::Take(T_buttonLockResolve& r, T_buttonLockBean& row) {
    r.unlockList = BeanExcel::ParseJsonList(row.ModelID(), CellSite::Of("modelID", row.Id()));
    TakeColumns(r, row);
}

void T_globalContainer::Init() {
    // Cleared first, so a missing row or a parse that throws leaves the list empty and no earlier
    // keys behind.
    GuildHonor.clear();
    const BeanPtr row = GetBean(kGuildHonorRow);
    if (!row) return;
    GuildHonor = ParseStringJson(row->StringValue(), CellSite::Of("stringValue", row->Id()));
}
