/*
 * Keeps one shared services object in a function-local static, which is built on first use and
 * which the functions here read, swap or clear.
 */
#include "tutorial/TutorialServices.h"

namespace tutorialservices_detail {
std::shared_ptr<TutorialServices>& Slot() {
    static std::shared_ptr<TutorialServices> slot;
    return slot;
}
}  // namespace tutorialservices_detail

TutorialServices& TutorialServices::Current() {
    auto& slot = tutorialservices_detail::Slot();
    if (!slot) slot = std::make_shared<TutorialServices>();
    return *slot;
}

// Returns the previous object, possibly null, so a caller can put it back later.
std::shared_ptr<TutorialServices> TutorialServices::Set(std::shared_ptr<TutorialServices> services) {
    auto& slot = tutorialservices_detail::Slot();
    std::shared_ptr<TutorialServices> old = std::move(slot);
    slot = std::move(services);
    return old;
}

void TutorialServices::Reset() { tutorialservices_detail::Slot().reset(); }

// Null while the slot is empty.
TutorialServices* TutorialServices::Installed() { return tutorialservices_detail::Slot().get(); }
