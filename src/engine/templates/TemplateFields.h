#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"

// A screen's template fields registered under their own names, each member named once:
//
//     auto fields = engine::TemplateTypes::Of<BookItemForm>();
//     TEMPLATE_FIELDS(fields, BookItemForm, historyItemObj, messageItemObj, kingIcon);
//
// is fields.Field("historyItemObj", &BookItemForm::historyItemObj).Field("messageItemObj", ...) and so on. A
// member declared on a base class is registered as the named class's own, so a base's fields serve every
// screen built on it. Up to 300 names a call.
#define TEMPLATE_FIELDS(builder, Class, ...) \
    builder TEMPLATE_FIELDS_EXPAND_(TEMPLATE_FIELDS_ONE_(Class, __VA_ARGS__))

#define TEMPLATE_FIELDS_ONE_(Class, name, ...)                                   \
    .Field(#name, static_cast<decltype(Class::name) Class::*>(&Class::name)) \
        __VA_OPT__(TEMPLATE_FIELDS_AGAIN_ TEMPLATE_FIELDS_PARENS_(Class, __VA_ARGS__))
#define TEMPLATE_FIELDS_PARENS_ ()
#define TEMPLATE_FIELDS_AGAIN_() TEMPLATE_FIELDS_ONE_
// Each pass of the rescan lists one more name.
#define TEMPLATE_FIELDS_EXPAND_(...) \
    TEMPLATE_FIELDS_EXPAND4_(TEMPLATE_FIELDS_EXPAND4_(TEMPLATE_FIELDS_EXPAND4_(TEMPLATE_FIELDS_EXPAND4_(__VA_ARGS__))))
#define TEMPLATE_FIELDS_EXPAND4_(...) \
    TEMPLATE_FIELDS_EXPAND3_(TEMPLATE_FIELDS_EXPAND3_(TEMPLATE_FIELDS_EXPAND3_(TEMPLATE_FIELDS_EXPAND3_(__VA_ARGS__))))
#define TEMPLATE_FIELDS_EXPAND3_(...) \
    TEMPLATE_FIELDS_EXPAND2_(TEMPLATE_FIELDS_EXPAND2_(TEMPLATE_FIELDS_EXPAND2_(TEMPLATE_FIELDS_EXPAND2_(__VA_ARGS__))))
#define TEMPLATE_FIELDS_EXPAND2_(...) \
    TEMPLATE_FIELDS_EXPAND1_(TEMPLATE_FIELDS_EXPAND1_(TEMPLATE_FIELDS_EXPAND1_(TEMPLATE_FIELDS_EXPAND1_(__VA_ARGS__))))
#define TEMPLATE_FIELDS_EXPAND1_(...) __VA_ARGS__

namespace engine {

// A screen's registration in one statement, written beside the screen in its own .cpp inside the function the
// layer's start-up names (static libraries drop self-registering objects, so each layer calls its screens):
//
//     void RegisterCardIconTypes() { SCREEN_TYPE(CardIcon, imageIcon, button).Method("IconOnClick", &CardIcon::IconOnClick); }
//
// registers the type under T::kTypeName, then its template fields under their own names. The first
// registration wins: on a later call the type is already known and nothing is added again, so the chained
// calls are skipped too and a start-up that runs twice does not list a field or method twice.
template <class T>
class ScreenType {
public:
    explicit ScreenType(const std::string& name) {
        TypeRegistry& types = TypeRegistry::Current();
        if (types.Find<T>() != nullptr) return;
        type_.emplace(types.Register<T>(name));
        fields_.emplace(TemplateTypes::Of<T>());
    }

    // Whether this call registered the type (false when it was known already).
    bool Fresh() const { return type_.has_value(); }
    // The template table, for a caller that lists fields itself; only when Fresh().
    TemplateTypes::Builder<T>& Fields() { return *fields_; }

    template <class... A>
    ScreenType& Method(A&&... args) {
        if (type_) type_->Method(std::forward<A>(args)...);
        return *this;
    }
    template <class... A>
    ScreenType& Routine(A&&... args) {
        if (type_) type_->Routine(std::forward<A>(args)...);
        return *this;
    }
    template <class B>
    ScreenType& Base() {
        if (type_) type_->template Base<B>();
        return *this;
    }
    // A template field whose name is not the member's own.
    template <class F>
    ScreenType& Field(const std::string& name, F T::*member) {
        if (fields_) fields_->Field(name, member);
        return *this;
    }
    template <class... A>
    ScreenType& Event(A&&... args) {
        if (fields_) fields_->Event(std::forward<A>(args)...);
        return *this;
    }
    template <class... A>
    ScreenType& Property(A&&... args) {
        if (fields_) fields_->Property(std::forward<A>(args)...);
        return *this;
    }
    ScreenType& ChildPaths(std::vector<std::string> paths) {
        if (fields_) fields_->ChildPaths(std::move(paths));
        return *this;
    }

private:
    std::optional<TypeBuilder<T>> type_;
    std::optional<TemplateTypes::Builder<T>> fields_;
};

}  // namespace engine

// The screen type Class under Class::kTypeName with the named members as its template fields (none is fine).
#define SCREEN_TYPE(Class, ...) SCREEN_TYPE_NAMED(Class, std::string(Class::kTypeName) __VA_OPT__(, ) __VA_ARGS__)
#define SCREEN_TYPE_NAMED(Class, name, ...)                                                      \
    [&]() {                                                                                      \
        ::engine::ScreenType<Class> screen_type_{name};                                          \
        __VA_OPT__(if (screen_type_.Fresh()) {                                                   \
            TEMPLATE_FIELDS(screen_type_.Fields(), Class, __VA_ARGS__);                          \
        })                                                                                       \
        return screen_type_;                                                                     \
    }()
