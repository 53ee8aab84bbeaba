/*
 * Finds a reward row by list index, rejecting negatives before the unsigned cast.
 */
#include "config/tables/GiftTables.h"

T_qqrewardContainer::BeanPtr T_qqrewardContainer::GetByPosition(std::int32_t day) const {
    if (day < 0 || static_cast<std::size_t>(day) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(day)];
}
