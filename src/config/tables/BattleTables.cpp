#include "config/tables/BattleTables.h"

#include "config/JsonCell.h"

void T_battleResolve::Take(T_battleResolve& r, T_battleBean& row) {
    r.id = row.Id();
    r.vorn_id = row.Vorn_id();
    r.race = row.Race();
    r.race_min = row.Race_min();
    r.display = row.Display();
    r.lcok = row.Lcok();
    r.price = row.Price();
    r.rerard_gold = row.Rerard_gold();
    r.rerard_dust = row.Rerard_dust();
    r.rerard_diamond = row.Rerard_diamond();
    r.blue_card = row.Blue_card();
    r.purple_card = row.Purple_card();
    r.map_listList = BeanExcel::ParseJsonStringLists(row.Map_list(), CellSite::Of("map_list", row.Id()));
    r.blue_cardlist = BeanExcel::ParseJsonList(row.Blue_cardID(), CellSite::Of("blue_cardID", row.Id()));
    r.purple_cardIDList = BeanExcel::ParseJsonList(row.Purple_cardID(), CellSite::Of("purple_cardID", row.Id()));
    r.battle_contentList = BeanExcel::ParseJsonList(row.Battle_content(), CellSite::Of("battle_content", row.Id()));
    r.name = row.TakeName();
    r.picture = row.TakePicture();
    r.productId = row.TakeProductId();
    r.buy_bg = row.TakeBuy_bg();
    r.buy_title = row.TakeBuy_title();
    r.buy_pic = row.TakeBuy_pic();
    r.battle_name = row.TakeBattle_name();
    r.lock_pic = row.TakeLock_pic();
    r.battle_content = row.TakeBattle_content();
}

void T_cardactionBean::AfterRead() {
    offsetpointList = ParseJsonList(offsetpoint, CellSite::Of("offsetpoint", id));
}

void T_cardactionResolve::Take(T_cardactionResolve& r, const T_cardactionBean& row) {
    r.id = row.Id();
    r.card_type = row.Card_type();
    r.scaling = row.Scaling();
    r.scaling_interface = row.Scaling_interface();
    r.skill_vfx_type = row.Skill_vfx_type();
    r.play_speed = row.Play_speed();
    r.offsetpointList = BeanExcel::ParseJsonList(row.Offsetpoint(), CellSite::Of("offsetpoint", row.Id()));
    r.skeleton_id = row.Skeleton_id();
    r.sfx_nAMe = row.Sfx_nAMe();
    r.attack_sound = row.Attack_sound();
    r.self_buff = row.Self_buff();
    r.skill_vfx = row.Skill_vfx();
    r.skill_sound = row.Skill_sound();
}

void T_cardsPositionResolve::Take(T_cardsPositionResolve& r, const T_cardsPositionBean& row) {
    r.id = row.Id();
    r.position = BeanExcel::ParseJsonList(row.Position(), CellSite::Of("position", row.Id()));
    r.pstn_id = row.Pstn_id();
    r.pstn_name = row.Pstn_name();
    r.pstn_disc = row.Pstn_disc();
}

void T_cardsPositionContainer::Init() {
    BeginResolve();
    positionMap.Clear();
    for (const BeanPtr& row : list) {
        AddResolved(ResolveRow(*row));
        if (row->Pstn_cards().empty()) continue;
        const auto cards = BeanExcel::ParseJsonList(row->Pstn_cards(), CellSite::Of("pstn_cards", row->Id()));
        for (const std::int32_t card : cards) {
            std::shared_ptr<std::vector<std::int32_t>> bucket;
            if (!positionMap.TryGetValue(row->Pstn_id(), bucket)) {
                bucket = std::make_shared<std::vector<std::int32_t>>();
                positionMap.Add(row->Pstn_id(), bucket);
            }
            bucket->push_back(card);
        }
    }
    EndResolve();
}

void BoxMatchRandomTimesBean::AfterRead() { costList = ParseJsonLists(cost, CellSite::Of("cost", id)); }
