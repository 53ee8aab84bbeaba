/*
 * Orders table rows in steps: absent rows are settled first, then the ids are compared, and each
 * path ends in exactly -1, 0 or 1.
 */
#include "pve/PveComparers.h"

#include "app/player/StageId.h"
#include "config/tables/PveTables.h"

namespace pvecomparersdetail {

// Needs just operator<, and can't overflow as a subtraction of two far-apart ids could.
template <class T>
std::int32_t Sign(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The rule for absent rows; false when both rows are present and the caller compares them.
template <class Row>
bool AbsentOrder(const std::shared_ptr<Row>& x, const std::shared_ptr<Row>& y, std::int32_t& order) {
    if (x && y) return false;
    order = x ? 1 : (y ? -1 : 0);
    return true;
}

}  // namespace pvecomparersdetail

std::int32_t PveBeanFuncEx::Compare(const std::shared_ptr<T_pveBean>& x, const std::shared_ptr<T_pveBean>& y) {
    using namespace pvecomparersdetail;
    std::int32_t order = 0;
    if (AbsentOrder(x, y, order)) return order;
    const auto a = ParseStageId(x->Id());
    const auto b = ParseStageId(y->Id());
    if (a && b) {
        const std::int32_t byCampaign = Sign(a->campaign, b->campaign);
        return byCampaign != 0 ? byCampaign : Sign(a->stage, b->stage);
    }
    // Exactly one id parsed at most from here on, and the parsed one goes first.
    if (a) return -1;
    if (b) return 1;
    // string::compare may return any positive or negative number, so the result is cut down to its
    // sign.
    const std::int32_t bytes = x->Id().compare(y->Id());
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

std::int32_t CampaignMapBeanFunc::Compare(const std::shared_ptr<T_campaignmapBean>& x,
                                          const std::shared_ptr<T_campaignmapBean>& y) {
    using namespace pvecomparersdetail;
    std::int32_t order = 0;
    if (AbsentOrder(x, y, order)) return order;
    return Sign(x->Id(), y->Id());
}
