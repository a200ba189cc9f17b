/*
 * Gives the fields and methods of the sample scene their names. Two helpers build nearly all the
 * methods: one plays the key held in a field through PlaySound, the other calls a SoundManager
 * function that takes no arguments. OnCreate must have handed the table to SoundManager before a
 * button can play anything.
 */
#include "Module/Sound/Scripts/SampleScene.h"

#include "Engine/Content/Fields.h"
#include "Module/Sound/Scripts/PlaySound.h"

namespace Brelo::Module::Sound {

// The registered name differs from the class name, so text that names this component has to use
// "SoundSampleScene".
REGISTER_COMPONENT_AS(SampleScene, "SoundSampleScene");

void SampleScene::Describe(Fields<SampleScene>& fields) {
    // Captures which field to read and not its text, so the key is taken from the scene at the
    // time of the call.
    const auto plays = [](std::string SampleScene::*key) {
        return [key](SampleScene& scene) { PlaySound(scene.*key); };
    };
    // The scene argument goes unused because the channels belong to the singleton, which is
    // fetched at each call and not while the fields are described.
    const auto calls = [](void (SoundManager::*call)()) {
        return [call](SampleScene&) { (SoundManager::Instance().*call)(); };
    };
    // The interval key also goes through PlaySound, so it repeats only if its row does. Its stop
    // uses StopSound, because StopAllEffect ends the clip that is sounding but leaves the repeat
    // loop running, which then plays the next one.
    fields.Required("soundData", &SampleScene::soundData)
        .Required("testBgmKey", &SampleScene::testBgmKey)
        .Required("testNarrKey", &SampleScene::testNarrKey)
        .Required("testEffKey", &SampleScene::testEffKey)
        .Required("testUiKey", &SampleScene::testUiKey)
        .Required("testIntervalKey", &SampleScene::testIntervalKey)
        .Method("OnStartBGM", plays(&SampleScene::testBgmKey))
        .Method("OnStartNarr", plays(&SampleScene::testNarrKey))
        .Method("OnStarEffect", plays(&SampleScene::testEffKey))
        .Method("OnStartUI", plays(&SampleScene::testUiKey))
        .Method("OnPlayEffectLoopWithInterval", plays(&SampleScene::testIntervalKey))
        .Method("OnStopEffectLoopWithInterval", [](SampleScene& scene) { StopSound(scene.testIntervalKey); })
        .Method("OnMuteBgm", calls(&SoundManager::MuteOnAllBgm))
        .Method("OnMuteNarr", calls(&SoundManager::MuteOnAllNarr))
        .Method("OnMuteEffect", calls(&SoundManager::MuteOnAllEffect))
        .Method("OnMuteUI", calls(&SoundManager::MuteOnAllUI))
        .Method("OffMuteBgm", calls(&SoundManager::MuteOffAllBgm))
        .Method("OffMuteNarr", calls(&SoundManager::MuteOffAllNarr))
        .Method("OffMuteEffect", calls(&SoundManager::MuteOffAllEffect))
        .Method("OffMuteUI", calls(&SoundManager::MuteOffAllUI))
        .Method("OnPauseBGM", calls(&SoundManager::PauseAllBgm))
        .Method("OnPauseNarr", calls(&SoundManager::PauseAllNarr))
        .Method("OnPauseEffect", calls(&SoundManager::PauseAllEffect))
        .Method("OnPauseUI", calls(&SoundManager::PauseAllUI))
        .Method("OnResumeBgm", calls(&SoundManager::ResumeAllBgm))
        .Method("OnResumeNarr", calls(&SoundManager::ResumeAllNarr))
        .Method("OnResumeEffect", calls(&SoundManager::ResumeAllEffect))
        .Method("OnResumeUI", calls(&SoundManager::ResumeAllUI))
        .Method("OnStopBgm", calls(&SoundManager::StopAllBgm))
        .Method("OnStopNarr", calls(&SoundManager::StopAllNarr))
        .Method("OnStopEffect", calls(&SoundManager::StopAllEffect))
        .Method("OnStopUI", calls(&SoundManager::StopAllUI));
}

}  // namespace Brelo::Module::Sound
