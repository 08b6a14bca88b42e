// The main frame as the view's commands see it: only while it is the main window, and each panel
// the commands hand over kept in the frame's own place for it, where the frame deletes it.
#include "app/ProgramFramePanels.h"

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "commands/FramePanels.h"
#include "platform/ui/WinApp.h"

namespace program_frame_panels_tests {

namespace {

class ProgramFramePanels : public ::testing::Test {
protected:
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        // The frame would delete what the test handed over.
        for (CWnd** slot : {&frame.m_pPagesPanel, &frame.m_pEnvelopeRollUp, &frame.m_pUserColorsPanel,
                            &frame.m_pFullPaletteBox, &frame.m_pGradientPanel, &frame.m_pColorMixerPanel,
                            &frame.m_pSpellerDialog, &frame.m_pParagraphStylesPanel})
            *slot = nullptr;
        for (CWnd*& panel : frame.m_pTransformPanels)
            panel = nullptr;
    }

    CWinApp app{"QuillomarkFramePanels"};
    CMainFrame frame;
    CWnd other;
    CWnd marker;
};

TEST_F(ProgramFramePanels, AnswerOnlyWhileTheProgramsFrameIsTheMainWindow)
{
    EXPECT_EQ(CFramePanels::Find(), nullptr);
    app.m_pMainWnd = &other;
    EXPECT_EQ(CFramePanels::Find(), nullptr);
    app.m_pMainWnd = &frame;
    ASSERT_NE(CFramePanels::Find(), nullptr);
    EXPECT_EQ(CFramePanels::Find()->GetFrameWnd(), &frame);
    // A bar without its window is no bar to drop a palette from.
    EXPECT_EQ(CFramePanels::Find()->GetDrawingBar(), nullptr);
}

TEST_F(ProgramFramePanels, EachPanelIsKeptInTheFramesPlaceForIt)
{
    app.m_pMainWnd = &frame;
    CFramePanels& panels = *CFramePanels::Find();
    const struct {
        CFramePanels::Panel panel;
        CWnd* CMainFrame::*place;
    } cases[] = {
        {CFramePanels::kPagesPanel, &CMainFrame::m_pPagesPanel},
        {CFramePanels::kEnvelopeRollUp, &CMainFrame::m_pEnvelopeRollUp},
        {CFramePanels::kUserColorsPanel, &CMainFrame::m_pUserColorsPanel},
        {CFramePanels::kFullPaletteBox, &CMainFrame::m_pFullPaletteBox},
        {CFramePanels::kGradientPanel, &CMainFrame::m_pGradientPanel},
        {CFramePanels::kColorMixerPanel, &CMainFrame::m_pColorMixerPanel},
        {CFramePanels::kSpellerDialog, &CMainFrame::m_pSpellerDialog},
        {CFramePanels::kParagraphStylesPanel, &CMainFrame::m_pParagraphStylesPanel},
    };
    for (const auto& c : cases) {
        panels.SetPanel(c.panel, &marker);
        EXPECT_EQ(frame.*c.place, &marker) << c.panel;
        EXPECT_EQ(panels.GetPanel(c.panel), &marker) << c.panel;
        for (const auto& otherCase : cases) {
            if (otherCase.panel != c.panel) {
                EXPECT_EQ(frame.*otherCase.place, nullptr) << c.panel << " " << otherCase.panel;
            }
        }
        panels.SetPanel(c.panel, nullptr);
        EXPECT_EQ(frame.*c.place, nullptr) << c.panel;
    }
    for (int page = 0; page < CFramePanels::kTransformPanelCount; ++page) {
        panels.SetTransformPanel(page, &marker);
        EXPECT_EQ(frame.m_pTransformPanels[page], &marker) << page;
        EXPECT_EQ(panels.GetTransformPanel(page), &marker) << page;
        panels.SetTransformPanel(page, nullptr);
    }
    // A page index outside the panel's pages has no place and changes none.
    panels.SetTransformPanel(CFramePanels::kTransformPanelCount, &marker);
    EXPECT_EQ(panels.GetTransformPanel(CFramePanels::kTransformPanelCount), nullptr);
    EXPECT_EQ(panels.GetTransformPanel(-1), nullptr);
    for (CWnd* panel : frame.m_pTransformPanels)
        EXPECT_EQ(panel, nullptr);
}

}  // namespace

}  // namespace program_frame_panels_tests
