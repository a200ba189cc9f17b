#pragma once

#include "Engine/Ui/Text.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::Common {

// A testers' button that runs the game ten times as fast, and back.
class TempTimeMultiplier : public Component {
public:
    static void Describe(Fields<TempTimeMultiplier>& fields);
    void OnEnable() override { Show(static_cast<int>(Time::Scale())); }

    void TimeMultiply();

    Ref<Text> text;

private:
    void Show(int factor) { text->SetText(fmt::format("x{0}", factor)); }

    static constexpr int _defaultScale = 1;
    static constexpr std::array _multflierArr{1, 10};
    size_t _multiflierIndex = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::Common
