#pragma once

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
