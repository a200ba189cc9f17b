/*
 * Parses XML with pugixml and copies it into a tree of XmlElement, so that nothing returned points
 * into the parser's document, which ends with Parse.
 */
#include "Engine/Storage/Xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>

namespace Engine {
namespace {

XmlElement Convert(const pugi::xml_node& node) {
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node& child : node) {
        const bool isElement = child.type() == pugi::node_element;
        // Text is gathered in document order: "a<b>c</b>d" gives "acd", as the child is converted
        // first and hands up its whole innerText.
        element.innerText += isElement ? element.children.emplace_back(Convert(child)).innerText : child.value();
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        // The offset is where the parser stopped; the line breaks before it, plus one, give the
        // line.
        const auto line = 1 + std::ranges::count(xml.substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("XML line {}: {}", line, result.description()));
    }
    return Convert(document.document_element());
}

}  // namespace Engine
