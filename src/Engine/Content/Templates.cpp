/*
 * Expands scene data into plain objects by filling in parameters, replacing "use" with a
 * template's contents and multiplying objects by "each" and "repeat". ExpandList calls Expand for
 * the objects of a list; Expand substitutes an object's own members and, where it uses a template,
 * lays them over what ExpandUse made of that template with parameters of its own. Templates are
 * read once into files, which filesMutex guards.
 */
#include "Engine/Content/Templates.h"

#include <mutex>

#include "Engine/Content/Content.h"

namespace Engine::Templates {
namespace {

using Parameters = std::map<std::string, DataNode>;
constexpr int kDeepestUse = 32;

std::mutex filesMutex;
std::map<std::string, DataNode> files;

// The reference outlives the lock, since a std::map does not move its nodes and no entry is
// changed or erased here. A file that is missing or fails to read leaves no entry.
const DataNode& ReadTemplate(const DataNode& use) {
    const std::scoped_lock lock(filesMutex);
    if (!files.contains(use.AsText())) {
        const std::string fileName = use.text + std::string(kEnding);
        if (!Content::Exists(fileName)) use.Fail("there is no " + fileName);
        files.emplace(use.text, Content::ReadYaml(fileName));
    }
    return files.at(use.text);
}

const DataNode& Lookup(const DataNode& where, const std::string& name, const Parameters& parameters) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) where.Fail("unknown parameter \"" + name + "\"");
    return found->second;
}

// A text that is wholly "$v" becomes the parameter's node, even a list or a map, under the old
// key. "${n}" is replaced within the text, so "tank${n}" with n = 3 gives "tank3".
DataNode Substituted(DataNode node, const Parameters& parameters) {
    if (node.key.starts_with('$')) node.key = Lookup(node, node.key.substr(1), parameters).AsText();
    if (node.text.starts_with('$') && !node.text.starts_with("${")) {
        DataNode value = Lookup(node, node.text.substr(1), parameters);
        value.key = node.key;
        return value;
    }
    for (size_t start = 0; (start = node.text.find("${", start)) != std::string::npos;) {
        const size_t end = node.text.find('}', start);
        if (end == std::string::npos) node.Fail("\"${\" is not closed");
        const std::string& value = Lookup(node, node.text.substr(start + 2, end - start - 2), parameters).AsText();
        node.text.replace(start, end + 1 - start, value);
        // Steps over the inserted value, so a "${" within it is not expanded again.
        start += value.size();
    }
    for (DataNode& item : node.items) item = Substituted(std::move(item), parameters);
    return node;
}

// Maps merge member by member; anything else is replaced.
void Merge(DataNode& base, DataNode over) {
    // A member written with nothing under it keeps what the template set.
    if (base.IsMap() && over.IsEmpty()) return;
    // A nested map with "use" names a template and is not expanded yet; merging would carry the
    // old members over into another template.
    if (!base.IsMap() || !over.IsMap() || over.Find("use")) {
        base = std::move(over);
        return;
    }
    for (DataNode& member : over.items) {
        if (DataNode* old = base.Find(member.key)) {
            Merge(*old, std::move(member));
        } else {
            base.items.push_back(std::move(member));
        }
    }
}

void MergeObject(DataNode& base, DataNode over) {
    base.kind = DataNode::Kind::Map;
    for (DataNode& member : over.items) {
        DataNode* old = base.Find(member.key);
        if (!old) {
            base.items.push_back(std::move(member));
        } else if (member.key != "children") {
            Merge(*old, std::move(member));
        } else {
            // Only children that were there before are merged into. Over [Body, Gun], a Gun
            // changes the second, while two new ones named Hat are both appended: the second Hat
            // is found at index 2, which is not below 2.
            const size_t inherited = old->items.size();
            for (DataNode& child : member.items) {
                const auto isSame = [&](const DataNode& other) { return other["name"].text == child["name"].text; };
                const size_t index = std::ranges::find_if(old->items, isSame) - old->items.begin();
                if (index < inherited && child.Find("name")) {
                    MergeObject(old->items[index], std::move(child));
                } else {
                    old->items.push_back(std::move(child));
                }
            }
        }
    }
}

DataNode TextAt(const DataNode& where, std::string key, std::string text) {
    return {DataNode::Kind::Text, std::move(key), std::move(text), {}, where.file, where.line};
}

