/*
 * Runs the feeding from its opening to the move to the ending scene. COpening ties the mouth
 * collider to the patient's mouth bone and brings in the bar. After that EatFood leads: it judges
 * a food by its word, reports the verdict and plays the reaction. Good foods are counted, and the
 * third starts CEnd in place of another touch guide.
 */
#include "Scripts/96_StomachSticker/StomachEatActivity.h"

#include "Scripts/96_StomachSticker/StomachFood.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

REGISTER_COMPONENT(StomachEatActivity);

namespace {

// The burst for each good food.
const std::map<std::string, int, std::less<>> kFoodParticles{
    {"meat", 0}, {"carrot", 1}, {"paprika", 1}, {"salmon", 1}, {"sweetpotato", 2}, {"cabbage", 3},
};
constexpr int kFullParticle = 4;

}  // namespace

void StomachEatActivity::Describe(Fields<StomachEatActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(eatAnimal, mouthCollider, stickerBar);
}

Routine StomachEatActivity::COpening() {
    PlaySound("bgm_stomach_03");
    eatAnimal->flipX = true;
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(eatAnimal, _skelUtility);
    // The mouth's collider goes where the mouth goes, upright and at its size.
    const Ref<BoneFollower> mouth = GameData::FindCureAnimalBone(_skelUtility, ForPatient("{0}_mouth"));
    mouth->followRotation = false;
    mouth->followScale = false;
    // Parent first, then position: the zero is measured from the new parent, so it puts the
    // collider right on the bone.
    mouthCollider->SetParent(mouth);
    mouthCollider->SetLocalPosition({});
    eatAnimal->Loop(fmt::format(_cureAnimBase, _idle03));
    co_await Seconds(1);
    PlaySound("narr_vet_63");
    stickerBar->BarIn();
}

void StomachEatActivity::EatFood(Ref<StomachFood> food, std::function<void(bool)> verdict) {
    const bool canEat = CanEatFood(food->FoodWord());
    // The answer is given before this returns, because CCheckMouth reads it straight after its
    // call.
    if (verdict) verdict(canEat);
    PlayAnimalEatReact(canEat);
}

bool StomachEatActivity::CanEatFood(const std::string& foodName) {
    if (std::ranges::find(_cantEatArray, foodName) != _cantEatArray.end()) return false;
    // A food in neither list counts as good but leaves _particleIndex alone, so it repeats the
    // last burst, or shows none while the index is still -1.
    if (const auto found = kFoodParticles.find(foodName); found != kFoodParticles.end()) _particleIndex = found->second;
    return true;
}

void StomachEatActivity::React(const char* pose) {
    eatAnimal->Play(fmt::format(_eatAnimBase, pose));
    eatAnimal->AddAnimation(0, fmt::format(_cureAnimBase, _idle03), true);
}

void StomachEatActivity::PlayAnimalEatReact(bool canEat) {
    if (!canEat) {
        PlaySound(ForPatient("stomach_5_{0}_scream"));
        React(_sad);
        return;
    }
    if (_particleIndex >= 0) SpawnParticle(_particleIndex, mouthCollider->Position());
    PlaySound(ForPatient("stomach_5_{0}_eat"));
    React(_eat);
    // Refused foods have returned above, so only good ones count: 1, 2, then 3, which ends the
    // feeding.
    if (++_eatCount >= kFoodsToEat) {
        StartRoutine(CEnd());
        return;
    }
    stickerBar->PlayTouchGuide();
}

Routine StomachEatActivity::CEnd() {
    stickerBar->EndEat();
    co_await stickerBar->BarOut();
    PlaySound("stomach_5_food_particle");
    SpawnParticle(kFullParticle, {});
    PlaySound(ForPatient("stomach_6_{0}_joy"));
    eatAnimal->Loop(fmt::format(_eatAnimBase, _happy));
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::Ending);
}

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
