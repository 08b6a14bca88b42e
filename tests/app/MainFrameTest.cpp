/*
 * Drives the program's main frame as a live window and checks its bars, status panes, window
 * class, tiling, palette answer, popup menus and undo commands. The fixture loads the frame and
 * registers the document template before each test; a test that needs a document opens it through
 * NewDocument, which lists it for the tear-down. Commands are sent to the frame as WM_COMMAND
 * messages, and their enabled state is read by routing a probe through the same frame. The popup
 * menu answer and the noted Shift key live outside the fixture, so the tear-down resets both.
 */
#include "app/MainFrame.h"
#include "tests/app/MainFrameWithDocument.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SplitFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

namespace main_frame_tests {

namespace {

// Takes the place of a menu item or button during command updating and keeps what the update
// handler asked for, so a test can read the state without looking at a real control.
class UpdateProbe : public CCmdUI {
public:
    BOOL enabled = TRUE;
    BOOL textSet = FALSE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // DoUpdate reads this flag to learn that a handler has decided. Left unset, it would fall
        // back to its own rule for commands without an update handler and call Enable again over
        // the handler's answer.
        m_bEnableChanged = TRUE;
    }
    void SetText(LPCSTR) override { textSet = TRUE; }
};

// The main frame loaded from its resources, with the program's document template.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside the helper only leaves the helper; the macro carries it on, so
        // the set-up stops there too.
        ASSERT_NO_FATAL_FAILURE(LoadMainFrameWithTemplate(app, main, docTemplate));
    }

    void TearDown() override
    {
        SetPopupMenuAnswer(nullptr);
        // A test may end with Shift still noted as held, and the next one would then see it as
        // pressed.
        KeyboardState::NoteKey(VK_SHIFT, false);
        for (CDocument* doc : docs)
            doc->SetModifiedFlag(FALSE);
        if (::IsWindow(main->m_hWnd))
            main->DestroyWindow();
        // The application object outlives the frame, so its pointer to the destroyed window is
        // cleared before the remaining events run.
        app.m_pMainWnd = nullptr;
        QCoreApplication::processEvents();
    }

    CTelvaDoc* NewDocument()
    {
        // A null path asks the template for a new, untitled document. The cast below holds because
        // the template was built with CTelvaDoc as its document class.
        CDocument* doc = docTemplate->OpenDocumentFile(nullptr);
        docs.push_back(doc);
        return static_cast<CTelvaDoc*>(doc);
    }

    BOOL UpdateEnables(UINT id)
    {
        UpdateProbe probe;
        probe.m_nID = id;
        // TRUE disables a command that nothing handles, so FALSE from this method means either
        // that a handler refused or that there is none.
        probe.DoUpdate(main, TRUE);
        // Undo and Redo keep their fixed menu texts: no handler names the action.
        EXPECT_FALSE(probe.textSet) << id;
        return probe.enabled;
    }

    // SendMessage returns after the handler has run, so its effects can be checked at once, except
    // for what the handler posts.
    void Command(UINT id) { main->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    CWinApp app{"QuillomarkFrames"};
    CMainFrame* main = nullptr;
    CMultiDocTemplate* docTemplate = nullptr;
    std::vector<CDocument*> docs;
};

