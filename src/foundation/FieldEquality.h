/*
 * Compares two records by visiting them one after the other. The first visit collects the address
 * of each field of one record; the second walks the other record and pairs each field with the
 * address at the same position. Both visits must therefore meet the same fields in the same order,
 * as the stored addresses carry no type. Nested records repeat the whole process with a longer
 * name prefix.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Fields.h"

// Field-wise equality of two records of one type, for tests: FieldDiff names the first field that
// differs ("cards[1].id"), empty when every field is equal. Nested records compare by their fields; two
// none records are equal. Floating values compare by value, with NaN equal to NaN.
namespace fieldsdetail {

// The address of every field of a record, in field order.
class FieldAddresses : public FieldVisitor<FieldAddresses> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }
    template <FieldKind K, class T>
    void Field(const FieldInfo&, T& value) {
        addresses.push_back(&value);
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>& list) {
        addresses.push_back(&list);
    }
    template <FieldKind E, class T>
    void OptionalListField(const FieldInfo&, std::optional<std::vector<T>>& list) {
        addresses.push_back(&list);
    }
    std::vector<void*> addresses;
};

// Declared ahead because Compare calls Diff for nested records while Diff itself needs
// FieldComparer.
template <class T>
std::string Diff(T& a, T& b, const std::string& prefix);

class FieldComparer : public FieldVisitor<FieldComparer> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }

    FieldComparer(const std::vector<void*>& other, const std::string& prefix) : other_(other), prefix_(prefix) {}

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& a) {
        // The index moves on before any early exit, here and in the list methods, so later fields
        // stay paired with their own addresses even once a difference is known.
        T& b = *static_cast<T*>(other_[next_++]);
        if (diff.empty()) diff = Compare<K>(a, b, prefix_ + std::string(info.name));
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& a) {
        auto& b = *static_cast<std::vector<T>*>(other_[next_++]);
        if (!diff.empty()) return;
        const std::string name = prefix_ + std::string(info.name);
        // A difference in length is reported under the list's name without an index, and no
        // elements are compared.
        if (a.size() != b.size()) {
            diff = name;
            return;
        }
        for (std::size_t i = 0; i < a.size() && diff.empty(); ++i) {
            diff = Compare<E>(a[i], b[i], name + "[" + std::to_string(i) + "]");
        }
    }

    // An absent list differs from an empty one.
    template <FieldKind E, class T>
    void OptionalListField(const FieldInfo& info, std::optional<std::vector<T>>& a) {
        auto& b = *static_cast<std::optional<std::vector<T>>*>(other_[next_++]);
        if (!diff.empty()) return;
        const std::string name = prefix_ + std::string(info.name);
        if (a.has_value() != b.has_value() || (a && a->size() != b->size())) {
            diff = name;
            return;
        }
        if (!a) return;
        for (std::size_t i = 0; i < a->size() && diff.empty(); ++i) {
            diff = Compare<E>((*a)[i], (*b)[i], name + "[" + std::to_string(i) + "]");
        }
    }

    std::string diff;

private:
    template <FieldKind K, class T>
    static std::string Compare(T& a, T& b, const std::string& name) {
        // Records are compared through their pointers: one none record against a present one
        // reports the record's own name. Otherwise "cards[1]" becomes the prefix "cards[1].", and
        // a differing id gives "cards[1].id".
        if constexpr (K == FieldKind::Bean) {
            if (!a && !b) return {};
            if (!a || !b) return name;
            return Diff(*a, *b, name + ".");
        } else if constexpr (K == FieldKind::Float || K == FieldKind::Double) {
            return (a == b || (std::isnan(a) && std::isnan(b))) ? std::string() : name;
        } else {
            return a == b ? std::string() : name;
        }
    }

    // Only a reference, so the address list must outlive the comparer; in Diff both are locals and
    // the list is made first.
    const std::vector<void*>& other_;
    std::string prefix_;
    std::size_t next_ = 0;
};

template <class T>
std::string Diff(T& a, T& b, const std::string& prefix) {
    FieldAddresses addresses;
    VisitFields(b, addresses);
    FieldComparer comparer(addresses.addresses, prefix);
    VisitFields(a, comparer);
    return comparer.diff;
}

}  // namespace fieldsdetail

template <class T>
std::string FieldDiff(const T& a, const T& b) {
    // The visitors take fields by mutable reference, hence the casts; neither of them writes to a
    // field.
    return fieldsdetail::Diff(const_cast<T&>(a), const_cast<T&>(b), "");
}

template <class T>
bool FieldsEqual(const T& a, const T& b) {
    return FieldDiff(a, b).empty();
}
