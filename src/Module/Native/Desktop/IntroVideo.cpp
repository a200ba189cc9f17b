/*
 * Plays the jingle and the logo's "intro" animation together, queues OnIntroVideoFinished for the
 * bridge when the animation ends, and destroys its object two frames later.
 */
#include "Module/Native/Desktop/IntroVideo.h"

#include "Engine/Content/Fields.h"
#include "Module/Native/Plugin.h"

namespace Brelo::Module::Native {

REGISTER_COMPONENT(IntroVideo);

void IntroVideo::Describe(Fields<IntroVideo>& fields) {
    fields.Required("logo", &IntroVideo::logo).Required("jingle", &IntroVideo::jingle);
}

void IntroVideo::OnFirstFrame() {
    // CPlay goes on while the next scene replaces this one, so its object has to outlive the
    // change.
    Object().KeepAcrossScenes();
    StartRoutine(CPlay());
}

Routine IntroVideo::CPlay() {
    jingle->Play();
    co_await logo->Play("intro");
    Plugin::Send(Plugin::kBridgeObject, "OnIntroVideoFinished");
    // Covers the two frames until the next scene is there.
    co_await NextFrame();
    co_await NextFrame();
    Object().Destroy();
}

}  // namespace Brelo::Module::Native
