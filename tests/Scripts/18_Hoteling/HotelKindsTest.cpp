/*
 * Checks the static lookups that turn a kind of guest into its food, bubbles, claws, snack,
 * particle, narration line and snack angle, without opening a scene. Each row of one table holds
 * what a kind must get, and a value outside the table must be refused with an exception.
 */
#include "Scripts/18_Hoteling/01_Food/FoodBowl.h"
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/FootCare.h"
#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"
#include "Scripts/18_Hoteling/03_Care/HotelSnack.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {
namespace {

using Kind = EAnimalKind;

// The rows are filled by position, so a new field must be added at the same place in each row;
// fields of like type would otherwise swap without an error.
struct KindRow {
    Kind kind;
    const char* food;
    int bubbles;
    float bubbleScale;
    int clawGroup, claws;
    const char* snack;
    int eatParticle, sleepLine;
    float snackTurn;
};

// What each kind of guest gets, the parrot's bowl and bag being its own where the furniture says "bird".
TEST(HotelKindsTest, EachKindHasItsFoodBubblesClawsAndSnack) {
    // Kinds of one species share food, claws and snack but not bubbles: the Labrador has 23 at
    // scale 1.2, the Poodle 16 at 1.3.
    const std::vector<KindRow> rows{
        {Kind::Parrot, "food_parrot", 15, 1.0f, 0, 8, "snack_c_snack_parrot_", 3, 51, 90},
        {Kind::Labrador, "food_dog", 23, 1.2f, 1, 10, "snack_c_snack_dog_", 2, 48, 45},
        {Kind::Poodle, "food_dog", 16, 1.3f, 1, 10, "snack_c_snack_dog_", 2, 48, 45},
        {Kind::Persian, "food_cat", 16, 1.25f, 2, 10, "snack_c_snack_cat_", 1, 49, 45},
        {Kind::Shorthair, "food_cat", 15, 1.25f, 2, 10, "snack_c_snack_cat_", 1, 49, 45},
        {Kind::Rabbit, "food_rabbit", 15, 1.0f, 3, 10, "snack_c_snack_rabbit_", 5, 52, 45},
        {Kind::Lizard, "food_lizard", 15, 1.0f, 4, 10, "snack_c_snack_lizard_", 4, 50, 0},
    };
    for (const KindRow& row : rows) {
        // Names the kind in a failure, as the checks below are the same lines for each row.
        SCOPED_TRACE(EnumName(row.kind));
        EXPECT_EQ(_01_Food::FoodBowl::FoodSkinName(row.kind), row.food);
        EXPECT_EQ(_02_Bath::HotelBathActivity::SetBodyBubbleNum(row.kind), row.bubbles);
        EXPECT_FLOAT_EQ(_02_Bath::HotelBathActivity::SetBodyBubbleScale(row.kind), row.bubbleScale);
        EXPECT_EQ(_02_Bath::_05_FootCare::FootCare::ClawGroupIndex(row.kind), row.clawGroup);
        EXPECT_EQ(_02_Bath::_05_FootCare::FootCare::ClawCount(row.kind), row.claws);
        EXPECT_EQ(_03_Care::HotelSnack::GetSnackSpriteBaseName(row.kind), row.snack);
        EXPECT_EQ(_03_Care::HotelCareAnimal::EatParticleIndex(row.kind), row.eatParticle);
        EXPECT_EQ(_03_Care::HotelCareAnimal::SleepNarrationNumber(row.kind), row.sleepLine);
        EXPECT_FLOAT_EQ(_03_Care::HotelSnack::GetRotateAngle(row.kind), row.snackTurn);
    }
    // A value past the seven kinds of the table. The lookups must throw and not fall back on
    // another kind's entry, so a kind added later without its data shows up at once.
    const auto beyond = static_cast<Kind>(7);
    EXPECT_THROW(_01_Food::FoodBowl::FoodSkinName(beyond), std::out_of_range);
    EXPECT_THROW(_02_Bath::HotelBathActivity::SetBodyBubbleNum(beyond), std::out_of_range);
    EXPECT_THROW(_02_Bath::_05_FootCare::FootCare::ClawCount(beyond), std::out_of_range);
    EXPECT_THROW(_03_Care::HotelSnack::GetSnackSpriteBaseName(beyond), std::out_of_range);
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
