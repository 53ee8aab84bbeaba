#include "battle/HandCard.h"

#include <algorithm>
#include <limits>

HandCard::HandCard(std::int32_t guid, std::shared_ptr<const dCard> templateCard, bool exposed)
    : Template(std::move(templateCard)), ID(Template ? Template->ID : 0), GUID(guid), Exposed(exposed) {}

std::int32_t HandCard::ActualCost() const {
    // Summed wide so that extreme modifiers from data cannot overflow; real costs are small.
    const std::int64_t cost = std::int64_t{Template ? Template->Cost : 0} + CostModifier + PermanentCostModifier;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(cost, 0, std::numeric_limits<std::int32_t>::max()));
}
