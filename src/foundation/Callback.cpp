/*
 * Builds, joins, cuts and compares immutable lists of bound functions. A null delegate has no list
 * at all, and Combine and Remove keep to that by never yielding an empty vector, so the other
 * methods can call back() as soon as entries_ is set. A result either shares an operand's list or
 * owns a new one, so existing delegates never change.
 */
#include "foundation/Callback.h"

namespace {

const std::vector<Delegate::Entry>& NoEntries() {
    static const std::vector<Delegate::Entry> none;
    return none;
}

const engine::DelegateTarget& Unbound() {
    static const engine::DelegateTarget none;
    return none;
}

// Compares targets only; invoke and payload play no part. There is no bounds check, so at +
// run.size() must not exceed list.size().
bool SameRun(const std::vector<Delegate::Entry>& list, std::size_t at, const std::vector<Delegate::Entry>& run) {
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!(list[at + i].target == run[i].target)) return false;
    }
    return true;
}

}  // namespace

Delegate::Delegate(const std::type_info& signature, Entry entry)
    : signature_(&signature), entries_(std::make_shared<const std::vector<Entry>>(1, std::move(entry))) {}

const std::vector<Delegate::Entry>& Delegate::Entries() const { return entries_ ? *entries_ : NoEntries(); }

const engine::DelegateTarget& Delegate::Target() const { return entries_ ? entries_->back().target : Unbound(); }

bool Delegate::IsTargetDestroyed() const {
    if (!entries_) return false;
    const engine::DelegateTarget& t = entries_->back().target;
    return (t.HasRefTarget() || t.HasWeakTarget()) && !t.IsAlive();
}

std::vector<Delegate> Delegate::GetInvocationList() const {
    std::vector<Delegate> out;
    if (!entries_) return out;
    out.reserve(entries_->size());
    for (const Entry& e : *entries_) out.push_back(Delegate(*signature_, e));
    return out;
}

Delegate Delegate::Combine(const Delegate& a, const Delegate& b) {
    // Null operands leave first because their signature_ is null and is dereferenced below.
    if (!a.entries_) return b;
    if (!b.entries_) return a;
    // Compared by value, not by address: one type can have several type_info objects across shared
    // libraries.
    if (*a.signature_ != *b.signature_) throw engine::ArgumentError("Delegates must be of the same type.");
    auto joined = std::make_shared<std::vector<Entry>>();
    joined->reserve(a.entries_->size() + b.entries_->size());
    joined->insert(joined->end(), a.entries_->begin(), a.entries_->end());
    joined->insert(joined->end(), b.entries_->begin(), b.entries_->end());
    return Delegate(a.signature_, std::move(joined));
}

Delegate Delegate::Remove(const Delegate& source, const Delegate& value) {
    if (!source.entries_ || !value.entries_) return source;
    if (*source.signature_ != *value.signature_) return source;
    const std::vector<Entry>& list = *source.entries_;
    const std::vector<Entry>& run = *value.entries_;
    // Also keeps the unsigned subtraction below from wrapping.
    if (run.size() > list.size()) return source;
    // Tries the last possible start first. For list a,b,a and run a, at starts at 2 and matches,
    // leaving a,b. Testing before decrementing lets the body see 0 without wrapping.
    for (std::size_t at = list.size() - run.size() + 1; at-- > 0;) {
        if (!SameRun(list, at, run)) continue;
        if (run.size() == list.size()) return Delegate();
        auto rest = std::make_shared<std::vector<Entry>>();
        rest->reserve(list.size() - run.size());
        rest->insert(rest->end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(at));
        rest->insert(rest->end(), list.begin() + static_cast<std::ptrdiff_t>(at + run.size()), list.end());
        return Delegate(source.signature_, std::move(rest));
    }
    return source;
}

bool operator==(const Delegate& a, const Delegate& b) {
    // Covers two null delegates as well as copies sharing one list.
    if (a.entries_ == b.entries_) return true;
    if (!a.entries_ || !b.entries_) return false;
    if (*a.signature_ != *b.signature_ || a.entries_->size() != b.entries_->size()) return false;
    return SameRun(*a.entries_, 0, *b.entries_);
}
