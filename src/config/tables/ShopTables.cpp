#include "config/tables/ShopTables.h"

#include "config/CellEntries.h"

void T_gemStoreResolve::Take(T_gemStoreResolve& r, T_gemStoreBean& row) {
    r.therReaward = row.TherReaward();
    r.price = row.Price();
    r.on = row.On();
    r.limit = row.Limit();
    r.shopOrder = row.ShopOrder();
    r.shopType = row.ShopType();
    r.tFunction = row.TFunction();
    r.refreshTime = row.RefreshTime();
    r.times = row.Times();
    r.rechargeType = row.RechargeType();
    r.thrid_pay_02 = row.Thrid_pay_02();
    r.goods_price = row.Goods_price();
    r.rewardList = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", row.Id()));
    r.id = row.TakeId();
    r.name = row.TakeName();
    r.gemName = row.TakeGemName();
    r.icon = row.TakeIcon();
    r.reward = row.TakeReward();
    r.des01 = row.TakeDes01();
    r.des02 = row.TakeDes02();
    r.des03 = row.TakeDes03();
    r.des04 = row.TakeDes04();
    r.thrid_pay_01 = row.TakeThrid_pay_01();
}

void T_cardshopResolve::Take(T_cardshopResolve& r, T_cardshopBean& row) {
    r.id = row.Id();
    r.num = row.Num();
    r.dayTimes = row.DayTimes();
    r.unlock = row.Unlock();
    r.free = row.Free();
    r.raceList = BeanExcel::ParseJsonList(row.Race(), CellSite::Of("race", row.Id()));
    r.noneCardList = BeanExcel::ParseJsonList(row.NoneCard(), CellSite::Of("noneCard", row.Id()));
    r.mark = row.Mark();
    r.max = row.Max();
    r.shopOrder = row.ShopOrder();
    r.lotteryTimes1 = row.LotteryTimes1();
    r.lotteryTimes2 = row.LotteryTimes2();
    r.cardType = row.CardType();
    r.lotteryType = row.LotteryType();
    r.name = row.TakeName();
    r.picture = row.TakePicture();
    r.extractPic = row.TakeExtractPic();
    r.cardDes = row.TakeCardDes();
    r.cardDes2 = row.TakeCardDes2();
}

void T_sumRechargeResolve::Take(T_sumRechargeResolve& r, const T_sumRechargeBean& row) {
    r.id = row.Id();
    r.num = row.Num();
    // Every entry sets type and amount, so the last one's remain; an entry that is not an array reads as
    // an empty one (0, 0, no card ids) and still counts as the latest.
    beanexcel::WithArrayCell(row.Reward(), CellSite::Of("reward", row.Id()), [&](const auto& cell) {
        for (const auto& entry : cell.Items()) {
            r.rewardType = entry.At(0).AsInt();
            r.rewardNum = entry.At(1).AsInt();
            for (std::size_t i = 2; i < entry.Size(); ++i) r.reward.push_back(entry.At(i).AsInt());
        }
    });
}