TEST_F(MainFrameTest, BarsAreMadeDockedAndFloatedAsTheProgramLaysThemOut)
{
    struct Case {
        UINT id;
        int buttons;
        DWORD extraStyle;      // besides the flyby, tool tip and dynamic-size bits every bar has
        BOOL visible;
        BOOL floating;
        const char* caption;
    };
    const Case cases[] = {
        {ID_VIEW_TOOLBAR, 27, 0, TRUE, FALSE, "Standard"},
        {ID_VIEW_DRAWING_BAR, 17, 0, TRUE, FALSE, "Drawing"},
        {ID_VIEW_NODE_EDIT_BAR, 9, CBRS_FLOAT_MULTI, FALSE, TRUE, "Node Edit"},
        {ID_VIEW_FORMATTING_BAR, 28, 0, TRUE, FALSE, "Formatting"},
        {ID_VIEW_AUTOSHAPE_BAR, 24, CBRS_FLOAT_MULTI, TRUE, FALSE, "Autoshape"},
        {ID_VIEW_ALIGN_BAR, 14, CBRS_FLOAT_MULTI, TRUE, FALSE, "Align and Distribute"},
        {ID_VIEW_TEXT_FRAMES_BAR, 4, CBRS_FLOAT_MULTI, FALSE, TRUE, "Text Frames"},
    };
    main->RecalcLayout();
    // CBRS_FLOAT_MULTI is in the mask although only some bars have it, so a bar that carries it
    // without being listed with it fails as well.
    const DWORD common = CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC | CBRS_FLOAT_MULTI;
    for (const Case& c : cases) {
        CControlBar* bar = main->GetControlBar(c.id);
        ASSERT_NE(nullptr, bar) << c.id;
        EXPECT_EQ(c.buttons, bar->GetCount()) << c.caption;
        EXPECT_EQ(CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC | c.extraStyle, bar->GetBarStyle() & common)
            << c.caption;
        EXPECT_EQ(c.visible, bar->IsVisible()) << c.caption;
        EXPECT_EQ(c.floating, bar->IsFloating()) << c.caption;
        CString caption;
        bar->GetWindowText(caption);
        EXPECT_STREQ(c.caption, caption) << c.id;
    }
    // Formatting may dock at the top or bottom only, while Drawing may go to any side.
    EXPECT_EQ(DWORD(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM), main->m_formattingBar.m_dwDockStyle & CBRS_ALIGN_ANY);
    EXPECT_EQ(DWORD(CBRS_ALIGN_ANY), main->m_drawingBar.m_dwDockStyle & CBRS_ALIGN_ANY);

    // Docking sides: Drawing down the left, Align down the right, Autoshape above the status bar,
    // Standard and Formatting along the top.
    CRect client, drawing, align, autoshape, status, standard, formatting;
    main->GetClientRect(&client);
    // GetWindowRect gives screen coordinates, so the client area is converted before the two are
    // compared.
    main->ClientToScreen(&client);
    main->m_drawingBar.GetWindowRect(&drawing);
    main->m_alignBar.GetWindowRect(&align);
    main->m_autoshapeBar.GetWindowRect(&autoshape);
    main->m_statusBar.GetWindowRect(&status);
    main->m_standardBar.GetWindowRect(&standard);
    main->m_formattingBar.GetWindowRect(&formatting);
    CPoint middle = client.CenterPoint();
    EXPECT_GT(drawing.Height(), drawing.Width());
    EXPECT_LT(drawing.right, middle.x);
    EXPECT_GT(align.Height(), align.Width());
    EXPECT_GT(align.left, middle.x);
    EXPECT_GT(autoshape.top, middle.y);
    EXPECT_LT(autoshape.top, status.top);
    EXPECT_EQ(client.bottom, status.bottom);
    EXPECT_LT(standard.bottom, middle.y);
    EXPECT_LT(formatting.bottom, middle.y);
    // The added 1 lets the edges touch: a bottom of 60 and a top of 60 pass, a bottom of 61 does
    // not.
    EXPECT_LT(standard.bottom, drawing.top + 1);
}

