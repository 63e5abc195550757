/*
 * Checks how CDibG binds to the WinG component and how WinG-mode surfaces use it. InitWinG loads
 * the component unless told not to, then settles the statics: s_bWinG, s_nOrientation from the
 * order forced or recommended, and the colour use from the display; the profile message is emptied
 * on success and kept on failure. LoadWinG repeats the first outcome, and ExitWinG releases the
 * shared context and the library. Cases call ResetWinGBinding before InitWinG to start from unset
 * statics, and pick a component build by folder. WinG surfaces own a WinG bitmap, one at a time is
 * selected into the shared context, and Destroy undoes the selection.
 */
#include <filesystem>
#include <string>

#include "platform/gdi/dib_access.h"
#include "tests/surface/surface_fixture.h"

namespace {

using vandrel::testing::kProfileMessage;
using vandrel::testing::ProbedDib;
using vandrel::testing::ResetWinGBinding;
using WinGBindingTest = vandrel::testing::SurfaceTest;

TEST_F(WinGBindingTest, CompleteComponentIsUsedInTheOrderAskedOrRecommended) {
    struct Case {
        int forced;
        int orientation;
    };
    // The component recommends top-down rows, so asking for none gives 2.
    for (const Case c : {Case{2, 2}, Case{0, 2}, Case{1, 1}}) {
        ResetWinGBinding();
        CDibG::InitWinG(kProfileMessage, FALSE, c.forced);
        EXPECT_TRUE(CDibG::s_bWinG) << c.forced;
        EXPECT_TRUE(CDibG::s_bWinGLoaded) << c.forced;
        EXPECT_EQ(CDibG::s_nOrientation, c.orientation) << c.forced;
        EXPECT_NE(CDibG::s_hWinGLib, nullptr) << c.forced;
        EXPECT_NE(CDibG::s_hWinGDC, nullptr) << c.forced;
        // Emptied, not removed, once loading succeeded.
        EXPECT_EQ(ProfileMessage(), "") << c.forced;
    }
}

TEST_F(WinGBindingTest, MissingOrIncompleteComponentLeavesGdiModeAndTheMessage) {
    // A folder with no component and two incomplete builds of it.
    const std::string cases[] = {
        Folder("no_component"),
        VANDREL_WING_WITHOUT_HALFTONE_PALETTE_DIR,
        VANDREL_WING_WITHOUT_STRETCHBLT_DIR,
    };
    for (const std::string& folder : cases) {
        ResetWinGBinding();
        // The binding looks for the component in this folder.
        vandrel::hooks::SetLibraryFolder(folder);
        CDibG::InitWinG(kProfileMessage, FALSE, 2);
        EXPECT_FALSE(CDibG::s_bWinG) << folder;
        EXPECT_FALSE(CDibG::s_bWinGLoaded) << folder;
        EXPECT_EQ(CDibG::s_nOrientation, CDibG::kBottomUp) << folder;
        EXPECT_EQ(CDibG::s_hWinGLib, nullptr) << folder;
        EXPECT_EQ(CDibG::s_hWinGDC, nullptr) << folder;
        // On failure the profile message is left as written.
        EXPECT_EQ(ProfileMessage(), kProfileMessage) << folder;
    }
}

// The component's recommendation, or its failure, as the scripted build of
// it gives them; the variable is gone again when the test ends.
class ScriptedComponentTest : public WinGBindingTest {
protected:
    void SetUp() override {
        WinGBindingTest::SetUp();
        // Every test here loads the scripted build, which takes its behaviour from
        // VANDREL_TEST_WING_SCRIPT.
        vandrel::hooks::SetLibraryFolder(VANDREL_WING_SCRIPTED_DIR);
    }
    void TearDown() override {
        // Unset so no later test inherits a script.
        unsetenv("VANDREL_TEST_WING_SCRIPT");
        WinGBindingTest::TearDown();
    }
    static void Script(const char* script) { setenv("VANDREL_TEST_WING_SCRIPT", script, 1); }
};

TEST_F(ScriptedComponentTest, RowOrderFollowsARecommendationOfMinusOneOnlyWhenNoneIsForced) {
    struct Case {
        const char* recommendedHeight;
        int forced;
        int orientation;
    };
    // Only a recommended height of exactly -1 gives top-down (2) when none is forced (0); 1, -2
    // and 0 give bottom-up (1), and a forced order wins over any recommendation.
    for (const Case c : {Case{"-1", 0, 2}, Case{"1", 0, 1}, Case{"-2", 0, 1}, Case{"0", 0, 1},
                         Case{"1", 2, 2}, Case{"-1", 1, 1}}) {
        SCOPED_TRACE(::testing::Message()
                     << "height " << c.recommendedHeight << " forced " << c.forced);
        ResetWinGBinding();
        Script(c.recommendedHeight);
        CDibG::InitWinG(kProfileMessage, FALSE, c.forced);
        EXPECT_TRUE(CDibG::s_bWinG);
        EXPECT_EQ(CDibG::s_nOrientation, c.orientation);
    }

    // A bottom-up WinG surface: its bitmap's rows lie the way the header says.
    CPalId pal;
    // The last case above forced bottom-up, so this surface is made in that order.
    pal.Create(FALSE);
    ProbedDib dib;
    dib.Create(8, 4, &pal);
    EXPECT_EQ(dib.HeaderHeight(), 4);
    ASSERT_NE(dib.Bitmap(), nullptr);
    dib.SetPixel(0, 0, 7);
    // Row 0 of an 8 by 4 bottom-up surface starts at byte 3 * 8 = 24.
    EXPECT_EQ(dib.GetBits()[3 * 8], 7) << "the top row is last in memory";
    dib.Destroy();
}

TEST_F(ScriptedComponentTest, AComponentThatCannotStartLeavesGdiModeUntilExit) {
    // Two scripted failures: one leaves no context, the other leaves one made.
    for (const char* script : {"no context", "no format"}) {
        SCOPED_TRACE(script);
        ResetWinGBinding();
        Script(script);
        CDibG::InitWinG(kProfileMessage, FALSE, 2);
        EXPECT_FALSE(CDibG::s_bWinG);
        EXPECT_EQ(CDibG::s_nOrientation, CDibG::kBottomUp);
        EXPECT_TRUE(CDibG::s_bWinGLoaded) << "the component itself was complete";
        EXPECT_NE(CDibG::s_hWinGLib, nullptr) << "kept loaded until the binding ends";
        EXPECT_EQ(ProfileMessage(), "");
        const HDC context = CDibG::s_hWinGDC;
        EXPECT_EQ(context != nullptr, std::string(script) == "no format")
            << "a context that was made stays open";

        // Surfaces are plain GDI ones.
        CPalId pal;
        pal.Create(FALSE);
        ProbedDib dib;
        dib.Create(8, 8, &pal);
        EXPECT_TRUE(dib.IsValid());
        // GDI surfaces have no bitmap and cannot be selected.
        EXPECT_EQ(dib.Bitmap(), nullptr);
        EXPECT_EQ(dib.SelectIntoWinGDC(), nullptr);
        dib.Destroy();

        // ExitWinG still frees the library and any context made during the failed start.
        CDibG::ExitWinG();
        EXPECT_EQ(CDibG::s_hWinGLib, nullptr);
        EXPECT_EQ(CDibG::s_hWinGDC, nullptr);
        if (context != nullptr) {
            // DeleteDC fails on a context ExitWinG has already deleted.
            EXPECT_FALSE(DeleteDC(context)) << "already deleted";
        }
    }
}

TEST_F(WinGBindingTest, DoNotUseLoadsNothingAndLeavesWinIniAlone) {
    // TRUE means WinG is not used, whatever order is asked for.
    CDibG::InitWinG(kProfileMessage, TRUE, 2);
    EXPECT_FALSE(CDibG::s_bWinG);
    EXPECT_EQ(CDibG::s_nOrientation, CDibG::kBottomUp);
    EXPECT_EQ(CDibG::s_hWinGLib, nullptr);
    EXPECT_FALSE(WinIniExists());
    // Later loads keep to that decision.
    EXPECT_FALSE(CDibG::LoadWinG(kProfileMessage));
    EXPECT_EQ(CDibG::s_hWinGLib, nullptr);
    EXPECT_FALSE(WinIniExists());
}

TEST_F(WinGBindingTest, LaterLoadsReturnTheFirstOutcomeWithoutWritingWinIni) {
    StartWinG();
    // WIN.INI is removed after the first, successful load, so the check below shows a repeat load
    // writes nothing.
    std::filesystem::remove(m_dir / "profile" / "WIN.INI");
    EXPECT_TRUE(CDibG::LoadWinG(kProfileMessage));
    EXPECT_FALSE(WinIniExists());

    ResetWinGBinding();
    vandrel::hooks::SetLibraryFolder(Folder("no_component"));
    EXPECT_FALSE(CDibG::LoadWinG(kProfileMessage));
    // Removed before the repeat, so any WIN.INI seen after it would be the repeat's.
    std::filesystem::remove(m_dir / "profile" / "WIN.INI");
    EXPECT_FALSE(CDibG::LoadWinG(kProfileMessage));
    EXPECT_FALSE(WinIniExists());
}

TEST_F(WinGBindingTest, ColourUseFollowsTheDisplayInBothModes) {
    for (const BOOL doNotUse : {FALSE, TRUE}) {
        for (const bool palette : {false, true}) {
            ResetWinGBinding();
            if (palette) {
                vandrel::hooks::SetPaletteDisplay();
            } else {
                vandrel::hooks::SetTrueColorDisplay();
            }
            CDibG::InitWinG(kProfileMessage, doNotUse, 2);
            EXPECT_EQ(CDibG::s_bPaletteDevice, palette ? TRUE : FALSE) << doNotUse;
            // Colour use is 1 on a palette display and 0 on a true-colour one, whether or not WinG
            // is used.
            EXPECT_EQ(CDibG::s_nColorUse, palette ? 1 : 0) << doNotUse;
            // The shared headers are filled in either way: a 40-byte header and 8 bits a pixel.
            EXPECT_EQ(CDibG::s_bmiRGB.bmiHeader.biSize, 40u);
            EXPECT_EQ(CDibG::s_bmiPal.bmiHeader.biBitCount, 8);
        }
    }
}

TEST_F(WinGBindingTest, SurfaceMemoryIsAWinGBitmapInTheSettledOrder) {
    for (const int order : {CDibG::kTopDown, CDibG::kBottomUp}) {
        ResetWinGBinding();
        StartWinG(order);
        CPalId pal;
        pal.Create(FALSE);
        ProbedDib dib;
        dib.Create(256, 256, &pal);
        ASSERT_NE(dib.Bitmap(), nullptr);
        // DescribeBitmap reads back the bitmap's header, colours, bits and rows.
        const auto bitmap = vandrel::gdi::DescribeBitmap(dib.Bitmap());
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(dib.GetBits(), bitmap->bits);
        // Top-down gives a negative header height, -256; bottom-up gives 256.
        EXPECT_EQ(dib.HeaderHeight(), order == CDibG::kTopDown ? -256 : 256);
        EXPECT_EQ(bitmap->header->biHeight, dib.HeaderHeight());
        // The surface's row pointers agree with the bitmap's own row addressing at both ends.
        EXPECT_EQ(dib.GetRowPointer(0), bitmap->pixels.Row(0));
        EXPECT_EQ(dib.GetRowPointer(255), bitmap->pixels.Row(255));
        // WinG reads the colours at creation, so they are there already.
        PALETTEENTRY entries[256];
        pal.GetEntries(0, 256, entries);
        for (int i = 0; i < 256; ++i) {
            ASSERT_EQ(bitmap->colors[i].rgbRed, entries[i].peRed) << i;
            ASSERT_EQ(bitmap->colors[i].rgbBlue, entries[i].peBlue) << i;
        }
        const HBITMAP handle = dib.Bitmap();
        dib.Destroy();
        EXPECT_EQ(dib.Bitmap(), nullptr);
        // Destroy deletes the bitmap, so it can no longer be described.
        EXPECT_FALSE(vandrel::gdi::DescribeBitmap(handle));
    }
}

TEST_F(WinGBindingTest, OneSurfaceAtATimeIsSelectedAndDestroyDeselects) {
    StartWinG();
    CPalId pal;
    pal.Create(FALSE);
    ProbedDib first;
    ProbedDib second;
    first.Create(16, 16, &pal);
    second.Create(16, 16, &pal);

    const HBITMAP initial = vandrel::gdi::SelectedBitmap(CDibG::s_hWinGDC);
    // The first selection returns the context's own bitmap and records it in s_hOldBitmap.
    EXPECT_EQ(first.SelectIntoWinGDC(), initial);
    EXPECT_TRUE(first.IsSelected());
    EXPECT_EQ(CDibG::s_hOldBitmap, initial);
    // A later selection returns the previous surface's bitmap and unmarks that surface, while
    // s_hOldBitmap keeps the context's own.
    EXPECT_EQ(second.SelectIntoWinGDC(), first.Bitmap());
    EXPECT_FALSE(first.IsSelected());
    EXPECT_TRUE(second.IsSelected());
    EXPECT_EQ(CDibG::s_pSelected, &second);
    EXPECT_EQ(CDibG::s_hOldBitmap, initial);
    // Selecting the selected surface again changes nothing.
    EXPECT_EQ(second.SelectIntoWinGDC(), nullptr);
    EXPECT_EQ(vandrel::gdi::SelectedBitmap(CDibG::s_hWinGDC), second.Bitmap());

    second.Destroy();
    // Destroying the selected surface puts the context's own bitmap back and clears s_pSelected.
    EXPECT_EQ(vandrel::gdi::SelectedBitmap(CDibG::s_hWinGDC), initial);
    EXPECT_EQ(CDibG::s_pSelected, nullptr);
    EXPECT_FALSE(second.IsSelected());
}

TEST_F(WinGBindingTest, AFailedSelectionMarksNoSurfaceAndThrowsNothing) {
    StartWinG();
    CPalId pal;
    pal.Create(FALSE);
    ProbedDib first;
    ProbedDib second;
    first.Create(16, 16, &pal);
    second.Create(16, 16, &pal);
    const HBITMAP initial = vandrel::gdi::SelectedBitmap(CDibG::s_hWinGDC);
    // A bitmap lends its pixels to one memory context at a time, so while
    // another holds it, the shared context cannot take it.
    const HDC elsewhere = CreateCompatibleDC(nullptr);
    const HBITMAP elsewhereInitial = SelectObject(elsewhere, second.Bitmap());
    ASSERT_NE(elsewhereInitial, nullptr);

    // Failing first: the context's own bitmap is still to be learnt.
    EXPECT_EQ(second.SelectIntoWinGDC(), nullptr);
    EXPECT_FALSE(second.IsSelected());
    EXPECT_EQ(CDibG::s_pSelected, nullptr);
    EXPECT_EQ(CDibG::s_hOldBitmap, nullptr);
    // The failure recorded nothing, so the first success still learns the context's own bitmap.
    EXPECT_EQ(first.SelectIntoWinGDC(), initial);
    EXPECT_EQ(CDibG::s_hOldBitmap, initial);

    // Failing after another surface: that one is no longer marked either.
    EXPECT_EQ(second.SelectIntoWinGDC(), nullptr);
    EXPECT_FALSE(first.IsSelected());
    EXPECT_FALSE(second.IsSelected());
    EXPECT_EQ(CDibG::s_pSelected, nullptr);
    EXPECT_EQ(CDibG::s_hOldBitmap, initial);

    // Once free again, the surface is taken as usual.
    SelectObject(elsewhere, elsewhereInitial);
    DeleteDC(elsewhere);
    // The shared context still holds first's bitmap, so that is what is returned.
    EXPECT_EQ(second.SelectIntoWinGDC(), first.Bitmap());
    EXPECT_TRUE(second.IsSelected());
    EXPECT_EQ(CDibG::s_pSelected, &second);
    second.Destroy();
    EXPECT_EQ(vandrel::gdi::SelectedBitmap(CDibG::s_hWinGDC), initial);
}

TEST_F(WinGBindingTest, EveryPaletteCanBeDeletedOnceItsSurfaceIsGone) {
    // A palette still selected into a context cannot be deleted; the shared
    // context outlives every surface, and the view deletes the palette of
    // each picture it leaves.
    StartWinG();
    // Three ways one surface comes to have used two palettes.
    const struct {
        const char* how;
        void (*make)(CDibG& dib, CPalId& first, CPalId& second);
    } cases[] = {
        {"made to a size",
         [](CDibG& dib, CPalId& first, CPalId& second) {
             first.Create(FALSE);
             second.Create(FALSE);
             dib.Create(16, 16, &first);
             dib.Destroy();
             dib.Create(16, 16, &second);
         }},
        {"made from a picture",
         [](CDibG& dib, CPalId& first, CPalId& second) {
             dib.Create("zorble1", &first, CDibG::kSourceResource);
             dib.Destroy();
             dib.Create("zorble2", &second, CDibG::kSourceResource);
         }},
        {"loaded with another palette",
         [](CDibG& dib, CPalId& first, CPalId& second) {
             dib.Create("zorble3", &first, CDibG::kSourceResource);
             dib.Load("zorble4", &second, CDibG::kSourceResource);
         }},
    };
    for (const auto& c : cases) {
        CPalId first;
        CPalId second;
        ProbedDib dib;
        c.make(dib, first, second);
        // Selected into the shared context before Destroy; both palettes must still delete
        // afterwards.
        dib.SelectIntoWinGDC();
        dib.Destroy();
        EXPECT_TRUE(first.DeletePalette()) << c.how;
        EXPECT_TRUE(second.DeletePalette()) << c.how;
    }
}

TEST_F(WinGBindingTest, GdiModeSelectsNothingAndMakesNoOwnContext) {
    StartGdi();
    CPalId pal;
    pal.Create(FALSE);
    ProbedDib dib;
    dib.Create(8, 8, &pal);
    EXPECT_EQ(dib.Bitmap(), nullptr);
    EXPECT_EQ(dib.SelectIntoWinGDC(), nullptr);
    EXPECT_FALSE(dib.IsSelected());
    // In GDI mode asking for an own context makes none.
    dib.EnableOwnDC(TRUE);
    EXPECT_EQ(dib.OwnDC(), nullptr);
}

TEST_F(WinGBindingTest, OwnContextComesAndGoes) {
    StartWinG();
    ProbedDib dib;
    dib.EnableOwnDC(TRUE);
    const HDC own = dib.OwnDC();
    ASSERT_NE(own, nullptr);
    // Enabling again keeps the context already made.
    dib.EnableOwnDC(TRUE);
    EXPECT_EQ(dib.OwnDC(), own);
    dib.EnableOwnDC(FALSE);
    EXPECT_EQ(dib.OwnDC(), nullptr);
    EXPECT_FALSE(DeleteDC(own));  // already gone
}

TEST_F(WinGBindingTest, ExitReleasesContextAndLibrary) {
    StartWinG();
    const HDC shared = CDibG::s_hWinGDC;
    CDibG::ExitWinG();
    EXPECT_EQ(CDibG::s_hWinGDC, nullptr);
    EXPECT_EQ(CDibG::s_hWinGLib, nullptr);
    EXPECT_TRUE(CDibG::s_bWinG);  // left for whoever reports it
    // ExitWinG already deleted the shared context, so deleting it again fails.
    EXPECT_FALSE(DeleteDC(shared));
}

}  // namespace
