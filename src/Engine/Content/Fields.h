#pragma once

#include <bit>
#include <map>
#include <optional>

#include "Engine/Content/Content.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Content/Prefab.h"

// Makes a component known to scene data. Written once, in its .cpp, inside its namespace.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)
#define REGISTER_COMPONENT_AS(Class, name) \
    [[maybe_unused]] static const bool k##Class##Registered = ::Engine::ComponentType::Register<Class>(name)

// In a Describe whose parameter is called `fields`: lists members, up to sixteen a line, under their own names.
#define REQUIRED_FIELDS(...) ENGINE_LIST_MEMBERS(Required, __VA_ARGS__)
#define OPTIONAL_FIELDS(...) ENGINE_LIST_MEMBERS(Optional, __VA_ARGS__)
#define SCENE_METHODS(...) ENGINE_LIST_MEMBERS(Method, __VA_ARGS__)

// A macro cannot call itself, so each round leaves the next call unexpanded, and the rescans take it up.
#define ENGINE_LIST_MEMBERS(Add, ...) \
    fields ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_ADD_MEMBER(Add, __VA_ARGS__))))
#define ENGINE_ADD_MEMBER(Add, member, ...)                                      \
    .Add(#member, &std::remove_reference_t<decltype(fields)>::Described::member) \
        __VA_OPT__(ENGINE_NEXT_MEMBER ENGINE_CALL(Add, __VA_ARGS__))
#define ENGINE_NEXT_MEMBER() ENGINE_ADD_MEMBER
#define ENGINE_CALL ()
#define ENGINE_RESCAN(...) ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(__VA_ARGS__)))))
#define ENGINE_SCAN(...) __VA_ARGS__

namespace Engine {

// The fields and methods of one class, with the class's type erased.
class FieldTable {
public:
    struct Field {
        std::string_view name;
        bool required;
        std::ptrdiff_t member;  // The bits of a pointer to member, which only `read` can make sense of.
        void (*read)(const DataNode& node, void* owner, std::ptrdiff_t member, ObjectBuilder& builder);
    };
    using Method = std::function<void(Component&)>;

    void Add(const Field& field);
    void AddMethod(std::string_view name, Method method);
    void Read(const DataNode& node, void* owner, ObjectBuilder& builder) const;
    const Method* FindMethod(std::string_view name) const;

    bool isComponent = false;

private:
    std::vector<Field> _fields;
    std::map<std::string_view, Method> _methods;
};

// What a class's Describe fills in. The member's initialiser is the default. Plain records can have a Describe too,
// and can then be the type of a field.
template <class Owner>
class Fields {
public:
    using Described = Owner;

    explicit Fields(FieldTable& table) : _table(table) {}

    template <class T, class Class>
    Fields& Required(std::string_view name, T Class::*member) {
        return Add<T>(name, true, member);
    }
    template <class T, class Class>
    Fields& Optional(std::string_view name, T Class::*member) {
        return Add<T>(name, false, member);
    }
    // Offers a method to the events of scene data: a member without arguments, or a function taking the owner.
    template <class Function>
    Fields& Method(std::string_view name, Function function) {
        _table.AddMethod(name, [function](Component& owner) { std::invoke(function, static_cast<Owner&>(owner)); });
        return *this;
    }
    // Takes over the fields of a base class.
    template <class Class>
    Fields& Base() {
        Run(&Class::Describe);
        return *this;
    }

private:
    using Root = std::conditional_t<std::is_base_of_v<Component, Owner>, Component, Owner>;

    template <class Class>
    void Run(void (*describe)(Fields<Class>&)) {
        Fields<Class> fields(_table);
        describe(fields);
    }
    template <class T>
    Fields& Add(std::string_view name, bool required, T Owner::*member);

    FieldTable& _table;
};

template <class T>
const FieldTable& TableOf() {
    static const FieldTable table = [] {
        FieldTable filled;
        filled.isComponent = std::is_base_of_v<Component, T>;
        Fields<T>(filled).template Base<T>();
        return filled;
    }();
    return table;
}

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    const FieldTable& (*Table)();

    template <class T>
    static bool Register(std::string_view name) {
        return Add(name, {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &TableOf<T>});
    }
    static bool Add(std::string_view name, ComponentType type);
    static const ComponentType* Find(std::string_view name);
};

namespace Detail {
// Runs the action, and turns an exception that names no file into a fault of the node.
void Blame(const DataNode& node, const std::function<void()>& action);
}  // namespace Detail

// How each type of field is read. Another type joins with an overload of ReadField in its own namespace.
inline void ReadField(const DataNode& node, bool& value, ObjectBuilder&) { value = node.AsBool(); }
inline void ReadField(const DataNode& node, int& value, ObjectBuilder&) { value = node.AsInt(); }
inline void ReadField(const DataNode& node, float& value, ObjectBuilder&) { value = node.AsFloat(); }
inline void ReadField(const DataNode& node, std::string& value, ObjectBuilder&) { value = node.AsText(); }
inline void ReadField(const DataNode& node, Vec2& value, ObjectBuilder&) { value = node.AsVec2(); }
inline void ReadField(const DataNode& node, Color& value, ObjectBuilder&) { value = node.AsColor(); }
// [x, y, width, height]
void ReadField(const DataNode& node, Rect& value, ObjectBuilder&);
void ReadField(const DataNode& node, Prefab& value, ObjectBuilder& builder);
// A list, or a map from places in the list to templates, which may leave gaps.
void ReadField(const DataNode& node, std::vector<Prefab>& values, ObjectBuilder& builder);
void ReadField(const DataNode& node, Ref<GameObject>& value, ObjectBuilder& builder);

template <class T>
void ReadField(const DataNode& node, Ref<T>& value, ObjectBuilder& builder) {
    value = nullptr;
    if (node.AsText().empty()) return;
    for (Component* component : builder.FindComponents(node)) {
        if ((value = dynamic_cast<T*>(component))) return;
    }
    node.Fail("\"" + node.text + "\" has no " + TypeName(typeid(T)));
}

template <class T>
void ReadField(const DataNode& node, Asset<T>& value, ObjectBuilder&) {
    Detail::Blame(node, [&] { value = node.AsText().empty() ? nullptr : LoadAsset<T>(node.text); });
}

template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(const DataNode& node, Enum& value, ObjectBuilder&) {
    const std::optional<Enum> found = EnumFromName<Enum>(node.AsText());
    if (!found) node.Fail("\"" + node.text + "\" is no " + TypeName(typeid(Enum)));
    value = *found;
}

template <class Record>
requires requires { &Record::Describe; }
void ReadField(const DataNode& node, Record& value, ObjectBuilder& builder) {
    TableOf<Record>().Read(node, &value, builder);
}

template <class T>
void ReadField(const DataNode& node, std::optional<T>& value, ObjectBuilder& builder) {
    ReadField(node, value.emplace(), builder);
}

template <class T>
void ReadField(const DataNode& node, std::vector<T>& values, ObjectBuilder& builder) {
    values.clear();
    for (const DataNode& item : node.AsList()) {
        T value{};
        ReadField(item, value, builder);
        values.push_back(std::move(value));
    }
}

template <class T>
void ReadField(const DataNode& node, std::map<std::string, T>& values, ObjectBuilder& builder) {
    for (const DataNode& member : node.AsMap()) ReadField(member, values[member.key], builder);
}

template <class... Args>
void ReadField(const DataNode& node, Event<Args...>& event, ObjectBuilder& builder) {
    for (const DataNode& reference : node.OneOrMany()) {
        event.Add(&World::Current(), [method = builder.FindMethod(reference)] { method(); });
    }
}

namespace Detail {
template <class Root, class T>
void ReadMember(const DataNode& node, void* owner, std::ptrdiff_t member, ObjectBuilder& builder) {
    ReadField(node, static_cast<Root*>(owner)->*std::bit_cast<T Root::*>(member), builder);
}
}  // namespace Detail

template <class Owner>
template <class T>
Fields<Owner>& Fields<Owner>::Add(std::string_view name, bool required, T Owner::*member) {
    _table.Add(
        {name, required, std::bit_cast<std::ptrdiff_t>(static_cast<T Root::*>(member)), &Detail::ReadMember<Root, T>});
    return *this;
}

}  // namespace Engine
