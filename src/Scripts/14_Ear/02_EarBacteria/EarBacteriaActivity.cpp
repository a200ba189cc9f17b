/*
 * Opens the germ hunt and steps in at its turning points. The opening either starts the hunt at
 * once or, while the practice is still due, spawns one practice germ and glides the lens along the
 * path to it. From there the spawner drives the activity: it calls EndTutorial when the practice
 * germ is reported, and EndBacteria when the gauge is full.
 */
#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

REGISTER_COMPONENT(EarBacteriaActivity);

void EarBacteriaActivity::Describe(Fields<EarBacteriaActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(_spawner, bacteriaFinder, tutorialPathTransforms, tutorialHand);
    OPTIONAL_FIELDS(coveredRoom, coatRim);
    SCENE_METHODS(EndTutorial, EndBacteria);
}

void EarBacteriaActivity::Dress() {
    if (coatRim) coatRim->SetSkin(GameData::Instance().SkinName());
}

Routine EarBacteriaActivity::COpening() {
    Dress();
    PlaySound("narr_vet_25_ear");
    if (!GameData::Instance().CanTutoEarBacteria()) {
        bacteriaFinder->SetGuide();
        _spawner->InitSpawn();
        co_return;
    }
    _spawner->TutoSpawn();
    _tutorialPath.clear();
    for (const Ref<GameObject>& point : tutorialPathTransforms) _tutorialPath.push_back(point->Position());
    bacteriaFinder->SetActiveFinder(false);
    if (_tutorialPath.empty()) throw std::runtime_error("the lens needs a path to show the way");
    bacteriaFinder->SetPosition(_tutorialPath.front());
    // The lens already stands on the first point, so only the rest is travelled; begin() + 1
    // relies on the check for an empty path.
    co_await Tweens::Path(bacteriaFinder, {_tutorialPath.begin() + 1, _tutorialPath.end()}, kTutorialSeconds)
        .SetEase(Ease::Linear);
    tutorialHand->SetActive(true);
    // Only the collider comes back. The lens can meet the practice germ, but it can't be steered
    // until EndTutorial calls SetActiveFinder(true).
    bacteriaFinder->SetColliderActive(true);
}

void EarBacteriaActivity::EndTutorial() {
    bacteriaFinder->SetGuide();
    bacteriaFinder->SetActiveFinder(true);
    tutorialHand->SetActive(false);
}

void EarBacteriaActivity::EndBacteria() {
    bacteriaFinder->SetActiveFinder(false);
    bacteriaFinder->KillGuide();
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
