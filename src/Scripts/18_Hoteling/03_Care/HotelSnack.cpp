/*
 * Lets the snack be dragged to the guest and eaten bite by bite. A press opens the guest's mouth,
 * contact with the guest's body counts a bite and starts its CEatSnack, and AfterBite is called
 * back when that eat clip ends. _currSnackIndex counts the bites and _bEndSnack marks a snack with
 * no picture left; either one can stop further bites and the jump back. After the third bite
 * AfterBite passes control to the guest's EndSnack.
 */
#include "Scripts/18_Hoteling/03_Care/HotelSnack.h"

#include "Scripts/18_Hoteling/HotelKinds.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

REGISTER_COMPONENT(HotelSnack);

void HotelSnack::Describe(Fields<HotelSnack>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(careAnimal);
}

// The number of bites taken is added to the end: a dog's whole snack is "snack_c_snack_dog_0" and
// becomes "snack_c_snack_dog_1" after the first bite.
std::string HotelSnack::GetSnackSpriteBaseName(EAnimalKind kind) {
    static constexpr std::array kBases{"snack_c_snack_parrot_", "snack_c_snack_dog_", "snack_c_snack_dog_",
                                       "snack_c_snack_cat_",    "snack_c_snack_cat_", "snack_c_snack_rabbit_",
                                       "snack_c_snack_lizard_"};
    return kBases[KindIndex(kind)];
}

GrabObjectBase::Padding HotelSnack::SnackPadding(EAnimalKind kind) {
    static constexpr std::array<Padding, 7> kPaddings{{{0, 0, 0, 0},
                                                       {-0.4f, -0.4f, -0.4f, -0.2f},
                                                       {-0.4f, -0.4f, -0.4f, -0.2f},
                                                       {0, 0, 0, 0},
                                                       {0, 0, 0, 0},
                                                       {-0.4f, -0.4f, -0.4f, -0.6f},
                                                       {0, 0, 0, -0.1f}}};
    return kPaddings[KindIndex(kind)];
}

float HotelSnack::GetRotateAngle(EAnimalKind kind) {
    static constexpr std::array kAngles{90.0f, 45.0f, 45.0f, 45.0f, 45.0f, 45.0f, 0.0f};
    return kAngles[KindIndex(kind)];
}

void HotelSnack::SetCustomPadding() { SetCustomPaddingValue(SnackPadding(PatientKind())); }

void HotelSnack::OnFirstFrame() {
    constexpr float kLizardLift = 0.25f;
    _snackSr = Object().Child(0).GetComponent<SpriteRenderer>();
    _snackAtlas = MasterScene::Current()->GetSpriteAtlas();
    UISetter::SetSprite(_snackSr, _snackAtlas, GetSnackSpriteBaseName(PatientKind()) + "0");
    if (PatientKind() == EAnimalKind::Lizard) _snackSr->SetLocalPosition({0, kLizardLift});
    // Set before the refresh below, so that the touch box is made with this kind's padding.
    SetCustomPadding();
    RefreshGrabInput(_snackSr);
    _rotateAngle = GetRotateAngle(PatientKind());
}

void HotelSnack::OnPress() {
    constexpr float kShrink = 0.8f;
    GrabObjectBase::OnPress();
    // Taken only while firstTouch is unset and before FirstTouchEvent; a press with it set keeps
    // the old return place.
    if (!firstTouch) returnPos = Position();
    FirstTouchEvent(_rotateAngle, {this, [this] { LeaveHand(); }}, {this, [this] {
                                                                        RefreshGrabInput(_snackSr);
                                                                        // The refresh fits the box to the picture and must
                                                                        // come first; then both sides shrink, so 2 by 1
                                                                        // becomes 1.6 by 0.8.
                                                                        bodyCollider2D->size *= kShrink;
                                                                    }});
    careAnimal->ReadyToEat();
    PauseGuide();
}

void HotelSnack::OnRelease() {
    GrabObjectBase::OnRelease();
    if (_bEndSnack || _currSnackIndex >= kBites) return;
    // ReadyToEat left the mouth open, so it is closed here. During a bite this is not needed, as
    // CEatSnack has queued the same idle behind the eat clip.
    if (!careAnimal->IsEating()) careAnimal->SetIdleAnim(3);
    ReturnToPosition({this, [this] { PlayGuide(); }}, false, 0.2f, 0.5f);
}

void HotelSnack::OnContactStay(Collider& other) {
    const Ref<Rigidbody> body = other.Body();
    // The guest is looked for on the collider's body, not on the collider itself, so a collider on
    // a child object counts too if it belongs to the guest's body.
    if (!body || !body->GetComponent<HotelCareAnimal>() || _bEndSnack || _currSnackIndex >= kBites) return;
    const std::string name = GetSnackSpriteBaseName(PatientKind()) + std::to_string(++_currSnackIndex);
    // The atlas decides whether anything is left to show. A picture for the new number replaces
    // the old one and the touch box follows it; without one the snack counts as eaten up and is
    // hidden.
    if (_snackAtlas->Find(name)) {
        UISetter::SetSprite(_snackSr, _snackAtlas, name);
        RefreshGrabInput(_snackSr);
    } else {
        _bEndSnack = true;
        KillTouchGuide();
        EndPress();
        // Eaten up: nothing is left to pick up, and a press would wake the guest's hunger again.
        SetActiveTouch(false);
        _snackSr->SetActive(false);
    }
    StartRoutine(careAnimal->CEatSnack({this, &HotelSnack::AfterBite}));
}

void HotelSnack::AfterBite() {
    if (_currSnackIndex < kBites) return;
    careAnimal->EndSnack();
    // No more contacts while the remains leave.
    bodyRigidbody2D->SetEnabled(false);
    // Only if the atlas had a picture for the last bite is something still visible to move out.
    if (_snackSr->Object().IsActive()) ObjectOut(kRight);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
