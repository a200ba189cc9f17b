#pragma once

#include "Scripts/14_Ear/EarMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar {

namespace _03_RemoveTick {
class TickSpawner;
}

// Places in the cleaning activity's particle list.
enum CleanEarParticle {
    kCutFur = 0,  // 0 to 3, by coat: see EarRazor.
    kTickDie = 5,
    kCleanerSquirt = 6,
    kGelUp = 7,
    kCottonDirt = 8,
    kEarClean = 9,
    kGelSoften = 10,
};

// Sorting orders inside the ear's close-up, and of what is thrown into the bin over it.
inline constexpr int kHeldLeafOrder = 112, kInBinOrder = 113, kCloseUpEffectOrder = 106;

// The ear in its close-up: leaves, matted fur, ticks, wax, and at last the otoscope into the patient's ear. The hand
// brings six tools; each tool, or the hand-over it calls, asks for the next.
class CleanEarActivity : public ActivityBase {
public:
    static constexpr int kLeaves = 5;

    static void Describe(Fields<CleanEarActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // The ear flinches when a leaf is pulled.
    void SetEarHurtSkelAnim();
    void StartTickKiller();
    void EndCleanEarPopUp() { StartRoutine(CEndCleanEarPopUp()); }
    void EndCleanEar() { StartRoutine(CEndCleanEar()); }
    Routine CEndCleanEarPopUp();
    Routine CEndCleanEar();
    void SetPopupEarSkelAnim();
    void SetEarLeaf();
    // The hand hides the finished tool and rises with the next.
    void NextTool();

    Asset<Atlas> cureAtlas;
    Ref<GameObject> zoomObject;
    Ref<SkeletonAnimation> earAnimalSkelAnim;
    Ref<SupportHand> supportHand;
    Ref<GameObject> exclamation;
    Ref<IngamePopUp> cleanEarPopup;
    Ref<SkeletonAnimation> popUpEarSkelAnim;
    Prefab leafPref;
    std::vector<Asset<Sprite>> leafSprites;
    Ref<_03_RemoveTick::TickSpawner> tickSpawner;
    Ref<GameObject> otoScopeGuideLine;

    // Where the close-up takes the room while the ear is cleaned, and as it goes into the ear.
    static constexpr Vec2 kZoomAt{0.92f, -1.15f}, kInsideAt{1.37f, -3};
    static constexpr float kZoom = 1.4f, kInsideZoom = 1.8f;
    static constexpr Vec2 kPoodleExclamationAt{2.11f, 0.09f};

private:
    static constexpr auto _earAnimBase = "game05_ear/{0}";
    static constexpr auto _idle01 = "idle_01", _idle02 = "idle_02", _idle03 = "idle_03", _raise = "raise",
                          _hurt = "hurt", _idle = "idle", _joy = "joy";

    static std::string Pose(const char* name) { return fmt::format(_earAnimBase, name); }
    Routine COpening();

    BoneFollowers _earAnimalSkelUtil;
    Ref<BoneFollower> _earOtoScopeBone;
    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar
