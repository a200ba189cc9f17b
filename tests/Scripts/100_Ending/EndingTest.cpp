/*
 * Plays the ending scene for a chosen patient and checks the signature that clears the case, then
 * the narration, the joy sound and the chicks. The tests share Open, which stores the patient in
 * the GameData singleton before the scene loads. From there, one test moves the pen by simulated
 * touch, and the other calls the ending directly and listens.
 */
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Scripts/100_Ending/EndingActivity.h"
#include "Scripts/Common/GameData.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {
namespace {

class EndingTest : public GameTest {
protected:
    EndingActivity& Open(SIcon patient) {
        Brelo::Module::Localize::LocalizeResourceManager::Instance().LoadInstalledPack();
        GameData::Instance().SetCurrentMapData(patient);
        OpenScene(GameData::Ending);
        Step();
        return Named<EndingActivity>("activity");
    }
    bool Hears(const std::string& key) {
        return StepUntil([&] { return IsSoundPlaying(key); }, 10);
    }
};

TEST_F(EndingTest, ATinyScribbleKeepsTheChartAndASignatureClearsAtOnce) {
    SignaturePen& pen = *Open({EActivityKind::Skin, EAnimalKind::Persian, EColor::White}).pen;
    // The pen must be both in place and enabled before a drag can count.
    ASSERT_TRUE(StepUntil([&] { return pen.Position().x < 3 && pen.grabInput->IsEnabled(); }));

    Drag(pen.Position(), pen.Position() + Vec2(0.3f, 0));
    EXPECT_GT(pen.signaturePainting->EraseProgress(), 0);
    EXPECT_FALSE(GameData::Instance().isClear);

    Press(pen.Position());
    DragTo(pen.Position() + Vec2(2, 0.5f));
    // The offset is taken from where the pen is by now, so this stroke runs back over the first.
    DragTo(pen.Position() + Vec2(-2, 0.2f));
    // Long strokes alone don't clear the case; it takes the release that follows.
    EXPECT_FALSE(GameData::Instance().isClear);
    Release();
    EXPECT_TRUE(GameData::Instance().isClear);
    EXPECT_FALSE(pen.grabInput->IsEnabled());
}

TEST_F(EndingTest, EachKindOfPatientHasItsLineItsJoyAndItsChicks) {
    using enum EAnimalKind;
    struct Case {
        SIcon patient;
        std::string narration, joy;
        std::vector<std::string> chicks;
    };
    const Case cases[] = {
        {{EActivityKind::Birth, Parrot, EColor::Blue},
         "narr_vet_12",
         "end_parrot_joy",
         {"baby_blue", "baby_green", "baby_blue"}},
        {{EActivityKind::Birth, Parrot, EColor::Green},
         "narr_vet_12",
         "end_parrot_joy",
         {"baby_green", "baby_blue", "baby_green"}},
        {{EActivityKind::Hotel, Parrot, EColor::Blue}, "narr_vet_13", "end_parrot_joy_02", {}},
        {{EActivityKind::Hotel, Shorthair, EColor::Mix}, "narr_vet_13", "end_cat_joy", {}},
        {{EActivityKind::Bone, Poodle, EColor::Grey}, "narr_vet_12", "end_poodle_joy", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joy);
        Restart();
        EndingActivity& ending = Open(c.patient);
        EXPECT_TRUE(Hears(c.narration));
        // Called directly, so no case has to sign first.
        ending.EndEnding();
        EXPECT_TRUE(Hears(c.joy));
        std::vector<std::string> happyChicks;
        for (const auto& baby : ending.subAnimalSkelAnims) {
            // A baby counts only while running and happy, so the hotel and poodle cases expect an
            // empty list. Order matters too: a blue parrot gives blue, green, blue.
            if (baby->IsRunning() && baby->IsPlaying("happy")) happyChicks.push_back(baby->skin);
        }
        EXPECT_EQ(happyChicks, c.chicks);
    }
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
