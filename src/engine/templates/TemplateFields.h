#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/FieldSeq.h"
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

// The named methods of a screen, each bound under its own name, chained after a SCREEN_TYPE (or a type's
// registration); SCREEN_ROUTINES does the same for its routines:
//
//     SCREEN_TYPE(BoxDeckCardCtl) SCREEN_METHODS(BoxDeckCardCtl, BeginDrag, EndDrag, AutoFill);
//
// is .Method("BeginDrag", &BoxDeckCardCtl::BeginDrag).Method("EndDrag", ...) and so on. A method with
// overloads, or bound under another name, is listed with its own .Method call. Up to 300 names a call.
#define SCREEN_METHODS(Class, ...) SCREEN_BINDINGS_(Method, Class, __VA_ARGS__)
#define SCREEN_ROUTINES(Class, ...) SCREEN_BINDINGS_(Routine, Class, __VA_ARGS__)
#define SCREEN_BINDINGS_(Kind, Class, ...) TEMPLATE_FIELDS_EXPAND_(SCREEN_BINDINGS_ONE_(Kind, Class, __VA_ARGS__))
#define SCREEN_BINDINGS_ONE_(Kind, Class, name, ...) \
    .Kind(#name, &Class::name) __VA_OPT__(SCREEN_BINDINGS_AGAIN_ TEMPLATE_FIELDS_PARENS_(Kind, Class, __VA_ARGS__))
#define SCREEN_BINDINGS_AGAIN_() SCREEN_BINDINGS_ONE_

// A screen's template fields declared once, in its class: one line a field, (C++ type, member) or (C++ type,
// member, initial value), written one after the other without commas:
//
//     class Balloon : public engine::Script {
//     public:
//         SCREEN_FIELDS(Balloon,
//             (bool, isLink, false)
//             (engine::Ref<engine::PositionTweener>, tweenPos1)
//             (std::int32_t, value, 0))
//
// declares each member (`type member = type{initial value}`, value-initialised without one) and lists them
// as the screen's template fields under their own names: SCREEN_TYPE(Balloon) and every ScreenType<Balloon>
// register them, in the order written, before any the registration names itself. A screen built on a class
// with such a list, and without one of its own, registers the base's list as its own fields. The members
// take the access of the place the macro stands in. A C++ type with a comma is named by an alias.
#define SCREEN_FIELDS(Class, SEQ) SCREEN_FIELDS_LIST_(Class, , SEQ)
// The same for a screen whose base class has such a list: the base's fields come first, then these, so the
// screen keeps every field its base lists. The base's list must be public or protected.
#define SCREEN_FIELDS_AFTER(Class, Base, SEQ) SCREEN_FIELDS_LIST_(Class, Base::TemplateFieldList(fields);, SEQ)
#define SCREEN_FIELDS_LIST_(Class, BASE_LIST, SEQ)                                                   \
    FIELD_SEQ_EACH(SCREEN_FIELD_MEMBER, SEQ)                                                         \
    template <class SCREEN_FIELDS_OWNER_>                                                            \
    static void TemplateFieldList(::engine::TemplateTypes::Builder<SCREEN_FIELDS_OWNER_>& fields) { \
        BASE_LIST using SCREEN_FIELDS_CLASS_ = Class;                                                \
        fields FIELD_SEQ_EACH(SCREEN_FIELD_LIST, SEQ);                                               \
    }                                                                                                \
    template <class>                                                                                 \
    friend class ::engine::ScreenType;
#define SCREEN_FIELD_MEMBER_(type, member, ...) type member = type{__VA_ARGS__};
#define SCREEN_FIELD_LIST_(type, member, ...)                                                  \
    .Field(#member, static_cast<decltype(SCREEN_FIELDS_CLASS_::member) SCREEN_FIELDS_OWNER_::*>( \
                        &SCREEN_FIELDS_CLASS_::member))
#define SCREEN_FIELD_MEMBER_A(...) __VA_OPT__(SCREEN_FIELD_MEMBER_(__VA_ARGS__) SCREEN_FIELD_MEMBER_B)
#define SCREEN_FIELD_MEMBER_B(...) __VA_OPT__(SCREEN_FIELD_MEMBER_(__VA_ARGS__) SCREEN_FIELD_MEMBER_A)
#define SCREEN_FIELD_LIST_A(...) __VA_OPT__(SCREEN_FIELD_LIST_(__VA_ARGS__) SCREEN_FIELD_LIST_B)
#define SCREEN_FIELD_LIST_B(...) __VA_OPT__(SCREEN_FIELD_LIST_(__VA_ARGS__) SCREEN_FIELD_LIST_A)

namespace engine {

template <class T>
class ScreenType;

// A screen's registration in one statement, written beside the screen in its own .cpp inside the function the
// layer's start-up names (static libraries drop self-registering objects, so each layer calls its screens):
//
//     void RegisterCardIconTypes() { SCREEN_TYPE(CardIcon, imageIcon) SCREEN_METHODS(CardIcon, IconOnClick); }
//
// registers the type under T::kTypeName, then its template fields under their own names (after those its
// SCREEN_FIELDS list declares, where it has one). The first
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
        // Checked here, where the list's friendship lets it be seen wherever the class declares it.
        if constexpr (requires(TemplateTypes::Builder<T>& f) { T::TemplateFieldList(f); }) T::TemplateFieldList(*fields_);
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
