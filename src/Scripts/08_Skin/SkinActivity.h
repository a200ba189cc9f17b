#pragma once

#include "Scripts/08_Skin/03_Flea/CatchFlea.h"
#include "Scripts/08_Skin/SkinParticles.h"
#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin {

// The whole skin treatment. It keeps no step counter: each step calls the next hand-over when the child has done it.
class SkinActivity : public ActivityBase {
public:
    static void Describe(Fields<SkinActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // The hand-overs, in the order of play. A step calls a routine's starter, so that the routine outlives the step's
    // tool.
    void ReadyCoverCream();
    Routine CReadyFindFlea();
    void EndCoverCream() { StartRoutine(CReadyFindFlea()); }
    Routine CReadyCatchFlea();
    void ReadyCatchFlea() { StartRoutine(CReadyCatchFlea()); }
    // One flea is gone. The callback runs once, when the gauge is full.
    void AddGauge(Action endCallback);
    void ReadyToSkinGel();
    void ReadyToFurSpray();
    void ReadyToStitch();
    void ReadyToPad();
    Routine CStartSyringe();
    void StartSyringe() { StartRoutine(CStartSyringe()); }

    static std::string GetCatConvertSoundKey() { return PatientKind() == EAnimalKind::Shorthair ? "01" : "02"; }

    Asset<Atlas> cureAtlas;
    std::vector<Ref<SpriteRenderer>> cureDecoSr;
    Ref<SpriteRenderer> cureBack;
    Ref<SkeletonAnimation> animalSkelAnim;
    Ref<SupportHand> supportHand;
    Ref<GameObject> zoomObject;
    Prefab dustColliderPref;
    Ref<GrabObjectBase> tissue;
    Ref<IngamePopUp> creamPopup, fleaPopup, padPopup;
    Ref<Gauge> fleaGauge;
    Ref<GameObject> pad;
    Ref<GameObject> cureActingBundle;

    // The bare skin of the patch: the razor leaves it here for the fur spray.
    Ref<Scratch> skinScratch;

    static constexpr int kDustSpots = 10;

private:
    Routine COpening();
    Routine CReadyToRazor();

    void LayDustSpot(const std::string& name);
    void DressPopup(Ref<IngamePopUp> popup, std::string_view backFormat);
    void SparkleOverPatient(const std::string& soundKey);
    void SkinPose(const std::string& name) { animalSkelAnim->Loop("game01_skin/" + name); }
    void CurePose(const std::string& name) { animalSkelAnim->Loop("common04_cure/" + name); }
    static void PlayVoice(fmt::format_string<std::string> key) { PlaySound(fmt::format(key, GetCatConvertSoundKey())); }

    Ref<_03_Flea::CatchFlea> _catchFlea;
    BoneFollowers _cureAnimalSkelUtil;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin
