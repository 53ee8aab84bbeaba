#include "config/tables/AiBehaviorTables.h"

#include "config/JsonCell.h"
#include "engine/runtime/Boxed.h"
#include "foundation/FLogger.h"

std::shared_ptr<T_aiBehaviorResolve> T_aiBehaviorResolve::From(const T_aiBehaviorBean& row) {
    auto r = std::make_shared<T_aiBehaviorResolve>();
    r->id = row.Id();
    r->send_time = row.Send_time();
    r->send_id = row.Send_id();
    r->rate = row.Rate();
    JsonCell delay;
    if (beanexcel::ParseArrayCell(row.Delay_time(), CellSite::Of("delay_time", row.Id()), delay) && delay.Size() > 0) {
        r->delay_timeList = std::array<std::int32_t, 2>{delay.At(0).AsInt(), delay.At(1).AsInt()};
    }
    r->send_content = BeanExcel::ParseJsonList(row.Send_content(), CellSite::Of("send_content", row.Id()));
    return r;
}

void T_aiBehaviorContainer::Init() {
    BeginResolve();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The rule's position in the table, so the designers can find a rule without a delay.
        if (list[i]->Delay_time().empty()) FLogger::Log({engine::Boxed(static_cast<std::int32_t>(i))});
        AddResolved(T_aiBehaviorResolve::From(*list[i]));
    }
    EndResolve();
}

std::shared_ptr<T_aiBehaviorOtherResolve> T_aiBehaviorOtherResolve::From(const T_aiBehaviorOtherBean& row) {
    auto r = std::make_shared<T_aiBehaviorOtherResolve>();
    r->id = row.Id();
    JsonCell cell;
    if (beanexcel::ParseArrayCell(row.Num(), CellSite::Of("num", row.Id()), cell)) {
        for (const JsonCell& pair : cell.Items()) r->weights.push_back(pair.At(1).AsInt());
    }
    for (const auto& [text, column] : {std::pair{&row.Expression(), "expression"}, std::pair{&row.Txt(), "txt"}}) {
        JsonCell pairs;
        if (!beanexcel::ParseArrayCell(*text, CellSite::Of(column, row.Id()), pairs)) continue;
        // A repeated id throws the map's duplicate-key error, which fails the table.
        for (const JsonCell& pair : pairs.Items()) r->expressionDict.Add(pair.At(0).AsInt(), pair.At(1).AsText());
    }
    JsonCell remain;
    beanexcel::ParseArrayCell(row.Remain_time(), CellSite::Of("remain_time", row.Id()), remain);
    r->overtimes = {remain.At(0).AsInt(), remain.At(1).AsInt()};
    return r;
}
