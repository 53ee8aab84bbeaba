/*
 * Names a handler by its dynamic type, so subclasses add nothing.
 */
#include "net/Handler.h"

#include <typeinfo>

#include "engine/runtime/TypeOf.h"

std::string Handler::ClassName() const { return engine::detail::DemangledName(typeid(*this).name()); }
