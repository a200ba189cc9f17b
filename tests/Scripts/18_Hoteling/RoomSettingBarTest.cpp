/*
 * Builds a sticker bar and its three target places from an inline object list, then drags stickers
 * with simulated input to check their layout, their way home after a wrong drop and the end of the
 * bar. Each test calls Open first, which fills the bar, hooks its end callback to a counter and
 * waits until it has come in. Stickers are looked up by room type, and each drop is given time to
 * settle before anything is checked.
 */
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/18_Hoteling/RoomSettingBar.h"
#include "Scripts/18_Hoteling/RoomSettingTargetPoint.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {
namespace {

using Type = RoomSticker::ERoomObjType;

// A bar and the room's three places, with plain squares for pictures.
class RoomSettingBarTest : public GameTest {
protected:
    void Open() {
        GameData::Instance().SetCurrentMapData({EActivityKind::Fur, EAnimalKind::Rabbit, EColor::Grey});
        // Each "each" list makes one object per entry, so kind "sofa" gives "outline_sofa" and
        // "spot_sofa" at x -4. The spots stand 3 apart and are 2 wide, which leaves a gap of 1, so
        // a drop on the middle of one cannot touch its neighbour. The child "place" becomes the
        // parent of a sticker that is put down rightly.
        OpenObjects(R"(
- {use: Common/Camera}
- name: outline_${kind}
  each: [{kind: sofa}, {kind: toilet}, {kind: house}]
  SpriteRenderer: {color: "#ffffff00"}
- name: spot_${kind}
  each: [{kind: sofa, type: Sofa, x: -4}, {kind: toilet, type: Toilet, x: -1}, {kind: house, type: House, x: 2}]
  at: [$x, -1, 1]
  BoxCollider: {size: [2, 2]}
  RoomSettingTargetPoint: {objType: $type}
  children: [{name: place}]
- use: Hoteling/StickerBar
  with: {outlines: [outline_sofa, outline_toilet, outline_house]})");
        SoundManager::Instance().InitSoundSourceData(LoadAsset<SoundSourceData>("Common/common"));
        bar = Named<RoomSettingBar>("stickerBar");
        // The callback adds to the counter instead of setting a flag, so that a second end would
        // show.
        bar->SetStickerBar(LoadAsset<Atlas>("Fur/hotel"), {this, [this] { ++ends; }}, true);
        bar->BarIn();
        StepSeconds(1.2);
    }
    // Searches under the bar only and returns a null reference if there is no match. A placed
    // sticker has moved to its spot and is no longer found here, so take the reference before
    // dropping it.
    Ref<RoomSticker> Sticker(Type type) {
        for (const Ref<RoomSticker>& one : Named("stickerBar").GetComponentsInChildren<RoomSticker>(true)) {
            if (one->RoomType() == type) return one;
        }
        return {};
    }
    void DropOn(Ref<RoomSticker> sticker, Vec2 point) {
        Press(sticker->Position());
        DragTo(point);
        Release();
        // Long enough for the flight home as well as for settling on the right spot.
        StepSeconds(1);
    }

    Ref<RoomSettingBar> bar;
    int ends = 0;
};

TEST_F(RoomSettingBarTest, TheStickersStandSofaToiletHouseFromTheTopAtTheirScale) {
    Open();
    const auto& stickers = bar->Stickers();
    ASSERT_EQ(stickers.size(), 3u);
    const std::array types{Type::Sofa, Type::Toilet, Type::House};
    // Evenly spaced from the top, 1.894 apart: 1.58 - 1.894 = -0.314, and again gives -2.208.
    const std::array heights{1.58f, -0.314f, -2.208f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stickers[i]->RoomType(), types[i]);
        EXPECT_NEAR(stickers[i]->LocalPosition().y, heights[i], 1e-3f);
        EXPECT_THAT(stickers[i]->LocalScale(), IsNear(0.6f, 0.6f));
        EXPECT_TRUE(stickers[i]->grabInput->IsEnabled());
    }
}

