#pragma once

#include <map>
#include <pugixml.hpp>
#include <vector>

#include "Engine/Content/DataNode.h"

namespace Bake {

class SvgSheet;

// An element together with the file it stands in.
struct SvgElement {
    explicit operator bool() const { return !node.empty(); }
    bool Has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    std::string Text(const char* attribute) const { return node.attribute(attribute).value(); }
    // The attribute split at spaces and commas, as a list that knows its file and line.
    Engine::DataNode Words(const char* attribute) const;
    // Fails unless there are that many.
    std::vector<float> Numbers(const char* attribute, size_t count) const;
    [[noreturn]] void Fail(const char* attribute, std::string_view problem) const { Words(attribute).Fail(problem); }

    const SvgSheet* sheet = nullptr;
    pugi::xml_node node;
};

// Sheets whose ids and styles are seen together; a later one wins.
using SvgScope = std::vector<const SvgSheet*>;
void Extend(SvgScope& scope, const SvgScope& more);
SvgElement FindElement(const SvgScope& scope, const std::string& id);

// One SVG file, with its data-each groups multiplied out.
class SvgSheet {
public:
    static constexpr std::string_view kAtlasEnding = ".atlas.svg";

    SvgSheet(std::string fileName, const std::string& text);

    SvgElement Root() const { return {this, _document.document_element()}; }
    // Of several elements with the id, the one in the same top-level group as `near` wins.
    SvgElement Find(const std::string& id, pugi::xml_node near = {}) const;
    bool IsSprite(pugi::xml_node node) const;

    const std::string fileName;
    std::string style;
    // All that it includes, and then itself.
    SvgScope scope;

private:
    void MultiplyGroups();

    pugi::xml_document _document;
    std::multimap<std::string, pugi::xml_node> _ids;
};

}  // namespace Bake
