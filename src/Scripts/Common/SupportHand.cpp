/*
 * Moves a hand that holds out one tool at a time from below the screen. In raises it and hands
 * over the tool, Out frees the tool and lowers the hand when grabEvent fires, and ReturnTool
 * brings hand and tool back together. _toolIndex picks the current tool, and ChangeTool steps it
 * forward. The current tool may be empty or change while a tween runs, so callbacks look it up
 * again when they fire.
 */
#include "Scripts/Common/SupportHand.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

REGISTER_COMPONENT(SupportHand);

void SupportHand::Describe(Fields<SupportHand>& fields) {
    fields.Optional("tools", &SupportHand::tools)
        .Required("returnPos", &SupportHand::returnPos)
        .Optional("targetY", &SupportHand::targetY)
        .Optional("inSoundKey", &SupportHand::inSoundKey)
        .Optional("outSoundKey", &SupportHand::outSoundKey)
        .Optional("returnSoundKey", &SupportHand::returnSoundKey);
}

void SupportHand::OnCreate() {
    constexpr float kParkingDepth = 5;
    // With a RealSize().y of 5 the hand waits at y -10.
    _startPos = {Position().x, -(RealSize().y + kParkingDepth)};
    SetPosition(_startPos);
    SetLocalScale(_defaultScale);
    grabEvent.Add(this, &SupportHand::Out);
}

void SupportHand::OnFirstFrame() {
    for (const Ref<GrabObjectBase>& tool : tools) {
        if (tool) tool->supportHand = this;
    }
}

Tween SupportHand::In(bool playTouchGuide, Action endCallBack, bool playHandInSound) {
    // With no tool the hand stays where it is, and endCallBack is not called.
    if (!CurrentTool()) return {};
    if (playHandInSound) PlaySound(inSoundKey);
    // A return still under way would go on moving the hand against this rise. ReturnTool stores
    // its new sequence after calling In, so this ends just the earlier one.
    _returnSeq.Kill();
    SetLocalScale(_defaultScale);
    // No grabbing during the rise. On arrival a tool with a linked object starts that object's
    // event instead of getting its touch back here.
    CurrentTool()->SetActiveTouch(false);
    return Tweens::MoveY(this, targetY, _returnDuration).SetEase(Ease::OutBack).OnComplete(this, [=, this] {
        if (const Ref<GrabObjectBase> tool = CurrentTool(); tool && tool->linkObject) {
            tool->linkObject->startLinkObjectEvent();
        } else if (tool) {
            tool->SetActiveTouch(true);
        }
        endCallBack();
        // Looked up once more, because endCallBack may have changed the tool.
        if (playTouchGuide && CurrentTool()) CurrentTool()->PlayTouchGuide();
    });
}

Tween SupportHand::Out(GameObject& grabObject, bool linear) {
    PlaySound(outSoundKey);
    // The tool leaves the hand first, or it would be carried down with it.
    grabObject.SetParent(_activityParent);
    return Tweens::MoveY(this, _startPos.y, 0.5f).SetEase(linear ? Ease::Linear : Ease::InBack);
}

Tween SupportHand::ReturnTool(Action endCallback, float addY, bool playHandInSound) {
    constexpr float kPowerPerUnit = 0.2f;
    const Ref<GrabObjectBase> tool = CurrentTool();
    if (!tool) return {};
    // Done before the jump, whose end point {0, addY} is then relative to returnPos.
    tool->SetParent(returnPos);
    PlaySound(returnSoundKey);
    const Action offerAgain{this, [this, endCallback] {
                                // The callback comes first, so a tool it swaps in is the one
                                // offered.
                                endCallback();
                                if (!CurrentTool()) return;
                                CurrentTool()->SetActiveTouch(true);
                                CurrentTool()->PlayTouchGuide();
                            }};
    const Tween rise = In(true, {}, playHandInSound).OnComplete(this, [this, offerAgain] {
        UISetter::BounceScaleEvent(this).OnComplete(offerAgain);
    });
    // The hop grows with the sideways distance: 3 units give a power of 0.6, and a tool straight
    // above gives 0.
    const float power = std::abs(tool->Position().x - returnPos->Position().x) * kPowerPerUnit;
    return _returnSeq = Sequence(this).Append(Tweens::LocalJump(tool, {0, addY}, power, _returnDuration)).Join(rise);
}

// The return without sound or tween; the tool's touch and the hand's position are left as they
// are.
void SupportHand::ImmediatelyReturnTool(float addY) {
    if (!CurrentTool()) return;
    CurrentTool()->SetParent(returnPos);
    CurrentTool()->SetLocalPosition({0, addY});
}

void SupportHand::ChangeTool() {
    // The index may come to rest one past the last tool, and further calls then do nothing.
    if (_toolIndex >= tools.size()) return;
    ShowTool(false);
    ++_toolIndex;
    ShowTool(true);
}

void SupportHand::ShowTool(bool shown) {
    const Ref<GrabObjectBase> tool = CurrentTool();
    if (!tool) return;
    tool->SetActive(shown);
    tool->SetActiveLinkObject(shown);
}

void SupportHand::ChangeCurrTool(ObjectRef changeObject) {
    if (_toolIndex >= tools.size()) return;
    // The object must carry a GrabObjectBase, since the next line uses it unchecked.
    tools[_toolIndex] = changeObject->GetComponent<GrabObjectBase>();
    // OnFirstFrame linked just the tools listed at that time, so a replacement is linked here.
    tools[_toolIndex]->supportHand = this;
}

}  // namespace Scripts::Common
