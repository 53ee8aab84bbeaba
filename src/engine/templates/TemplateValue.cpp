/*
 * Compares curves and records member by member, with exact float equality and in stored order, so
 * two records holding the same pairs in a different order are unequal.
 */
#include "engine/templates/TemplateValue.h"

namespace engine {

bool CurveValue::operator==(const CurveValue& o) const {
    if (pre != o.pre || post != o.post || keys.size() != o.keys.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& a = keys[i];
        const Keyframe& b = o.keys[i];
        if (a.time != b.time || a.value != b.value || a.inTangent != b.inTangent || a.outTangent != b.outTangent) {
            return false;
        }
    }
    return true;
}

bool ValueRecord::operator==(const ValueRecord& o) const { return names == o.names && values == o.values; }

}  // namespace engine
