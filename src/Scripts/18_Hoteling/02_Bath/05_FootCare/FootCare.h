#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

// The guest's paws in the close-up: first the front paws with their claws, then the dirty back paws for the lotion.
class FootCare : public Component {
public:
    static void Describe(Fields<FootCare>& fields);
    void OnCreate() override;

    void InitFrontFoot();
    void EndFrontFoot() { StartRoutine(CEndFrontFoot()); }
    void InitBackFoot() { StartRoutine(CInitBackFoot()); }
    Routine CEndFrontFoot();
    Routine CInitBackFoot();
    void EndFootCare();

    // The picture of both paws, front or back, of the guest's kind and coat.
    std::string GetFootSpriteName(bool isFront) const;
    void ActiveClawBundle(bool active);
    static Asset<Sprite> GetDirtyPawTexture2D();
    // Which claw layout a kind has, and how many claws it has to lose.
    static int ClawGroupIndex(EAnimalKind kind);
    static int ClawCount(EAnimalKind kind);

    Ref<GameObject> footLeft, footRight;
    std::vector<Ref<GameObject>> leftClawBundles, rightClawBundles;
    Ref<Scratch> footLeftScratch, footRightScratch;

private:
    static constexpr auto _footBase = "bath_c_foot_{0}_{1}_{2}";

    Ref<SpriteRenderer> _footLeftSr, _footRightSr;
    float _returnPosY = 0;
    Asset<Atlas> _bathAtlas;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
