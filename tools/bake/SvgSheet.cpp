/*
 * Parses an SVG file into a sheet whose elements can be found by id and whose attributes can be
 * read as words or numbers. The constructor's steps depend on their order: lines are stamped on
 * the elements before data-each groups are copied, and ids are indexed only after that. Words
 * carries the file name and stamped line into a DataNode, so that faults found later still point
 * at the source. FindElement searches a whole scope through Find.
 */
#include "SvgSheet.h"

#include <fmt/core.h>

#include <ranges>

namespace Bake {
namespace {

using Engine::DataNode;

// Added to each element by the constructor. A file that writes it itself is refused, since it is
// not in the list below.
constexpr const char* kLine = "data-line";
// Any other attribute that begins with "data-" stops the sheet from loading, so a new one must be
// listed here first.
constexpr std::string_view kOwnAttributes[] = {
    "data-include", "data-density", "data-pivot", "data-box",       "data-border",
    "data-each",    "data-edge",    "data-flat",  "data-grey",      "data-page",
    "data-rig",     "data-skin",    "data-slots", "data-animation", "data-time",
};

// Visits parents before children, in document order, which the line counting in the constructor
// relies on.
void ForEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const pugi::xml_node child : node) ForEachElement(child, visit);
}

// A run of separators counts as one and no empty words come out: "1, 2" gives "1" and "2".
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        start += words.emplace_back(text.substr(start, text.find_first_of(separators, start) - start)).size();
    }
    return words;
}

// "{}" takes the whole word, "{0}", "{1}" and so on its parts between underscores: for "left_red",
// "arm-{1}" becomes "arm-red". Numbers beyond the last part stay as written.
std::string Filled(std::string text, const std::string& word) {
    const auto replace = [&](const std::string& mark, const std::string& value) {
        for (size_t at = 0; (at = text.find(mark, at)) != text.npos; at += value.size()) {
            text.replace(at, mark.size(), value);
        }
    };
    replace("{}", word);
    for (int index = 0; const std::string& part : Split(word, "_")) replace(fmt::format("{{{}}}", index++), part);
    return text;
}

// Climbs until the parent is the root element. An empty node comes back empty.
pugi::xml_node TopGroup(pugi::xml_node node) {
    while (node.parent().parent().parent()) node = node.parent();
    return node;
}

}  // namespace

// A missing attribute gives an empty list, not a fault. Each item is a copy of the whole with its
// own text, so it can be blamed by itself.
DataNode SvgElement::Words(const char* attribute) const {
    const DataNode whole{DataNode::Kind::Text,
                         attribute,
                         Text(attribute),
                         {},
                         std::make_shared<const std::string>(sheet->fileName),
                         node.attribute(kLine).as_int()};
    DataNode list = whole;
    list.kind = DataNode::Kind::List;
    for (const std::string& word : Split(whole.text, " ,\t\r\n")) list.items.emplace_back(whole).text = word;
    return list;
}

std::vector<float> SvgElement::Numbers(const char* attribute, size_t count) const {
    const DataNode words = Words(attribute);
    if (words.items.size() != count)
        words.Fail(count == 1 ? "must be a number" : fmt::format("must be {} numbers", count));
    std::vector<float> numbers;
    for (const DataNode& word : words.items) numbers.push_back(word.AsFloat());
    return numbers;
}

void Extend(SvgScope& scope, const SvgScope& more) {
    for (const SvgSheet* sheet : more) {
        if (std::ranges::count(scope, sheet) == 0) scope.push_back(sheet);
    }
}

SvgElement FindElement(const SvgScope& scope, const std::string& id) {
    for (const SvgSheet* sheet : std::views::reverse(scope)) {
        if (const SvgElement found = sheet->Find(id)) return found;
    }
    return {};
}

SvgSheet::SvgSheet(std::string name, const std::string& text) : fileName(std::move(name)) {
    const pugi::xml_parse_result parsed = _document.load_buffer(text.data(), text.size());
    if (!parsed) {
        const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
        throw Engine::ContentError(fmt::format("{}:{}: {}", fileName, line, parsed.description()));
    }
    // Copies of an element forget where they were parsed, so each carries its line.
    int line = 1;
    // Marks how far newlines have been counted. Each visit counts only the stretch since the last
    // element, so the text is passed over once.
    auto counted = text.begin();
    ForEachElement(Root().node, [&](pugi::xml_node node) {
        const auto here = text.begin() + node.offset_debug();
        line += std::count(std::exchange(counted, here), here, '\n');
        const pugi::xml_attribute written = node.append_attribute(kLine);
        node.last_attribute() = line;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view key = attribute.name();
            if (attribute != written && key.starts_with("data-") && std::ranges::count(kOwnAttributes, key) == 0) {
                SvgElement{this, node}.Fail(attribute.name(), "unknown attribute");
            }
        }
    });
    MultiplyGroups();
    ForEachElement(Root().node, [&](pugi::xml_node node) {
        // Equal ids keep document order in the multimap, which makes the first one written the
        // fallback in Find.
        if (node.attribute("id")) _ids.emplace(node.attribute("id").value(), node);
        if (node.name() == std::string_view("style")) style += node.text().get();
    });
}

// A group with the id "gem-{}" and data-each="red blue" is replaced by "gem-red" and "gem-blue",
// in that order. Only groups directly under the root are multiplied.
void SvgSheet::MultiplyGroups() {
    pugi::xml_node root = Root().node;
    for (const pugi::xpath_node& match : root.select_nodes("g[@data-each]")) {
        const SvgElement group{this, match.node()};
        // Without a mark to fill, all copies would share one id.
        if (group.Text("id").find('{') == std::string::npos) group.Fail("id", "needs {} for the words of data-each");
        const DataNode words = group.Words("data-each");
        for (const DataNode& word : words.items) {
            ForEachElement(root.insert_copy_before(group.node, group.node), [&](pugi::xml_node node) {
                // Attributes are filled throughout the copy, nested elements included; text
                // between tags is not.
                for (pugi::xml_attribute attribute : node.attributes()) {
                    attribute = Filled(attribute.value(), word.text).c_str();
                }
            });
        }
        // The pattern itself goes, so an empty data-each removes the group altogether.
        root.remove_child(group.node);
    }
}

SvgElement SvgSheet::Find(const std::string& id, pugi::xml_node near) const {
    const auto [first, last] = _ids.equal_range(id);
    if (first == last) return {};
    // With an empty `near` nothing matches, and the first element with the id is returned.
    const auto local =
        std::find_if(first, last, [&](const auto& entry) { return TopGroup(entry.second) == TopGroup(near); });
    return {this, (local == last ? first : local)->second};
}

bool SvgSheet::IsSprite(pugi::xml_node node) const {
    return node.parent() == Root().node && node.name() == std::string_view("g") && node.attribute("id") &&
           fileName.ends_with(kAtlasEnding);
}

}  // namespace Bake
