/*
 * Lets the child carry cubes from the box to the tub. Touching a cube with empty tongs grabs it, a
 * release over the tub offers it to HotBath, and CheckDropIce hears whether it was taken. The last
 * drop sends box and tongs away and starts the activity's next step.
 */
#include "Scripts/16_Hot/02_HotBath/02_Icing/IcePincette.h"

#include "Scripts/16_Hot/02_HotBath/HotBath.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing {

REGISTER_COMPONENT(IcePincette);

void IcePincette::Describe(Fields<IcePincette>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(pincettes, grabPoint, iceBox);
    SCENE_METHODS(InitGuide);
}

void IcePincette::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(pincettes);
}

void IcePincette::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(70, {this, [this] { SetParent(_bathActivity); }}, {this, [this] { RefreshGrabInput(pincettes); }});
    PauseGuide();
}

void IcePincette::OnRelease() {
    GrabObjectBase::OnRelease();
    // Away from the tub the cube stays in the tongs, and the guide starts again.
    if (const Ref<HotBath> tub = DropTargetAt<HotBath>(reactCollider2D->Position()); tub && _bGrab) {
        tub->DropIce(_grabIce, {this, &IcePincette::CheckDropIce});
    }
    PlayGuide();
}

void IcePincette::OnContactBegin(Collider& other) {
    const Ref<BathIce> ice = other.GetComponent<BathIce>();
    if (!ice || _bGrab) return;
    _grabIce = ice;
    iceBox->BounceBox();
    PlaySound("hot_5_tong_ice");
    SetGrab(true);
    ice->Grab(grabPoint);
}

void IcePincette::SetGrab(bool grab) {
    _bGrab = grab;
    pincettes.at(1)->SetActive(grab);
    pincettes.at(2)->SetActive(!grab);
}

void IcePincette::CheckDropIce(bool dropped) {
    if (!dropped) return;
    _grabIce = nullptr;
    SetGrab(false);
    // The count goes up before the test, so with five places the fifth drop gets past this line.
    if (++_dropCount < HotBath::kIcePlaces) return;
    iceBox->BoxOut();
    ObjectOut(kRight, {_bathActivity, &HotBathActivity::EndDropIce});
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing
