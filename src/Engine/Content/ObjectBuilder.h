#pragma once

#include <optional>

#include "Engine/Content/DataNode.h"
#include "Engine/Scene/Component.h"

namespace Engine {

struct ComponentType;

struct BuildOptions {
    // Also build the templates that fields name, which otherwise waits for their first use.
    bool checkPrefabs = false;
};

// Makes objects from expanded data: first every object and component, then their fields, so that references can point
// anywhere. Throws a ContentError on any fault.
class ObjectBuilder {
public:
    explicit ObjectBuilder(BuildOptions options = {}) : options(options) {}

    // A holder outside the world, whose children are the listed objects. No hook but OnLoaded has run.
    std::unique_ptr<GameObject> Build(const DataNode& objects);
    // Brings the list's one object into the world.
    GameObject& Spawn(const DataNode& objects, GameObject* parent, std::optional<Vec2> position);

    // For reading fields: what a reference means, seen from the component being read.
    GameObject& FindObject(const DataNode& reference) const;
    // The object's components, or with "object:Class" the one written under that key.
    std::vector<Component*> FindComponents(const DataNode& reference) const;
    // What "object.Method" calls.
    Action FindMethod(const DataNode& reference) const;

    const BuildOptions options;

private:
    struct Made {
        Component* component;
        const ComponentType* type;
        const DataNode* fields;
    };

    void MakeObject(const DataNode& data, GameObject& parent);
    void MakeComponent(const DataNode& data, GameObject& object);
    GameObject& FindObject(const DataNode& reference, std::string_view path) const;

    std::vector<Made> _made;
    GameObject* _reading = nullptr;
};

}  // namespace Engine
