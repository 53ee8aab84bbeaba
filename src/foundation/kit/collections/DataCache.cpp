#include "foundation/kit/collections/DataCache.h"

#include "engine/runtime/StaticResets.h"

namespace Common {

const std::shared_ptr<GcGenerationStrategy>& GcGenerationStrategy::sharedInstance() {
    static const std::shared_ptr<GcGenerationStrategy> instance = [] {
        auto made = std::make_shared<GcGenerationStrategy>();
        // Forced collection is the one setting of the shared strategy; it must not leak into the next test.
        engine::StaticResets::Register("Common.GcGenerationStrategy",
                                       [weak = std::weak_ptr<GcGenerationStrategy>(made)] {
                                           if (auto s = weak.lock()) s->EnableForcedCollect(false);
                                       });
        return made;
    }();
    return instance;
}

}  // namespace Common
