/*
 * Works grab tools, and the hand that offers them, through a scripted player and checks positions,
 * scales and counts after set times. SetUp opens one small scene and starts the hand on it;
 * RaiseHand then brings the current tool to inHand, where Press, DragTo and Release handle it.
 * Swab records what reaches it, and its onDrop lets a test decide what a drop leads to. The waits
 * are part of the checks, so changing the length of an animation can fail them.
 */
#include "Engine/Graphics/Screen.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/SupportHand.h"
#include "Support/GameTest.h"

namespace Scripts::Common {
namespace {

// Leaves the hand when taken, and counts what happens to it.
class Swab : public GrabObjectBase {
public:
    // Either way the art child has to end up turned by -70. Only the path without TakeFromHand
    // reports a first touch, so firstTouches stays 0 on the other.
    void OnPress() override {
        GrabObjectBase::OnPress();
        if (takesFromHand) {
            TakeFromHand(-70);
        } else {
            FirstTouchEvent(-70, {this, [this] { ++firstTouches; }});
            LeaveHand();
        }
        PauseGuide();
    }
    void OnRelease() override {
        GrabObjectBase::OnRelease();
        ++releases;
        // Looked up before onDrop, which may send the tool elsewhere.
        droppedOn = GetReleaseOverlapPointObject(Position());
        // Also called in tests that leave onDrop unset, so an empty Action has to be callable.
        onDrop();
    }
    void OnContactBegin(Collider&) override { ++contacts; }

    bool takesFromHand = false;
    int firstTouches = 0, releases = 0, contacts = 0;
    Ref<GameObject> droppedOn;
    Action onDrop;
};
REGISTER_COMPONENT(Swab);

class ToolKitTest : public GameTest {
protected:
    void SetUp() override {
        // The floor lies where the raised hand holds its tool and the sore at the origin, both at
        // z 1, behind the tools.
        OpenObjects(R"(
- {name: camera, Camera: , CameraAutoAspect: }
- {name: sore, at: [0, 0, 1], BoxCollider: }
- {name: floor, at: [4, -2, 1], BoxCollider: }
- name: activity
  children:
    - name: hand
      at: [4, 0]
      SupportHand: {tools: [swab, gel], returnPos: holder, targetY: -2}
      children:
        - name: holder
          children:
            - name: swab
              Rigidbody:
              BoxCollider:
              UserInput:
              Swab: {reactCollider2D: tip}
              children: [{name: art}, {name: tip, CircleCollider: }]
            - {name: bottle, active: false, LinkObjectBase: }
            - {name: gel, active: false, Rigidbody: , BoxCollider: , UserInput: , Swab: {linkObject: bottle}})");
        hand = Named<SupportHand>("hand");
        swab = Named<Swab>("swab");
        hand->Init(Named("activity"));
    }
    void RaiseHand() {
        hand->In();
        StepSeconds(0.5);
    }
    // The greatest value over that time.
    float Peak(double seconds, const std::function<float()>& value) {
        float peak = value();
        // The comma makes the condition false at every check, so StepUntil runs for the whole time
        // and its result says nothing.
        StepUntil([&] { return peak = std::max(peak, value()), false; }, seconds);
        return peak;
    }

