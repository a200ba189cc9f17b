/*
 * Checks that logging strips known style tags and leaves other angle brackets alone, both on the
 * terminal and in captured lines.
 */
#include "Engine/Core/Log.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

TEST(Log, TheTerminalGetsPlainTextWithOnlyTheMarkupTakenOut) {
    // An empty value, an unknown name or a space inside keeps a tag as text; an unclosed one stays
    // too, while the whole bold tag after it goes.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>Error :</color> HTTP 403", "Error : HTTP 403"},
        {"<color=#00ff00>Play Sound.</color> type:<b>UI</b> <i>x</i> <size=20>big</size>", "Play Sound. type:UI x big"},
        {"1 < 2 and 3 > 2, <color=> <colour=red> <b >, <script>",
         "1 < 2 and 3 > 2, <color=> <colour=red> <b >, <script>"},
        {"<color=red broken <b>bold", "<color=red broken bold"},
    };
    for (const auto& [markup, plain] : cases) {
        const Log::Capture errors(Log::Level::Error);
        testing::internal::CaptureStderr();
        Log::Error("{}", markup);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), fmt::format("error: {}\n", plain));
        EXPECT_THAT(errors.lines, testing::ElementsAre(plain));
    }
}

}  // namespace
}  // namespace Engine
