#pragma once

#include <string>
#include <vector>

namespace Engine {

// Keyed changes to the numbers of a rig's pose.
struct RigAnimation {
    enum class Curve { Smooth, Linear, Step, In, Out, Back };

    struct Key {
        float time;
        float value;
        // The way from the key before to this one.
        Curve curve;
    };
    struct Wave {
        float amplitude = 0;
        float around = 0;
        float cyclesPerSecond = 0;
        float phase = 0;
    };
    // Drives one number by its keys, or by its wave when it has none.
    struct Channel {
        int target = 0;
        std::vector<Key> keys;
        Wave wave;
        // An attachment is left alone until its first key; any other number holds that key's value meanwhile.
        bool isAttachment = false;
        // For a channel taken from shorter animations: their lengths, innermost first.
        std::vector<float> repeats;
    };
    struct Event {
        float time;
        std::string name;
    };

    void Apply(float time, std::vector<float>& pose) const;

    float length = 0;
    std::vector<Channel> channels;
    // Sorted by time.
    std::vector<Event> events;
};

}  // namespace Engine
