/*
 * Runs the treatment as a chain of hand-overs between tools and popups. OnCreate dresses the
 * patient and lays the dust, and COpening zooms in and prepares the popups. After that each step
 * calls the method for the next one, which waits, changes the pose or popup, and has the support
 * hand swap its tool and come in. The tools share this object, above all `skinScratch` and the
 * support hand, so the order of the hand-overs must match the order of the hand's tools.
 */
#include "Scripts/08_Skin/SkinActivity.h"

#include "Scripts/08_Skin/02_Cream/CreamFace.h"
#include "Scripts/08_Skin/04_Razor/Razor.h"
#include "Scripts/Common/SpineReactCollider.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin {

REGISTER_COMPONENT(SkinActivity);

void SkinActivity::Describe(Fields<SkinActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(cureAtlas, cureDecoSr, cureBack, animalSkelAnim, supportHand, zoomObject, dustColliderPref, tissue);
    REQUIRED_FIELDS(creamPopup, fleaPopup, padPopup, fleaGauge, pad, cureActingBundle);
    SCENE_METHODS(EndCoverCream, ReadyCatchFlea, StartSyringe);
}

void SkinActivity::OnCreate() {
    ActivityBase::OnCreate();
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(animalSkelAnim, _cureAnimalSkelUtil);
    // Names run from dust_0 to dust_9, and each serves as slot, attachment and bone name alike.
    for (int i = 0; i < kDustSpots; ++i) LayDustSpot(fmt::format("dust_{}", i));
    SkinPose("idle_01");
    UISetter::SetSprite(cureBack, cureAtlas, cureBack->Name());
    supportHand->Init(this);
    _catchFlea = fleaPopup->GetComponent<_03_Flea::CatchFlea>();
    for (const Ref<SpriteRenderer>& deco : cureDecoSr) UISetter::SetSprite(deco, cureAtlas, deco->Name());
}

void SkinActivity::LayDustSpot(const std::string& name) {
    animalSkelAnim->SetAttachment(name, name);
    const Ref<BoneFollower> bone = GameData::FindCureAnimalBone(_cureAnimalSkelUtil, name);
    // Made as a child of the bone's follower, so the spot moves with the patient's animation.
    const Ref<SpineReactCollider> spot =
        dustColliderPref.Instantiate(bone->Position(), bone).GetComponent<SpineReactCollider>();
    spot->targetGrabObject = tissue;
    spot->targetCollider = tissue->reactCollider2D;
    spot->targetSkelAnim = animalSkelAnim;
    spot->slotName = name;
}

Routine SkinActivity::COpening() {
    // The surfaces that open as the work goes on read their pictures meanwhile.
    if (const Ref<_02_Cream::CreamFace> face = GetComponentInChildren<_02_Cream::CreamFace>(true)) face->ReadAhead();
    if (const Ref<_04_Razor::Razor> razor = GetComponentInChildren<_04_Razor::Razor>(true)) razor->ReadAhead();
    PlayVoice("cat_{}_breathe");
    co_await Seconds(1);
    co_await Tweens::Scale(zoomObject, 1.3f, 0.5f);
    supportHand->In(kNoGuide);
    // The popups are set up here, behind the opening, and are opened only by later hand-overs.
    creamPopup->InitPopup(cureAtlas);
    DressPopup(fleaPopup, "skin_e_popup_back_flea_{0}_{1}");
    DressPopup(padPopup, "skin_e_popup_back_pad_{0}_{1}");
}

void SkinActivity::DressPopup(Ref<IngamePopUp> popup, std::string_view backFormat) {
    popup->popUpBackSpriteName = ForPatient(backFormat);
    // Set up twice because its pictures come from two atlases, the cure's and the activity's.
    popup->InitPopup(cureAtlas);
    popup->InitPopup(activityAtlas);
}

void SkinActivity::SparkleOverPatient(const std::string& soundKey) {
    PlaySound(soundKey);
    SpawnParticle(kCoatSparkle, animalSkelAnim->Position() + Vec2(0, 2.5f));
}

