#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>


// Type names with their generic arguments: "List<Map<Key,Value>>". A generic type declares its definition
// name and argument types once; any other type prints its registered simple name.
class TypeExtensions {
public:
    static void RegisterGeneric(std::type_index type, std::string definitionName, std::vector<std::type_index> arguments);
    template <class T, class... Args>
    static void RegisterGeneric(std::string definitionName) {
        RegisterGeneric(typeid(T), std::move(definitionName), {std::type_index(typeid(Args))...});
    }

    static std::string ToGenericTypeString(std::type_index t);
    template <class T>
    static std::string ToGenericTypeString() {
        return ToGenericTypeString(typeid(T));
    }

    static void ResetStatics();
};
