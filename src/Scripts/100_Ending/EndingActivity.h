#pragma once

#include "Scripts/100_Ending/SignaturePen.h"
#include "Scripts/100_Ending/SignatureTablet.h"
#include "Scripts/Common/ActivityBase.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

// The close of every treatment: the chart is ticked and signed, and everybody celebrates.
class EndingActivity : public ActivityBase {
public:
    static void Describe(Fields<EndingActivity>& fields);
    void OnFirstFrame() override { StartRoutine(CStart()); }

    // The chicks of a parrot that came to lay her eggs; for any other patient these do nothing.
    void SetSubAnimalSpine();
    void SetSubAnimalSkelAnimation(std::string_view animName);

    static bool IsHotel();
    static void PlayAnimalJoySound();
    void CharPlayBeckAnim() { _track = charSkelAnim->PlayThenLoop(EndingAnim(_beck), EndingAnim(_idle)); }
    Routine CEndEnding();
    void EndEnding() { StartRoutine(CEndEnding()); }

    // charSkelAnim is the receptionist.
    Ref<SkeletonAnimation> pomuSkelAnim, rumiSkelAnim, charSkelAnim, animalSkelAnim;
    std::vector<Ref<SkeletonAnimation>> subAnimalSkelAnims;
    Ref<SignatureTablet> tablet;
    Ref<SignaturePen> pen;

private:
    static constexpr auto _endingAnimBase = "common03_ending/{0}";
    static constexpr auto _idle = "idle";
    static constexpr auto _beck = "beck";
    static constexpr auto _happy = "happy";
    static constexpr auto _talk = "talk";

    static std::string EndingAnim(std::string_view name) { return fmt::format(_endingAnimBase, name); }
    Routine CStart();
    void Tick(int box);
    void Celebrate();

    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
