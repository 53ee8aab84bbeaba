/*
 * Implements a table of boxed keys and values with open addressing: a key that finds its slot
 * taken moves on by a step derived from its hash. Each slot has a word in a parallel array with
 * the key's hash bits and a chain marker, which says that some key was placed further along.
 * PutImpl sets the markers, Find follows them, Remove leaves a placeholder where one is set, and
 * Rehash builds them anew. Every change raises modificationCount, by which enumerators notice that
 * their walk is stale. Views read the live table, while SyncHashtable forwards to a host table
 * under that host's lock and enumerates a copy.
 */
#include "foundation/kit/collections/Hashtable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeOf.h"
#include "foundation/kit/collections/SyncHashtable.h"

namespace Common::Collections {

namespace {

// Keeps 31 hash bits, so that a slot's word has room for CHAIN_MARKER beside them. Stored and
// looked-up hashes must both pass through this mask to compare equal.
constexpr std::uint32_t kHashtableHashMask = 0x7FFFFFFFu;

// A record's "HashSize" is only a size hint: it may ask for more than its pairs need, but not without bound.
constexpr std::int32_t kHashtableRecordSizeCap = 1 << 16;

// The sequence of slots for one hash. The step lies between 1 and size - 1, so with a prime size
// it reaches every slot once before it repeats. Hash 100 in a table of 11 starts at 100 % 11 = 1
// with step 1 + (3 + 1) % 10 = 5 and visits 1, 6, 0, 5, 10 and so on. The table size must be at
// least 2, as size - 1 is a divisor.
struct HashtableProbe {
    std::uint32_t h;
    std::uint32_t step;
    std::uint32_t spot;
    std::uint32_t size;

