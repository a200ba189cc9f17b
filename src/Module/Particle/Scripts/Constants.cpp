/*
 * Builds the preview's rich-text notes, one for each effect, from a name and two lists of fields.
 * Note supplies the shared markup, so a change there alters both tables. The tables are filled
 * during static initialization, so initializers of statics in other files must not rely on them.
 */
#include "Module/Particle/Scripts/Constants.h"

#include <fmt/core.h>

namespace Brelo::Module::Particle {

namespace {

// Puts the name in red, then each list on its own line under a bold heading: "POP" gives
// "<color=red>POP</color>", "<b>Emission</b>", "rate, radius" and so on.
std::string Note(std::string_view name, std::string_view emission, std::string_view look) {
    return fmt::format("<color=red>{}</color>\n<b>Emission</b>\n{}\n<b>Look and motion</b>\n{}", name, emission, look);
}

}  // namespace

// The size is fixed: a missing note would leave an empty string at the end, and an extra one does
// not compile.
const std::array<std::string, 12> Constants::MINI_INFO = {
    Note("FLY DOWN", "burst, radius", "size, gravity, spin"),
    Note("FLY UP", "rate, radius, spread", "size, speed, sway"),
    Note("FOLLOW", "ratePerUnit, maxParticles", "size, lifetime"),
    Note("PATTERN", "rate, box", "size, sizeOverLife"),
    Note("SPARKLE", "burst, radius", "size, speed, drag"),
    Note("Splash", "burst, spread", "size, gravity, alignToMotion"),
    Note("SPREAD BURST", "burst, radius", "size, speed, colors"),
    Note("SPREAD SPIN", "burst, spread", "size, spin"),
    Note("SPREAD Light", "burst, radius", "speed, drag, alignToMotion"),
    Note("Round Effect", "rate, duration", "sizeOverLife, alphaOverLife"),
    Note("STEAM", "rate, box", "size, sway, alphaOverLife"),
    Note("TAIL", "ratePerUnit", "lifetime; curveAngle and moveSpeed of TailEffect"),
};

// Inserting a note shifts the index of those after it, and the size here and in the header must
// change together.
const std::array<std::string, 5> Constants::FULL_IFNO = {
    Note("CENTER", "burst, radius, maxParticles", "size, speed, drag"),
    Note("FAN FARE", "burst, direction, spread", "speed, gravity, drag"),
    Note("FLUTTER", "rate, box", "size, sizeOverLife"),
    Note("POP", "rate, radius", "size, alphaOverLife"),
    Note("TOP UNDER", "rate, offset, box", "gravity, sway, spin"),
};

}  // namespace Brelo::Module::Particle
