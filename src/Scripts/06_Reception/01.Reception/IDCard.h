#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/GrabObjectBase.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

class Scanner;

// The patient's card. It goes back into the receptionist's hand unless it is dropped on the scanner.
class IDCard : public GrabObjectBase {
public:
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    void InitIDCard(const std::string& spriteName, const Asset<Atlas>& atlas, Ref<SpriteRenderer> guideLine,
                    ObjectRef returnParent);
    // Pops up in the hand, and can then be taken.
    void OnHandIDCard();
    void SetSortingOrder(int order) { _cardSr->sortingOrder = order; }
    void ReturnToChar();

private:
    void StickTo(Scanner& scanner);
    void BackInHand();

    Ref<SpriteRenderer> _guideLine, _cardSr;
    Tween _guideSeq;
    Ref<GameObject> _grabParent, _returnParent;
};

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
