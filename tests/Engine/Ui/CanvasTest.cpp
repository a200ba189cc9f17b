/*
 * Builds small canvases from scene text and checks layout, drawing order, text textures and
 * pointer hits. Expected numbers come from a 1280 by 720 canvas centred on the camera, with 100
 * canvas units to one world unit. Changes made in code reach the layout at the next Step.
 */
#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Offscreen.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Text.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

class CanvasTest : public GameTest {
protected:
    // The children are spliced into a one-line list, so several must be separated by commas.
    void OpenCanvas(const std::string& children) {
        OpenObjects("- {name: canvas, Canvas: {sortingOrder: 5}, CanvasScaler: , children: [" + children +
                    "]}\n- {name: camera, Camera: }");
    }
};

TEST_F(CanvasTest, AnchorsFollowTheScreenAndTheCameraAndKeepWhatCodeSet) {
    OpenCanvas(R"({name: corner, at: [-40, -20], RectTransform: {anchor: TopRight, size: 100}},
                  {name: bar, RectTransform: {anchor: Bottom, stretch: Width, size: [-80, 50]}})");
    auto& corner = Named<RectTransform>("corner");
    // The anchor also sets the pivot: the top right corner itself lies 40 and 20 inside the canvas
    // corner at (640, 360), which gives (600, 340).
    EXPECT_THAT(corner.WorldBounds().max, IsNear(6, 3.4));

    corner.SetLocalPosition({540, 300});
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(-100, -60));
    // The canvas keeps its height of 720 and widens to 1440. The corner stays 100 from the right
    // edge, 720 - 100 = 620, plus the camera's 10 world units: 16.2. The bar becomes 1440 - 80 =
    // 1360 wide.
    Screen::SetSize(2160, 1080);
    Named("camera").SetPosition({10, 0});
    Step();
    EXPECT_THAT(corner.Position(), IsNear(16.2, 3));
    EXPECT_THAT(Named<RectTransform>("bar").Size(), IsNear(1360, 50));

    const Rect before = corner.WorldBounds();
    corner.SetPivotInPlace({0, 0.5f});
    corner.SetParent(Named("bar"));
    Step();
    // Neither a new pivot nor a new parent may move the box, even after another layout pass.
    EXPECT_THAT(corner.WorldBounds().min, IsNear(before.min.x, before.min.y));
}

TEST_F(CanvasTest, AGroupSetsOutItsActiveChildrenAndGrowsWithThem) {
    OpenCanvas(R"({name: grid, RectTransform: {pivot: [0, 1]}, SizeFitter: ,
                   LayoutGroup: {columns: 2, spacing: 10, padding: 5, align: TopLeft},
                   children: [{name: "cell_${i}", repeat: 3, RectTransform: {size: [100, 40]}}]})");
    // Width is 5 + 100 + 10 + 100 + 5 and height 5 + 40 + 10 + 40 + 5. The third cell starts the
    // second row, with its centre 75 below the top.
    EXPECT_THAT(Named<RectTransform>("grid").Size(), IsNear(220, 100));
    EXPECT_THAT(Named("cell_2").LocalPosition(), IsNear(55, -75));
    Named("cell_0").SetActive(false);
    Step();
    // With cell_0 off, the other two share one row and cell_2 moves to the second column: 5 + 100
    // + 10 + 50 = 165.
    EXPECT_THAT(Named<RectTransform>("grid").Size(), IsNear(220, 50));
    EXPECT_THAT(Named("cell_2").LocalPosition(), IsNear(165, -25));
}

TEST_F(CanvasTest, RenderersBelowItTakeItsOrderClipAndFade) {
    OpenCanvas(R"({name: window, RectTransform: {size: 200}, Mask: , CanvasGroup: {alpha: 0.5}, children: [
                    {name: sprite, SpriteRenderer: {size: 400, color: "#000000", sortingOrder: 99}}]},
                  {name: front, at: [80, 0], RectTransform: {size: 20}, Image: {color: "#ff0000"}},
                  {name: gauge, at: [-300, 0], RectTransform: {size: 100},
                   Image: {color: "#0000ff", fill: Bottom, fillAmount: 0.25}})");
    const Image shot = Offscreen().Capture();
    // Black at half fade over white gives 128. At 720 the red image wins although the sprite asks
    // for order 99, and at 790 the mask, which ends at 740, has cut the sprite off.
    EXPECT_NEAR(shot.At(640, 360).r, 128, 2);
    EXPECT_EQ(shot.At(720, 360), Pixel::From({1, 0, 0}));
    EXPECT_EQ(shot.At(790, 360), Pixel::From(kWhite));
    // Rows count upwards from the bottom. The gauge spans 310 to 360 below its middle, and a
    // quarter fill ends at 335, between the two samples.
    EXPECT_EQ(shot.At(340, 330), Pixel::From({0, 0, 1}));
    EXPECT_EQ(shot.At(340, 340), Pixel::From(kWhite));
}

TEST_F(CanvasTest, ATextIsRasterisedAgainOnlyForNewWordsOrANewDensity) {
    OpenCanvas("{name: words, Text: {text: Hello}}");
    Frame frame;
    const auto drawn = [&] {
        Step();
        frame.Build();
        // Holding a Ref keeps the old texture alive, so a new one cannot turn up at the same
        // address and pass for it.
        return Ref(frame.Batches().Commands().back().style.texture);
    };
    const Ref<const Texture> first = drawn();
    const int width = first->Width();
    Named("words").SetLocalScale(0.3f);
    Named<Text>("words").color.a = 0.5f;
    EXPECT_EQ(drawn(), first);
    Screen::SetSize(2560, 1440);
    EXPECT_NEAR(drawn()->Width(), 2 * width, 8);
    Named<Text>("words").SetText("Hello again");
    // width was measured at the old density, so the doubled Hello is already about 2 * width and
    // the longer text must pass 3.
    EXPECT_GT(drawn()->Width(), 3 * width);
}

TEST_F(CanvasTest, TheFrontmostCatchingGraphicIsUnderThePointer) {
    OpenObjects(R"(
- {name: camera, Camera: }
- {name: overlay, Canvas: {renderMode: Overlay}, children: [{name: top, RectTransform: {size: 20}, Image: }]}
- name: high
  Canvas: {sortingOrder: 2}
  children:
    - {name: clear, RectTransform: {size: 100}, Image: {color: "#00000000"}}
    - {name: window, RectTransform: {size: 50}, Mask: , children: [{name: cut, RectTransform: {size: 900}, Image: }]}
    - {name: passive, RectTransform: {size: 900}, Image: {raycastTarget: false}}
    - {name: group, RectTransform: {size: 900}, Image: , CanvasGroup: {blocksRaycasts: false}}
- {name: low, Canvas: {sortingOrder: 1}, children: [{name: back, RectTransform: {size: 200}, Image: }]}
)");
    // Distances from the centre, against half sizes of 10 for top, 25 for the mask around cut, 50
    // for clear and 100 for back. Full transparency still catches; passive and group cover all
    // these points but let them through.
    const std::pair<float, std::string> cases[] = {{5, "top"}, {20, "cut"}, {40, "clear"}, {90, "back"}, {150, ""}};
    for (const auto& [x, name] : cases) {
        const Graphic* hit = EventSystem::GraphicAt({640 + x, 360});
        EXPECT_EQ(hit ? hit->Name() : "", name);
    }
}

}  // namespace
}  // namespace Engine
