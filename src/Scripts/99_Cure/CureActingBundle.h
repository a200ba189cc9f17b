/*
 * Declares the component that directs the last two steps of a treatment. It starts the filling
 * through syringeReady, and the tools hold a reference back to it, through which they report
 * progress and ask for particles and reactions. The steps must come in the order ReadyToInjection,
 * ReadyToBanding, EndCure, as each builds on the zoom and the tool left by the one before.
 */
#pragma once

#include "Scripts/Common/ActivityBase.h"
#include "Scripts/Common/IngamePopUp.h"
#include "Scripts/Common/SupportHand.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// Declared only, as the Ref member needs no full type here; the source file includes the header.
class SyringeReady;

// The injection and the plaster that end a treatment. Switching its object on starts it, and it leaves for the ending.
class CureActingBundle : public Component {
public:
    // Indices into particleList, so the prefabs must be listed in this order.
    enum Particle { kPlasterParticle, kSparkleParticle, kFinishParticle };

    static void Describe(Fields<CureActingBundle>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(CStart()); }

    // With no parent it goes under the bundle; order -1 keeps the template's; isEnding takes the last template.
    GameObject& CureSpawnParticleEffect(int particleIndex, Vec2 position, ObjectRef parent = {}, int particleOrder = -1,
                                        bool isEnding = false);

    // The patient's reactions. They set a voice and an animation and move no step forward.
    void FirstGrabAnimalReact();
    void InjectionToAnimal();
    void InjectionEndAnimal();

    Routine CReadyToInjection();
    // Starts the routine on this component, so it outlives a calling tool whose own object is
    // switched off with the popup.
    void ReadyToInjection() { StartRoutine(CReadyToInjection()); }
    void ReadyToBanding();
    Routine CEndCure();
    void EndCure() { StartRoutine(CEndCure()); }

    Ref<ActivityBase> activityBase;
    Asset<Atlas> cureAtlas;
    std::vector<Ref<SpriteRenderer>> decoSrs;
    Ref<GameObject> zoomObject;
    Ref<SkeletonAnimation> cureAnimalSkelAnim;
    Ref<GameObject> syringeGuideObject;
    Ref<IngamePopUp> injectionPopup;
    Ref<SkeletonAnimation> rumiTalkSkelAnim;
    Ref<SyringeReady> syringeReady;
    Ref<SupportHand> supportHand;
    std::vector<Prefab> particleList;
    std::string rumiTalkBallonAppear, rumiBallonTalk, endParticle;

private:
    static constexpr auto _cureAnimBase = "common04_cure/{0}";
    static constexpr auto _idle01 = "idle_01";
    static constexpr auto _idle02 = "idle_02";
    static constexpr auto _idle03 = "idle_03";
    static constexpr auto _smile = "smile";
    static constexpr auto _joy = "joy";
    static constexpr auto _surprise = "surprise";
    static constexpr auto _talkBalloon = "talk_balloon";

    // CureAnim("idle_01") gives "common04_cure/idle_01".
    static std::string CureAnim(std::string_view name) { return fmt::format(_cureAnimBase, name); }
    Routine CStart();
    void SetUpPatient();
};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
