/*
 * Exercises the sound tables and the manager that plays from them. TableOf writes a table as YAML
 * into a temporary content folder and loads it; the fixture registers one with the singleton
 * manager, and tests play its keys while stepping game time. Results are read from the list of
 * current sounds, the clock, the error log and ends, which countEnd raises when a sound finishes
 * by itself but not when it is stopped or replaced.
 */
#include "Engine/Storage/Files.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Sound/Scripts/PlaySound.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Module/Sound/Scripts/Util.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

Asset<SoundSourceData> TableOf(const std::string& yaml) {
    // Static, so the folder lasts for the whole run, while each call overwrites the one file in
    // it. Tables loaded earlier stay usable, which the test with three at once needs.
    static const TemporaryFolder content;
    Content::AddRoot(content.Path());
    Files::Replace(content.Path() / "test.sounds.yaml", yaml);
    return SoundSourceData::Load("test");
}

class SoundTest : public GameTest {
protected:
    SoundTest() {
        // The language pack comes first, because registering a table picks its clips for the
        // current language.
        Localize::LocalizeResourceManager::Instance().LoadInstalledPack();
        manager.InitSoundSourceData(TableOf(R"(
Bgm: {a: {fileName: bgm_home}, b: {fileName: bgm_home}}
Narration: {line: {fileName: narr_title, delay: 2, volume: 0.5}, unrecorded: }
Effect:
  two: {fileName: success, overlap: 2}
  never: {fileName: pop, overlap: 0}
  hum: {fileName: pop, loop: true}
  drip: {fileName: success, loop: true, interval: 1.5, delay: 1}
)"));
    }

    SoundManager& manager = SoundManager::Instance();
    int ends = 0;
    const Action countEnd{this, [this] { ++ends; }};
};

TEST_F(SoundTest, RangesNameTheirClipsAndAMalformedOneNamesNone) {
    EXPECT_THAT(Util::ClipNames("word_1~3~9"), ElementsAre("word_1", "word_2", "word_3"));
    // Only the one digit before ~ is the start: the prefix is word1 and the range 8 to 10, hence
    // word110. In the line above, the ~9 after the range is ignored.
    EXPECT_THAT(Util::ClipNames("word18~10"), ElementsAre("word18", "word19", "word110"));
    for (const std::string name : {"~3", "word~3", "word1~", "word1~x", "word1~99999999999"}) {
        EXPECT_FALSE(TableOf("Effect: {k: {fileName: \"" + name + "\"}}")->GetSoundSourceByKey("k")->HasClip());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(SoundTest, ARowReplacesAnIncludedOneButNotItsOwnTablesEarlierOne) {
    const auto table =
        TableOf("include: [Common/common]\nEffect: {tool_out: {volume: 0.1}}\nUI: {k: {fileName: play}}");
    // A row of the table itself, unlike an included one, is not replaced: k keeps its volume of 1
    // and an error is logged.
    table->Add({.volume = 0.2f, .key = "k"});
    EXPECT_EQ(table->GetSoundSourceByKey("tool_out")->volume, 0.1f);
    EXPECT_EQ(table->GetSoundSourceByKey("k")->volume, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("중복키가 사용되었습니다. k"));
    // A row without a fileName uses its key as the clip name, so no_such_clip cannot load. The
    // others have an unknown field, a table that includes itself and an unknown section.
    for (const char* broken : {"Effect: {no_such_clip: }", "Effect: {pop: {loud: 1}}", "include: [test]", "Music:"}) {
        EXPECT_THAT([&] { TableOf(broken); }, testing::ThrowsMessage<ContentError>(HasSubstr("test.sounds.yaml:1")));
    }
}

TEST_F(SoundTest, AmongSeveralTablesAKeyMustBeInExactlyOne) {
    const std::vector tables{TableOf("Effect: {pop: }"), TableOf("Effect: {pop: , success: }"),
                             TableOf("UI: {play: }")};
    EXPECT_EQ(Util::GetSoundSourceNull(tables, "success"), tables[1]->GetSoundSourceByKey("success"));
    // Two of the three tables have this key, so the answer is null instead of a choice between
    // them. Keys are case-sensitive, which makes Pop unknown.
    EXPECT_FALSE(Util::GetSoundSourceNull(tables, "pop"));
    EXPECT_FALSE(Util::GetSoundSourceNull(tables, "Pop"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("duplicated key (SoundSourceDataCount :: 3 key count :: 2)", "Pop :: not exist key"));
}

TEST_F(SoundTest, RegisteringAgainFollowsTheLanguage) {
    const auto table = LoadAsset<SoundSourceData>("Home/home");
    const Asset<AudioClip> english = table->GetSoundSourceByKey("narr_title")->clips.at(0);
    Restart();
    Locale::Use("ko");
    Localize::LocalizeResourceManager::Instance().LoadInstalledPack();
    SoundManager::Instance().InitSoundSourceData(table);
    EXPECT_NE(table->GetSoundSourceByKey("narr_title")->clips.at(0), english);
}

TEST_F(SoundTest, MusicReplacesOtherMusicAndOutlivesTheScene) {
    PlaySound("a", countEnd);
    EXPECT_EQ(PlaySound("a").key, "");
    PlaySound("b");
    EXPECT_FALSE(IsSoundPlaying("a"));
    EXPECT_EQ(PlaySound("a").key, "a");
    OpenObjects("");
    StepSeconds(120);
    EXPECT_THAT(manager.Sounds(ESoundType::Bgm), SizeIs(1));
    EXPECT_EQ(ends, 0);
}

TEST_F(SoundTest, TheOverlapLimitCountsOnlyWhatStillSounds) {
    const auto playThrice = [&] {
        for (int i = 0; i < 3; ++i) PlaySound("two", countEnd);
        EXPECT_THAT(manager.Sounds(ESoundType::Effect), SizeIs(2));
    };
    playThrice();
    manager.StopAllEffect();
    StopSound("two");
    playThrice();
    StepSeconds(10);
    // Of six plays two were refused and two stopped; only the last pair ran to its end.
    EXPECT_EQ(ends, 2);
    // An end callback that stops its own sound and the next must not upset the count.
    PlaySound("two", {this, [] { StopSound("two"); }});
    PlaySound("two", countEnd);
    StepSeconds(10);
    EXPECT_EQ(ends, 2);
    playThrice();
}

TEST_F(SoundTest, ARepeatingEffectHasGapsAndFinishesItsClipWhenStopped) {
    const float length = manager.GetSoundSourceByKey("drip")->clips[0]->Length();
    EXPECT_EQ(PlaySound("drip").length, -1);
    PlaySound("drip");
    for (const double start : {1.0, 1 + length + 1.5}) {
        // Waits for silence first, so that the second wait catches a fresh start. With a clip of 2
        // s, for example, the starts would be at 1 s and at 1 + 2 + 1.5 = 4.5 s.
        StepUntil([] { return !IsSoundPlaying("drip"); });
        StepUntil([] { return IsSoundPlaying("drip"); });
        EXPECT_NEAR(Time::Now(), start, 0.04);
        EXPECT_THAT(manager.Sounds(ESoundType::Effect), SizeIs(1));
    }
    StopSound("drip");
    EXPECT_TRUE(IsSoundPlaying("drip"));
    // Stopping lets the clip play out but cancels the repeats, so nothing may sound in the 10 s
    // after it.
    StepSeconds(length + 0.1);
    EXPECT_FALSE(StepUntil([] { return IsSoundPlaying("drip"); }, 10));
}

TEST_F(SoundTest, ANarrationEndsOnTimeThoughSilencedAndWaitsWhilePaused) {
    manager.SetDefaultVolume({}, 0.5f);
    manager.MuteOnAll();
    PlaySound("line");
    // The row's 0.5 times the default 0.5; muting is a separate flag and leaves the volume as it
    // is.
    EXPECT_EQ(manager.GetNarrationByKey("line")->Source().volume, 0.25f);
    EXPECT_TRUE(manager.GetNarrationByKey("line")->Source().mute);
    StopSound("line");

    // A condition that refuses only silences the sound, which still takes its time and calls back.
    manager.AddPlayCustomCondition(this, [] { return false; });
    const float length = PlaySound("line", countEnd).length;
    EXPECT_EQ(manager.GetNarrationByKey("line")->Source().volume, 0);
    manager.PauseAllNarr();
    StepSeconds(20);
    EXPECT_TRUE(IsSoundPlaying("line"));
    manager.ResumeAll();
    StepUntil([&] { return ends == 1; });
    // 20 s of pause, the row's delay of 2 s, then the clip; the returned length does not include
    // the delay.
    EXPECT_NEAR(Time::Now(), 20 + 2 + length, 0.04);
}

TEST_F(SoundTest, ANarrationWithoutAClipEndsOnTheNextSweepUnlessStopped) {
    std::vector<std::string> missing;
    manager.onClipMissing.Add(this, [&](const std::string& key) { missing.push_back(key); });
    PlaySound("unrecorded", countEnd);
    manager.StopAllNarr();
    PlaySound("unrecorded", countEnd);
    EXPECT_EQ(ends, 0);
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(missing, SizeIs(2));
}

TEST_F(SoundTest, WaitingForASoundNeverHangs) {
    // None of these has an end to wait for: no clip, no such key, an overlap of 0, endless repeats
    // or music. Each has to be done at once, or a routine waiting on it would never go on.
    for (const char* key : {"", "unrecorded", "unknown", "never", "hum", "drip", "a"}) {
        EXPECT_TRUE(PlaySoundAndWait(key).IsDone()) << key;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("사운드 소스를 찾을 수 없습니다. unknown", HasSubstr("other than zero : 0")));
    const SoundEnd line = PlaySoundAndWait("line");
    StepSeconds(2);
    EXPECT_FALSE(line.IsDone());
    EXPECT_TRUE(StepUntil([&] { return line.IsDone(); }));
}

}  // namespace
}  // namespace Brelo::Module::Sound
