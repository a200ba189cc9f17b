// The framework's parts together, in a scene of one tool that is played by the pointer alone.
#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Painting.h"
#include "Scripts/Common/Scratch.h"
#include "Scripts/Common/SpineReactCollider.h"
#include "Support/GameTest.h"
#include "Support/TestContent.h"

namespace Pomuru_Vetaria::Scripts {
namespace {

using Effect = ScreenData::ScreenEffectType;

// EFFECT is a placeholder that Open replaces. The gauge holds 3 because there are three jobs, the
// spot, the scratch and the painting, and each adds one. They lie at x = -2, 0 and 2, where Play
// rubs.
constexpr auto kScene = R"(
objects:
  - use: Common/Camera
  - {use: Common/Canvas, children: [{use: Common/BackButton}]}
  - name: master
    SmallMaster: {mainCam: Camera, soundSourceData: Common/common, backButton: BackButton}
    children:
      - name: activity
        SmallActivity: {hand: hand, sponge: sponge, gauge: gauge, bin: trashBox, dirt: scratch, cream: painting, leaveBy: EFFECT}
        children:
          - use: Common/ScreenGauge
            with: {max: 3}
          - use: Common/TrashBox
          - name: cat
            SkeletonAnimation: {rig: Design/spine_export/00_common/persian_SkeletonData}
          - name: spot
            at: [-2, 1]
            Rigidbody:
            CircleCollider: {radius: 0.5}
            SpineReactCollider: {targetSkelAnim: cat, slotName: tail, targetGrabObject: sponge, targetCollider: tip, useDuration: true, endDuration: 0.5}
          - {use: Common/Scratch, with: {picture: "Common/fixtures#gauge_marker"}, at: [0, 1], Scratch: {brushPosition: tip}}
          - {use: Common/Painting, with: {picture: "Common/fixtures#gauge_marker"}, at: [2, 1], Painting: {brushPosition: tip}}
          - use: Common/SupportHand
            SupportHand: {tools: [sponge]}
            children:
              - name: holder
                children: [{name: sponge, use: Common/Tool, with: {class: SmallSponge, sprite: "Common/fixtures#tray_plaster"}}]
)";

class SmallMaster : public SingletonMasterScene<SmallMaster> {};
REGISTER_COMPONENT(SmallMaster);

// Ties the parts together: the gauge comes in, then the hand with the sponge; each finished job
// fills the gauge, and the sponge dropped in the bin calls Leave.
class SmallActivity : public ActivityBase {
public:
    static void Describe(Fields<SmallActivity>& fields) {
        using Self = SmallActivity;
        fields.Required("hand", &Self::hand)
            .Required("sponge", &Self::sponge)
            .Required("gauge", &Self::gauge)
            .Required("bin", &Self::bin);
        fields.Required("dirt", &Self::dirt).Required("cream", &Self::cream).Required("leaveBy", &Self::leaveBy);
    }

    void OnFirstFrame() override {
        // The hand is initialised before the gauge starts to come in, because the end of that
        // movement is what calls it in.
        hand->Init(this);
        gauge->GaugeIn({this, [this] { hand->In(); }});
        sponge->onCompleteCallback.Add(this, &SmallActivity::Count);
        for (PixelSurface* surface : {dirt.Get(), cream.Get()}) {
            surface->SketchInit();
            surface->SketchStart();
            surface->onPaintComplete.Add(this, &SmallActivity::Count);
        }
    }
    // All three jobs end here, in whatever order they are done. The count is kept by the gauge
    // alone, which gets the arrival of the trash box as its callback.
    void Count() { gauge->FillGauge(1, {bin, &TrashBox::BoxIn}); }
    void Leave() {
        // The delay belongs to the activity, so it is dropped if Back has taken the scene away in
        // the meantime.
        CommonUtil::DelayCallback(1, this, [this] { UISetter::OnMoveToScene("Next", leaveBy); });
    }

    Ref<SupportHand> hand;
    Ref<GrabObjectBase> sponge;
    Ref<Gauge> gauge;
    Ref<TrashBox> bin;
    Ref<PixelSurface> dirt, cream;
    Effect leaveBy = Effect::Fade;
};
REGISTER_COMPONENT(SmallActivity);

// The one tool of the scene. It finds its activity through the master at each use and keeps no
// reference of its own.
class SmallSponge : public GrabObjectBase {
    static Ref<SmallActivity> Activity() { return SmallMaster::instance->GetCurrActivityInstance<SmallActivity>(); }

