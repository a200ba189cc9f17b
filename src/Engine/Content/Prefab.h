#pragma once

#include "Engine/Content/DataNode.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

// A template to make objects from at run time. Its references cannot point outside itself.
class Prefab {
public:
    Prefab() = default;
    // A resource path, or an object written in place.
    explicit Prefab(const DataNode& source);
    // Empty when there is no such template.
    static Prefab Load(const std::string& path);

    explicit operator bool() const { return _source != nullptr; }
    // The name that its copies get.
    const std::string& Name() const { return Objects().items[0]["name"].text; }

    // The copy has the template's local pose under the parent. Its creation hooks have run when this returns.
    GameObject& Instantiate(ObjectRef parent = {}) const;
    // The copy stands unturned at a world position, and keeps the template's local scale.
    GameObject& Instantiate(Vec2 position, ObjectRef parent = {}) const;
    // Builds a copy and throws it away unborn, to find what is wrong with the template.
    void Check() const;

private:
    struct Source;
    const DataNode& Objects() const;

    std::shared_ptr<Source> _source;
};

}  // namespace Engine
