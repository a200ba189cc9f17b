/*
 * Keeps the pairs that touch and turns changes into begin, stay and end hooks. A contact step
 * finds the overlaps, ends the pairs that are no longer among them, then begins or continues the
 * others. Hooks can switch things off midway, so pairs are checked again before use, and ended
 * ones queue until no other hook is being told.
 */
#include "Engine/Physics/Contacts.h"

namespace Engine {

void Contacts::Add(Rigidbody& body) {
    std::erase_if(_bodies, [&](const Ref<Rigidbody>& known) { return !known || known == &body; });
    _bodies.push_back(body);
}

void Contacts::Remove(Collider& collider) {
    std::erase_if(_colliders, [&](const Ref<Collider>& known) { return !known || known == &collider; });
    EndSwitchedOff();
}

bool Contacts::AreTouching(const Collider& a, const Collider& b) const {
    return std::ranges::any_of(_touching, [&](const Pair& pair) { return pair.Joins(&a, &b); });
}

template <class Predicate>
void Contacts::EndWhere(Predicate isOver) {
    std::erase_if(_touching, [&](const Pair& pair) {
        if (!isOver(pair)) return false;
        _ended.push_back(pair);
        return true;
    });
    // The hooks wait until erase_if is done, since one that switches a collider off comes back
    // here and would change `_touching` during the walk.
    TellEnded();
}

void Contacts::EndSwitchedOff() {
    EndWhere([](const Pair& pair) { return !pair.IsOn(); });
}

void Contacts::Step(Phase phase) {
    if (phase != Phase::Contacts) return;
    const std::vector<Pair> overlaps = FindOverlaps();
    EndWhere([&](const Pair& old) {
        return std::ranges::none_of(overlaps,
                                    [&](const Pair& now) { return now.Joins(old.a.collider, old.b.collider); });
    });
    for (const Pair& pair : overlaps) {
        // A hook of an earlier pair may have switched this one off since the overlaps were found.
        if (!pair.IsOn()) continue;
        const bool begins = !AreTouching(*pair.a.collider, *pair.b.collider);
        // Recorded before the hook runs, so IsTouching is already true in OnContactBegin, and
        // switching off there ends the contact properly.
        if (begins) _touching.push_back(pair);
        Tell(pair, begins ? &Component::OnContactBegin : &Component::OnContactStay);
        TellEnded();
    }
}

std::vector<Contacts::Pair> Contacts::FindOverlaps() {
    const auto touches = [](const Ref<Rigidbody>& body) { return body && body->MakesContacts(); };
    // A contact needs such a body. The empty result also makes Step end whatever still touches.
    if (std::ranges::none_of(_bodies, touches)) return {};

    // Much cheaper than asking every object above every collider for its components.
    std::unordered_map<const GameObject*, Rigidbody*> bodyOn;
    for (const Ref<Rigidbody>& body : _bodies) {
        if (body) bodyOn[&body->Object()] = body;
    }
    std::vector<std::pair<Party, Rect>> parties;
    for (const Ref<Collider>& collider : _colliders) {
        if (!collider) continue;
        Party party{collider};
        // The nearest body claims the collider even if it makes no contacts; IsOn then leaves the
        // collider out.
        for (const GameObject* above = &collider->Object(); above && !party.body; above = above->Parent()) {
            if (const auto found = bodyOn.find(above); found != bodyOn.end()) party.body = found->second;
        }
        const Rect bounds = collider->Bounds();
        // Skips bounds shrunk to a point, but keeps a level or upright line, which is flat one way
        // only.
        if (party.IsOn() && bounds.min != bounds.max) parties.emplace_back(party, bounds);
    }

    std::vector<Pair> overlaps;
    for (size_t i = 0; i < parties.size(); ++i) {
        const auto& [a, aBounds] = parties[i];
        for (size_t j = 0; a.body && j < parties.size(); ++j) {
            const auto& [b, bBounds] = parties[j];
            // `a` has a body, so a pair with a bodiless `b` comes up once. Two with bodies would
            // come up twice, hence j > i. If 0 has no body while 1 and 2 have different ones, the
            // pairs are (1, 0), (1, 2) and (2, 0).
            if (!aBounds.Overlaps(bBounds) || (b.body && (j <= i || a.body.Get() == b.body))) continue;
            if (a.collider->Overlaps(*b.collider)) overlaps.push_back({a, b});
        }
    }
    return overlaps;
}

void Contacts::Tell(const Pair& pair, Hook hook) {
    _telling = true;
    Tell(pair.a, pair.b.collider, hook);
    Tell(pair.b, pair.a.collider, hook);
    _telling = false;
}

void Contacts::TellEnded() {
    // Tell sets `_telling`, so a call from inside a hook returns at once and this loop takes up
    // what it queued.
    while (!_telling && !_ended.empty()) {
        const Pair pair = _ended.front();
        _ended.pop_front();
        Tell(pair, &Component::OnContactEnd);
    }
}

void Contacts::Tell(const Party& party, const Ref<Collider>& other, Hook hook) {
    const Ref<GameObject> own = ObjectRef(party.collider), carrier = ObjectRef(party.body);
    // When the body sits on the collider's own object, the second entry is null, so its components
    // are not told twice.
    for (GameObject* object : {own.Get(), own.Get() == carrier ? nullptr : carrier.Get()}) {
        // `other` and the number of components are read anew each round, as a hook can change
        // both.
        for (size_t i = 0; object && other && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            // What has just been switched off still hears that its contact is over.
            const bool listens = hook == &Component::OnContactEnd ? component.IsEnabled() : component.IsRunning();
            if (listens) component.RunHook([&] { (component.*hook)(*other); });
        }
    }
}

}  // namespace Engine
