#pragma once

#include <memory>

#include "config/tables/TaskTables.h"

// Orders `t_task` rows by their index column, smaller first; a missing row sorts before a present one. A
// strict weak order, so a stable sort keeps rows of equal index in the order they came in.
struct AchievementFunc {
    bool operator()(const std::shared_ptr<T_taskBean>& x, const std::shared_ptr<T_taskBean>& y) const {
        if (!x || !y) return !x && y;
        return x->Index() < y->Index();
    }
};
