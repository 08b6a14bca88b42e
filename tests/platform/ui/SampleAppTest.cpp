// The sample MDI program driven headless, the way the application will use the layer.
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/res/MenuFlags.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/CursorHandle.h"
#include "platform/ui/DropFiles.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/WindowApi.h"
#include "sample/SampleApp.h"
#include "sample/SampleDoc.h"
#include "sample/SampleMainFrame.h"
#include "sample/SampleResource.h"
#include "sample/SampleView.h"
#include "../../data/ui/DialogsResource.h"

namespace sample_app_tests {

namespace {

// Starts the whole sample program for each test and drives it through window messages and
// simulated input. Message boxes are answered from answer, which a test may change between steps,
// and counted in prompts.
class SampleAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompts = 0;
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            ++prompts;
            lastPrompt = text;
            return answer;
        });
        // The answer is installed first, so a message box during start-up would not block the
        // test. InitInstance also opens the first document, which the tests find as the active
        // child.
        ASSERT_TRUE(app.InitInstance());
        main = static_cast<CSampleMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(nullptr, main);
        Flush();
    }

    void TearDown() override
    {
        answer = IDNO;
        // Asks the application rather than main, since a test may have closed the main window
        // already and main would then be stale. With IDNO set, modified documents are dropped
        // without saving.
        if (app.m_pMainWnd != nullptr)
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        Flush();
        // Cleared only now, because closing the window may still ask about modified documents.
        SetMessageBoxAnswer(nullptr);
        SetFilePromptAnswer(nullptr);
    }

    static void Flush()
    {
        // Handling one event can post another, so a single pass might leave work behind.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    CMDIChildWnd* ActiveChild() const { return main->MDIGetActive(); }
    // Needs an open document window, because ActiveChild is null once the last one has closed;
    // ActiveDoc has the same condition.
    CSampleView* ActiveView() const { return static_cast<CSampleView*>(ActiveChild()->GetActiveView()); }
    CSampleDoc* ActiveDoc() const { return ActiveView()->GetSampleDoc(); }

    // Where a point of the view's client area is in its widget, which also holds its border.
    QPoint InWidget(QPoint client) const
    {
        // Goes by way of screen coordinates, which the client area and the widget can both be
        // mapped to, so the border width need not be known.
        CPoint screen(client.x(), client.y());
        ActiveView()->ClientToScreen(&screen);
        return ActiveView()->GetWidget()->mapFromGlobal(QPoint(screen.x, screen.y));
    }

    void Press(QPoint client) { QTest::mousePress(ActiveView()->GetWidget(), Qt::LeftButton, Qt::NoModifier, InWidget(client)); }
    void Move(QPoint client) { QTest::mouseMove(ActiveView()->GetWidget(), InWidget(client)); }
    void Release(QPoint client)
    {
        QTest::mouseRelease(ActiveView()->GetWidget(), Qt::LeftButton, Qt::NoModifier, InWidget(client));
    }

    // A drag with the left button in the view, in client coordinates.
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        // Moves in two steps, so the view sees a drag in progress and not just its end point.
        Move((from + to) / 2);
        Move(to);
        Release(to);
    }

    COLORREF ViewPixel(int x, int y)
    {
        // Reads the window itself in client coordinates, so anything drawn over the view, such as
        // the rubber band, is seen too.
        CClientDC dc(ActiveView());
        return dc.GetPixel(x, y);
    }

    // A zero high word and a zero lParam mark the command as a menu choice. SendMessage returns
    // after the handler has run, but posted work still needs Flush.
    void Command(UINT id) { main->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    CSampleApp app;
    CSampleMainFrame* main = nullptr;
    int answer = IDNO;
    int prompts = 0;
    std::string lastPrompt;
};

}  // namespace

TEST_F(SampleAppTest, StartsWithADocumentWindowItsMenuAndTitle)
{
    ASSERT_NE(nullptr, ActiveChild());
    ASSERT_NE(nullptr, ActiveView());
    CString title;
    main->GetWindowText(title);
    EXPECT_EQ(CString("Sample - Shapes1"), title);
    // The document's shared menu replaced the main window's own: File, Edit, View, Window.
    CMenu* menu = main->GetMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(4, menu->GetMenuItemCount());
}

TEST_F(SampleAppTest, DraggingShowsARubberBandAndAddsTheRectangle)
{
    // Paints what is pending first, so the band is drawn on a white page and is not painted over
    // later.
    ActiveView()->UpdateWindow();
    Press(QPoint(20, 20));
    Move(QPoint(120, 90));
    EXPECT_TRUE(ActiveView()->IsDragging());
    EXPECT_EQ(RGB(0, 0, 0), ViewPixel(60, 20));          // the band's edge, drawn in XOR on white
    EXPECT_EQ(RGB(255, 255, 255), ViewPixel(60, 50));    // inside the band: untouched
    Move(QPoint(80, 60));
    // x = 110 lies on the first band's top edge but beyond the second band, which ends at 80, so
    // the pixel is white only if the first band was erased.
    EXPECT_EQ(RGB(255, 255, 255), ViewPixel(110, 20));   // the earlier band is gone
    Release(QPoint(80, 60));
    EXPECT_FALSE(ActiveView()->IsDragging());
    ASSERT_EQ(1u, ActiveDoc()->Rects().size());
    EXPECT_EQ(CRect(20, 20, 80, 60), ActiveDoc()->Rects()[0]);
    EXPECT_TRUE(ActiveDoc()->IsModified());

    ActiveView()->UpdateWindow();
    EXPECT_EQ(RGB(0, 0, 255), ViewPixel(50, 40));
    // As a user sees it: the whole main window, grabbed.
    QImage shot = main->GetWidget()->grab().toImage();
    shot.save(QDir::temp().filePath("quillomark-sample-mdi.png"));
    QPoint inside = ActiveView()->GetWidget()->mapTo(main->GetWidget(), InWidget(QPoint(50, 40)));
    // The grabbed pixel's alpha is replaced by 0xFF, as qRgb gives an opaque colour and the
    // comparison covers all 32 bits.
    EXPECT_EQ(qRgb(0, 0, 255), (shot.pixel(inside) & 0xFFFFFFu) | 0xFF000000u);
}

TEST_F(SampleAppTest, ScrolledViewMapsClicksToTheDocument)
{
    ActiveView()->ScrollToPosition(CPoint(100, 50));
    EXPECT_EQ(CPoint(100, 50), ActiveView()->GetScrollPosition());
    Drag(QPoint(10, 10), QPoint(40, 30));
    ASSERT_EQ(1u, ActiveDoc()->Rects().size());
    // The scroll position is added to each point: (10, 10) + (100, 50) = (110, 60) and (40, 30) +
    // (100, 50) = (140, 80).
    EXPECT_EQ(CRect(110, 60, 140, 80), ActiveDoc()->Rects()[0]);
}

TEST_F(SampleAppTest, UpdateUIFollowsTheDocument)
{
    CMenu* edit = main->GetMenu()->GetSubMenu(1);
    ASSERT_NE(nullptr, edit);
    // Stands for opening the Edit menu, which is when its items are updated. The low word of
    // lParam is the menu's position, and FALSE says it is not the system menu.
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit->m_hMenu), MAKELPARAM(1, FALSE));
    EXPECT_NE(0u, edit->GetMenuState(ID_EDIT_CLEAR_ALL, MF_BYCOMMAND) & MF_GRAYED);
    UINT index = static_cast<UINT>(main->m_wndToolBar.CommandToIndex(ID_EDIT_CLEAR_ALL));
    // Toolbar buttons are updated in idle time, so the test calls OnIdle itself before reading the
    // button's style.
    app.OnIdle(0);
    EXPECT_NE(0u, main->m_wndToolBar.GetButtonStyle(static_cast<int>(index)) & TBBS_DISABLED);

    Drag(QPoint(10, 10), QPoint(40, 30));
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit->m_hMenu), MAKELPARAM(1, FALSE));
    EXPECT_EQ(0u, edit->GetMenuState(ID_EDIT_CLEAR_ALL, MF_BYCOMMAND) & MF_GRAYED);
    app.OnIdle(0);
    EXPECT_EQ(0u, main->m_wndToolBar.GetButtonStyle(static_cast<int>(index)) & TBBS_DISABLED);

    // The accelerator reaches the document through the main window's translation.
    QTest::keyClick(ActiveView()->GetWidget(), Qt::Key_Delete);
    EXPECT_TRUE(ActiveDoc()->Rects().empty());
}

