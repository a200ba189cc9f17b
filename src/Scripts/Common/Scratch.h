#pragma once

#include "Scripts/Common/PixelSurface.h"

namespace Scripts::Common {

// A picture that the brush wipes away. Only the brush's fully opaque pixels cut.
class Scratch : public PixelSurface {
public:
    static void Describe(Fields<Scratch>& fields);

    void SketchClear(float time = 0) override;
    // A held finger draws no more until the surface is armed again.
    void StopScratch() { _bTouched = false; }
    void TouchEnded() { isDrawing = false; }
    // A stroke at brushPosition with no touch, whether or not the surface is armed, enabled or paused. Its
    // completion too is reported once for each picture that SketchInit prepares, however long it goes on.
    void NoneTouchSketchBegan() { BeginStroke(); }
    void NoneTouchSketchMove() { MoveStroke(); }

    // False starts with the picture's negative and fills the picture in.
    bool isScratch = true;

private:
    void Prepare(const Asset<Sprite>& copy) override;
    int BrushThreshold() const override { return 255; }
    bool Work(size_t first, size_t count) override;
    void TestCompletion() override;
    void BeginStroke() override;

    bool _isComplete = false;
};

}  // namespace Scripts::Common