// While a modal dialog runs, the frame and its floating bars wait disabled; the dialog, though
// owned by the frame too, is enabled; afterwards all are enabled again.
TEST_F(MainFrameTest, FloatingBarsWaitWithTheFrameWhileADialogRuns)
{
    // The bar starts hidden, so it is shown first; its parent is then a floating frame of its own
    // and not the main frame, as the asserts below make sure.
    main->ShowControlBar(&main->m_nodeEditBar, TRUE, FALSE);
    CWnd* floating = main->m_nodeEditBar.GetParentFrame();
    ASSERT_NE(nullptr, floating);
    ASSERT_NE(main, floating);
    bool ran = false;
    // Runs while DoModal is in its loop. The IDCANCEL sent at the end closes the dialog; without
    // it DoModal would go on waiting.
    ModalLoop::SetTestHook([&](CWnd* dialog) {
        ran = true;
        EXPECT_FALSE(main->IsWindowEnabled());
        EXPECT_FALSE(floating->IsWindowEnabled());
        EXPECT_FALSE(floating->GetWidget()->isEnabled());
        EXPECT_TRUE(dialog->IsWindowEnabled());
        EXPECT_TRUE(dialog->GetWidget()->isEnabled());
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    CDialog dialog(IDD_ABOUTBOX, main);
    dialog.DoModal();
    // The hook refers to local variables of this test, so it must be gone before they are.
    ModalLoop::SetTestHook(nullptr);
    // Had the hook not been called, the checks inside it would have been skipped unnoticed.
    EXPECT_TRUE(ran);
    EXPECT_TRUE(main->IsWindowEnabled());
    EXPECT_TRUE(floating->IsWindowEnabled());
    EXPECT_TRUE(floating->GetWidget()->isEnabled());
}

TEST_F(MainFrameTest, StatusBarHasTheMessagePaneAndThreeBorderlessPanes)
{
    ASSERT_EQ(4, main->m_statusBar.GetCount());
    const int widths[] = {60, 120, 480};
    // Pane 0 is the message pane, so the loop starts at 1 and pane i has its width at i - 1.
    for (int i = 1; i < 4; ++i) {
        // The id starts at 99, so the 0 expected below has to come from GetPaneInfo.
        UINT id = 99, style = 0;
        int width = 0;
        main->m_statusBar.GetPaneInfo(i, id, style, width);
        EXPECT_EQ(0u, id);
        EXPECT_NE(0u, style & SBPS_NOBORDERS) << i;
        EXPECT_EQ(widths[i - 1], width) << i;
    }
    // Some text is put in first, so the empty pane found afterwards is the work of
    // UpdateStatusPanes with no document open.
    main->m_statusBar.SetPaneText(2, "x");
    main->UpdateStatusPanes(1);
    EXPECT_STREQ("", main->m_statusBar.GetPaneText(2));
}

TEST_F(MainFrameTest, WindowClassIsTheProgramsOwnWithoutRedrawOnResize)
{
    WNDCLASS wc;
    ASSERT_TRUE(::GetClassInfo(nullptr, "TelvaClass", &wc));
    // With either style, a change of size would invalidate the whole client area.
    EXPECT_EQ(0u, wc.style & (CS_HREDRAW | CS_VREDRAW));
    // A second frame finds the class registered and uses it as it stands.
    CREATESTRUCT cs = {};
    EXPECT_TRUE(main->PreCreateWindow(cs));
    EXPECT_STREQ("TelvaClass", cs.lpszClass);
}

TEST_F(MainFrameTest, TileArrangesSideBySideWhenShiftIsHeld)
{
    NewDocument();
    NewDocument();
    ASSERT_EQ(2u, docs.size());
    CMDIChildWnd* second = main->MDIGetActive();
    // Lists the frame rectangles in the order the documents were opened, not in window order, so
    // index 0 means the same document before and after each tiling.
    auto rects = [&]() {
        std::vector<CRect> result;
        for (CDocument* doc : docs) {
            POSITION pos = doc->GetFirstViewPosition();
            CRect rect;
            doc->GetNextView(pos)->GetParentFrame()->GetWindowRect(&rect);
            result.push_back(rect);
        }
        return result;
    };
    // A maximised child would not show its tiled place, so the active one is restored first.
    second->MDIRestore();
    Command(ID_WINDOW_TILE_HORZ);
    std::vector<CRect> stacked = rects();
    EXPECT_EQ(stacked[0].left, stacked[1].left);
    EXPECT_NE(stacked[0].top, stacked[1].top);

    // The same command is sent again; only the held Shift turns the stacked arrangement into side
    // by side.
    KeyboardState::NoteKey(VK_SHIFT, true);
    Command(ID_WINDOW_TILE_HORZ);
    std::vector<CRect> sideBySide = rects();
    EXPECT_EQ(sideBySide[0].top, sideBySide[1].top);
    EXPECT_NE(sideBySide[0].left, sideBySide[1].left);
}

TEST_F(MainFrameTest, PaletteIsNotRealisedOnATrueColourScreen)
{
    // The zero answers below hold for a screen without a palette, so this is asserted first. The
    // frame has a palette even so.
    ASSERT_FALSE(CTelvaApp::IsPaletteDevice());
    EXPECT_NE(nullptr, main->m_pPalette);
    EXPECT_EQ(0, main->SendMessage(WM_QUERYNEWPALETTE));
    NewDocument();
    EXPECT_EQ(0, main->SendMessage(WM_QUERYNEWPALETTE));
}

TEST_F(MainFrameTest, RightClickOnTheCaptionShowsTheToolbarMenu)
{
    std::vector<std::string> items;
    // Answers in place of a user: it notes the item texts, and the id it returns counts as the
    // chosen item.
    SetPopupMenuAnswer([&](HMENU menu, int, int) -> UINT {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            char text[64] = {};
            ::GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            items.push_back(text);
        }
        return ID_VIEW_NODE_EDIT_BAR;
    });
    ASSERT_FALSE(main->m_nodeEditBar.IsVisible());
    main->SendMessage(WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(300, 10));
    QCoreApplication::processEvents();
    // The comparison is exact, and the blanks at the end of some names are part of the menu texts.
    const std::vector<std::string> expected = {"&Standard ", "S&tatus",   "&Formatting",          "&Node Edit ",
                                               "&Drawing ",  "&Autoshape", "Align and Distribute", "Text Frames"};
    EXPECT_EQ(expected, items);
    EXPECT_TRUE(main->m_nodeEditBar.IsVisible());
}

TEST_F(MainFrameTest, UndoWithoutADocumentIsDisabledAndDoesNothing)
{
    EXPECT_FALSE(UpdateEnables(ID_EDIT_UNDO));
    EXPECT_FALSE(UpdateEnables(ID_EDIT_REDO));
    // Sent although both are disabled: the handlers must also cope when there is no view to act
    // on.
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_REDO);
    EXPECT_EQ(nullptr, main->GetActiveTelvaView());
    EXPECT_EQ(1, main->SendMessage(WM_NOTIFY_OBJECTS_OPENED));
}

