#pragma once

#include <string>

#include <pugixml.hpp>

namespace Common {

class SecurityElementEx {
public:
    // Adds the attribute, or replaces the value of an existing one of that name.
    static void SetAttribute(pugi::xml_node se, const std::string& name, const std::string& value) {
        pugi::xml_attribute a = se.attribute(name.c_str());
        if (!a) a = se.append_attribute(name.c_str());
        a.set_value(value.c_str());
    }
};

}  // namespace Common
