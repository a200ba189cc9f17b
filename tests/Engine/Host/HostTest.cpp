/*
 * Drives the host layer with plain values and checks what comes out. Frame durations go into a
 * step clock that returns how many fixed steps to run, a locale name is set and read back as
 * language and country, and URLs go to an opener whose event reports the ones let through. The
 * clock carries time over between calls, so its tests depend on the sequence of frames.
 */
#include "Engine/Host/Browser.h"
#include "Engine/Host/Locale.h"
#include "Engine/Host/StepClock.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

using HostTest = GameTest;

TEST_F(HostTest, TheGameRunsAtOneSpeedOnAnyDisplayAndDoesNotRaceAfterAStall) {
    for (const int rate : {24, 30, 60, 75, 144}) {
        StepClock clock;
        int steps = 0;
        // Ten seconds of frames should give 600 steps, 60 per second. One step of slack covers
        // rounding in the summed fractions.
        for (int frame = 0; frame < 10 * rate; ++frame) steps += clock.StepsFor(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
    StepClock clock;
    // Frame times swing 0.3 ms around 1/59.94 s. Plain accumulation would gain about two steps
    // over 2000 frames (0.0000167 s each), so some frame would return 2.
    for (int frame = 0; frame < 2000; ++frame)
        ASSERT_EQ(clock.StepsFor(1 / 59.94 + (frame % 2 ? 3e-3 : -3e-3) / 10), 1);
    EXPECT_EQ(clock.StepsFor(30), StepClock::kMaxCatchUp);
    // The rest of the 30 seconds must be dropped, or this frame would hit the cap again.
    EXPECT_EQ(clock.StepsFor(1.0 / 60), 1);
}

TEST_F(HostTest, LocaleNamesGiveLanguageAndCountry) {
    // A name without a country leaves a trailing space. In zh-Hans-HK the middle part is a script
    // and must not be read as the country.
    for (const auto& [name, expected] : std::map<std::string, std::string>{{"ko_KR.UTF-8", "Korean KR"},
                                                                           {"de_AT@euro", "German AT"},
                                                                           {"C.UTF-8", "English "},
                                                                           {"zh_CN", "ChineseSimplified CN"},
                                                                           {"zh-Hans-HK", "ChineseSimplified HK"},
                                                                           {"zh_TW", "ChineseTraditional TW"},
                                                                           {"xx", "Unknown "}}) {
        Locale::Use(name);
        EXPECT_EQ(EnumName(Locale::Language()) + " " + Locale::Country(), expected);
    }
}

TEST_F(HostTest, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
    Browser::Opening().Add(this, [&](const std::string& url) { opened.push_back(url); });
    // The one accepted entry shows that the scheme is matched in either case and the URL is passed
    // on unchanged.
    for (const char* url : {"file:///etc/passwd", "--help", "http://", "http://a\nb", "HTTPS://example.org"}) {
        Browser::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org"));
}

}  // namespace
}  // namespace Engine
