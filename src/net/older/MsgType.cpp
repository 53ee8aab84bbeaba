/*
 * Turns a numeric message type into its name through a table expanded from the shared list macro.
 * The table is built at compile time and searched by halving, which works only while its values
 * rise.
 */
#include "net/older/MsgType.h"

#include <algorithm>
#include <array>
#include <utility>

namespace VornNet {

namespace {

struct MsgTypeNameRow {
    std::uint16_t value;
    const char* name;
};

// In value order, as the list is, for a binary search.
#define VORNNET_MSG_TYPE_ROW_(name, value) {value, #name},
constexpr std::array<MsgTypeNameRow, kMsgTypeCount> kMsgTypeNameRows{{VORNNET_MSG_TYPES(VORNNET_MSG_TYPE_ROW_)}};
#undef VORNNET_MSG_TYPE_ROW_

// Equal neighbours also match the predicate, so a duplicate value stops the build too.
static_assert(std::adjacent_find(kMsgTypeNameRows.begin(), kMsgTypeNameRows.end(),
                                 [](const MsgTypeNameRow& a, const MsgTypeNameRow& b) { return a.value >= b.value; }) ==
                  kMsgTypeNameRows.end(),
              "the message types are listed in strictly increasing value order");

}  // namespace

std::string MsgTypeName(std::uint16_t type) {
    const auto* row = std::lower_bound(kMsgTypeNameRows.begin(), kMsgTypeNameRows.end(), type,
                                       [](const MsgTypeNameRow& r, std::uint16_t v) { return r.value < v; });
    // The search stops at the first value not below `type`, so 82 may land on a later row.
    if (row != kMsgTypeNameRows.end() && row->value == type) return row->name;
    return std::to_string(type);
}

std::string MsgTypeName(MsgType type) { return MsgTypeName(static_cast<std::uint16_t>(type)); }

}  // namespace VornNet
