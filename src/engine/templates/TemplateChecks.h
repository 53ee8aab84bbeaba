#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"

namespace engine {

// Checks that keep hand-written templates in step with the code that uses them.
class TemplateChecks {
public:
    // For every component in the tree whose type (or a base) declares the child paths its code looks up,
    // each path that is missing under that component's object, as "<node path>: <Type> needs <child>".
    static std::vector<std::string> MissingChildPaths(const Template& t);
    // Every optional component left out of the tree because its type is not registered, as
    // "<node path>: optional <Type> is not registered".
    static std::vector<std::string> SkippedOptionals(const Template& t);
    // Loads every "*.template.json" under the resources folder strictly (an unknown type, field, method or
    // enum fails the load) and checks its child paths. With `requireOptionals` (the runtime that registers
    // every type, the client's) an optional component whose type is not registered is a problem too. One
    // line per problem; empty when all is well.
    static std::vector<std::string> CheckFolder(const std::string& resourcesFolder, bool requireOptionals = false);
};

}  // namespace engine
