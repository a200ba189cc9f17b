#pragma once

#include "Scripts/08_Skin/02_Cream/Cream.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream {

// The scratched face in the close-up. A scratch that is covered with cream fades away.
class CreamFace : public Component {
public:
    static void Describe(Fields<CreamFace>& fields);
    void OnCreate() override;
    // Reads the patient's scratches ahead, before the close-up opens.
    void ReadAhead() const;

    void OnCompleteCream(int index);
    void DisappearHurt(int index);

    Ref<SkeletonAnimation> popUpFace;
    // Each has a sprite of the full cream on its object, and its scratch as the next sprite below.
    std::vector<Ref<Painting>> persianCream, shorthairCream;
    Ref<Cream> cream;
    std::vector<Ref<SpriteRenderer>> hurtSr;

private:
    Ref<SpriteRenderer> FullCream(int index) const { return cream->faceCreams[index]->GetComponent<SpriteRenderer>(); }

    int _clearCount = 0;
    bool _creamEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream
