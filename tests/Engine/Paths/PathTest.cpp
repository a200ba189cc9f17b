/*
 * Checks points along a path built from scene text and the thinning of a closed outline. Path
 * positions are in world space and follow the objects that anchors are tied to.
 */
#include "Engine/Paths/BezierPath.h"
#include "Engine/Paths/Outline.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

using PathTest = GameTest;

TEST_F(PathTest, SegmentsShareTheRangeByLengthAndAnchorsRideOnObjects) {
    OpenObjects(R"(
- {name: hose, at: [1, 0], BezierPath: {anchors: [{}, {at: [1, 0]}, {on: nozzle}]}}
- {name: nozzle, at: [5, 0]})");
    const BezierPath& hose = Named<BezierPath>("hose");
    EXPECT_THAT(hose.PointAt(-1), IsNear(1, 0));
    // In world space the anchors lie at x 1, 2 and 5, so the segments are 1 and 3 long. A quarter
    // of the range ends the first, and 0.625 is 2.5 units along, at 3.5. Values below 0 clamp to
    // the start.
    EXPECT_THAT(hose.PointAt(0.25f), IsNear(2, 0));
    EXPECT_THAT(hose.PointAt(0.625f), IsNear(3.5f, 0));
    Named("nozzle").SetY(2);
    EXPECT_THAT(hose.Sample(5).back(), IsNear(5, 2));
}

TEST_F(PathTest, SimplifyingKeepsCornersAndNeverFlattens) {
    const std::vector<Vec2> dented{{0, 0}, {1, 0.05f}, {2, 0}, {2, 2}, {1, 1.5f}, {0, 2}, {0, 1}};
    // The 0.05 bump is within the tolerance and goes, while the 0.5 notch stays. The last point
    // lies on the closing edge from (0, 2) to (0, 0), so it goes too.
    EXPECT_EQ(SimplifyOutline(dented, 0.1f), (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {1, 1.5f}, {0, 2}}));
    EXPECT_GE(SimplifyOutline(dented, 10).size(), 3u);
}

}  // namespace
}  // namespace Engine
