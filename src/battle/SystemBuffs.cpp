/*
 * Builds the fixed list of built-in buffs and hands out one shared copy of it. The first call of
 * SystemBuffs runs Build, which calls Make once for each entry, and later calls return the same
 * vector. The entries point to const records, so holders share them and cannot change them through
 * these pointers.
 */
#include "battle/SystemBuffs.h"

#include <string>

namespace {

// The last two values default to 0, so an entry names them only when it needs them. They are
// positional: AttackArmorUp has to write out 0 for inheritance to reach the armor value 1.
std::shared_ptr<const UnitBuffMod> Make(std::int32_t id, std::string description, BuffTypeEnum type, bool expires,
                                        std::int32_t attack, std::int32_t life, std::int32_t inheritance = 0,
                                        std::int32_t attackArmor = 0) {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = id;
    buff->Description = std::move(description);
    buff->BuffType = type;
    buff->ExpiresAtRoundEnd = expires;
    auto data = std::make_shared<UnitData>();
    data->Attack = attack;
    data->Life = life;
    data->Inheritance = inheritance;
    data->AttackArmor = attackArmor;
    buff->Data = std::move(data);
    return buff;
}

std::vector<std::shared_ptr<const UnitBuffMod>> Build() {
    using namespace SystemBuffIds;
    constexpr auto Good = BuffTypeEnum::Beneficial;
    constexpr auto Bad = BuffTypeEnum::Harmful;
    return {
        Make(FrozenAttackDown, "冰封-1攻击", Bad, false, -1, 0),
        Make(FrozenAttackUp, "冰封+1攻击", Good, false, 1, 0),
        Make(Inheritance, "传承", Good, false, 1, 1, 1),
        // These two are built as the literal followed by the number, as the game builds them.
        Make(AttackUp, std::string("攻击+") + std::to_string(1), Good, false, 1, 0),
        Make(LifeUp, std::string("生命+") + std::to_string(1), Good, false, 0, 1),
        Make(AttackAndLifeUp, "+1+1", Good, false, 1, 1),
        Make(AttackDown, "攻击-1", Bad, false, -1, 0),
        Make(LifeDown, "生命-1", Bad, false, 0, -1),
        Make(AttackAndLifeDown, "-1-1", Bad, false, -1, -1),
        Make(TemporaryAttackUp, "攻击+1", Good, true, 1, 0),
        Make(TemporaryAttackDown, "攻击-1", Bad, true, -1, 0),
        Make(AttackArmorUp, "护甲+1", Good, false, 0, 0, 0, 1),
    };
}

}  // namespace

const std::vector<std::shared_ptr<const UnitBuffMod>>& SystemBuffs() {
    // The language runs this initialiser once even if several threads arrive together, and the
    // returned reference stays valid while the program runs.
    static const std::vector<std::shared_ptr<const UnitBuffMod>> buffs = Build();
    return buffs;
}