    HashtableProbe(std::uint32_t hash, std::uint32_t tableSize)
        : h(hash), step(1 + ((hash >> 5) + 1) % (tableSize - 1)), spot(hash % tableSize), size(tableSize) {}
    // (h + k * step) mod size, one k at a time without overflow: spot and step are both below size.
    void Advance() { spot = static_cast<std::uint32_t>((static_cast<std::uint64_t>(spot) + step) % size); }
};

}  // namespace

// Slots store the address of this one object as their key to say that an entry was removed there,
// which no caller's key can be mistaken for.
const KeyMarker KeyMarker::Removed;

// ---- construction ---------------------------------------------------------------------------------------

Hashtable::Hashtable(std::int32_t capacity, float factor, HashCodeProviderPtr provider, ComparerPtr ordering) {
    Init(capacity, factor);
    hcpRef = std::move(provider);
    comparerRef = std::move(ordering);
}

Hashtable::Hashtable(std::int32_t capacity, float factor, EqualityComparerPtr equality)
    : Hashtable(capacity, factor, nullptr, ComparerPtr()) {
    // Set after the delegated constructor has built an empty table. That is early enough, since
    // nothing has been hashed yet.
    equalityComparer = std::move(equality);
}

Hashtable::Hashtable(const Hashtable* source, float factor, HashCodeProviderPtr provider, ComparerPtr ordering)
    : Hashtable(source ? source->Count() : 0, factor, std::move(provider), std::move(ordering)) {
    // The comparers are already in place, which Fill needs because it hashes every key anew. A
    // null source counts as size 0 above and is rejected in here.
    Fill(source);
}

Hashtable::Hashtable(const Hashtable* source, float factor, EqualityComparerPtr equality)
    : Hashtable(source ? source->Count() : 0, factor, nullptr, ComparerPtr()) {
    // Must come before Fill: keys placed with another hash function could not be found afterwards.
    equalityComparer = std::move(equality);
    Fill(source);
}

// Only keeps the record. The table stays without slots until OnDeserialization reads it, and Find
// answers "absent" until then.
Hashtable::Hashtable(std::shared_ptr<const engine::SerializationInfo> info) : serializationInfo(std::move(info)) {}

// Copies slots and hash words position by position, with no rehashing and no calls to the
// comparers. The cached views are left out because they point at the source table, and so is a
// pending record.
Hashtable::Hashtable(const Hashtable& source, CloneTag)
    : comparerRef(source.comparerRef),
      equalityComparer(source.equalityComparer),
      hashes(source.hashes),
      hcpRef(source.hcpRef),
      inUse(source.inUse),
      loadFactor(source.loadFactor),
      table(source.table),
      threshold(source.threshold) {}

Hashtable::~Hashtable() = default;

void Hashtable::Init(std::int32_t capacity, float factor) {
    if (capacity < 0) throw engine::ArgumentRangeError("capacity", "negative capacity");
    // Written as a negated range check so that NaN is rejected as well.
    if (!(factor >= 0.1f && factor <= 1.0f)) throw engine::ArgumentRangeError("loadFactor", "load factor");
    if (capacity == 0) capacity = 1;
    // The caller's factor is scaled, so even 1.0 fills the table to three quarters at most. The
    // scaled value is also what the record stores.
    loadFactor = 0.75f * factor;
    // Leaves room for capacity entries below the load limit: 10 entries at factor 1.0 ask for 10 /
    // 0.75, cut to 13, before rounding to a prime.
    const float wanted = static_cast<float>(capacity) / loadFactor;
    // Compared as double because INT32_MAX has no exact float form. As a float the limit would
    // round up to 2147483648, and a value of that size would pass and overflow the cast.
    if (static_cast<double>(wanted) > 2147483647.0) throw engine::ArgumentError("Size is too big");
    const std::int32_t size = ToPrime(static_cast<std::int32_t>(wanted));
    SetTable(std::vector<Slot>(static_cast<std::size_t>(size)), std::vector<std::uint32_t>(static_cast<std::size_t>(size)));
    inUse = 0;
    modificationCount = 0;
}

// Adds the source's entries one by one. Two source keys that the new comparer takes for equal make
// Add throw.
void Hashtable::Fill(const Hashtable* source) {
    if (!source) throw engine::ArgumentNullError("dictionary");
    Enumerator e(source, EnumeratorMode::ENTRY_MODE);
    while (e.MoveNext()) Add(e.Key(), e.Value());
}

// Slots and hash words must be of equal length, and they are replaced together with the threshold,
// which depends on the size.
void Hashtable::SetTable(std::vector<Slot> slots, std::vector<std::uint32_t> words) {
    table = std::move(slots);
    hashes = std::move(words);
    AdjustThreshold();
}

// The number of entries at which the next insertion grows the table: 11 slots at 0.75 give 8. The
// clamp keeps at least one slot without a live key, which the search for a free slot depends on.
void Hashtable::AdjustThreshold() {
    const std::int32_t size = TableSize();
    threshold = static_cast<std::int32_t>(static_cast<float>(size) * loadFactor);
    if (threshold >= size) threshold = size - 1;
}

// ---- hashing ----------------------------------------------------------------------------------------------

std::int32_t Hashtable::GetHash(const engine::Boxed& key) const {
    // An equality comparer takes precedence over the hash provider, just as it takes precedence
    // over the ordering in KeyEquals, so that hashing and comparing come from the same object.
    if (equalityComparer) return equalityComparer->GetHashCode(key);
    if (hcpRef) return hcpRef->GetHashCode(key);
    const auto h = static_cast<std::uint64_t>(key.Hash());
    // Folds the upper half into the lower so that both affect the slot: 0x0000000100000002 becomes
    // 3.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h ^ (h >> 32)));
}

bool Hashtable::KeyEquals(const engine::Boxed& item, const engine::Boxed& key) const {
    if (equalityComparer) return equalityComparer->Equals(item, key);
    if (!comparerRef) return item.Equals(key);
    return comparerRef->Compare(item, key) == 0;
}

// ---- keyed access -----------------------------------------------------------------------------------------

void Hashtable::PutImpl(const engine::Boxed& key, const engine::Boxed& value, bool overwrite) {
    // A null key has to be refused, because the enumerator reads a null current key as "no current
    // entry".
    if (key.IsNull()) throw engine::ArgumentNullError("key", "null key");
    // Growth comes before the probe is built, since the probe depends on the table size. The check
    // also runs when the call turns out to overwrite an existing key.
    if (inUse >= threshold) Rehash();
    HashtableProbe probe(static_cast<std::uint32_t>(GetHash(key)) & kHashtableHashMask,
                         static_cast<std::uint32_t>(TableSize()));
    std::int64_t freeIndx = -1;
    for (std::uint32_t i = 0; i < probe.size; ++i, probe.Advance()) {
        Slot& slot = table[probe.spot];
        std::uint32_t& word = hashes[probe.spot];
        // Remembers the first reusable slot but keeps going: the same key may still sit further
        // along the chain, and stopping here would store it twice.
        if (freeIndx == -1 && slot.IsRemoved() && (word & CHAIN_MARKER) != 0) freeIndx = probe.spot;
        // Nothing was placed beyond such a slot, so the key is known to be absent and the search
        // can end.
        if (slot.IsEmpty() || (slot.IsRemoved() && (word & CHAIN_MARKER) == 0)) {
            if (freeIndx == -1) freeIndx = probe.spot;
            break;
        }
        // The stored hash is compared first, so KeyEquals runs only for likely matches.
        if (slot.IsLive() && (word & kHashtableHashMask) == probe.h && KeyEquals(key, slot.LiveKey())) {
            if (!overwrite) throw engine::ArgumentError("Key duplication when adding: " + key.ToString());
            slot.value = value;
            // Replacing a value also counts as a change, so open enumerators will throw on their
            // next move.
            ++modificationCount;
            return;
        }
        // The new entry will end up beyond this slot, so lookups must be told to go on from here.
        // Once a free slot has been chosen the entry goes there, and slots after it need no mark.
        if (freeIndx == -1) word |= CHAIN_MARKER;
    }
    // A prime size with inUse below it always leaves a free slot on every probe sequence.
    if (freeIndx == -1) throw engine::InvalidOperationError("Hashtable has no free slot on the key's probe sequence");
    const auto at = static_cast<std::size_t>(freeIndx);
    table[at].key = key;
    table[at].value = value;
    // OR keeps a chain marker already on a reused slot, which later entries may need. Remove
    // cleared the old hash bits, so the new hash isn't mixed with the previous one.
    hashes[at] |= probe.h;
    ++inUse;
    ++modificationCount;
}

// Returns the slot index of a key or -1, and is the base of Item, Remove and Contains. Follows the
// same sequence as PutImpl but changes nothing.
std::int32_t Hashtable::Find(const engine::Boxed& key) const {
    if (key.IsNull()) throw engine::ArgumentNullError("key", "null key");
    // A table still waiting for its record has no slots, and a probe would divide by zero.
    if (table.empty()) return -1;
    HashtableProbe probe(static_cast<std::uint32_t>(GetHash(key)) & kHashtableHashMask,
                         static_cast<std::uint32_t>(TableSize()));
    // The bound matters when every slot on the way carries a chain marker and none is empty;
    // without it the search would circle forever.
    for (std::uint32_t i = 0; i < probe.size; ++i, probe.Advance()) {
        const Slot& slot = table[probe.spot];
        const std::uint32_t word = hashes[probe.spot];
        if (slot.IsEmpty()) return -1;
        if (slot.IsLive() && (word & kHashtableHashMask) == probe.h && KeyEquals(key, slot.LiveKey())) {
            return static_cast<std::int32_t>(probe.spot);
        }
        // No key that passed through this slot was ever placed further on, so the search can stop
        // even though the slot is taken.
        if ((word & CHAIN_MARKER) == 0) return -1;
    }
    return -1;
}

// Moves the entries into a table of about twice the size. All positions and chain markers depend
// on the size, so the markers are built anew and not copied.
void Hashtable::Rehash() {
    // Doubling in 64 bits avoids overflow before the cap applies: 11 slots ask for 23.
    const std::int64_t request = std::min<std::int64_t>(2 * static_cast<std::int64_t>(TableSize()) + 1, INT32_MAX);
    const std::int32_t newSize = ToPrime(static_cast<std::int32_t>(request));
    std::vector<Slot> newTable(static_cast<std::size_t>(newSize));
    std::vector<std::uint32_t> newHashes(static_cast<std::size_t>(newSize));
    for (std::size_t i = 0; i < table.size(); ++i) {
        Slot& old = table[i];
        if (old.IsEmpty()) continue;
        // The hash comes from the stored word, so no key is hashed again and no comparer is
        // called.
        HashtableProbe probe(hashes[i] & kHashtableHashMask, static_cast<std::uint32_t>(newSize));
        for (;; probe.Advance()) {
            if (newTable[probe.spot].IsEmpty()) {
                newTable[probe.spot] = std::move(old);
                newHashes[probe.spot] |= probe.h;
                break;
            }
            // The entry being moved will lie beyond this slot, so lookups must be able to pass it.
            newHashes[probe.spot] |= CHAIN_MARKER;
        }
    }
    // Enumerators hold a position and size that belong to the old slots, so growth has to
    // invalidate them too.
    ++modificationCount;
    SetTable(std::move(newTable), std::move(newHashes));
}

void Hashtable::Add(const engine::Boxed& key, const engine::Boxed& value) { PutImpl(key, value, false); }

// Differs from Add only for a key already present: the value is replaced here, while Add throws.
void Hashtable::SetItem(const engine::Boxed& key, const engine::Boxed& value) { PutImpl(key, value, true); }

// An absent key gives a null value, which looks the same as a stored null; ContainsKey tells them
// apart.
engine::Boxed Hashtable::Item(const engine::Boxed& key) const {
    const std::int32_t i = Find(key);
    return i >= 0 ? table[static_cast<std::size_t>(i)].value : engine::Boxed();
}

void Hashtable::Remove(const engine::Boxed& key) {
    const std::int32_t i = Find(key);
    if (i < 0) return;
    const auto at = static_cast<std::size_t>(i);
    // Drops the hash bits and keeps the marker. In 11 slots, hash 1 sits at 1 and hash 12 starts
    // there too but moves on to 3, marking slot 1. Removing hash 1 must then leave a placeholder,
    // or the search for hash 12 would end at an empty slot. Slot 3 has no marker and can become
    // truly empty.
    hashes[at] &= CHAIN_MARKER;
    if (hashes[at] != 0) {
        table[at].key = &KeyMarker::Removed;
    } else {
        table[at].key = std::monostate{};
    }
    // Resets the value so that the table doesn't go on holding it in an unused slot.
    table[at].value = engine::Boxed();
    --inUse;
    ++modificationCount;
}

bool Hashtable::Contains(const engine::Boxed& key) const { return Find(key) >= 0; }

bool Hashtable::ContainsKey(const engine::Boxed& key) const { return Contains(key); }

// Looks through all slots, so the cost grows with the table size and not with the number of
// entries.
bool Hashtable::ContainsValue(const engine::Boxed& value) const {
    for (const Slot& slot : table) {
        if (!slot.IsLive()) continue;
        // A null value is matched by a null check, so Equals is never called on a null box.
        if (value.IsNull() ? slot.value.IsNull() : value.Equals(slot.value)) return true;
    }
    return false;
}

// Keeps the size and therefore the threshold. The hash words must be wiped together with the
// slots, as a leftover marker or old hash bits would mix with later entries.
void Hashtable::Clear() {
    std::fill(table.begin(), table.end(), Slot{});
    std::fill(hashes.begin(), hashes.end(), 0u);
    inUse = 0;
    ++modificationCount;
}

std::unique_ptr<Hashtable> Hashtable::Clone() const { return std::unique_ptr<Hashtable>(new Hashtable(*this, CloneTag{})); }

std::int32_t Hashtable::Count() const { return inUse; }
bool Hashtable::IsFixedSize() const { return false; }
bool Hashtable::IsReadOnly() const { return false; }
bool Hashtable::IsSynchronized() const { return false; }
const Hashtable* Hashtable::SyncRoot() const { return this; }

// The view is made on first use and the same one is returned from then on. It belongs to the
// table, so the reference must not outlive it.
HashKeys& Hashtable::Keys() const {
    if (!hashKeys) hashKeys = std::make_unique<HashKeys>(this);
    return *hashKeys;
}

HashValues& Hashtable::Values() const {
    if (!hashValues) hashValues = std::make_unique<HashValues>(this);
    return *hashValues;
}

std::unique_ptr<IDictionaryEnumerator> Hashtable::GetEnumerator() const {
    return std::make_unique<Enumerator>(this, EnumeratorMode::ENTRY_MODE);
}

// ---- copies -----------------------------------------------------------------------------------------------

void Hashtable::CopyTo(std::span<engine::DictionaryEntry> array, std::int32_t arrayIndex) const {
    if (arrayIndex < 0) throw engine::ArgumentRangeError("arrayIndex");
    const auto length = static_cast<std::int64_t>(array.size());
    // An index equal to the length is refused even when there is nothing to copy. A zero-length
    // array with index 0 gets past this check and is accepted if the table is empty.
    if (length > 0 && arrayIndex >= length) {
        throw engine::ArgumentError("arrayIndex is equal to or greater than array.Length");
    }
    // The sum is taken in 64 bits, since index plus count could exceed the 32-bit range.
    if (static_cast<std::int64_t>(arrayIndex) + inUse > length) {
        throw engine::ArgumentError("Not enough room from arrayIndex to end of array for this Hashtable");
    }
    CopyToArray(array, arrayIndex);
}

// Does no range check of its own: callers check the room first or size the array by the count. The
// mode decides whether keys, values or whole entries are written.
void Hashtable::CopyToArray(std::span<engine::Boxed> array, std::int32_t index, EnumeratorMode mode) const {
    Enumerator e(this, mode);
    auto at = static_cast<std::size_t>(index);
    while (e.MoveNext()) array[at++] = e.Current();
}

void Hashtable::CopyToArray(std::span<engine::DictionaryEntry> array, std::int32_t index) const {
    Enumerator e(this, EnumeratorMode::ENTRY_MODE);
    auto at = static_cast<std::size_t>(index);
    while (e.MoveNext()) array[at++] = e.Entry();
}

// ---- record of named values -------------------------------------------------------------------------------

void Hashtable::GetObjectData(engine::SerializationInfo* info) const {
    if (!info) throw engine::ArgumentNullError("info");
    // This is the scaled factor, at most 0.75, and ReadRecord takes it back without scaling it
    // again.
    info->AddValue("LoadFactor", engine::Boxed(loadFactor));
    info->AddValue("Version", modificationCount);
    // Only one of the two names is written, and ReadRecord looks for them in the same order.
    if (equalityComparer) {
        info->AddValue("KeyComparer", engine::Boxed(equalityComparer));
    } else {
        info->AddValue("Comparer", engine::Boxed(comparerRef));
    }
    if (hcpRef) info->AddValue("HashCodeProvider", engine::Boxed(hcpRef));
    info->AddValue("HashSize", TableSize());
    auto keys = std::make_shared<engine::BoxedArray>(engine::TypeOf<engine::Boxed>(), inUse);
    auto values = std::make_shared<engine::BoxedArray>(engine::TypeOf<engine::Boxed>(), inUse);
    std::vector<engine::Boxed> scratch(static_cast<std::size_t>(inUse));
    // Keys and values are copied in two walks over the unchanged table. Both go in slot order, so
    // index i refers to the same entry in each array.
    CopyToArray(scratch, 0, EnumeratorMode::KEY_MODE);
    for (std::int32_t i = 0; i < inUse; ++i) keys->SetValue(i, scratch[static_cast<std::size_t>(i)]);
    CopyToArray(scratch, 0, EnumeratorMode::VALUE_MODE);
    for (std::int32_t i = 0; i < inUse; ++i) values->SetValue(i, scratch[static_cast<std::size_t>(i)]);
    info->AddValue("Keys", engine::Boxed(keys));
    info->AddValue("Values", engine::Boxed(values));
    info->AddValue("equalityComparer", engine::Boxed(equalityComparer));
}

void Hashtable::OnDeserialization(const void* /*sender*/) {
    // Does nothing for a table built in the usual way or already restored. The record is dropped
    // only after it was read in full.
    if (!serializationInfo) return;
    ReadRecord(*serializationInfo);
    serializationInfo.reset();
}

void Hashtable::ReadRecord(const engine::SerializationInfo& info) {
    const float factor = info.GetValue("LoadFactor").As<float>();
    // The stored factor is 0.75 times the one given at construction; outside that range a record would grow
    // the table at every insertion.
    if (!(factor >= 0.075f && factor <= 0.75f)) throw engine::SerializationError("load factor");
    // Assigned directly and not through Init, which would scale it by 0.75 a second time.
    loadFactor = factor;
    modificationCount = info.GetInt32("Version");

    // Finds an entry by name and returns null if the record has none, for names that GetObjectData
    // writes only in some cases.
    const auto optional = [&info](const char* name) -> const engine::Boxed* {
        for (const engine::SerializationEntry& e : info) {
            if (e.Name == name) return &e.Value;
        }
        return nullptr;
    };
    equalityComparer = nullptr;
    // An entry of another type is passed over, and the table then falls back on "Comparer".
    if (const engine::Boxed* v = optional("KeyComparer"); v && v->Is<EqualityComparerPtr>()) {
        equalityComparer = v->As<EqualityComparerPtr>();
    }
    if (!equalityComparer) comparerRef = info.GetValue("Comparer").As<ComparerPtr>();
    hcpRef = nullptr;
    if (const engine::Boxed* v = optional("HashCodeProvider"); v && v->Is<HashCodeProviderPtr>()) {
        hcpRef = v->As<HashCodeProviderPtr>();
    }

    const std::int32_t hashSize = info.GetInt32("HashSize");
    const auto keys = info.GetValue("Keys").As<std::shared_ptr<engine::BoxedArray>>();
    const auto values = info.GetValue("Values").As<std::shared_ptr<engine::BoxedArray>>();
    const std::int32_t nKeys = keys ? keys->Length() : 0;
    const std::int32_t nValues = values ? values->Length() : 0;
    // The arrays are paired by index below, so their lengths have to agree.
    if (nKeys != nValues) throw engine::SerializationError("Keys and values of uneven size");

    // The hint is held between 0 and the larger of 65536 and the number of pairs. A hint of
    // 1000000 with 10 pairs is cut to 65536, and a negative one becomes 0. Too small a hint does
    // no harm, since Add grows the table.
    const std::int32_t size = ToPrime(std::clamp(hashSize, 0, std::max(kHashtableRecordSizeCap, nKeys)));
    SetTable(std::vector<Slot>(static_cast<std::size_t>(size)), std::vector<std::uint32_t>(static_cast<std::size_t>(size)));
    inUse = 0;
    // The comparers have to be restored by now, because Add hashes each key with them. A null or
    // repeated key in the record makes Add throw.
    for (std::int32_t i = 0; i < nKeys; ++i) Add(keys->GetValue(i), values->GetValue(i));
    AdjustThreshold();
}

// The wrapper only points at the table and doesn't own it, so the table must outlive it.
std::unique_ptr<SyncHashtable> Hashtable::Synchronized(Hashtable* table) {
    if (!table) throw engine::ArgumentNullError("table");
    return std::make_unique<SyncHashtable>(table);
}

// ---- enumerator -------------------------------------------------------------------------------------------

Hashtable::Enumerator::Enumerator(const Hashtable* host_, EnumeratorMode mode_)
    : host(host_), mode(mode_), pos(-1), size(host_->TableSize()), stamp(host_->modificationCount) {}

// Throws once the table has changed since the enumerator was made. This also guards the stored
// size, which would be wrong after growth.
void Hashtable::Enumerator::FailFast() const {
    if (stamp != host->modificationCount) throw engine::InvalidOperationError(xstr);
}

// A null key means that the walk hasn't started or has ended. That is unambiguous because the
// table stores no null keys.
void Hashtable::Enumerator::RequireCurrent() const {
    if (currentKey.IsNull()) throw engine::InvalidOperationError(detail::kInvalidStateText);
}

// Steps to the next live slot and copies its key and value. At the end pos stays at size, so
// further calls keep returning false.
bool Hashtable::Enumerator::MoveNext() {
    FailFast();
    if (pos < size) {
        while (++pos < size) {
            const Slot& slot = host->table[static_cast<std::size_t>(pos)];
            if (slot.IsLive()) {
                currentKey = slot.LiveKey();
                currentValue = slot.value;
                return true;
            }
        }
    }
    currentKey = engine::Boxed();
    currentValue = engine::Boxed();
    return false;
}

// Has no change check, unlike Entry, Key and Value: after a change it still returns the entry
// copied by the last MoveNext.
engine::Boxed Hashtable::Enumerator::Current() const {
    RequireCurrent();
    switch (mode) {
        case EnumeratorMode::KEY_MODE:
            return currentKey;
        case EnumeratorMode::VALUE_MODE:
            return currentValue;
        case EnumeratorMode::ENTRY_MODE:
            return engine::Boxed(engine::DictionaryEntry{currentKey, currentValue});
    }
    throw engine::GeneralError("should never happen");
}

// Doesn't renew the stamp, so a walk that has gone stale can't be revived this way.
void Hashtable::Enumerator::Reset() {
    FailFast();
    pos = -1;
    currentKey = engine::Boxed();
    currentValue = engine::Boxed();
}

engine::DictionaryEntry Hashtable::Enumerator::Entry() const {
    // The position is checked first, so a walk outside the entries reports that even if the table
    // has changed as well.
    RequireCurrent();
    FailFast();
    return {currentKey, currentValue};
}

engine::Boxed Hashtable::Enumerator::Key() const {
    RequireCurrent();
    FailFast();
    return currentKey;
}

engine::Boxed Hashtable::Enumerator::Value() const {
    RequireCurrent();
    FailFast();
    return currentValue;
}

// ---- views ------------------------------------------------------------------------------------------------

namespace {

void CheckHashtableViewCopy(std::size_t length, std::int32_t arrayIndex, std::int32_t count) {
    if (arrayIndex < 0) throw engine::ArgumentRangeError("arrayIndex");
    // Subtracting in 64 bits lets an index past the end go negative and fail even for a count of
    // 0. An index equal to the length passes for an empty table, where Hashtable::CopyTo would
    // refuse it unless the array is empty too.
    if (static_cast<std::int64_t>(length) - arrayIndex < count) throw engine::ArgumentError("not enough space");
}

}  // namespace

// Keeps a pointer and no copy, so the view shows later changes of the table and must not be used
// after the table is gone.
HashKeys::HashKeys(const Hashtable* host_) : host(host_) {
    if (!host_) throw engine::ArgumentNullError("");
}

void HashKeys::CopyTo(std::span<engine::Boxed> array, std::int32_t arrayIndex) const {
    CheckHashtableViewCopy(array.size(), arrayIndex, Count());
    host->CopyToArray(array, arrayIndex, EnumeratorMode::KEY_MODE);
}

HashValues::HashValues(const Hashtable* host_) : host(host_) {
    if (!host_) throw engine::ArgumentNullError("");
}

void HashValues::CopyTo(std::span<engine::Boxed> array, std::int32_t arrayIndex) const {
    // The check has to come first, because CopyToArray writes without looking at the array's
    // length.
    CheckHashtableViewCopy(array.size(), arrayIndex, Count());
    host->CopyToArray(array, arrayIndex, EnumeratorMode::VALUE_MODE);
}

// ---- the lock-taking wrapper ------------------------------------------------------------------------------

namespace {

// Walks entries copied from the host under its lock, so the walk needs no lock of its own.
class SyncHashtableSnapshotEnumerator final : public IDictionaryEnumerator {
public:
    explicit SyncHashtableSnapshotEnumerator(std::vector<engine::DictionaryEntry> entries)
        : entries_(std::move(entries)) {}