// A modeless dialog's edit keeps its editing keys; its other controls leave them to the main
// window's accelerators, as the view does.
TEST_F(SampleAppTest, AFocusedEditOfAModelessDialogKeepsItsKeysFromTheAccelerators)
{
    // Lets the application see each pumped message before its window does, which is where
    // accelerators are translated. The hook captures the fixture and is removed at the end of the
    // test.
    MessagePump::SetPreTranslateHook([this](MSG* msg) { return app.PreTranslateMessage(msg) != FALSE; });
    Drag(QPoint(10, 10), QPoint(40, 30));
    CDialog panel;
    ASSERT_TRUE(panel.Create(IDD_DDX_TEST, main));
    panel.ShowWindow(SW_SHOW);
    CWnd* name = panel.GetDlgItem(IDC_DDX_NAME);
    ASSERT_NE(nullptr, name);
    name->SetWindowText("abc");
    name->SetFocus();

    // Home puts the caret before the a, so Delete, kept by the edit, turns abc into bc.
    QTest::keyClick(name->GetWidget(), Qt::Key_Home);
    QTest::keyClick(name->GetWidget(), Qt::Key_Delete);
    CString text;
    name->GetWindowText(text);
    EXPECT_EQ(CString("bc"), text);
    QTest::keyClick(name->GetWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name->GetWidget(), Qt::Key_Delete);
    name->GetWindowText(text);
    EXPECT_EQ(CString(""), text);
    EXPECT_EQ(1u, ActiveDoc()->Rects().size());

    CWnd* check = panel.GetDlgItem(IDC_DDX_CHECK);
    ASSERT_NE(nullptr, check);
    check->SetFocus();
    // A check box has no use for Delete, so here the accelerator takes it and the document is
    // cleared.
    QTest::keyClick(check->GetWidget(), Qt::Key_Delete);
    EXPECT_TRUE(ActiveDoc()->Rects().empty());
    panel.DestroyWindow();
    MessagePump::SetPreTranslateHook(nullptr);
}

TEST_F(SampleAppTest, ClosingAModifiedDocumentAsksAndFollowsTheAnswer)
{
    Drag(QPoint(10, 10), QPoint(40, 30));
    CMDIChildWnd* child = ActiveChild();
    // The handle is kept, since ::IsWindow can still be asked about it after the window is
    // destroyed.
    HWND childWindow = child->m_hWnd;

    answer = IDCANCEL;
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(1, prompts);
    EXPECT_NE(std::string::npos, lastPrompt.find("Shapes1"));
    EXPECT_TRUE(::IsWindow(childWindow));

    answer = IDNO;
    Command(ID_FILE_CLOSE);
    Flush();
    EXPECT_FALSE(::IsWindow(childWindow));
    EXPECT_EQ(nullptr, main->MDIGetActive());
    // Back to the main window's own menu: File and View.
    EXPECT_EQ(2, main->GetMenu()->GetMenuItemCount());
    CString title;
    main->GetWindowText(title);
    EXPECT_EQ(CString("Sample"), title);
}

TEST_F(SampleAppTest, SavedDocumentsOpenAgainInTheirOwnWindow)
{
    Drag(QPoint(10, 10), QPoint(40, 30));
    std::string path = QDir::temp().filePath("quillomark-sample-test.shp").toStdString();
    // Removes a file left by an earlier run, so what is opened later was written by this test.
    std::remove(path.c_str());
    SetFilePromptAnswer([&](CString& name, BOOL open) {
        name = path.c_str();
        // TRUE for the save prompt and FALSE for the open prompt, so only saving is accepted.
        return !open;
    });
    answer = IDYES;
    Command(ID_FILE_CLOSE);   // yes: save, through the Save As prompt
    Flush();
    EXPECT_EQ(nullptr, main->MDIGetActive());

    // The path is given, so opening needs no prompt, and the rectangle checked below has to come
    // from the file.
    CDocument* reopened = app.OpenDocumentFile(path.c_str());
    ASSERT_NE(nullptr, reopened);
    Flush();
    ASSERT_NE(nullptr, ActiveChild());
    ASSERT_EQ(1u, ActiveDoc()->Rects().size());
    EXPECT_EQ(CRect(10, 10, 40, 30), ActiveDoc()->Rects()[0]);
    EXPECT_FALSE(ActiveDoc()->IsModified());
    std::remove(path.c_str());
}

TEST_F(SampleAppTest, SeveralDocumentsActivateAndTile)
{
    CMDIChildWnd* first = ActiveChild();
    Command(ID_FILE_NEW);
    Flush();
    CMDIChildWnd* second = ActiveChild();
    ASSERT_NE(first, second);
    CString title;
    second->GetWindowText(title);
    // New documents are numbered as they are made, so the second one is Shapes2.
    EXPECT_EQ(CString("Shapes2"), title);

    main->MDIActivate(first);
    EXPECT_EQ(first, main->MDIGetActive());
    Command(ID_WINDOW_TILE_HORZ);
    CRect a, b;
    first->GetWindowRect(&a);
    second->GetWindowRect(&b);
    // IntersectRect gives FALSE when the two share no area; touching edges are allowed.
    EXPECT_FALSE(CRect().IntersectRect(&a, &b));   // tiled windows do not overlap
}

// Cascade leaves every document window large, each a step below and right of the one before,
// the active one on top and fully shown.
TEST_F(SampleAppTest, CascadeKeepsTheWindowsLargeAndStepped)
{
    CMDIChildWnd* first = ActiveChild();
    Command(ID_FILE_NEW);
    Flush();
    CMDIChildWnd* second = ActiveChild();
    // One window is maximised beforehand, so Cascade has to restore it before it can step the two.
    first->MDIMaximize();
    main->MDIActivate(second);
    Command(ID_WINDOW_CASCADE);
    CRect area, a, b;
    CWnd::FromHandle(main->m_hWndMDIClient)->GetClientRect(&area);
    first->GetWindowRect(&a);
    second->GetWindowRect(&b);
    EXPECT_FALSE(first->IsZoomed());
    EXPECT_FALSE(second->IsZoomed());
    // area is in client coordinates while a and b are in screen coordinates, so only widths and
    // heights are compared with it.
    for (const CRect& r : {a, b}) {
        EXPECT_GT(r.Width(), area.Width() / 2);
        EXPECT_GT(r.Height(), area.Height() / 2);
    }
    EXPECT_EQ(a.Size(), b.Size());
    EXPECT_GT(b.left, a.left);
    EXPECT_GT(b.top, a.top);
    EXPECT_EQ(second, ActiveChild());
}

// Closing the maximised document hands the maximised state to the one active before it; with
// no document left, the next one opens maximised too.
TEST_F(SampleAppTest, MaximisedStatePassesOnWhenDocumentsClose)
{
    CMDIChildWnd* first = ActiveChild();
    Command(ID_FILE_NEW);
    Flush();
    Command(ID_FILE_NEW);
    Flush();
    CMDIChildWnd* third = ActiveChild();
    // Makes first the window that was active just before third. The second window is newer than
    // first, so passing the state to the newest one left would fail the check below.
    main->MDIActivate(first);
    main->MDIActivate(third);
    third->MDIMaximize();
    ASSERT_TRUE(third->IsZoomed());

    Command(ID_FILE_CLOSE);
    Flush();
    ASSERT_EQ(first, ActiveChild());
    BOOL maximized = FALSE;
    main->MDIGetActive(&maximized);
    EXPECT_TRUE(maximized);
    CRect area, shown;
    CWnd::FromHandle(main->m_hWndMDIClient)->GetClientRect(&area);
    first->GetActiveView()->GetClientRect(&shown);
    EXPECT_GT(shown.Width(), area.Width() * 3 / 4);   // the view fills the area

    while (ActiveChild() != nullptr) {
        ActiveDoc()->SetModifiedFlag(FALSE);
        Command(ID_FILE_CLOSE);
        Flush();
    }
    Command(ID_FILE_NEW);
    Flush();
    ASSERT_NE(nullptr, ActiveChild());
    EXPECT_TRUE(ActiveChild()->IsZoomed());
}

// A modal dialog coming and going leaves the document window that was active active.
TEST_F(SampleAppTest, ActivationReturnsToTheActiveDocumentAfterADialog)
{
    CMDIChildWnd* first = ActiveChild();
    Command(ID_FILE_NEW);
    Flush();
    Command(ID_FILE_NEW);
    Flush();
    CMDIChildWnd* second = nullptr;
    // Activates the oldest of three windows, so a wrong choice around the dialog would show as
    // another child.
    main->MDIActivate(first);
    ASSERT_EQ(first, ActiveChild());
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        // Runs pending activation events inside the modal loop before looking. The variable second
        // holds the child active at that moment, which should be first.
        Flush();
        second = ActiveChild();
        wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    CDialog dialog(IDD_DDX_TEST, main);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ModalLoop::SetTestHook({});
    Flush();
    EXPECT_EQ(first, second);   // not even while the dialog was up did another one take over
    EXPECT_EQ(first, ActiveChild());
    // A modal dialog disables its owner while it is up, and the owner has to be enabled again
    // afterwards.
    EXPECT_TRUE(main->IsWindowEnabled());
}

TEST_F(SampleAppTest, TheWindowMenuListsTheDocumentWindows)
{
    Command(ID_FILE_NEW);
    Flush();
    // Position 3 exists only in the document menu, which has four popups; the main window's own
    // menu has two.
    CMenu* window = main->GetMenu()->GetSubMenu(3);
    ASSERT_NE(nullptr, window);
    for (int pass = 0; pass < 2; ++pass)   // a second opening must not list them twice
        main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window->m_hMenu), MAKELPARAM(3, FALSE));
    int count = window->GetMenuItemCount();
    ASSERT_EQ(4 + 1 + 2, count);   // the commands, a separator, one item per window
    CString first, second;
    window->GetMenuString(count - 2, first, MF_BYPOSITION);
    window->GetMenuString(count - 1, second, MF_BYPOSITION);
    EXPECT_EQ(CString("&1 Shapes1"), first);
    EXPECT_EQ(CString("&2 Shapes2"), second);
    EXPECT_NE(0u, window->GetMenuState(count - 1, MF_BYPOSITION) & MF_CHECKED);   // the active one

    CMDIChildWnd* second_window = ActiveChild();
    // Window items take consecutive IDs from AFX_IDM_FIRST_MDICHILD on, so this picks Shapes1
    // while Shapes2 is active.
    Command(AFX_IDM_FIRST_MDICHILD);   // choosing the first item activates its window
    EXPECT_NE(second_window, ActiveChild());
}

TEST_F(SampleAppTest, ProgramCursorsKeepTheirHotSpots)
{
    HCURSOR pencil = app.LoadCursor(IDC_PENCIL);
    ASSERT_NE(nullptr, pencil);
    EXPECT_EQ(pencil, app.LoadCursor(IDC_PENCIL));   // loaded once, shared after
    QCursor cursor = CursorToQt(pencil);
    EXPECT_EQ(QPoint(3, 29), cursor.hotSpot());
    EXPECT_EQ(nullptr, app.LoadCursor(4242));        // missing: NULL, no crash
    EXPECT_NE(nullptr, app.LoadStandardCursor(IDC_CROSS));
}

TEST_F(SampleAppTest, DroppedFilesOpenAsDocuments)
{
    Drag(QPoint(10, 10), QPoint(40, 30));
    std::string path = QDir::temp().filePath("quillomark-sample-drop.shp").toStdString();
    // Saves straight to the path, without a prompt; the flag is then cleared so that closing does
    // not ask.
    ASSERT_TRUE(ActiveDoc()->OnSaveDocument(path.c_str()));
    ActiveDoc()->SetModifiedFlag(FALSE);
    Command(ID_FILE_CLOSE);
    Flush();
    ASSERT_EQ(nullptr, main->MDIGetActive());

    // Builds the handle that WM_DROPFILES carries, with one local file dropped at (5, 5).
    HDROP drop = CreateDropFiles({QUrl::fromLocalFile(QString::fromStdString(path))}, QPoint(5, 5));
    ASSERT_NE(nullptr, drop);
    main->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
    Flush();
    ASSERT_NE(nullptr, main->MDIGetActive());
    ASSERT_EQ(1u, ActiveDoc()->Rects().size());
    EXPECT_EQ(CRect(10, 10, 40, 30), ActiveDoc()->Rects()[0]);
    std::remove(path.c_str());
}

TEST_F(SampleAppTest, ClosingTheMainWindowAsksForEachModifiedDocument)
{
    Drag(QPoint(10, 10), QPoint(40, 30));
    Command(ID_FILE_NEW);
    Flush();
    Drag(QPoint(20, 20), QPoint(50, 40));
    HWND mainWindow = main->m_hWnd;

    answer = IDCANCEL;
    // Two documents are modified, but Cancel at the first prompt keeps the program open and the
    // other is not asked about.
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(1, prompts);   // the first cancel stops at once
    EXPECT_TRUE(::IsWindow(mainWindow));
    EXPECT_EQ(main, app.m_pMainWnd);

    // The count starts again, so the 2 below means one prompt for each modified document.
    answer = IDNO;
    prompts = 0;
    main->SendMessage(WM_CLOSE);
    Flush();
    EXPECT_EQ(2, prompts);
    EXPECT_FALSE(::IsWindow(mainWindow));
    // TearDown relies on this being null to skip its own close.
    EXPECT_EQ(nullptr, app.m_pMainWnd);
}

}  // namespace sample_app_tests
