#pragma once

#include <memory>

namespace Engine {

class Mixer;

namespace Audio {

// Scales everything that is heard, from 0 to 1. Timing is not affected.
void SetListenerVolume(float volume);
float ListenerVolume();
// Where sounds started from now on are sent. Without a mixer nothing is decoded.
void Connect(std::shared_ptr<Mixer> mixer);

}  // namespace Audio
}  // namespace Engine