DataNode ExpandList(const DataNode& list, const Parameters& parameters, int depth);
DataNode Expand(const DataNode& object, const Parameters& parameters, int depth);

DataNode ExpandUse(const DataNode& object, const Parameters& parameters, int depth) {
    const DataNode use = Substituted(object["use"], parameters);
    // Depth counts templates within templates, not children, so one that leads back to itself ends
    // here instead of recursing forever.
    if (depth > kDeepestUse) use.Fail("the template uses itself");
    DataNode source = ReadTemplate(use);

    // Starts empty, so the template sees only parameters it declares. Defaults come first, "with"
    // overrides them, and one that is still empty counts as missing.
    Parameters inner;
    for (const DataNode& parameter : source["params"].AsMap()) inner[parameter.key] = parameter;
    const DataNode with = Substituted(object["with"], parameters);
    for (const DataNode& given : with.AsMap()) {
        if (!inner.contains(given.key)) given.Fail(use.text + " has no such parameter");
        inner[given.key] = given;
    }
    for (const auto& [name, value] : inner) {
        if (value.IsEmpty()) use.Fail(use.text + " needs the parameter \"" + name + "\"");
    }
    std::erase_if(source.items, [](const DataNode& member) { return member.key == "params"; });
    // "enemies/tank" gives "tank". Without a slash, npos plus one wraps to 0 and the whole path is
    // the name.
    if (!source.Find("name")) source.items.push_back(TextAt(source, "name", use.text.substr(use.text.rfind('/') + 1)));
    return Expand(source, inner, depth + 1);
}

DataNode Expand(const DataNode& object, const Parameters& parameters, int depth) {
    DataNode own{DataNode::Kind::Map, {}, {}, {}, object.file, object.line};
    const bool isUse = object.Find("use");
    for (const DataNode& member : object.AsMap()) {
        if (member.key == "use" || (member.key == "with" && isUse) || member.key == "each" || member.key == "repeat")
            continue;
        own.items.push_back(member.key == "children" ? ExpandList(member, parameters, depth)
                                                     : Substituted(member, parameters));
    }
    if (!isUse) return own;
    DataNode result = ExpandUse(object, parameters, depth);
    MergeObject(result, std::move(own));
    return result;
}

DataNode ExpandList(const DataNode& list, const Parameters& parameters, int depth) {
    if (list.IsText()) {
        // The whole list can be a parameter, as in "children: $parts".
        const DataNode given = Substituted(list, parameters);
        if (given.IsText()) given.Fail("must be a list");
        return ExpandList(given, parameters, depth);
    }
    DataNode result{DataNode::Kind::List, list.key, {}, {}, list.file, list.line};
    for (const DataNode& object : list.AsList()) {
        const DataNode each = Substituted(object["each"], parameters);
        const DataNode repeat = Substituted(object["repeat"], parameters);
        if (each.IsEmpty() && repeat.IsEmpty()) {
            result.items.push_back(Expand(object, parameters, depth));
            continue;
        }
        // Where both are given, "repeat" sets the count and "each" is ignored.
        const int count = repeat.IsEmpty() ? each.AsList().size() : repeat.AsInt();
        for (int i = 0; i < count; ++i) {
            // A fresh copy for each round, which also reaches the object's children. A "repeat" of
            // 3 gives i = 0, 1, 2 and n = 1, 2, 3; an "each" of [{x: 5}, {x: 9}] gives two
            // objects, with x = 5 and x = 9.
            Parameters inner = parameters;
            inner["i"] = TextAt(object, "i", std::to_string(i));
            inner["n"] = TextAt(object, "n", std::to_string(i + 1));
            if (repeat.IsEmpty()) {
                for (const DataNode& value : each.items[i].AsMap()) inner[value.key] = value;
            }
            result.items.push_back(Expand(object, inner, depth));
        }
    }
    return result;
}

}  // namespace

// Starts without parameters, so at the top level a "$" name is known only inside "each" or
// "repeat".
DataNode ExpandScene(const DataNode& scene) {
    scene.AllowOnly({"objects"});
    return ExpandList(scene["objects"], {}, 0);
}

DataNode ExpandObject(const DataNode& object) { return Expand(object, {}, 0); }

bool WasUsed(const std::string& path) {
    const std::scoped_lock lock(filesMutex);
    return files.contains(path);
}

}  // namespace Engine::Templates
