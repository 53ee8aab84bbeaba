#pragma once

#include <memory>

#include "foundation/kit/collections/Hashtable.h"

namespace Common::Collections {

// A table that runs every operation on its host under the host's lock, reads included, so that threads may
// share the host through it. Its enumerators walk a copy of the host's entries taken under the lock. The host
// must outlive the wrapper, except for a clone's, which the clone owns.
class SyncHashtable final : public Hashtable {
public:
    explicit SyncHashtable(Hashtable* table);
    // Out of a record written by GetObjectData: the host comes back from "ParentTable" and must still live.
    explicit SyncHashtable(const engine::SerializationInfo& info);

    void Add(const engine::Boxed& key, const engine::Boxed& value) override;
    void Clear() override;
    std::unique_ptr<Hashtable> Clone() const override;
    bool Contains(const engine::Boxed& key) const override;
    bool ContainsKey(const engine::Boxed& key) const override;
    bool ContainsValue(const engine::Boxed& value) const override;
    void CopyTo(std::span<engine::DictionaryEntry> array, std::int32_t arrayIndex) const override;
    std::unique_ptr<IDictionaryEnumerator> GetEnumerator() const override;
    void GetObjectData(engine::SerializationInfo* info) const override;
    void Remove(const engine::Boxed& key) override;
    std::int32_t Count() const override;
    bool IsFixedSize() const override;
    bool IsReadOnly() const override;
    bool IsSynchronized() const override { return true; }
    engine::Boxed Item(const engine::Boxed& key) const override;
    void SetItem(const engine::Boxed& key, const engine::Boxed& value) override;
    HashKeys& Keys() const override;
    const Hashtable* SyncRoot() const override { return host; }
    HashValues& Values() const override;

private:
    SyncHashtable(std::unique_ptr<Hashtable> owned);

    std::unique_ptr<Hashtable> ownedHost;
    Hashtable* host;
};

}  // namespace Common::Collections
