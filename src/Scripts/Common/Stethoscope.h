#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/GrabObjectBase.h"
#include "Scripts/Common/StethoTouchPoint.h"

namespace Scripts::Common {

// The chest piece on the end of the tube. The child drags it to one place after another; at each it waits for the
// place's gauge, and comes back. Its sounds, and where it first fits its touch box, are each department's own.
class StethoChestPiece : public GrabObjectBase {
public:
    static constexpr int kPoints = 3;

    static void Describe(Fields<StethoChestPiece>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    // Arms it where it is now; endCallback runs after the last place.
    void InitScopeButton(Action endCallback);
    void UpdateTouchPoint();

    std::vector<Ref<GameObject>> touchPoints;

protected:
    // What a heard place leaves, with the department's own effect.
    virtual void OnHeard(const StethoTouchPoint& point) = 0;

    // As the first place shows, and as each later one does; empty for none.
    std::string _firstPointSoundKey, _nextPointSoundKey;
    // The touch box is fitted to the picture at the first touch, not once it is armed.
    bool _bFitAtFirstTouch = false;

private:
    void FirstShowPoint();
    void ShowPoint() { touchPoints.at(_pointIndex)->SetActive(true); }
    void Arrive(const Ref<StethoTouchPoint>& point);

    Ref<SpriteRenderer> _buttonSr;
    int _pointIndex = 0;
    Action _stethoEndCallback;
    bool _bWaitEvent = false;
};

// The stethoscope in the hand. One tap takes it to its place at the foot of the screen, and from then on the child
// works its chest piece, element 1 of its pictures. When the last place is heard it tells the department and goes.
class Stethoscope : public GrabObjectBase {
public:
    static constexpr float kTubeWidth = 0.3f;

    static void Describe(Fields<Stethoscope>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    // Late, so that the tube keeps up with the chest piece's moves of this frame.
    void OnLateUpdate() override { drawBezier->SetLine(DrawBezier::kResolution); }
    // Neither the select sound nor the held scale of other tools: a tap sets it down.
    void OnPress() override;

    void ReadyToStethoScope();

    Ref<DrawBezier> drawBezier;
    // Element 1 is the chest piece.
    std::vector<Ref<SpriteRenderer>> stethoScopeSrs;

protected:
    // The department's next step, once every place is heard.
    virtual void OnHeardAll() = 0;

    // As it is set down.
    std::string _selectSoundKey;

private:
    void Finish();

    Ref<StethoChestPiece> _buttonInput;
    Ref<LineRenderer> _lineRenderer;
};

}  // namespace Scripts::Common
