#pragma once

#include "Scripts/18_Hoteling/03_Care/HotelCareAnimal.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

// The bedtime snack. Held to the guest's mouth it is eaten in three bites; let go elsewhere it jumps back.
class HotelSnack : public GrabObjectBase {
public:
    static constexpr int kBites = 3;

    static void Describe(Fields<HotelSnack>& fields);
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    // Per kind: the first part of the snack pictures' names, the padding of its touch box, and how it is held.
    static std::string GetSnackSpriteBaseName(EAnimalKind kind);
    static Padding SnackPadding(EAnimalKind kind);
    static float GetRotateAngle(EAnimalKind kind);
    void SetCustomPadding();

    int Bites() const { return _currSnackIndex; }
    bool IsFinished() const { return _bEndSnack; }

    Ref<HotelCareAnimal> careAnimal;

private:
    void AfterBite();

    Ref<SpriteRenderer> _snackSr;
    float _rotateAngle = 0;
    Asset<Atlas> _snackAtlas;
    int _currSnackIndex = 0;
    bool _bEndSnack = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
