/*
 * Names a record by its dynamic type, so a call through a Bean reference gives the derived class.
 */
#include "net/Bean.h"

#include <typeinfo>

#include "engine/runtime/TypeOf.h"

std::string Bean::ClassName() const { return engine::detail::DemangledName(typeid(*this).name()); }
