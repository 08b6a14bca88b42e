// Print preview in the started program: the floating bars make way for it and come back.
#include <map>
#include <string>

#include "platform/res/FrameworkIds.h"
#include "platform/ui/PreviewView.h"
#include "tests/app/StartedProgram.h"

namespace telva_view_print_tests {

namespace {

class PrintPreviewBarsTest : public StartedProgram {
protected:
    void TearDown() override
    {
        if (CPreviewView* preview = CPreviewView::Current())
            preview->OnPreviewClose();
        StartedProgram::TearDown();
    }

    // Every bar of the frame by name, visible or not.
    std::map<std::string, bool> BarStates()
    {
        CMainFrame* frame = MainFrame();
        return {
            {"Standard", frame->m_standardBar.IsVisible() != FALSE},
            {"Drawing", frame->m_drawingBar.IsVisible() != FALSE},
            {"Node Edit", frame->m_nodeEditBar.IsVisible() != FALSE},
            {"Formatting", frame->m_formattingBar.IsVisible() != FALSE},
            {"Status", frame->m_statusBar.IsVisible() != FALSE},
            {"Autoshape", frame->m_autoshapeBar.IsVisible() != FALSE},
            {"Align", frame->m_alignBar.IsVisible() != FALSE},
            {"Text Frames", frame->m_textFramesBar.IsVisible() != FALSE},
        };
    }
};

}  // namespace

TEST_F(PrintPreviewBarsTest, PreviewHidesTheFloatingBarsAndShowsAgainWhatItHid)
{
    struct Case {
        bool nodeEdit;
        bool textFrames;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        MainFrame()->ShowControlBar(&MainFrame()->m_nodeEditBar, c.nodeEdit, FALSE);
        MainFrame()->ShowControlBar(&MainFrame()->m_textFramesBar, c.textFrames, FALSE);
        const std::map<std::string, bool> before = BarStates();

        Command(ID_FILE_PRINT_PREVIEW);
        ASSERT_NE(nullptr, CPreviewView::Current());
        std::map<std::string, bool> expected = before;
        expected["Node Edit"] = false;
        expected["Text Frames"] = false;
        EXPECT_EQ(expected, BarStates()) << c.nodeEdit << c.textFrames;

        CPreviewView::Current()->OnPreviewClose();
        EXPECT_EQ(before, BarStates()) << c.nodeEdit << c.textFrames;
    }
}

TEST_F(PrintPreviewBarsTest, SecondPreviewKeepsTheBarsHiddenUntilItEnds)
{
    MainFrame()->ShowControlBar(&MainFrame()->m_nodeEditBar, TRUE, FALSE);
    Command(ID_FILE_PRINT_PREVIEW);
    // A preview opened over another one closes the first.
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(nullptr, CPreviewView::Current());
    EXPECT_FALSE(MainFrame()->m_nodeEditBar.IsVisible());
    CPreviewView::Current()->OnPreviewClose();
    EXPECT_TRUE(MainFrame()->m_nodeEditBar.IsVisible());
}

// The preview takes the place of the document windows in the main window's client area, not a
// window of its own, and follows the main window's size; closing the main window ends it.
TEST_F(PrintPreviewBarsTest, PreviewLiesOverTheMainWindowsClientArea)
{
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::Current();
    ASSERT_NE(nullptr, preview);
    QWidget* window = preview->GetWindow();
    ASSERT_NE(nullptr, window);
    CWnd* client = CWnd::FromHandle(MainFrame()->m_hWndMDIClient);
    EXPECT_FALSE(window->isWindow());
    EXPECT_EQ(MainFrame()->GetWidget(), window->parentWidget());
    EXPECT_EQ(client->GetWidget()->geometry(), window->geometry());

    MainFrame()->SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    QCoreApplication::processEvents();
    EXPECT_EQ(client->GetWidget()->geometry(), window->geometry());

    MainFrame()->GetWidget()->close();
    EXPECT_EQ(nullptr, CPreviewView::Current());
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
}

}  // namespace telva_view_print_tests
