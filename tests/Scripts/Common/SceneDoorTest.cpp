/*
 * Moves between scenes through UISetter and between the activities of one scene through its
 * master, and checks what happens while the screen is covered. The fixture writes the target
 * scenes first and then opens a scene with a master and two activities. A move is asked for, time
 * is stepped to a chosen moment of the effect, and Settles waits until the move is over and
 * touches are let through again. Several tests ask for a second move, go back or start a sound in
 * between, because those are the moments that could leave the game stuck.
 */
#include "Engine/Audio/Audio.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"
#include "Scripts/Common/Kit.h"
#include "Support/GameTest.h"
#include "Support/TestContent.h"

namespace Scripts::Common {
namespace {

using Effect = ScreenData::ScreenEffectType;

class DoorMaster : public SingletonMasterScene<DoorMaster> {};
REGISTER_COMPONENT(DoorMaster);

// Counts its hooks.
class CountedActivity : public ActivityBase {
public:
    void OnCreate() override {
        ActivityBase::OnCreate();
        ++creations;
    }
    void OnEnable() override { ++enables; }
    int creations = 0, enables = 0;
};
REGISTER_COMPONENT(CountedActivity);

class SceneDoor : public GameTest {
protected:
    SceneDoor() {
        _content.Write("Next.scene.yaml", "objects: [{use: Common/Camera}]");
        _content.Write("Board/05.ContentsSelect.scene.yaml", "objects: [{use: Common/Camera}]");
        // Index 0 is the first activity, 1 has an empty name and 2 is the second activity.
        OpenObjects(R"(
- use: Common/Camera
- name: master
  DoorMaster: {mainCam: Camera, soundSourceData: Common/common, activitySceneList: [first, "", second]}
  children:
    - {name: first, ActivityBase: }
    - {name: second, active: false, ActivityBase: {particleList: [Effects/Puff, Effects/Hearts]}}
)");
        Step();
    }
    // Both conditions are needed: the scene may already have changed while the cover still lifts
    // and keeps touches off.
    bool Settles() {
        return StepUntil([] { return !UISetter::IsOnMoveScene() && !ScreenEffectManager::Instance().IsBlocking(); },
                         15);
    }

private:
    TestContent _content;
};

TEST_F(SceneDoor, EveryEffectArrivesRefusesASecondMoveAndLeavesTheGamePlayable) {
    for (const Effect effect :
         {Effect::Fade, Effect::LoadingAnimation, Effect::Focus, Effect::LoadingSpine, Effect::LoadingProgress}) {
        SCOPED_TRACE(EnumName(effect));
        OpenObjects("- use: Common/Camera");
        int ends = 0;
        EXPECT_TRUE(UISetter::OnMoveToScene("Next", effect, {this, [&] { ++ends; }}));
        // Adding 10 instead of 1 tells the callbacks apart: a total of 1 means that the accepted
        // move ended once and the refused one never called back.
        EXPECT_FALSE(UISetter::OnMoveToScene("Next", Effect::Fade, {this, [&] { ends += 10; }}));
        ASSERT_TRUE(Settles());
        EXPECT_EQ(Scenes::ActiveName(), "Next");
        // The LoadingSpine effect does not call its end callback, so code that must run after a
        // move cannot rely on it there.
        EXPECT_EQ(ends, effect == Effect::LoadingSpine ? 0 : 1);
        EXPECT_EQ(Audio::ListenerVolume(), 1);
        StepSeconds(5);
    }
}

TEST_F(SceneDoor, LeavingWhileTheLastCoverStillLiftsBlocksTouchesToTheEnd) {
    ScreenEffectManager::Instance().Extension->FadeOut();
    // The old cover is still lifting when the move begins. When that lift comes to its end, it
    // must not open the screen that the new move has closed.
    StepSeconds(0.4);
    UISetter::OnMoveToScene("Next");
    StepSeconds(0.8);
    EXPECT_TRUE(ScreenEffectManager::Instance().IsBlocking());
    EXPECT_TRUE(Settles());
}

// A finger held down since before the move would otherwise complete a button of the old scene in the frames that its
// load takes.
TEST_F(SceneDoor, OnceTheCoverIsUpTheOldSceneTakesNoTouchUntilTheNextIsIn) {
    for (const Effect effect : {Effect::Fade, Effect::Focus}) {
        SCOPED_TRACE(EnumName(effect));
        OpenObjects("- use: Common/Camera");
        UISetter::OnMoveToScene("Next", effect);
        int blockedFrames = 0;
        // Once a frame is blocked, no later frame may be open until the next scene is active. The
        // limit of 300 frames keeps a move that never arrives from hanging the test.
        for (int frame = 0; frame < 300 && Scenes::ActiveName() != "Next"; ++frame) {
            if (ScreenEffectManager::Instance().IsBlocking()) {
                ++blockedFrames;
            } else {
                EXPECT_EQ(blockedFrames, 0) << "open again at frame " << frame;
            }
            Step();
        }
        EXPECT_EQ(Scenes::ActiveName(), "Next");
        ASSERT_TRUE(Settles());
    }
}

TEST_F(SceneDoor, NothingBegunBehindTheLoadingPictureReachesTheNextScene) {
    UISetter::OnMoveToScene("Next", Effect::LoadingAnimation);
    StepSeconds(1);
    PlaySound("xray_scan");
    // The delay belongs to the master of the old scene and must end with it. The three seconds
    // stepped at the end give it the time to run if it had survived.
    CommonUtil::DelayCallback(3, DoorMaster::instance, [] { ADD_FAILURE() << "ran after its scene"; });
    ASSERT_TRUE(Settles());
    EXPECT_FALSE(IsSoundPlaying("xray_scan"));
    StepSeconds(3);
}

TEST_F(SceneDoor, AMissingSceneLeadsToTheBoardAndABadEffectLeavesTheDoorOpen) {
    EXPECT_FALSE(UISetter::OnMoveToScene("Next", Effect::None));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    // That this move is accepted also shows that the refused effect did not leave the door marked
    // as moving.
    UISetter::OnMoveToScene("_nowhere");
    ASSERT_TRUE(Settles());
    EXPECT_EQ(Scenes::ActiveName(), GameData::ContentsSelect);
}

TEST_F(SceneDoor, ARefusedBackLeavesTheScenesRoutinesRunning) {
    bool ran = false;
    DoorMaster::instance->After(0.5f, [&] { ran = true; });
    UISetter::OnMoveToScene("Next");
    // Back comes while a move is under way. It has to be refused before it stops anything, so the
    // routine due at 0.5 seconds still runs.
    DoorMaster::instance->OnBackButton();
    StepSeconds(0.6);
    EXPECT_TRUE(ran);
}

TEST_F(SceneDoor, ActivitiesChangeOnceAtFullWhite) {
    DoorMaster& master = *DoorMaster::instance;
    // An empty name in the list leads nowhere, so the master must not begin a change.
    master.MoveToActivityScene(1);
    EXPECT_FALSE(master.IsMovingToActivity());

    Named("Camera").SetPosition({3, 1});
    const Tween endless = UISetter::TweenScaleBreath(Named("first"), 2);
    // Only the first of these two calls counts: the second comes during the change and is dropped,
    // which is why the index ends at 2.
    master.MoveToActivityScene(2);
    master.MoveToActivityScene(0);
    EXPECT_EQ(master.SpawnParticleEffect(0, {}, {}, 20, true).name, "Hearts");
    // The swap falls between 0.9 and 1.1 seconds. Until then the old activity stays in place; with
    // the swap its endless tween dies and the camera goes back to the origin.
    StepSeconds(0.9);
    EXPECT_TRUE(Named("first").IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(Named("first").IsActive());
    EXPECT_TRUE(Named("second").IsActive());
    EXPECT_FALSE(endless);
    EXPECT_THAT(Named("Camera").Position(), IsNear(0, 0));

    // Skipping in the middle of a change must not start another one.
    master.UseOnlyTestSkip();
    EXPECT_TRUE(Settles());
    EXPECT_EQ(master.currActivityIndex, 2);
}

// One activity may stand at two places in the list; the second time it starts again without being made anew.
TEST_F(SceneDoor, AnActivityAtTwoIndicesIsEnabledAgainButCreatedOnce) {
    OpenObjects(R"(
- use: Common/Camera
- {name: pomu, SkeletonAnimation: }
- name: master
  DoorMaster: {mainCam: Camera, activitySceneList: [check, care, check]}
  children:
    - {name: check, CountedActivity: {mainCharSkelAnim: pomu}}
    - {name: care, active: false, ActivityBase: })");
    DoorMaster& master = *DoorMaster::instance;
    CountedActivity& check = Named<CountedActivity>("check");
    EXPECT_EQ(check.mainCharSkelAnim, &Named<SkeletonAnimation>("pomu"));
    // Index 2 names the same object as index 0. It is enabled once at the start and once on its
    // return, while OnCreate has run only the first time.
    for (const int index : {1, 2}) {
        master.MoveToActivityScene(index);
        ASSERT_TRUE(Settles());
    }
    EXPECT_EQ(master.GetCurrActivityInstance<CountedActivity>(), &check);
    EXPECT_TRUE(Named("check").IsActive());
    EXPECT_FALSE(Named("care").IsActive());
    EXPECT_EQ(check.creations, 1);
    EXPECT_EQ(check.enables, 2);
}

// A zoom into a close view is undone behind the white, whether or not the camera is fitted to the window every frame.
TEST_F(SceneDoor, TheNextActivityOpensWithTheCameraWhereAndAsLargeAsItBegan) {
    for (const std::string camera :
         {"Camera: , CameraAutoAspect: {isRefreshPerUpdate: false}", "Camera: {orthographicSize: 5}"}) {
        SCOPED_TRACE(camera);
        OpenObjects(R"(
- {name: Camera, )" +
                    camera + R"(}
- name: master
  DoorMaster: {mainCam: Camera, activitySceneList: [first, second]}
  children: [{name: first, ActivityBase: }, {name: second, active: false, ActivityBase: }])");
        // The size is read after one frame, so that a camera with CameraAutoAspect has been fitted
        // by then: to 3.6, while the plain one keeps its 5.
        Step();
        Camera& view = Named<Camera>("Camera");
        const float size = view.orthographicSize;
        view.SetPosition({1, 2});
        view.orthographicSize = 2;
        DoorMaster::instance->MoveToActivityScene(1);
        ASSERT_TRUE(StepUntil([] { return !DoorMaster::instance->IsMovingToActivity(); }));
        EXPECT_THAT(view.Position(), IsNear(0, 0));
        EXPECT_EQ(view.orthographicSize, size);
        EXPECT_FLOAT_EQ(size, camera.ends_with("5}") ? 5 : 3.6f);
    }
}

}  // namespace
}  // namespace Scripts::Common
