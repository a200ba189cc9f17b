#pragma once

#include "Scripts/05_ContentsSelect/StageIcon.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

// One column of the board: four icons, of which the middle two show. It always moves by exactly one slot.
// Its first child holds the icons and is what a swipe moves.
class IconRowScroller : public Component {
public:
    static constexpr int kTop = 0, kBottom = 3;
    static constexpr float kSlotHeight = 2.1f;

    static void Describe(Fields<IconRowScroller>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    // After the input of the step, so that even a flick is seen before its release.
    void OnLateUpdate() override;

    // Only at kTop or kBottom.
    void AddIcon(Ref<StageIcon> icon, int addIndex);
    SIcon GetStageIcon(int index) const { return _iconList.at(index)->iconData; }
    void SetIconsTouchable(bool touchable);
    void ActiveInput(bool active) { _scrollerInput->SetEnabled(active); }
    void ActiveDrag(bool active);

    void OnPressScroller(UserInput& input);
    void OnReleaseScroller(UserInput& input);
    void MoveIcon(bool bUp);
    void ReturnIcon();
    void ResetToIconParent(bool isUp);

    Tween IconIdleScroll();
    // The patient in the upper or the lower visible row leaves, and those below move up.
    Tween ScrollSecondIcon(Action onCompleteCallback, bool activeIcon);
    Tween ScrollThirdIcon(Action onCompleteCallback, bool activeIcon);

    Ref<IconController> iconController;
    int myIndex = -1;

private:
    static constexpr float _scrollDuration = 0.5f;
    static constexpr float _skipY = 0.25f;

    void EndSwipe();
    // Takes that icon off the list, and adds the next patient at the end that the column moves away from.
    Ref<StageIcon> Replace(int index, bool isUp);
    // Of the icon at that position and those below it.
    Tween RiseFrom(int index);
    Tween CloseGap(int index, Action onCompleteCallback, bool activeIcon);

    std::vector<Ref<StageIcon>> _iconList;
    Ref<GameObject> _iconParent;
    Ref<UserInput> _scrollerInput;
    bool _slideUp = false;
    // The drag has not gone far enough to be a swipe.
    bool _bReturn = true;
    // That distance is being watched.
    bool _bScrolling = true;
    Tween _scrollSeq, _scrollThirdSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