    bool MoveNext() override {
        // Stops at the size, so repeated calls after the end neither move further nor overflow.
        if (pos_ < static_cast<std::int64_t>(entries_.size())) ++pos_;
        return pos_ < static_cast<std::int64_t>(entries_.size());
    }
    engine::Boxed Current() const override { return engine::Boxed(Entry()); }
    void Reset() override { pos_ = -1; }
    engine::DictionaryEntry Entry() const override {
        // Before the first MoveNext, after the end and after Reset there is no current entry.
        // Current, Key and Value all go through here and so throw alike.
        if (pos_ < 0 || pos_ >= static_cast<std::int64_t>(entries_.size())) {
            throw engine::InvalidOperationError(detail::kInvalidStateText);
        }
        return entries_[static_cast<std::size_t>(pos_)];
    }
    engine::Boxed Key() const override { return Entry().Key; }
    engine::Boxed Value() const override { return Entry().Value; }

private:
    std::vector<engine::DictionaryEntry> entries_;
    std::int64_t pos_ = -1;
};

}  // namespace

// Wraps a table owned by someone else, so ownedHost stays empty and the caller keeps the table
// alive.
SyncHashtable::SyncHashtable(Hashtable* table) : host(table) {
    if (!table) throw engine::ArgumentNullError("");
}

// Owns its host, as Clone needs. host is read from ownedHost, so ownedHost has to be declared
// before it in the class.
SyncHashtable::SyncHashtable(std::unique_ptr<Hashtable> owned) : ownedHost(std::move(owned)), host(ownedHost.get()) {}

// The record holds a pointer to the host and not its contents, so that table must still exist when
// the wrapper is restored. A null pointer is refused by the constructor called here.
SyncHashtable::SyncHashtable(const engine::SerializationInfo& info)
    : SyncHashtable(info.GetValue("ParentTable").As<Hashtable*>()) {}

void SyncHashtable::Add(const engine::Boxed& key, const engine::Boxed& value) {
    // The lock belongs to the host and is recursive, so a caller can hold it across several calls,
    // such as ContainsKey followed by Add, to make them one step. The guard releases it when the
    // host throws.
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    host->Add(key, value);
}

void SyncHashtable::Clear() {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    host->Clear();
}

std::unique_ptr<Hashtable> SyncHashtable::Clone() const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    // The copy is made under the lock, and the new wrapper owns it, so later changes to either
    // table don't show in the other.
    return std::unique_ptr<Hashtable>(new SyncHashtable(host->Clone()));
}

bool SyncHashtable::Contains(const engine::Boxed& key) const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    return host->Find(key) >= 0;
}

bool SyncHashtable::ContainsKey(const engine::Boxed& key) const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    return host->ContainsKey(key);
}

bool SyncHashtable::ContainsValue(const engine::Boxed& value) const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    return host->ContainsValue(value);
}

void SyncHashtable::CopyTo(std::span<engine::DictionaryEntry> array, std::int32_t arrayIndex) const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    host->CopyTo(array, arrayIndex);
}

std::unique_ptr<IDictionaryEnumerator> SyncHashtable::GetEnumerator() const {
    std::vector<engine::DictionaryEntry> entries;
    {
        // Count and copy happen under one lock, so the entries exactly fill the array. Once it is
        // released, the walk sees this state whatever happens to the host, and it never throws
        // because of a change.
        std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
        entries.resize(static_cast<std::size_t>(host->Count()));
        host->CopyToArray(entries, 0);
    }
    return std::make_unique<SyncHashtableSnapshotEnumerator>(std::move(entries));
}

void SyncHashtable::GetObjectData(engine::SerializationInfo* info) const {
    if (!info) throw engine::ArgumentNullError("info");
    info->AddValue("ParentTable", engine::Boxed(host));
}

void SyncHashtable::Remove(const engine::Boxed& key) {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    host->Remove(key);
}

std::int32_t SyncHashtable::Count() const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    return host->Count();
}

// Taken without the lock, as Hashtable answers this and IsReadOnly with a constant.
bool SyncHashtable::IsFixedSize() const { return host->IsFixedSize(); }

bool SyncHashtable::IsReadOnly() const { return host->IsReadOnly(); }

engine::Boxed SyncHashtable::Item(const engine::Boxed& key) const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    return host->Item(key);
}

void SyncHashtable::SetItem(const engine::Boxed& key, const engine::Boxed& value) {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    host->SetItem(key, value);
}

HashKeys& SyncHashtable::Keys() const {
    // The lock covers the lookup and the first creation of the view, so two threads can't both
    // create it. Reads made later through the view don't take the lock.
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    return host->Keys();
}

HashValues& SyncHashtable::Values() const {
    std::lock_guard<std::recursive_mutex> lock(host->SyncLock());
    return host->Values();
}

}  // namespace Common::Collections
