#pragma once

#include <cstdint>
#include <memory>

class T_pveBean;
class T_campaignmapBean;

// The row orders with which the campaign-map editor sorts t_pve and t_campaignmap rows before writing them.
// Both are strict weak orders, so the standard sorts are defined on any list of rows: two absent rows are
// equal, an absent row sorts before a present one. Compare answers -1, 0 or 1; the call operator is the
// matching "less" for std::sort.

// t_pve rows by their "campaign_stage" id: by campaign number, then stage number (2_9 before 2_10, all of
// campaign 1 before campaign 2). An id that is not two integers sorts after every id that is, and such ids
// are ordered by their bytes.
class PveBeanFuncEx {
public:
    static std::int32_t Compare(const std::shared_ptr<T_pveBean>& x, const std::shared_ptr<T_pveBean>& y);
    bool operator()(const std::shared_ptr<T_pveBean>& x, const std::shared_ptr<T_pveBean>& y) const {
        return Compare(x, y) < 0;
    }
};

// t_campaignmap rows by Id ascending.
class CampaignMapBeanFunc {
public:
    static std::int32_t Compare(const std::shared_ptr<T_campaignmapBean>& x,
                                const std::shared_ptr<T_campaignmapBean>& y);
    bool operator()(const std::shared_ptr<T_campaignmapBean>& x, const std::shared_ptr<T_campaignmapBean>& y) const {
        return Compare(x, y) < 0;
    }
};