    void OnPress() override {
        GrabObjectBase::OnPress();
        PauseGuide();
        LeaveHand();
        // Surfaces take no stroke until they are armed, so both are armed whenever the sponge is
        // picked up.
        Activity()->dirt->isTouchReady = Activity()->cream->isTouchReady = true;
    }
    void OnRelease() override {
        GrabObjectBase::OnRelease();
        // Touch is switched off before the target is looked up, so the sponge cannot be grabbed on
        // its way back to the hand or into the bin.
        SetActiveTouch(false);
        const Ref<TrashBox> bin = DropTargetAt<TrashBox>(Position());
        if (!bin) return void(supportHand->ReturnTool());
        // The sponge becomes a child of the box and so goes out together with it; Leave follows as
        // the callback of BoxOut.
        SetParent(bin);
        bin->BoxOut(this, {}, {Activity(), &SmallActivity::Leave});
    }
};
REGISTER_COMPONENT(SmallSponge);

class SmallTreatment : public GameTest {
protected:
    SmallTreatment() {
        _content.Write("Next.scene.yaml", "objects: [{use: Common/Camera}]");
        _content.Write("Board/05.ContentsSelect.scene.yaml", "objects: [{use: Common/Camera}]");
    }

    void Open(Effect effect) {
        // Every run starts from a restarted game, so a run that was cut short by Back leaves
        // nothing to the next.
        Restart();
        std::string scene = kScene;
        Scenes::Open("small", DataNode::Parse(scene.replace(scene.find("EFFECT"), 6, EnumName(effect)), "small"));
    }

    // The child's gestures do not depend on the scene, so they go on whatever happens to it.
    void Play() {
        const Vec2 inHand(4.5, -1.4);
        StepSeconds(1.5);
        // Let go of away from the bin, the sponge has to return to the hand; the press below, at
        // the same place, works only if it did.
        Drag(inHand, {3, 2.5});
        StepSeconds(1.5);
        Press(inHand);
        // Eight short strokes over each job, 0.3 to either side and from y = 0.8 up to 1.15, round
        // the height of 1 at which all three lie. The sponge is held throughout, so one press has
        // to serve all of them.
        for (const float x : {-2, 0, 2}) {
            for (int stroke = 0; stroke < 8; ++stroke) DragTo({x + (stroke % 2 ? 0.3f : -0.3f), 0.8f + 0.05f * stroke});
        }
        // Gives the surfaces time to clear and the trash box time to come in before the sponge is
        // dropped there.
        StepSeconds(3);
        DragTo({-4.4, -2});
        Release();
        StepSeconds(12);
    }

private:
    TestContent _content;
};

TEST_F(SmallTreatment, IsPlayedToItsEndAndLeftThroughEachEffect) {
    for (const Effect effect :
         {Effect::Fade, Effect::LoadingAnimation, Effect::Focus, Effect::LoadingSpine, Effect::LoadingProgress}) {
        // Switches the kind of pointer from one effect to the next, so the whole game is played
        // both ways.
        useFinger = !useFinger;
        Open(effect);
        Play();
        EXPECT_EQ(Scenes::ActiveName(), "Next") << EnumName(effect);
    }
}

TEST_F(SmallTreatment, BackIsCleanAtAnyMoment) {
    // Back is pressed at a different moment in each run, every 0.45 seconds. Play lasts longer
    // than 15 seconds, so the key always falls within it. Up to second 11 the board is the only
    // accepted end, since no scene has the empty name.
    for (float second = 0; second < 15; second += 0.45f) {
        Open(Effect::Fade);
        // The delay belongs to the test and not to the scene, so the key is posted even when the
        // scene has already gone.
        CommonUtil::DelayCallback(second, this, [] { Engine::Input::PostKey(Key::Escape); });
        Play();
        // Once the scene is leaving by itself, Back is refused.
        EXPECT_THAT(Scenes::ActiveName(), testing::AnyOf(GameData::ContentsSelect, second > 11 ? "Next" : ""))
            << second;
        EXPECT_FALSE(UISetter::IsOnMoveScene());
    }
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts
