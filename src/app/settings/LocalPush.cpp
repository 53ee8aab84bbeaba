#include "app/settings/LocalPush.h"

#include <nlohmann/json.hpp>

#include "foundation/Fields.h"

namespace {

// Writes a record's fields into an ordered JSON object, so the members come out in declaration order.
class OrderedJsonFieldWriter : public FieldVisitor<OrderedJsonFieldWriter> {
public:
    static constexpr bool Accepts(FieldKind kind) {
        return kind == FieldKind::Int32 || kind == FieldKind::Int64 || kind == FieldKind::String;
    }

    explicit OrderedJsonFieldWriter(nlohmann::ordered_json& object) : object_(object) {}

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        object_[std::string(info.name)] = value;
    }

private:
    nlohmann::ordered_json& object_;
};

}  // namespace

std::string LocalPushListJson(const std::vector<LocalPush>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (LocalPush entry : list) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        OrderedJsonFieldWriter writer(object);
        VisitFields(entry, writer);
        array.push_back(std::move(object));
    }
    // Translated texts that are not valid UTF-8 are replaced rather than failing the whole schedule.
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
