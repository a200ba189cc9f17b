/*
 * Turns drags and timed steps into moves of the column, and keeps the icon list matched to them. A
 * press arms the distance check, OnLateUpdate decides whether the drag counts as a swipe, and the
 * release then springs the holder back or rolls it on. A swipe moves the holder and afterwards
 * hands that shift to the icons, while idle scrolling and gap closing move the icons themselves.
 * Each roll swaps icons through Replace, one out and one in, so the list keeps its length.
 */
#include "Scripts/05_ContentsSelect/IconRowScroller.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/05_ContentsSelect/IconController.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

REGISTER_COMPONENT(IconRowScroller);

constexpr auto kRollSound = "contents_display_change";

void IconRowScroller::Describe(Fields<IconRowScroller>& fields) {
    fields.Required("myIndex", &IconRowScroller::myIndex);
}

void IconRowScroller::OnCreate() {
    // The first child must exist and carry a UserInput, since later methods use both without a
    // check.
    _iconParent = Object().Child(0);
    _scrollerInput = _iconParent->GetComponent<UserInput>();
}

void IconRowScroller::OnFirstFrame() {
    _scrollerInput->onPress.Add(this, &IconRowScroller::OnPressScroller);
    _scrollerInput->onRelease.Add(this, &IconRowScroller::OnReleaseScroller);
    // Back from the sticker book, the board may have filled and opened the column already.
    if (_iconList.empty()) ActiveInput(false);
}

void IconRowScroller::OnLateUpdate() {
    const float offset = _iconParent->LocalPosition().y;
    if (!_bScrolling || std::abs(offset) <= _skipY) return;
    // Ends the watch until EndSwipe or the next press, so that the roll to 2.1 does not count as a
    // swipe itself. With _bReturn false the release picks MoveIcon: an offset of 0.3 passes the
    // limit of 0.25 and slides up, -0.3 slides down.
    _bReturn = _bScrolling = false;
    _slideUp = offset > 0;
    InputManager::Instance().InputRelease();
}

void IconRowScroller::AddIcon(Ref<StageIcon> icon, int addIndex) {
    if (addIndex == kBottom) _iconList.push_back(icon);
    if (addIndex == kTop) _iconList.insert(_iconList.begin(), icon);
}

void IconRowScroller::SetIconsTouchable(bool touchable) {
    std::string offered;
    for (int i = 0; i < std::ssize(_iconList); ++i) {
        // Goes by list position, so of four icons 1 and 2 qualify. Call this again once the list
        // has changed, or the flags stay with the old neighbours.
        const bool choosable = touchable && i != kTop && i != kBottom;
        _iconList[i]->SetIconTouchable(choosable);
        if (!choosable || !Camera::Main()) continue;
        const SIcon& patient = _iconList[i]->iconData;
        const Vec2 point = Camera::Main()->WorldToScreen(_iconList[i]->Position());
        offered +=
            fmt::format(" {},{},{} at {:.0f} {:.0f}", LowerName(patient.activityKind), LowerName(patient.animalKind),
                        LowerName(patient.color), point.x, Screen::Height() - point.y);
    }
    // Which patients can be chosen, and where in the window, for a script that plays the real game.
    Log::Debug("column {} offers{}", myIndex, offered);
}

void IconRowScroller::ActiveDrag(bool active) {
    _scrollerInput->allowYAxis = _scrollerInput->allowUp = _scrollerInput->allowDown = active;
}

void IconRowScroller::OnPressScroller(UserInput&) {
    _bReturn = _bScrolling = true;
    iconController->KillIdleScrolling();
    ActiveDrag(true);
}

void IconRowScroller::OnReleaseScroller(UserInput&) {
    iconController->SetIdleScrolling();
    iconController->PlayIdleScrolling();
    ActiveDrag(false);
    // Reads the verdict and resets it in one step, so a release without a new swipe springs back.
    if (std::exchange(_bReturn, true)) {
        ReturnIcon();
    } else {
        MoveIcon(_slideUp);
    }
}

