#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

struct XmlElement {
    // The root element. Throws when the text is not well formed.
    static XmlElement Parse(std::string_view xml);

    // The name without its prefix.
    std::string LocalName() const { return name.substr(name.find(':') + 1); }

    std::string name;
    // All the text inside, that of the children too.
    std::string innerText;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
};

}  // namespace Engine
