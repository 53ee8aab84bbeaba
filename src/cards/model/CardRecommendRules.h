#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CardSystem;
class T_cardRecommendResolve;

// The recommended-deck rules as they read: every call walks the owned records for each content entry and
// parses t_global row 61 anew. CardSystem answers from an index that gives the same answers; these stay
// as the reference the index is checked against.
namespace cardrecommendrules {

std::int32_t CardPageNum(const CardSystem& cards, std::int32_t cfgID);
std::int32_t UnLockRaceNum(const CardSystem& cards, std::int32_t PageID);
std::vector<std::int32_t> SetCardIDList(const CardSystem& cards,
                                        const std::vector<std::shared_ptr<T_cardRecommendResolve>>& listcfg);
std::vector<std::int32_t> GetLockCardIDs(const CardSystem& cards);

}  // namespace cardrecommendrules
