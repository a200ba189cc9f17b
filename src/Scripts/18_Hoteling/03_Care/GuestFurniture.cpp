/*
 * On the first frame, picks the atlas sprite for one piece of furniture from its kind and the
 * patient's group.
 */
#include "Scripts/18_Hoteling/03_Care/GuestFurniture.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

REGISTER_COMPONENT(GuestFurniture);

void GuestFurniture::Describe(Fields<GuestFurniture>& fields) { REQUIRED_FIELDS(kind); }

void GuestFurniture::OnFirstFrame() {
    // Indexed by the patient's kind, with two entries each for dog and cat: a "sofa" at index 2
    // becomes "food_b_object_sofa_dog". A kind past the seventh entry makes at() throw.
    static constexpr std::array kGroupNames{"bird", "dog", "dog", "cat", "cat", "rabbit", "lizard"};
    const auto index = static_cast<size_t>(PatientKind());
    UISetter::SetSprite(GetComponent<SpriteRenderer>(), MasterScene::Current()->GetSpriteAtlas(),
                        fmt::format("food_b_object_{0}_{1}", kind, kGroupNames.at(index)));
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
