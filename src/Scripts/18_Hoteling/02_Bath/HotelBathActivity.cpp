/*
 * Leads the guest through the bath, one tool after another. Start hangs the foam and brings in the
 * hand; after that each stage calls back when it is done: EndPopBubble brings the shower,
 * EndShower the next tool, EndDryer the close-up of the paws, StartMoistureStick another tool, and
 * EndBath the move to the next scene. The stages with pauses run as routines, so their End methods
 * return at once.
 */
#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/BubbleSpawnerController.h"
#include "Scripts/18_Hoteling/02_Bath/03_Shower/HotelShower.h"
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/FootCare.h"
#include "Scripts/18_Hoteling/HotelKinds.h"
#include "Scripts/18_Hoteling/HotellingMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath {

REGISTER_COMPONENT(HotelBathActivity);

void HotelBathActivity::Describe(Fields<HotelBathActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(bathAnimalSkelAnim, bubblePref, supportHand, bubbleSpawner, showerHead, cureAtlas, footPopUp);
}

void HotelBathActivity::OnCreate() {
    ActivityBase::OnCreate();
    _hotelBathAnimal = bathAnimalSkelAnim->GetComponent<HotelBathAnimal>();
}

// HangBubbles hangs this many and HotelShower waits for as many to be washed, so both have to go
// by this table.
int HotelBathActivity::SetBodyBubbleNum(EAnimalKind kind) {
    static constexpr std::array kCounts{15, 23, 16, 16, 15, 15, 15};
    return kCounts[KindIndex(kind, kCounts.size())];
}

float HotelBathActivity::SetBodyBubbleScale(EAnimalKind kind) {
    static constexpr std::array kScales{1.0f, 1.2f, 1.3f, 1.25f, 1.25f, 1.0f, 1.0f};
    return kScales[KindIndex(kind, kScales.size())];
}

Routine HotelBathActivity::Start() {
    footPopUp->InitPopup(cureAtlas);
    footPopUp->InitPopup(MasterScene::Current()->GetSpriteAtlas());
    supportHand->Init(this);
    // SetAnimalSkelAnim sets up the guest's skeleton and yields the bones that the foam hangs on,
    // so it has to run first.
    HangBubbles(_hotelBathAnimal->SetAnimalSkelAnim());
    co_await Seconds(1);
    PlaySound("narr_vet_46");
    supportHand->In();
}

void HotelBathActivity::HangBubbles(const BoneFollowers& bones) {
    const int count = SetBodyBubbleNum();
    const float scale = SetBodyBubbleScale(PatientKind());
    for (int i = 0; i < count; ++i) {
        const Ref<BoneFollower> bone = GameData::FindCureAnimalBone(bones, fmt::format("bubble_{0}", i));
        // A skeleton without this bone still gets its bubble, on the body round its middle, so that the count holds.
        GameObject& bubble = bone ? bubblePref.Instantiate(bone) : bubblePref.Instantiate(bathAnimalSkelAnim);
        bubble.SetLocalScale(scale);
        bubble.SetLocalPosition({});
        if (!bone) {
            // Each step turns 2.39996 radians, about 137.5 degrees, and the square root keeps the
            // spacing even over an oval centred at height 1.9. With 15 bubbles, the first has
            // reach sqrt(0.5 / 15), about 0.18, and lies at (0.24, 1.9); the last has about 0.98,
            // near the rim.
            const float turn = 2.39996f * static_cast<float>(i), reach = std::sqrt((i + 0.5f) / count);
            bubble.SetLocalPosition({1.3f * reach * std::cos(turn), 1.9f + 1.5f * reach * std::sin(turn)});
        }
        bubble.SetLocalRotation(Random::Float(0, 360));
        _bubbleList.push_back(bubble.GetComponent<_01_ShowerBall::BubbleCollider>());
    }
}

void HotelBathActivity::InitPopBubble() { bubbleSpawner->InitSpawners(); }

Routine HotelBathActivity::CEndPopBubble() {
    _hotelBathAnimal->SetHappyAnim(false);
    co_await Seconds(2);
    _hotelBathAnimal->SetIdleAnim(1);
    co_await Seconds(0.5f);
    showerHead->SetActive(true);
    showerHead->ObjectIn();
    // ObjectIn isn't awaited, so the foam can be touched while the head is still dropping; nothing
    // is rinsed yet, as the head's input is off until it lands.
    for (const Ref<_01_ShowerBall::BubbleCollider>& bubble : _bubbleList) bubble->ActiveCollider(true);
}

void HotelBathActivity::EndShower() {
    supportHand->ChangeTool();
    supportHand->In();
}

Routine HotelBathActivity::CEndDryer() {
    constexpr float kAboveGuest = 1.5f;
    PlaySound("hotel_5_particle");
    SpawnParticle(kDry, bathAnimalSkelAnim->Position() + Vec2(0, kAboveGuest));
    const Ref<_05_FootCare::FootCare> footCare = footPopUp->GetComponent<_05_FootCare::FootCare>();
    // The paws are dressed before the three-second wait, so the close-up opens with the right
    // pictures and claws.
    footCare->InitFrontFoot();
    co_await Seconds(3);
    PlaySound("narr_vet_47");
    footPopUp->PopUp();
    supportHand->ChangeTool();
    supportHand->In();
}

void HotelBathActivity::StartMoistureStick() {
    supportHand->ChangeTool();
    supportHand->In();
}

Routine HotelBathActivity::CEndBath() {
    footPopUp->GetComponent<_05_FootCare::FootCare>()->EndFootCare();
    co_await Seconds(3);
    // Waits until the close-up has gone, so that the last effect and the guest's joy aren't played
    // behind it.
    co_await footPopUp->PopOut();
    PlaySound("hotel_6_particle_02");
    SpawnParticle(kEnd, {});
    _hotelBathAnimal->SetHappyAnim(true);
    co_await Seconds(2);
    HotellingMasterScene::instance->MoveToActivityScene(HotellingMasterScene::kCare);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath
