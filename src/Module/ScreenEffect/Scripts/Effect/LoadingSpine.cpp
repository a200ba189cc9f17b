/*
 * Plays a skeleton animation by its key and keeps the playing flag up until it completes.
 */
#include "Module/ScreenEffect/Scripts/Effect/LoadingSpine.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(LoadingSpine);

void LoadingSpine::PlayAnimation(const std::string& key, Action endCallback) {
    _isPlaying = true;
    _skeletonGraphic->Play(key).OnComplete({this, [this, endCallback] {
                                                // Lowered before the callback, which may start
                                                // another animation and raise it again.
                                                _isPlaying = false;
                                                endCallback();
                                            }});
}

}  // namespace Brelo::Module::ScreenEffect