void SkinActivity::ReadyCoverCream() {
    SparkleOverPatient("skin_1_particle");
    // Three seconds leave time for the sparkle before the tool changes and the popup opens. The
    // hand comes in only when the popup is fully open.
    CommonUtil::DelayCallback(3, this, [this] {
        supportHand->ChangeTool();
        PlaySound("narr_vet_15_01");
        creamPopup->PopUp().OnComplete(this, [this] {
            PlayVoice("skin_1_cat_{}_sad");
            supportHand->In(kNoGuide);
        });
    });
}

Routine SkinActivity::CReadyFindFlea() {
    SkinPose("idle_02");
    // Not awaited: the tool changes half a second after the popup starts to close, whether or not
    // it has finished.
    creamPopup->PopOut();
    co_await Seconds(0.5f);
    supportHand->ChangeTool();
    PlayVoice("skin_2_cat_{}_scream");
    supportHand->In();
}

Routine SkinActivity::CReadyCatchFlea() {
    co_await Seconds(1);
    // The flea game is set up before its popup opens, and the gauge comes in only after the popup
    // has opened.
    _catchFlea->InitCatchFlea(activityAtlas);
    co_await fleaPopup->PopUp();
    fleaGauge->bGaugeIn = true;
    co_await Seconds(1);
    PlaySound("narr_vet_17_01");
    supportHand->ChangeTool();
    supportHand->In();
}

void SkinActivity::AddGauge(Action endCallback) {
    SpawnParticle(kGaugeFill, fleaGauge->barIcon->Position(), fleaGauge->barIcon);
    const auto onFill = [this, endCallback](int milestone) {
        // The gauge reports other milestones too, and only the full one may go on to the razor.
        if (milestone != Gauge::kFull) return;
        // The razor lays the sore patch, unseen while the popup is still open.
        supportHand->GetNextTool()->SetActive(true);
        // Runs before the routine starts, so the caller has finished its part when the popup
        // begins to close.
        endCallback();
        StartRoutine(CReadyToRazor());
    };
    fleaGauge->FillGauge(1, {this, onFill});
}

Routine SkinActivity::CReadyToRazor() {
    SkinPose("idle_03");
    co_await fleaPopup->PopOut();
    PlayVoice("skin_4_cat_{}_curious");
    co_await Seconds(1);
    // The razor becomes the current tool only here. Until then it is still the hand's next tool,
    // which is how AddGauge can reach it.
    supportHand->ChangeTool();
    supportHand->In();
}

void SkinActivity::ReadyToSkinGel() {
    supportHand->ChangeTool();
    supportHand->In(kNoGuide);
}

void SkinActivity::ReadyToFurSpray() {
    supportHand->ChangeTool();
    supportHand->In();
}

void SkinActivity::ReadyToStitch() {
    SparkleOverPatient("skin_6_particle");
    // The stitching popup waits 2.5 seconds for the sparkle, and the guide sound waits until the
    // popup is open.
    After(2.5f, [this] {
        PlaySound("narr_vet_54");
        padPopup->PopUp().OnComplete(this, [] { PlaySound("skin_7_point_guide"); });
    });
}

void SkinActivity::ReadyToPad() {
    // The gauze is switched on before the tool change, and the hand follows half a second later.
    pad->SetActive(true);
    supportHand->ChangeTool();
    After(0.5f, [this] { supportHand->In(); });
}

Routine SkinActivity::CStartSyringe() {
    co_await Seconds(0.5f);
    // The patient gets its gauze while the popup is still open, so it is already there when the
    // popup closes.
    animalSkelAnim->SetAttachment("pad", "pad");
    CurePose("idle_01");
    co_await padPopup->PopOut();
    PlayVoice("skin_7_cat_{}_joy");
    PlaySound("skin_8_particle");
    SpawnParticle(kJoy, {0, 0});
    CurePose("smile");
    co_await Seconds(1);
    CurePose("idle_01");
    // Undoes the zoom to 1.3 from the opening before the cure scene is switched on.
    co_await Tweens::Scale(zoomObject, 1, 0.5f);
    cureActingBundle->SetActive(true);
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin
