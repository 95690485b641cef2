/*
 * Checks how colour tags split a string into runs, how stripping removes them, and how a label
 * turns each run into its drawn colour. The parser tests feed strings straight to the static
 * functions, with one base colour for untagged text. The label test goes through a Text component,
 * where label colour, tint and group alpha are mixed in.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf {
// Readable failure output for runs.
static void PrintTo(const RichText::Run& run, std::ostream* os) {
    *os << "{\"" << run.text << "\" " << run.color.r << "," << run.color.g << "," << run.color.b
        << "," << run.color.a << (run.tagged ? " tagged}" : "}");
}
}  // namespace pf

namespace pf::test {
namespace {

using Run = RichText::Run;
// Differs from the tag colours in the table, so a run that wrongly kept or lost its tag's colour
// fails the comparison.
constexpr Color kBase{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

Run Plain(std::string text) {
    return {std::move(text), kBase, false};
}
Run Tagged(std::string text, Color color) {
    return {std::move(text), color, true};
}

struct ParseCase {
    const char* name;
    const char* input;
    std::vector<Run> runs;
};

// A tag counts only if it is well formed, with a hash and six or eight hex digits, and has a
// matching close; otherwise its characters stay in the text. After a nested close the outer colour
// returns, as for "c". An unclosed outer tag stays literal while the inner pair still works. Empty
// stretches give no run, and the eight-digit form carries alpha, 80 hex being 128 / 255.
TEST(RichTextTest, ParsesColourTagsIntoRuns) {
    const ParseCase cases[] = {
        {"plain", "plain", {Plain("plain")}},
        {"one tag", "a<color=#FF0000>b</color>c", {Plain("a"), Tagged("b", kRed), Plain("c")}},
        {"alpha", "<color=#00ff0080>x</color>", {Tagged("x", {0, 1, 0, 128 / 255.0f})}},
        {"mixed case hex",
         "<color=#aBcDeF>x</color>",
         {Tagged("x", {0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1})}},
        {"upper case tag", "<COLOR=#FF0000>a</Color>", {Tagged("a", kRed)}},
        {"nested",
         "<color=#FF0000>a<color=#0000FF>b</color>c</color>d",
         {Tagged("a", kRed), Tagged("b", kBlue), Tagged("c", kRed), Plain("d")}},
        {"empty content", "<color=#FF0000></color>x", {Plain("x")}},
        {"never closed", "<color=#FF0000>a", {Plain("<color=#FF0000>a")}},
        {"outer never closed",
         "<color=#FF0000>a<color=#00FF00>b</color>",
         {Plain("<color=#FF0000>a"), Tagged("b", kGreen)}},
        {"stray close", "a</color>b", {Plain("a</color>b")}},
        {"short hex", "<color=#FF00>a</color>", {Plain("<color=#FF00>a</color>")}},
        {"not hex", "<color=#GG0000>a</color>", {Plain("<color=#GG0000>a</color>")}},
        {"no hash", "<color=FF0000>a</color>", {Plain("<color=FF0000>a</color>")}},
        {"unknown tag", "<b>a</b>", {Plain("<b>a</b>")}},
        {"unterminated", "a<color=#FF0000", {Plain("a<color=#FF0000")}},
        {"empty", "", {}},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(RichText::Parse(c.input, kBase), c.runs) << c.name;
    }
}

// Only recognised colour tags are removed; other markup is left as written.
TEST(RichTextTest, StripKeepsOnlyTheText) {
    EXPECT_EQ(RichText::Strip("Spins: <color=#FFCC00>3 left</color>!"), "Spins: 3 left!");
    EXPECT_EQ(RichText::Strip("<i>x</i>"), "<i>x</i>");
}

class TextLabelTest : public RuntimeFixture {};

TEST_F(TextLabelTest, RunColoursFollowTheLabelTintAndGroups) {
    Node* node = runtime.scene.CreateNode("label");
    node->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Text* text = node->AddComponent<Text>();
    text->SetText("n <color=#FF000080>red</color>");
    text->SetColor({0, 0, 1, 0.8f});
    // Half grey with full alpha: the tint halves the colour channels and leaves alpha to the other
    // factors.
    text->SetTint({0.5f, 0.5f, 0.5f, 1});

    const auto& runs = text->Runs();
    // Asserted because the runs are indexed below.
    ASSERT_EQ(runs.size(), 2u);
    Color plain = text->RunColor(runs[0]);
    EXPECT_FLOAT_EQ(plain.b, 0.5f);
    EXPECT_FLOAT_EQ(plain.a, 0.8f * 0.5f);
    Color tagged = text->RunColor(runs[1]);
    EXPECT_FLOAT_EQ(tagged.r, 0.5f) << "the tag's colour, tinted";
    // The label is pure blue, so zero here shows that the tag's colour replaces the label's rather
    // than mixing with it. Only alpha is multiplied: 128 / 255 x 0.8 x 0.5, about 0.2.
    EXPECT_FLOAT_EQ(tagged.b, 0);
    EXPECT_FLOAT_EQ(tagged.a, 128 / 255.0f * 0.8f * 0.5f) << "tag alpha x label alpha x group";
    EXPECT_EQ(text->PlainText(), "n red");

    // With rich text off the whole string is one run, its tags shown as typed.
    text->SetRichText(false);
    ASSERT_EQ(text->Runs().size(), 1u);
    EXPECT_EQ(text->Runs()[0].text, "n <color=#FF000080>red</color>");
}

}  // namespace
}  // namespace pf::test
