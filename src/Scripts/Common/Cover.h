#pragma once

#include "Scripts/Common/RevealedSurface.h"

namespace Scripts::Common {

// A picture that the brush brings back untinted. It reports its completion whether or not it then fades.
class Cover : public RevealedSurface {
public:
    static void Describe(Fields<Cover>& fields);

    // False brings back the picture's negative instead, and counts nothing.
    bool isScratch = true;

private:
    void Prepare(const Asset<Sprite>& copy) override;
    bool Work(size_t first, size_t count) override;
    void TestCompletion() override;
};

}  // namespace Scripts::Common
