/*
 * Walks patients through the reception: the card becomes grabbable, is dragged to the scanner or
 * missed, and the scene moves on. WaitForTheCard puts the patient into GameData before opening the
 * scene and returns once the card accepts a grab, which the drags after it depend on.
 */
#include "Scripts/05_ContentsSelect/Catalogue.h"
#include "Scripts/06_Reception/01.Reception/IDCard.h"
#include "Scripts/06_Reception/01.Reception/ReceptionActivity.h"
#include "Scripts/Common/UISetter.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {
namespace {

class ReceptionTest : public GameTest {
protected:
    static IDCard& Card() { return *GameObject::Root().GetComponentInChildren<IDCard>(true); }
    // Read from the skeleton at each call, because the bone can move with the animation; a stored
    // point could be out of date.
    static Vec2 Hand() { return Named<SkeletonAnimation>("receptionist").BonePosition("card"); }

    void WaitForTheCard(SIcon patient) {
        GameData::Instance().SetCurrentMapData(patient);
        OpenScene(GameData::Reception);
        ASSERT_TRUE(StepUntil([] { return Card().grabInput->IsEnabled(); }));
    }
};

TEST_F(ReceptionTest, AMissedCardGoesBackIntoTheHand) {
    WaitForTheCard({EActivityKind::Fur, EAnimalKind::Rabbit, EColor::Grey});
    EXPECT_THAT(Named("receptionist").Position(), IsNear(-2.2f, 0.21f));
    // The card is dropped on the hand itself and at two points away from the scanner. None may
    // count as a scan, not even after ten more seconds.
    for (const Vec2& miss : {Hand(), Vec2(-4, -2), Vec2(2.3f, 2)}) {
        Drag(Card().Position(), miss);
        StepSeconds(0.7);
        EXPECT_THAT(Card().Position(), IsNear(Hand().x, Hand().y));
    }
    StepSeconds(10);
    EXPECT_FALSE(UISetter::IsOnMoveScene());
}

// A missing picture, animation, bone or sound key is an error in the log.
TEST_F(ReceptionTest, EveryPatientIsCheckedInAndShownToPomu) {
    for (const SIcon& patient : _05_ContentsSelect::Catalogue()) {
        Restart();
        GameData::Instance().AutoChangeChar();
        WaitForTheCard(patient);
        Drag(Card().Position(), Named("scanner").Position());
        EXPECT_FALSE(Card().grabInput->IsEnabled());
        // A guest goes on to the hotel, whose scene belongs to a department of its own: it is enough that it leaves.
        if (patient.activityKind == EActivityKind::Hotel) {
            EXPECT_TRUE(StepUntil([] { return UISetter::IsOnMoveScene(); }));
            continue;
        }
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() != GameData::Reception; }));
        EXPECT_EQ(Scenes::ActiveName(), GameData::Opening);
        // Relies on the order of EActivityKind: Birth and the kinds after it are emergencies, so
        // where a new kind is inserted decides its group.
        const bool isEmergency = patient.activityKind >= EActivityKind::Birth;
        // For the other patients the wait has to run out without the surprise animation, so its
        // limit is also the time in which a wrong one would be noticed.
        EXPECT_EQ(
            StepUntil([] { return Named<SkeletonAnimation>("pomu").IsPlaying("common02_opening/surprise"); }, 1.5),
            isEmergency);
        EXPECT_TRUE(StepUntil([] { return UISetter::IsOnMoveScene(); }));
    }
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
