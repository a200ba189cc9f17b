#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Every living component of one kind, oldest first, so that a frame need not search the hierarchy.
template <class T>
class Roster {
public:
    static void Join(T& member) {
        auto& members = World::Get<Roster>()._members;
        if (members.size() == members.capacity()) Prune(members);
        members.push_back(member);
    }

    // Some may be empty.
    static const std::vector<Ref<T>>& Members() { return World::Get<Roster>()._members; }

    static std::vector<T*> Running() {
        auto& members = World::Get<Roster>()._members;
        Prune(members);
        std::vector<T*> running;
        running.reserve(members.size());
        for (T* member : members) {
            if (member->IsRunning()) running.push_back(member);
        }
        return running;
    }

private:
    static void Prune(std::vector<Ref<T>>& members) {
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> _members;
};

}  // namespace Engine
