/*
 * Registers a receiver on a console hub that copies each message into a store guarded by a mutex,
 * and takes the receiver off again on destruction. The queries lock the same mutex, so a test may
 * read while other threads still log.
 */
#include "support/ConsoleCapture.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

namespace engine::test {

namespace {

// Runs inside the initialiser list, so a missing hub throws before the hub_ reference is bound and
// before anything is registered.
ConsoleHub& RequireCurrent(const std::shared_ptr<ConsoleHub>& hub) {
    if (!hub) {
        throw InvalidOperationError("ConsoleCapture: no console hub is current");
    }
    return *hub;
}

}  // namespace

// Depends on owned_ being declared before hub_ in the class: members are initialised in that
// order, and hub_ reads owned_.
ConsoleCapture::ConsoleCapture() : owned_(ConsoleHub::Current()), hub_(RequireCurrent(owned_)) {
    Attach();
}

ConsoleCapture::ConsoleCapture(ConsoleHub& hub) : hub_(hub) {
    Attach();
}

ConsoleCapture::~ConsoleCapture() {
    // owned_ is released only after this body, so a hub it keeps alive still exists here.
    hub_.RemoveReceiver(receiverId_);
}

void ConsoleCapture::Attach() {
    std::shared_ptr<Store> store = store_;
    receiverId_ = hub_.OnMessageThreaded([store](const std::string& text, const std::string& stack, LogKind kind) {
        std::lock_guard<std::mutex> lock(store->mutex);
        store->entries.push_back(Entry{text, stack, kind});
    });
}

// Returns a copy, so the caller can loop over it without holding the lock.
std::vector<ConsoleCapture::Entry> ConsoleCapture::Entries() const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return store_->entries;
}

std::size_t ConsoleCapture::Size() const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return store_->entries.size();
}

int ConsoleCapture::Count(LogKind kind) const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return static_cast<int>(std::count_if(store_->entries.begin(), store_->entries.end(),
                                          [kind](const Entry& entry) { return entry.kind == kind; }));
}

bool ConsoleCapture::Contains(const std::string& part) const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return std::any_of(store_->entries.begin(), store_->entries.end(),
                       [&part](const Entry& entry) { return entry.text.find(part) != std::string::npos; });
}

bool ConsoleCapture::Contains(const std::string& part, LogKind kind) const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return std::any_of(store_->entries.begin(), store_->entries.end(), [&part, kind](const Entry& entry) {
        return entry.kind == kind && entry.text.find(part) != std::string::npos;
    });
}

void ConsoleCapture::Clear() {
    std::lock_guard<std::mutex> lock(store_->mutex);
    store_->entries.clear();
}

}  // namespace engine::test
