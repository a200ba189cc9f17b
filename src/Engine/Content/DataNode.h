#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// A fault in a content file. Its text begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a YAML file that knows where it was written. Each As... throws a ContentError on the wrong kind.
class DataNode {
public:
    enum class Kind { Empty, Text, List, Map };

    static DataNode Parse(const std::string& yaml, const std::string& fileName);

    bool IsEmpty() const { return kind == Kind::Empty; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    // Two numbers, or one for both.
    Vec2 AsVec2() const;
    Color AsColor() const;
    // An empty node counts as an empty list or map. The members of a map keep their order and carry their keys.
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;
    // The items of a list, or a single value as a list of one.
    std::vector<DataNode> OneOrMany() const;

    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);
    // An empty node when the member is absent.
    const DataNode& operator[](std::string_view name) const;
    const DataNode& Require(std::string_view name) const;
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Empty;
    std::string key;
    std::string text;
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace Engine