void IconRowScroller::ReturnIcon() {
    constexpr float kUnitsPerSecond = 4;
    SetIconsTouchable(false);
    // BySpeed makes the 4 a speed and not a duration: a holder left at 0.2 is back after 0.05
    // seconds.
    Tweens::LocalMoveY(_iconParent, 0, kUnitsPerSecond)
        .BySpeed()
        .SetEase(Ease::OutBack)
        .OnComplete(this, &IconRowScroller::EndSwipe);
}

void IconRowScroller::MoveIcon(bool bUp) {
    // Neither a new press nor the end of an earlier snap back may make this very move count as a second swipe.
    ActiveInput(false);
    Tweens::Kill(_iconParent);
    SetIconsTouchable(false);
    PlaySound(kRollSound);
    Tweens::LocalMoveY(_iconParent, bUp ? kSlotHeight : -kSlotHeight, _scrollDuration - 0.2f)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this, bUp] {
            ResetToIconParent(bUp);
            ActiveInput(true);
            EndSwipe();
        });
}

void IconRowScroller::EndSwipe() {
    _bScrolling = true;
    ActiveDrag(true);
    SetIconsTouchable(true);
}

// The holder drops back by one slot and the icons gain one, which cancels out on screen: after a
// swipe up the holder goes from 2.1 to 0 and each icon rises by 2.1. Replace comes after the loop,
// or the new icon would be shifted as well.
void IconRowScroller::ResetToIconParent(bool isUp) {
    _iconParent->SetLocalPosition({});
    for (const Ref<StageIcon>& icon : _iconList)
        icon->SetPosition(icon->Position() + Vec2(0, isUp ? kSlotHeight : -kSlotHeight));
    Replace(isUp ? kTop : kBottom, isUp)->Object().Destroy();
}

Ref<StageIcon> IconRowScroller::Replace(int index, bool isUp) {
    const Ref<StageIcon> leaving = _iconList.at(index);
    _iconList.erase(_iconList.begin() + index);
    AddIcon(iconController->RespawnIcon(leaving->iconData, myIndex, isUp), isUp ? kBottom : kTop);
    return leaving;
}

Tween IconRowScroller::RiseFrom(int index) {
    const Tween rise = Sequence(this);
    for (int i = index; i < std::ssize(_iconList); ++i) {
        // Each target is fixed here from the current position, and inserting at 0 lets the icons
        // move together.
        rise.Insert(0, Tweens::MoveY(_iconList[i], _iconList[i]->Position().y + kSlotHeight, _scrollDuration)
                           .SetEase(Ease::OutBack));
    }
    return rise;
}

Tween IconRowScroller::IconIdleScroll() {
    ActiveInput(false);
    SetIconsTouchable(false);
    // Must be built before Replace, so that it carries the leaving icon along and does not move
    // the new one.
    _scrollSeq = RiseFrom(kTop);
    const Ref<StageIcon> leaving = Replace(kTop, true);
    PlaySound(kRollSound);
    return _scrollSeq.OnComplete(this, [this, leaving] {
        ActiveInput(true);
        SetIconsTouchable(true);
        leaving->Object().Destroy();
    });
}

Tween IconRowScroller::ScrollSecondIcon(Action onCompleteCallback, bool activeIcon) {
    return _scrollSeq = CloseGap(1, onCompleteCallback, activeIcon);
}

Tween IconRowScroller::ScrollThirdIcon(Action onCompleteCallback, bool activeIcon) {
    return _scrollThirdSeq = CloseGap(2, onCompleteCallback, activeIcon);
}

// For index 1, icon 1 shrinks for 0.2 seconds, then icons 1 to 3 rise for 0.5 while icon 0 stays.
// The leaving icon is part of that rise, so it is destroyed only at the end.
Tween IconRowScroller::CloseGap(int index, Action onCompleteCallback, bool activeIcon) {
    SetIconsTouchable(false);
    const Tween rise = RiseFrom(index);
    const Ref<StageIcon> leaving = Replace(index, true);
    PlaySound(kRollSound);
    return Sequence(this).Append(Tweens::Scale(leaving, 0, 0.2f)).Append(rise).OnComplete(this, [=, this] {
        leaving->Object().Destroy();
        SetIconsTouchable(activeIcon);
        onCompleteCallback();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
