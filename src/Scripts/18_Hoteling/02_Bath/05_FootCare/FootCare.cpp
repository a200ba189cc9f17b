/*
 * Dresses the two paws of the close-up for the current guest and swaps them from front to back.
 * InitFrontFoot sets the front pictures and shows the claws; once they are cut, CEndFrontFoot
 * sinks the paws, asks the activity for the lotion stick and starts CInitBackFoot. That routine
 * changes the pictures out of sight, lays the dirt on them and lifts them again. The same two paw
 * objects serve both halves, so their height is remembered in between.
 */
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/FootCare.h"

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"
#include "Scripts/18_Hoteling/HotelKinds.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

namespace {

// Where the dirt lies on a back paw's picture, by kind.
constexpr std::array<Vec2, 7> kScratchLocalPos{
    {{0, 1.51f}, {0, 1.707f}, {0, 1.709f}, {0, 1.761f}, {0, 1.77f}, {0, 1.431f}, {0.012f, 1.536f}}};

}  // namespace

REGISTER_COMPONENT(FootCare);

void FootCare::Describe(Fields<FootCare>& fields) {
    REQUIRED_FIELDS(footLeft, footRight, leftClawBundles, rightClawBundles, footLeftScratch, footRightScratch);
}

void FootCare::OnCreate() {
    _footLeftSr = footLeft->GetComponent<SpriteRenderer>();
    _footRightSr = footRight->GetComponent<SpriteRenderer>();
}

// Seven kinds share five layouts: indexes 1 and 2 both use layout 1, and 3 and 4 both use layout
// 2. The result picks an entry in leftClawBundles and rightClawBundles.
int FootCare::ClawGroupIndex(EAnimalKind kind) {
    static constexpr std::array kGroups{0, 1, 1, 2, 2, 3, 4};
    return kGroups[KindIndex(kind)];
}

// FootClipper counts down from this number, so it has to equal the claw pieces in the kind's two
// bundles. Too high and the last cut never comes; too low and the clipper leaves early.
int FootCare::ClawCount(EAnimalKind kind) { return KindIndex(kind) == 0 ? 8 : 10; }

std::string FootCare::GetFootSpriteName(bool isFront) const {
    const char* side = isFront ? "front" : "back";
    const EAnimalKind kind = PatientKind();
    KindIndex(kind);
    // The parrot's pictures have no colour part, so its front paw is bath_c_foot_front_parrot,
    // while other kinds add the coat colour at the end.
    if (kind == EAnimalKind::Parrot) return ToLower(fmt::format("bath_c_foot_{0}_{1}", side, EnumName(kind)));
    return ToLower(fmt::format(_footBase, side, EnumName(kind), EnumName(PatientColor())));
}

Asset<Sprite> FootCare::GetDirtyPawTexture2D() {
    constexpr auto kFolder = "Design/game11_hotel/02_bath";
    const EAnimalKind kind = PatientKind();
    KindIndex(kind);
    const std::string name =
        kind == EAnimalKind::Parrot
            ? std::string("bath_c_paw_dirty_parrot")
            : ToLower(fmt::format("bath_c_paw_dirty_{0}_{1}", EnumName(kind), EnumName(PatientColor())));
    return Atlas::Load(kFolder)->Get(name);
}

void FootCare::ActiveClawBundle(bool active) {
    const auto group = static_cast<size_t>(ClawGroupIndex(PatientKind()));
    // at throws if the scene lists too few bundles for the layout.
    leftClawBundles.at(group)->SetActive(active);
    rightClawBundles.at(group)->SetActive(active);
}

void FootCare::InitFrontFoot() {
    _bathAtlas = MasterScene::Current()->GetSpriteAtlas();
    UISetter::SetSprite(_footLeftSr, _bathAtlas, GetFootSpriteName(true));
    UISetter::SetSprite(_footRightSr, _bathAtlas, GetFootSpriteName(true));
    ActiveClawBundle(true);
}

Routine FootCare::CEndFrontFoot() {
    constexpr float kBelow = 4, kSeconds = 0.5f;
    // Read before the paws move, because CInitBackFoot lifts them back to this height.
    _returnPosY = footLeft->Position().y;
    const float away = -(RealSize().y + kBelow);
    // Not awaited, so both paws sink together; waiting for the right one covers both, as they take
    // equal time.
    Tweens::MoveY(footLeft, away, kSeconds).SetEase(Ease::InBack);
    co_await Tweens::MoveY(footRight, away, kSeconds).SetEase(Ease::InBack);
    co_await Seconds(0.5f);
    CurrentActivity<HotelBathActivity>()->StartMoistureStick();
    StartRoutine(CInitBackFoot());
}

Routine FootCare::CInitBackFoot() {
    constexpr float kSeconds = 0.5f;
    _bathAtlas = MasterScene::Current()->GetSpriteAtlas();
    // By now CEndFrontFoot has the paws below the screen, so the player doesn't see claws and
    // pictures change.
    ActiveClawBundle(false);
    UISetter::SetSprite(_footLeftSr, _bathAtlas, GetFootSpriteName(false));
    UISetter::SetSprite(_footRightSr, _bathAtlas, GetFootSpriteName(false));
    const Vec2 place = kScratchLocalPos[KindIndex(PatientKind())];
    for (const Ref<Scratch>& dirt : {footLeftScratch, footRightScratch}) {
        dirt->sketchTexture = GetDirtyPawTexture2D();
        dirt->SetLocalPosition(place);
        dirt->SketchInit();
        dirt->SketchStart();
        dirt->Display()->maskInteraction = MaskInteraction::Inside;
    }
    Tweens::MoveY(footLeft, _returnPosY, kSeconds).SetEase(Ease::OutBack);
    co_await Tweens::MoveY(footRight, _returnPosY, kSeconds).SetEase(Ease::OutBack);
}

void FootCare::EndFootCare() {
    PlaySound("hotel_6_particle_01");
    SpawnParticle(HotelBathActivity::kCleanPaw, footLeftScratch->Position());
    SpawnParticle(HotelBathActivity::kCleanPaw, footRightScratch->Position());
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