TEST_F(MainFrameTest, UndoAndRedoMoveTheNewestRecordBetweenTheArrays)
{
    CTelvaDoc* doc = NewDocument();
    ASSERT_NE(nullptr, main->GetActiveTelvaView());
    EXPECT_FALSE(UpdateEnables(ID_EDIT_UNDO));
    EXPECT_FALSE(UpdateEnables(ID_EDIT_REDO));
    CUndoAction* record = new CUndoAction(0, 0, 0, 0, nullptr);
    doc->GetUndoStack().Push(record);
    EXPECT_TRUE(UpdateEnables(ID_EDIT_UNDO));

    Command(ID_EDIT_UNDO);
    EXPECT_EQ(0, doc->GetUndoStack().GetUndoCount());
    ASSERT_EQ(1, doc->GetUndoStack().GetRedoCount());
    // The record itself moves to the redo array; it is not replaced by a copy.
    EXPECT_EQ(record, doc->GetUndoStack().GetRedo(0));
    EXPECT_FALSE(UpdateEnables(ID_EDIT_UNDO));
    EXPECT_TRUE(UpdateEnables(ID_EDIT_REDO));

    Command(ID_EDIT_REDO);
    EXPECT_EQ(0, doc->GetUndoStack().GetRedoCount());
    ASSERT_EQ(1, doc->GetUndoStack().GetUndoCount());
    EXPECT_EQ(record, doc->GetUndoStack().GetUndo(0));
}

TEST_F(MainFrameTest, RedoStaysEnabledForWhatIsLeftUntilANewEdit)
{
    CTelvaDoc* doc = NewDocument();
    // Undo and redo counts run from 2 and 0 to 0 and 2 after two undos, then to 1 and 1 after one
    // redo. The new push drops the record left for redo and ends at 2 and 0.
    doc->GetUndoStack().Push(new CUndoAction(13, 0, 0, 0, nullptr));
    doc->GetUndoStack().Push(new CUndoAction(13, 0, 0, 0, nullptr));
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_UNDO);
    EXPECT_FALSE(UpdateEnables(ID_EDIT_UNDO));
    Command(ID_EDIT_REDO);
    EXPECT_TRUE(UpdateEnables(ID_EDIT_UNDO));
    EXPECT_TRUE(UpdateEnables(ID_EDIT_REDO));
    doc->GetUndoStack().Push(new CUndoAction(13, 0, 0, 0, nullptr));
    EXPECT_FALSE(UpdateEnables(ID_EDIT_REDO));
    EXPECT_EQ(2, doc->GetUndoStack().GetUndoCount());
}

TEST_F(MainFrameTest, MainWindowPicture)
{
    NewDocument();
    main->RecalcLayout();
    // No idle loop runs here, so the bars are told by hand to update their buttons before the
    // picture is taken.
    main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    QCoreApplication::processEvents();
    QImage shot = main->GetWidget()->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save("/tmp/quillomark-mainframe.png");
}

}  // namespace

TEST_F(MainFrameTest, TheZoomButtonDropsTheZoomMenuBesideItselfAndItsChoiceZooms)
{
    NewDocument();
    CTelvaView* view = main->GetActiveTelvaView();
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(UpdateEnables(ID_TOOL_ZOOM));
    std::vector<std::string> items;
    CPoint shownAt;
    SetPopupMenuAnswer([&](HMENU menu, int x, int y) -> UINT {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            char text[64] = {};
            ::GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            items.push_back(text);
        }
        shownAt = CPoint(x, y);
        return ID_ZOOM_200;
    });
    Command(ID_TOOL_ZOOM);
    // Delivers the messages the command posted, so the menu has been shown and answered before the
    // checks.
    MessagePump::DeliverPosted();
    QCoreApplication::processEvents();
    const std::vector<std::string> expected = {"600%", "400%", "200%",       "150%",        "100%",        "75%",
                                               "50%",  "25%",  "Page &Width", "&Whole Page", "&Interactive"};
    EXPECT_EQ(expected, items);
    CRect button;
    // Item 2 of the drawing bar is the zoom button; the menu's corner is expected at its top
    // right, in screen coordinates.
    main->m_drawingBar.GetItemRect(2, button);
    main->m_drawingBar.ClientToScreen(button);
    EXPECT_EQ(shownAt, CPoint(button.right, button.top));
    // 200% is the third entry of the menu, which is index 2 counted from zero.
    EXPECT_EQ(view->GetZoomIndex(), 2u);
}

}  // namespace main_frame_tests
