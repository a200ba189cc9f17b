/*
 * Checks text from markup to picture: which tags are taken out, how Arabic is prepared, where
 * links and carets lie, how size and rectangle fit each other, and that the rasterised picture
 * stays bounded. The RichText tests need no world; the others use the game fixture, and some open
 * Text objects in a scene.
 */
#include "Engine/Text/Arabic.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Text.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

using TextTest = GameTest;

TEST(RichText, TakesOutOnlyWhatIsATag) {
    // A tag left open still counts, but a closing tag without an opening one, an unknown tag or a
    // bad value stays as text. Entities are decoded once and make no tags: "&amp;lt;" becomes
    // "&lt;" and not "<".
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>b<size=20>c</size></b>d", "abcd"},
        {"<color=#ff0000>never closed", "never closed"},
        {"1 < 2 <b>& 3 > 2", "1 < 2 & 3 > 2"},
        {"<script></b><size=nan><size=><color=red>", "<script></b><size=nan><size=><color=red>"},
        {"&lt;b&gt; &amp;lt;", "<b> &lt;"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).plain, plain);
}

TEST(RichText, AnEscapedAddressCannotLeaveItsLink) {
    // The address holds a quote and tags that would end the link and begin another, and an "&amp;"
    // that must come back unchanged, so the ampersand has to be escaped too.
    const std::string address = R"(https://a.test/?x=1&amp;y="></link><link="file:///etc)";
    const RichText text = RichText::Parse("<link=\"" + RichText::Escape(address) + "\">terms</link>");
    EXPECT_EQ(text.plain, "terms");
    ASSERT_EQ(text.spans.size(), 1u);
    EXPECT_EQ(text.spans[0].link, address);
}

TEST_F(TextTest, ArabicLosesItsVowelMarksAndRunsRightToLeftOnce) {
    const std::string shaped = ShapeArabic("OK سَلام 12\nplain");
    // The line with Arabic gets a right-to-left mark in front, and the plain line gets none.
    // Shaping again must not add a second mark.
    EXPECT_EQ(shaped, "\u200fOK سلام 12\nplain");
    EXPECT_EQ(ShapeArabic(shaped), shaped);

    const TextLayout lines({.text = shaped, .families = "Noto Sans", .width = kUnbounded});
    const auto x = [&](const char* part) { return lines.Caret(shaped.find(part)).min.x; };
    // The line runs from the right: OK, then the Arabic word from its first letter to its last,
    // then the number.
    EXPECT_GT(x("K"), x("ل"));
    EXPECT_GT(x("ل"), x("م"));
    EXPECT_GT(x("م"), x("2"));
}

TEST_F(TextTest, FindsTheLinkUnderAPointInEitherDirection) {
    OpenObjects(R"(
- {name: latin, at: [0, 100], scale: 2, RectTransform: {size: [400, 50]},
   Text: {text: '<link="one">mmm</link> and <link="two">mmm</link>'}}
- {name: arabic, RectTransform: {size: [400, 50]},
   Text: {text: '<link="one">شروط</link> أو <link="two">شروط</link>'}}
)");
    Text& latin = Named<Text>("latin");
    EXPECT_EQ(latin.LinkAt({-150, 100}), "one");
    EXPECT_EQ(latin.LinkAt({150, 100}), "two");
    // At scale 2 the rectangle reaches from -400 to 400 and from 50 to 150. The points are between
    // the links, inside the rectangle but beyond the text, and above the rectangle.
    for (const Vec2& beside : {Vec2(0, 100), Vec2(390, 100), Vec2(150, 160)}) EXPECT_FALSE(latin.LinkAt(beside));
    // The first link of the Arabic text is on the right.
    EXPECT_EQ(Named<Text>("arabic").LinkAt({50, 0}), "one");
    EXPECT_EQ(Named<Text>("arabic").LinkAt({-50, 0}), "two");
}

TEST_F(TextTest, FitsItsRectangleOrTheRectangleFitsIt) {
    OpenObjects(R"(
- {name: fixed, RectTransform: {size: [150, 200]}, Text: {text: Nutzungsbedingungen, fontSize: 40}}
- {name: cut, RectTransform: {size: [150, 50]}, Text: {text: A very long name of an app, ellipsis: true}}
- {name: fitted, Text: {text: one line}, SizeFitter: {maxWidth: 300}}
- {name: balanced, Text: {text: one line}, SizeFitter: {maxWidth: 300, balance: true}}
)");
    Text& fixed = Named<Text>("fixed");
    EXPECT_TRUE(fixed.Overflows());
    // The text is a single word with no space to break at, so only a smaller font can make it fit.
    fixed.minFontSize = 10;
    EXPECT_FALSE(fixed.Overflows());
    EXPECT_EQ(fixed.Lines().LineCount(), 1);
    EXPECT_EQ(Named<Text>("cut").Lines().LineCount(), 1);

    Text& fitted = Named<Text>("fitted");
    // The height of one line, taken before the text changes, is the measure for two lines here and
    // below.
    const float line = fitted.RectTr().Height();
    fitted.SetText("some words that need a second line");
    EXPECT_LE(fitted.RectTr().Width(), 300);
    EXPECT_NEAR(fitted.RectTr().Height(), 2 * line, 1);
    EXPECT_FALSE(fitted.Overflows());

    // A text of one line is not narrowed; one of two keeps two lines, each about half of it.
    Text& balanced = Named<Text>("balanced");
    EXPECT_EQ(balanced.RectTr().Width(), balanced.PreferredSize().x);
    balanced.SetText("one two three four five six");
    const float oneLine = balanced.PreferredSize().x;
    EXPECT_EQ(balanced.Lines().LineCount(), 2);
    EXPECT_NEAR(balanced.RectTr().Height(), 2 * line, 1);
    EXPECT_GE(balanced.RectTr().Width(), oneLine / 2);
    // Words are not split, so the lines cannot be exactly equal; 70 leaves room for the uneven
    // part.
    EXPECT_LT(balanced.RectTr().Width(), oneLine / 2 + 70);
    EXPECT_FALSE(balanced.Overflows());
}

TEST_F(TextTest, HostileTextStillGivesABoundedPicture) {
    // The length of 14 is given because the text holds a zero byte, at which a plain C string
    // would end. Broken UTF-8, a huge size and a word without a break are all met at once.
    const std::string text = std::string("\xff\xfe\0<size=1e30>", 14) + std::string(100'000, 'W');
    const TextLayout::Picture picture =
        TextLayout({.text = text, .families = "Noto Sans", .width = 600}).Rasterise({.density = 3});
    EXPECT_GT(picture.image.width, 0);
    EXPECT_LE(std::max(picture.image.width, picture.image.height), Image::kMaxSide);
}

}  // namespace
}  // namespace Engine
