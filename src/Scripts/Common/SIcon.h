#pragma once

namespace Scripts::Common {

// The names of these values are part of the game's data: scenes, skins, sprites and sound keys are called after them.
enum class EActivityKind { Skin, Eye, Teeth, Cold, Ear, Hot, Fur, Birth, Bone, Stomach, Hotel };
enum class EAnimalKind { Parrot, Labrador, Poodle, Persian, Shorthair, Rabbit, Lizard };
enum class EColor { Blue, Green, Brown, Yellow, Grey, White, Mix };

// One patient. The board, whose icons these are, knows it as IconController::SIcon.
struct SIcon {
    EActivityKind activityKind{};
    EAnimalKind animalKind{};
    EColor color{};

    bool operator==(const SIcon&) const = default;
};

}  // namespace Scripts::Common
