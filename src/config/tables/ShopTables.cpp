#include "config/tables/ShopTables.h"

#include "config/CellEntries.h"

std::shared_ptr<T_gemStoreResolve> T_gemStoreResolve::From(const T_gemStoreBean& row) {
    auto r = std::make_shared<T_gemStoreResolve>();
    r->id = row.Id();
    r->name = row.Name();
    r->gemName = row.GemName();
    r->icon = row.Icon();
    r->reward = row.Reward();
    r->therReaward = row.TherReaward();
    r->price = row.Price();
    r->on = row.On();
    r->limit = row.Limit();
    r->des01 = row.Des01();
    r->des02 = row.Des02();
    r->des03 = row.Des03();
    r->des04 = row.Des04();
    r->shopOrder = row.ShopOrder();
    r->shopType = row.ShopType();
    r->tFunction = row.TFunction();
    r->refreshTime = row.RefreshTime();
    r->times = row.Times();
    r->rechargeType = row.RechargeType();
    r->thrid_pay_01 = row.Thrid_pay_01();
    r->thrid_pay_02 = row.Thrid_pay_02();
    r->goods_price = row.Goods_price();
    r->rewardList = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", row.Id()));
    return r;
}

std::shared_ptr<T_cardshopResolve> T_cardshopResolve::From(const T_cardshopBean& row) {
    auto r = std::make_shared<T_cardshopResolve>();
    r->id = row.Id();
    r->name = row.Name();
    r->num = row.Num();
    r->dayTimes = row.DayTimes();
    r->unlock = row.Unlock();
    r->free = row.Free();
    r->raceList = BeanExcel::ParseJsonList(row.Race(), CellSite::Of("race", row.Id()));
    r->noneCardList = BeanExcel::ParseJsonList(row.NoneCard(), CellSite::Of("noneCard", row.Id()));
    r->mark = row.Mark();
    r->picture = row.Picture();
    r->extractPic = row.ExtractPic();
    r->cardDes = row.CardDes();
    r->cardDes2 = row.CardDes2();
    r->max = row.Max();
    r->shopOrder = row.ShopOrder();
    r->lotteryTimes1 = row.LotteryTimes1();
    r->lotteryTimes2 = row.LotteryTimes2();
    r->cardType = row.CardType();
    r->lotteryType = row.LotteryType();
    return r;
}

std::shared_ptr<T_sumRechargeResolve> T_sumRechargeResolve::From(const T_sumRechargeBean& row) {
    auto r = std::make_shared<T_sumRechargeResolve>();
    r->id = row.Id();
    r->num = row.Num();
    // Every entry sets type and amount, so the last one's remain; an entry that is not an array reads as
    // an empty one (0, 0, no card ids) and still counts as the latest.
    beanexcel::WithArrayCell(row.Reward(), CellSite::Of("reward", row.Id()), [&](const auto& cell) {
        for (const auto& entry : cell.Items()) {
            r->rewardType = entry.At(0).AsInt();
            r->rewardNum = entry.At(1).AsInt();
            for (std::size_t i = 2; i < entry.Size(); ++i) r->reward.push_back(entry.At(i).AsInt());
        }
    });
    return r;
}