    // The hand's x and its targetY: the tool has no offset of its own in the holder.
    const Vec2 inHand{4, -2};
    Ref<SupportHand> hand;
    Ref<Swab> swab;
};

TEST_F(ToolKitTest, AToolLeftUnderTheBackButtonOrBeyondAShrunkWindowComesWithinReach) {
    OpenObjects(R"(
- use: Common/Camera
- {use: Common/Canvas, children: [{use: Common/BackButton}]}
- {name: swab, Rigidbody: , BoxCollider: {size: 0.5}, UserInput: , GrabObjectBase: })");
    const GameObject& tool = Named("swab");
    const auto dropAt = [&](Vec2 place) {
        Press(tool.Position());
        DragTo(place);
        Release();
    };
    // Being in view is not enough. The drag to the origin also fails if something else, such as
    // the back button, takes the press.
    const auto canBeTaken = [&] {
        StepSeconds(3);
        if (!Camera::Main()->View().Contains(tool.Position())) return false;
        dropAt({});
        return length(tool.Position()) < 0.01f;
    };
    Screen::SetSize(1560, 720);
    Step();
    dropAt(Camera::Main()->ScreenToWorld({80, 640}));
    EXPECT_TRUE(canBeTaken());

    // Still in view of the wide window, so the tool must stay put until the window narrows.
    dropAt({7.4f, 0});
    StepSeconds(3);
    EXPECT_THAT(tool.Position(), IsNear(7.4f, 0));
    Screen::SetSize(1024, 768);
    EXPECT_TRUE(canBeTaken());
}

// A tool that leaves the hand by itself at every press, and one that leaves it through TakeFromHand.
TEST_F(ToolKitTest, TheHandBringsAToolAndTakesItBackAfterAWrongDrop) {
    for (const bool takesFromHand : {false, true}) {
        SCOPED_TRACE(takesFromHand);
        // The new world has none of the old objects, so SetUp must run again to point hand and
        // swab at new ones.
        Restart();
        SetUp();
        swab->takesFromHand = takesFromHand;
        EXPECT_THAT(hand->Position(), IsNear(4, -8.6f));
        RaiseHand();
        int returns = 0;
        swab->onDrop = {this, [&] { hand->ReturnTool({this, [&] { ++returns; }}); }};
        for (int round = 1; round <= 2; ++round) {
            Press(inHand);
            DragTo({-3, 1}, 40);
            EXPECT_THAT(swab->Position(), IsNear(-3, 1));
            EXPECT_THAT(swab->LocalScale(), IsNear(1.1f, 1.1f));
            EXPECT_THAT(hand->Position(), IsNear(4, -8.6f));
            Release();
            StepSeconds(0.6);
            // After 0.6 seconds the tool is still on its way and cannot be grabbed; by 0.9 it is
            // back in the raised hand.
            EXPECT_FALSE(swab->grabInput->IsEnabled());
            StepSeconds(0.3);
            EXPECT_EQ(returns, round);
            EXPECT_THAT(swab->Position(), IsNear(4, -2));
        }
        // Two rounds make two presses, but only the first may count as a first touch.
        EXPECT_EQ(swab->firstTouches, takesFromHand ? 0 : 1);
        EXPECT_EQ(Named("art").LocalRotation(), -70);
    }
}

TEST_F(ToolKitTest, AToolPutBackAtOnceOrSwappedForACopyIsBroughtAndTakenAsBefore) {
    RaiseHand();
    Drag(inHand, {-3, 1}, 40);
    hand->ImmediatelyReturnTool(0.5f);
    EXPECT_EQ(swab->Object().Parent(), &Named("holder"));
    // The hand's low position of -8.6 plus the 0.5 passed in.
    EXPECT_THAT(swab->Position(), IsNear(4, -8.1f));

    GameObject& spare = GameObject::Create("spare", &Named("holder"));
    spare.AddComponent<Rigidbody>();
    spare.AddComponent<BoxCollider>();
    spare.AddComponent<UserInput>();
    const Swab& copy = spare.AddComponent<Swab>();
    swab->SetActive(false);
    hand->ChangeCurrTool(spare);
    // Init ran before the spare existed, so ChangeCurrTool has to tell it its hand. The spare
    // replaces the swab in the row, which leaves gel as the next tool.
    EXPECT_EQ(copy.supportHand, hand);
    EXPECT_EQ(hand->GetCurrTool(), &spare);
    EXPECT_EQ(hand->GetNextTool(), &Named("gel"));
    RaiseHand();
    Drag(inHand, {-3, 1}, 40);
    EXPECT_THAT(spare.Position(), IsNear(-3, 1));
    EXPECT_EQ(spare.Parent(), &Named("activity"));
    EXPECT_THAT(hand->Position(), IsNear(4, -8.6f));
}

// A tool that asks for the next step and then destroys itself still hands over; leaving the scene drops the step.
TEST_F(ToolKitTest, AStepAskedForByAToolThatThenGoesStillComes) {
    std::string handedOver;
    // The callback reads through a plain pointer, so the object has to outlast Destroy until then.
    // At 0.9 seconds it is inactive but still there, at 1.1 its name has been read, and a step
    // later the Ref is empty.
    CommonUtil::DelayCallback(1, swab, [&, tool = swab.Get()] { handedOver = tool->Name(); });
    swab->Object().Destroy();
    hand->ChangeTool();
    StepSeconds(0.9);
    EXPECT_FALSE(swab->Object().IsActive());
    StepSeconds(0.2);
    EXPECT_EQ(handedOver, "swab");
    Step();
    EXPECT_FALSE(swab);

    CommonUtil::DelayCallback(1, &Named<Swab>("gel"), [&] { handedOver = "gel"; });
    OpenObjects("- use: Common/Camera");
    StepSeconds(2);
    EXPECT_EQ(handedOver, "swab");
}

TEST_F(ToolKitTest, AToolTouchesOnlyWhileHeldAndFindsWhatItIsDroppedOn) {
    RaiseHand();
    Step(10);
    EXPECT_EQ(swab->contacts, 0);
    EXPECT_EQ(Physics::OverlapPoint(inHand)->Name(), "swab");
    Drag(inHand, {}, 20);
    // One contact is with the floor under the hand, the other with the sore.
    EXPECT_EQ(swab->contacts, 2);
    // The point is the tool's own position, where the tool lies in front, so the lookup has to
    // pass over the tool itself.
    EXPECT_EQ(swab->droppedOn, &Named("sore"));
    swab->SetActiveTouch(true);
    Step(10);
    EXPECT_EQ(swab->contacts, 2);
}

TEST_F(ToolKitTest, AToolSentHomeInMidDragJumpsThereAndCanBeTakenAgain) {
    RaiseHand();
    swab->returnPos = {3, 0};
    Press(inHand);
    DragTo({});
    swab->ReturnToPosition();
    // The way home starts and ends at y 0, so the peak is the height of the jump alone.
    EXPECT_NEAR(Peak(0.6, [&] { return swab->Position().y; }), 0.6f, 0.01f);
    Release();
    // Sending the tool home ended the drag, so letting go afterwards must not count as a drop.
    EXPECT_EQ(swab->releases, 0);
    Drag({3, 0}, {-6.3f, -3.5f});
    EXPECT_THAT(swab->Position(), IsNear(-6.1f, -2.9f));
}

TEST_F(ToolKitTest, AFinishedToolIsReleasedOnceAndFliesOutForGood) {
    RaiseHand();
    swab->onDrop = {this, [&] {
                        // This runs after ObjectOut, and neither call may stop the flight.
                        EXPECT_FALSE(swab->ReturnToPosition());
                        swab->ResetGuide();
                    }};
    Press(inHand);
    DragTo({});
    swab->ObjectOut({1, 0});
    Release();
    // Peak reads the scale before its first step too, so the held scale of 1.1 must already be
    // gone.
    EXPECT_EQ(Peak(6, [&] { return swab->LocalScale().x; }), 1);
    EXPECT_THAT(swab->Position(), IsNear(16, 0));
    EXPECT_EQ(swab->releases, 1);
}

TEST_F(ToolKitTest, GuidesInviteATouchAndLeaveNoTrace) {
    RaiseHand();
    swab->PlayGuide();
    StepSeconds(0.3);
    // A second start in mid-guide must not add to the first: the rise stays 0.075.
    swab->PlayGuide();
    EXPECT_NEAR(Peak(3, [&] { return swab->Position().y; }), -2 + 0.075f, 1e-3f);
    // Waits until a pulse has passed the held scale of 1.1, so that the press interrupts it.
    ASSERT_TRUE(StepUntil([&] { return swab->LocalScale().x > 1.15f; }, 2));
    Press(inHand);
    StepSeconds(5);
    EXPECT_THAT(swab->Position(), IsNear(4, -2));
    EXPECT_THAT(swab->LocalScale(), IsNear(1.1f, 1.1f));

    Release();
    swab->PauseGuide();
    swab->PlayTouchGuideOnce();
    EXPECT_NEAR(Peak(0.8, [&] { return swab->LocalScale().x; }), 1.2f, 1e-3f);
    EXPECT_EQ(Peak(5, [&] { return swab->LocalScale().x; }), 1);

    swab->PlayGuide();
    swab->ObjectOut({0, 1});
    swab->PlayTouchGuideOnce();
    StepSeconds(2);
    // Up, the flight covers 9 units, from -2 to 7; sideways it covers 16, as the test before
    // shows.
    EXPECT_THAT(swab->Position(), IsNear(4, 7));
    EXPECT_EQ(Peak(1, [&] { return swab->LocalScale().x; }), 1);
}

TEST_F(ToolKitTest, AHolderAnnouncesItsToolAndAnEmptyHandDoesNothing) {
    int arrivals = 0;
    Named<LinkObjectBase>("bottle").startLinkObjectEvent.Add(this, [&] { ++arrivals; });
    hand->ChangeTool();
    RaiseHand();
    EXPECT_FALSE(Named("swab").IsActive());
    EXPECT_TRUE(Named("bottle").IsActive());
    EXPECT_FALSE(Named<UserInput>("gel").IsEnabled());
    hand->ReturnTool();
    StepSeconds(1);
    EXPECT_TRUE(Named<UserInput>("gel").IsEnabled());
    EXPECT_EQ(arrivals, 1);

    hand->ChangeTool();
    // The row has two tools, so the first change goes past gel and the second meets an empty hand.
    hand->ChangeTool();
    hand->ImmediatelyReturnTool();
    hand->ChangeCurrTool(swab);
    EXPECT_FALSE(Named("bottle").IsActive());
    // The whole is false only if each call was made and gave nothing, so ChangeCurrTool must not
    // have filled the hand either.
    EXPECT_FALSE(hand->In() || hand->ReturnTool() || hand->GetCurrTool() || hand->GetNextTool());
}

}  // namespace
}  // namespace Scripts::Common
