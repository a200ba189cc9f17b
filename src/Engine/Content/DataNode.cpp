/*
 * Turns YAML text into a tree of nodes that remember their file and line, and reads checked values
 * out of it. Parse converts the whole yaml-cpp tree at once, so readers of the tree do not deal
 * with that library, and its syntax errors become ContentErrors too. Readers and lookups report
 * faults through Fail, which puts the place and the key before the problem. An empty node acts as
 * an empty list or map, so lookups can be chained through members that are absent.
 */
#include "Engine/Content/DataNode.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace Engine {
namespace {

DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file) {
    DataNode node;
    node.file = file;
    // yaml-cpp counts lines from 0, while people and editors count from 1.
    node.line = source.Mark().line + 1;
    // A null value, such as a key with nothing after it, matches no branch and stays Empty.
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Text;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) node.items.push_back(Convert(item, file));
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& pair : source) {
            DataNode member = Convert(pair.second, file);
            member.key = pair.first.Scalar();
            // A value may begin some lines below its key, so the key's line is used and messages
            // point at the name.
            member.line = pair.first.Mark().line + 1;
            // Looked up before the member is added, so a match can only be an earlier one.
            if (node.Find(member.key)) member.Fail("is written twice");
            node.items.push_back(std::move(member));
        }
    }
    return node;
}

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& number, Base... base) {
    // from_chars takes no leading plus, so it is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text has to be used up: 12px stops after 12 and is refused. A number too large for
    // the type sets the error.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const std::string& DataNode::AsText() const {
    if (IsList() || IsMap()) Fail("must be a single value");
    return text;
}

bool DataNode::AsBool() const {
    // AsText comes first and refuses lists and maps. An empty node has no text and fails this
    // comparison.
    if (AsText() != "true" && text != "false") Fail("must be true or false");
    return text == "true";
}

int DataNode::AsInt() const {
    int number = 0;
    if (!ParseNumber(AsText(), number)) Fail(fmt::format("\"{}\" is not a whole number", text));
    return number;
}

float DataNode::AsFloat() const {
    float number = 0;
    // from_chars also accepts inf and nan, which isfinite turns away.
    if (!ParseNumber(AsText(), number) || !std::isfinite(number)) Fail(fmt::format("\"{}\" is not a number", text));
    return number;
}

Vec2 DataNode::AsVec2() const {
    if (IsText()) return Vec2(AsFloat());
    // An empty node gets through AsList as a list of none, and is refused here for its size.
    if (AsList().size() != 2) Fail("must be [x, y]");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Color DataNode::AsColor() const {
    if (IsList() && (items.size() == 3 || items.size() == 4)) {
        return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
    }
    std::uint32_t bits = 0;
    // Lists of another length end up here as well; they have no text, so they fail with the same
    // message.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        !ParseNumber(std::string_view(text).substr(1), bits, 16)) {
        Fail("must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
    // Six digits lack an alpha, so a full one is appended: #ff8000 becomes 0xff8000ff, which gives
    // 1, about 0.5, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList() && !IsEmpty()) Fail("must be a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsEmpty()) Fail("must be a map of names and values");
    return items;
}

std::vector<DataNode> DataNode::OneOrMany() const { return IsList() || IsEmpty() ? items : std::vector{*this}; }

const DataNode* DataNode::Find(std::string_view name) const {
    // AsMap throws when this is a list or a plain value, so null only ever means that the member
    // is absent.
    const auto found = std::ranges::find(AsMap(), name, &DataNode::key);
    return found == items.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view name) { return const_cast<DataNode*>(std::as_const(*this).Find(name)); }

const DataNode& DataNode::operator[](std::string_view name) const {
    // Static, so the reference handed out stays valid after the call.
    static const DataNode absent;
    const DataNode* member = Find(name);
    return member ? *member : absent;
}

const DataNode& DataNode::Require(std::string_view name) const {
    const DataNode& member = (*this)[name];
    // A member that is written but left empty counts as missing. The fault is reported on this
    // node, as the shared empty one has no file or line.
    if (member.IsEmpty()) Fail(fmt::format("needs \"{}\"", name));
    return member;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const DataNode& member : AsMap()) {
        if (std::ranges::find(names, member.key) == names.end()) member.Fail("unknown field");
    }
}

void DataNode::Fail(std::string_view problem) const {
    // Gives a text such as farm.yaml:12: volume: must be a single value. Without a key that part
    // is left out.
    throw ContentError(fmt::format("{}:{}: {}{}{}", file ? *file : "", line, key, key.empty() ? "" : ": ", problem));
}

}  // namespace Engine