TEST_F(RoomSettingBarTest, EachKindOfGuestHasItsWordAndOnlyTheHotelsStickersAreSmaller) {
    Open();
    struct Case {
        EAnimalKind kind;
        const char* word;
    };
    for (const Case& expected :
         {Case{EAnimalKind::Parrot, "bird"}, Case{EAnimalKind::Labrador, "dog"}, Case{EAnimalKind::Poodle, "dog"},
          Case{EAnimalKind::Persian, "cat"}, Case{EAnimalKind::Shorthair, "cat"}, Case{EAnimalKind::Rabbit, "rabbit"},
          Case{EAnimalKind::Lizard, "lizard"}}) {
        // The kind is no argument of SetHotelStickerData, which goes by the current map data, so
        // these must be set before each call.
        GameData::Instance().SetCurrentMapData({EActivityKind::Hotel, expected.kind, EColor::Grey});
        const RoomSticker::SRoomObj hotel = bar->SetHotelStickerData(Type::House, false);
        EXPECT_EQ(hotel.animalName, expected.word);
        EXPECT_FLOAT_EQ(hotel.initScaleSize, 0.5f);
    }
    // The map data are still those of the lizard's hotel stay, so the 0.6 comes from the arguments
    // and not from another activity.
    EXPECT_FLOAT_EQ(bar->SetHotelStickerData(Type::Sofa, true).initScaleSize, 0.6f);
    GameData::Instance().SetCurrentMapData({EActivityKind::Hotel, static_cast<EAnimalKind>(7), EColor::Grey});
    EXPECT_THROW(bar->SetHotelStickerData(Type::Sofa, true), std::out_of_range);
}

TEST_F(RoomSettingBarTest, AStickerOnTheWrongPlaceGoesHomeAndTheThirdRightOneEndsTheBarOnce) {
    Open();
    const auto sofa = Sticker(Type::Sofa);
    const Vec2 home = sofa->Position();
    // The sofa is dropped on the toilet's spot: it must return in place and scale, and still count
    // among the bar's three.
    DropOn(sofa, Named("spot_toilet").Position());
    EXPECT_THAT(sofa->Position(), IsNear(home.x, home.y));
    EXPECT_THAT(sofa->LocalScale(), IsNear(0.6f, 0.6f));
    EXPECT_EQ(bar->Stickers().size(), 3u);

    // While one is held, the others cannot be taken.
    Press(Sticker(Type::House)->Position());
    // The lock on the others takes effect within these two frames. Letting go without a drag then
    // counts as a miss, and a second later they can be taken again.
    Step(2);
    EXPECT_FALSE(sofa->grabInput->IsEnabled());
    EXPECT_FALSE(Sticker(Type::Toilet)->grabInput->IsEnabled());
    Release();
    StepSeconds(1);
    EXPECT_TRUE(sofa->grabInput->IsEnabled());

    // Two right drops must not end the bar.
    for (const Type type : {Type::Sofa, Type::Toilet}) {
        DropOn(Sticker(type), Named(type == Type::Sofa ? "spot_sofa" : "spot_toilet").Position());
        EXPECT_EQ(ends, 0);
    }
    // Kept from before the drop, as the checks below need the sticker after it has left the bar.
    const auto house = Sticker(Type::House);
    DropOn(house, Named("spot_house").Position());
    EXPECT_EQ(ends, 1);
    // Compares addresses, so the parent must be the spot's own "place" child and not just one of
    // that name.
    EXPECT_EQ(house->Object().Parent(), &Named("spot_house").Child(0));
    EXPECT_THAT(house->LocalScale(), IsNear(1, 1));
    EXPECT_EQ(house->Object().Child(0).GetComponent<SpriteRenderer>()->sortingOrder, -8);
    EXPECT_FALSE(house->grabInput->IsEnabled());
    // Leaves time for a late second call of the end callback, which would raise the counter to 2.
    StepSeconds(5);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
