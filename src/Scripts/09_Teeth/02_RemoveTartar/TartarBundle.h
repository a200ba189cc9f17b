#pragma once

#include "Scripts/09_Teeth/TeethParticles.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar {

// A group of tartar pieces on the teeth. Whichever piece the drill touches, the pieces come off in their order, each
// after 0.7 s of drilling.
class TartarBundle : public Component {
public:
    static void Describe(Fields<TartarBundle>& fields);
    void OnCreate() override;

    // One contact step of drilling on one of the pieces. The callback runs after each piece that comes off; a piece
    // removed at once vanishes, any other falls out of the picture.
    void StackRemoveTartar(Action removeCallback, bool immediatelyRemove);

    int RemainingPieces() const { return static_cast<int>(_tartarList.size()) - _currIndex; }
    // The piece that comes off next, or nothing.
    Ref<GameObject> CurrentPiece() const { return RemainingPieces() > 0 ? _tartarList[_currIndex] : nullptr; }

    // Where its effects draw: over the mouth, or inside a close-up.
    int particleOrder = kTartarOrder;

    static constexpr float kRemoveTime = 0.7f;

private:
    std::vector<Ref<GameObject>> _tartarList;
    std::vector<Ref<Collider>> _collider2Ds;
    Ref<Rigidbody> _tartarRigid;
    int _currIndex = 0;
    float _currStackTime = 0;
    Ref<GameObject> _tartarParticle;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar
