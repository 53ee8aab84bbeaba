/*
 * Stores the protocol's response and request entries in two ordered maps keyed by id and refuses a
 * second entry for the same id. The registration templates in the header end in the two Add
 * functions here; lookups return pointers into the maps, or null for an unknown id.
 */
#include "net/MessageCatalogue.h"

#include "engine/runtime/Errors.h"

void MessageCatalogue::AddResponse(ResponseEntry entry) {
    // Copied first because entry is moved into the map call, and the error text still needs the
    // id. On a duplicate, emplace leaves the existing entry untouched.
    const std::int32_t id = entry.id;
    if (!responses_.emplace(id, std::move(entry)).second) {
        throw engine::ArgumentError("response id " + std::to_string(id) + " is registered twice", "id");
    }
}

void MessageCatalogue::AddSilentResponse(std::int32_t id, std::string messageClass, std::string handlerClass) {
    // The two null factories are what mark the id as known but without classes.
    AddResponse(ResponseEntry{id, std::move(messageClass), std::move(handlerClass), nullptr, nullptr});
}

void MessageCatalogue::AddRequest(RequestEntry entry) {
    const std::int32_t id = entry.id;
    if (!requests_.emplace(id, std::move(entry)).second) {
        throw engine::ArgumentError("request id " + std::to_string(id) + " is registered twice", "id");
    }
}

const ResponseEntry* MessageCatalogue::FindResponse(std::int32_t id) const {
    const auto it = responses_.find(id);
    return it == responses_.end() ? nullptr : &it->second;
}

const RequestEntry* MessageCatalogue::FindRequest(std::int32_t id) const {
    const auto it = requests_.find(id);
    return it == requests_.end() ? nullptr : &it->second;
}

std::shared_ptr<Message> MessageCatalogue::CreateRequest(std::int32_t id) const {
    const RequestEntry* entry = FindRequest(id);
    // Null also for a registered id whose entry has no factory.
    return entry && entry->makeMessage ? entry->makeMessage() : nullptr;
}

std::vector<const ResponseEntry*> MessageCatalogue::Responses() const {
    // The pointers refer to map nodes, so they stay valid when more entries are added later.
    std::vector<const ResponseEntry*> out;
    for (const auto& [id, entry] : responses_) out.push_back(&entry);
    return out;
}

std::vector<const RequestEntry*> MessageCatalogue::Requests() const {
    std::vector<const RequestEntry*> out;
    for (const auto& [id, entry] : requests_) out.push_back(&entry);
    return out;
}
