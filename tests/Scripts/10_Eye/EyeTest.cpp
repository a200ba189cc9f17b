#include "Scripts/10_Eye/03_EyeClean/EyeCleanActivity.h"
#include "Scripts/10_Eye/03_EyeClean/TearMark.h"
#include "Scripts/10_Eye/03_EyeClean/TearPad.h"
#include "Scripts/10_Eye/EyeMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways.
namespace Pomuru_Vetaria::Scripts::_10_Eye {
namespace {

class EyeTest : public GameTest {
protected:
    void Open(EAnimalKind kind = EAnimalKind::Shorthair, EColor color = EColor::Mix) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Eye, kind, color});
        OpenScene("_eye");
        StepSeconds(0.5);
    }
    void GoTo(int activity, double settle) {
        EyeMasterScene::instance->MoveToActivityScene(activity);
        StepSeconds(settle);
    }
    void Take(GameObject& thing) {
        Press(thing.Position());
        StepSeconds(0.6);
    }
};

TEST_F(EyeTest, EachTearPadGoesOnAMarkWithoutAPad) {
    Open();
    GoTo(2, 6);
    auto& pad = Named<_03_EyeClean::TearPad>("tearPad");
    auto& left = Named<_03_EyeClean::TearMark>("tearMark_l");
    auto& right = Named<_03_EyeClean::TearMark>("tearMark_r");
    Take(pad.Object());
    DragTo(left.Position());
    Release();
    StepSeconds(1.5);
    EXPECT_TRUE(left.HasPad());
    EXPECT_TRUE(pad.IsInHand());
    EXPECT_TRUE(pad.grabInput->IsRunning());

    // On the mark that has one, it goes back to the hand.
    Take(pad.Object());
    DragTo(left.Position());
    Release();
    StepSeconds(1.5);
    EXPECT_FALSE(right.HasPad());
    EXPECT_EQ(pad.attachCount, 1);
    Take(pad.Object());
    DragTo(right.Position());
    Release();
    EXPECT_TRUE(right.HasPad());
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_10_Eye
