#pragma once

#include "engine/templates/TemplateFields.h"

// The named methods of Class, each registered under its own name, chained after a SCREEN_TYPE:
//
//     SCREEN_TYPE(BoxDeckCardCtl) SCREEN_METHODS(BoxDeckCardCtl, BeginDrag, EndDrag, AutoFill);
//
// is .Method("BeginDrag", &BoxDeckCardCtl::BeginDrag).Method("EndDrag", ...) and so on. A method with
// overloads, or bound under another name, is listed with its own .Method call. Up to 300 names a call.
#define SCREEN_METHODS(Class, ...) TEMPLATE_FIELDS_EXPAND_(SCREEN_METHODS_ONE_(Class, __VA_ARGS__))
#define SCREEN_METHODS_ONE_(Class, name, ...) \
    .Method(#name, &Class::name) __VA_OPT__(SCREEN_METHODS_AGAIN_ TEMPLATE_FIELDS_PARENS_(Class, __VA_ARGS__))
#define SCREEN_METHODS_AGAIN_() SCREEN_METHODS_ONE_
