#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "UiTestScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/FontLocator.h"
#include "platform/backend/sdl/FontSearch.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace pf {
namespace {

// Labels drawn at the reference size (one canvas unit to a pixel) on grey.
class TextRenderTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!FontLocator::Find()) GTEST_SKIP() << FontLocator::MissingFontMessage();
    }
    static HeadlessBackend::Options Options(const std::string& font = {}) {
        HeadlessBackend::Options o;
        o.fontFile = font;
        return o;
    }
    static Text& Label(UiTestScene& ui, const std::string& text) {
        ui.Box("Background", {360, 640}, {720, 1280}, {0.5f, 0.5f, 0.5f, 1});
        auto* label = ui.Place("Label", {360, 640}, {600, 200}).AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(120);
        label->SetAlignment(Text::Alignment::MiddleCenter);
        return *label;
    }
    // Pixels of the label's area (x from 60 to 660, y from 540 to 740) that pass.
    static int Count(const HeadlessBackend& b, int x0, int x1,
                     const std::function<bool(Color)>& test) {
        int n = 0;
        for (int y = 540; y < 740; ++y) {
            for (int x = x0; x < x1; ++x) n += test(b.PixelAt(x, y)) ? 1 : 0;
        }
        return n;
    }
    static bool Reddish(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
    static bool Greenish(Color c) { return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f; }
    static bool Blackish(Color c) { return c.r < 0.1f && c.g < 0.1f && c.b < 0.1f; }
    static bool Whitish(Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
};

TEST_F(TextRenderTest, RichTextRunsShowInTheirTagColours) {
    Runtime rt;
    HeadlessBackend backend(rt, Options());
    UiTestScene ui(rt);
    Label(ui, "<color=#ff0000>国国</color><color=#00FF00>国国</color>");
    backend.Frame();
    ASSERT_NE(backend.Render(), nullptr);
    EXPECT_GT(Count(backend, 60, 360, Reddish), 500);
    EXPECT_EQ(Count(backend, 360, 660, Reddish), 0);
    EXPECT_GT(Count(backend, 360, 660, Greenish), 500);
    EXPECT_EQ(Count(backend, 60, 360, Greenish), 0);
}

TEST_F(TextRenderTest, OutlineAndAlphaChangeWhatIsDrawn) {
    struct Case {
        const char* what;
        void (*setup)(Text&);
        bool white;
        bool black;
    } cases[] = {
        {"plain white", [](Text&) {}, true, false},
        {"with an outline",
         [](Text& t) {
             auto* outline = t.node().AddComponent<Outline>();
             outline->SetEffectColor({0, 0, 0, 1});
             outline->SetEffectDistance({4, -4});
         },
         true, true},
        {"in an invisible group",
         [](Text& t) { t.node().AddComponent<CanvasGroup>()->SetAlpha(0); }, false, false},
        {"markup shown as typed without rich text", [](Text& t) { t.SetRichText(false); }, true,
         false},
    };
    for (const Case& c : cases) {
        Runtime rt;
        HeadlessBackend backend(rt, Options());
        UiTestScene ui(rt);
        c.setup(Label(ui, "<color=#FFFFFF>国</color>"));
        backend.Frame();
        ASSERT_NE(backend.Render(), nullptr);
        EXPECT_EQ(Count(backend, 60, 660, Whitish) > 200, c.white) << c.what;
        EXPECT_EQ(Count(backend, 60, 660, Blackish) > 200, c.black) << c.what;
    }
}

TEST_F(TextRenderTest, MissingFontLogsOneLineNamingTheFixAndDrawsNoText) {
    LogCapture log;
    Runtime rt;
    HeadlessBackend backend(rt, Options("/nonexistent/NoSuchFont.ttc"));
    UiTestScene ui(rt);
    Label(ui, "国国");
    backend.Frame();
    ASSERT_NE(backend.Render(), nullptr);
    backend.Render();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("fonts-noto-cjk"));
    EXPECT_EQ(Count(backend, 60, 660, Whitish), 0);
}

TEST(FontLocatorTest, UnknownLanguageFindsNothingAndTheMessageSaysWhatToInstall) {
    EXPECT_FALSE(FontLocator::Find("xx-nonexistent"));
    EXPECT_NE(FontLocator::MissingFontMessage().find("apt-get install fonts-noto-cjk"),
              std::string::npos);
}

// The search begun while a window opens must hand the text renderer the face it would have
// found itself, once; a second take (another renderer) looks again rather than finding none.
TEST(FontSearchTest, ABegunSearchAnswersWhatFindAnswersAndIsTakenOnce) {
    std::optional<FontLocator::Face> found = FontLocator::Find();
    FontSearch::Start();
    FontSearch::Start();  // still the one search
    for (int take = 0; take < 2; ++take) {
        std::optional<FontLocator::Face> taken = FontSearch::Take().face;
        ASSERT_EQ(taken.has_value(), found.has_value()) << take;
        if (found) {
            EXPECT_EQ(taken->file, found->file);
            EXPECT_EQ(taken->index, found->index);
        }
    }
}

// With SDL_ttf running, the search also opens the face, at the size the renderer starts with;
// only the begun search does (a take without one leaves the opening to the renderer), and a
// search nobody takes is closed before SDL_ttf stops (the sanitizer build sees a leak).
TEST(FontSearchTest, ASearchBegunWithTtfRunningHandsOverTheOpenedFace) {
    if (!FontLocator::Find()) GTEST_SKIP() << FontLocator::MissingFontMessage();
    SdlLibraries libraries;
    FontSearch::Start();
    FontSearch::Found begun = FontSearch::Take();
    ASSERT_NE(begun.font, nullptr);
    EXPECT_EQ(TTF_FontHeight(begun.font.get()), [&] {
        TTF_Font* own = TTF_OpenFontIndex(begun.face->file.c_str(), FontSearch::kOpenedPixelSize,
                                          begun.face->index);
        int height = own ? TTF_FontHeight(own) : -1;
        if (own) TTF_CloseFont(own);
        return height;
    }());
    EXPECT_EQ(FontSearch::Take().font, nullptr);
    FontSearch::Start();
    FontSearch::Discard();
    EXPECT_EQ(FontSearch::Take().font, nullptr);
}

}  // namespace
}  // namespace pf
