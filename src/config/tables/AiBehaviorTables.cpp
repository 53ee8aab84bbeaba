/*
 * Turns the raw text cells of the two chat tables into typed rows. The rules container walks its
 * raw list between BeginResolve and EndResolve, and the Take functions parse the array cells,
 * naming column and row id for each. An element past an array's end reads as 0 or empty text.
 */
#include "config/tables/AiBehaviorTables.h"

#include "config/CellEntries.h"
#include "engine/runtime/Boxed.h"
#include "foundation/FLogger.h"

void T_aiBehaviorResolve::Take(T_aiBehaviorResolve& r, const T_aiBehaviorBean& row) {
    TakeColumns(r, row);
    beanexcel::WithArrayCell(row.Delay_time(), CellSite::Of("delay_time", row.Id()), [&](const auto& delay) {
        // [2, 5] gives {2, 5}, [4] gives {4, 0}, and [] leaves the optional empty.
        if (delay.Size() > 0) r.delay_timeList = std::array<std::int32_t, 2>{delay.At(0).AsInt(), delay.At(1).AsInt()};
    });
    r.send_content = BeanExcel::ParseJsonList(row.Send_content(), CellSite::Of("send_content", row.Id()));
}

// The log test looks at the raw text, so a cell of [] is not logged although it also resolves to
// no delay.
void T_aiBehaviorContainer::Init() {
    BeginResolve();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The rule's position in the table, so the designers can find a rule without a delay.
        if (list[i]->Delay_time().empty()) FLogger::Log({engine::Boxed(static_cast<std::int32_t>(i))});
        AddResolved(ResolveRow(*list[i]));
    }
    EndResolve();
}

void T_aiBehaviorOtherResolve::Take(T_aiBehaviorOtherResolve& r, const T_aiBehaviorOtherBean& row) {
    r.id = row.Id();
    beanexcel::WithArrayCell(row.Num(), CellSite::Of("num", row.Id()), [&](const auto& cell) {
        r.weights.reserve(cell.Size());
        // [[1, 10], [2, 30]] gives {10, 30}; a pair [1] still adds a 0.
        for (const auto& pair : cell.Items()) r.weights.push_back(pair.At(1).AsInt());
    });
    for (const auto& [text, column] : {std::pair{&row.Expression(), "expression"}, std::pair{&row.Txt(), "txt"}}) {
        beanexcel::WithArrayCell(*text, CellSite::Of(column, row.Id()), [&](const auto& pairs) {
            // A repeated id throws the map's duplicate-key error, which fails the table.
            for (const auto& pair : pairs.Items()) r.expressionDict.Add(pair.At(0).AsInt(), std::string(pair.At(1).AsText()));
        });
    }
    // Absent or not an array: both 0.
    std::int32_t overtimes[2] = {0, 0};
    beanexcel::WithArrayCell(row.Remain_time(), CellSite::Of("remain_time", row.Id()), [&](const auto& remain) {
        overtimes[0] = remain.At(0).AsInt();
        overtimes[1] = remain.At(1).AsInt();
    });
    r.overtimes = {overtimes[0], overtimes[1]};
}
