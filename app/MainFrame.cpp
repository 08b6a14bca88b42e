/*
 * Builds the main window's bars and palette, owns the floating panels, and passes commands and
 * system messages on to the active view and to the panels. OnCreate makes the bars from one table
 * and docks them when all exist. Panel pointers are null until a panel is opened, so each update
 * tests them first, and they are deleted with the frame. Most services start from
 * GetActiveTelvaView, which gives null when no suitable document window is active.
 */
#include "app/MainFrame.h"

#include <cstring>
#include <memory>
#include <new>

#include "app/TelvaApp.h"
#include "commands/ParagraphStylesDlg.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "dialogs/FullPaletteBox.h"
#include "dialogs/PagesDlg.h"
#include "effects/EnvelopeDlg.h"
#include "dialogs/UserColorsDlg.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/mfc/ResourceException.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBarStyles.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"
#include "platform/win/RegisteredIds.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTile)
    ON_WM_PALETTECHANGED()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_FONTCHANGE()
    ON_WM_MOVE()
    ON_WM_DEVMODECHANGE()
    ON_WM_NCRBUTTONDOWN()
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    ON_MESSAGE(WM_NOTIFY_OBJECTS_OPENED, OnNotifyObjectsOpened)
    // View > Toolbars: the bar ids are the commands.
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_DRAWING_BAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_NODE_EDIT_BAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_FORMATTING_BAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_AUTOSHAPE_BAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_ALIGN_BAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_TEXT_FRAMES_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DRAWING_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_NODE_EDIT_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FORMATTING_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_AUTOSHAPE_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ALIGN_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TEXT_FRAMES_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {

const DWORD kStyleA = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_TOOLTIPS |
                      CBRS_SIZE_DYNAMIC;
// The same style, but with CBRS_FLOAT_MULTI added.
const DWORD kStyleB = kStyleA | CBRS_FLOAT_MULTI;
const DWORD kStatusStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_BORDER_TOP;

// As usual with SetButtons, each id other than a separator takes the next picture of the bar's
// bitmap, so a change in order or number here needs the same change in the bitmap.
const UINT kStandardButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO,
    ID_EDIT_REDO, ID_SEPARATOR, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_APP_ABOUT, ID_SEPARATOR,
    ID_ARRANGE_CONVERT_TO_CURVE, ID_TEXT_CONVERT_TO_CUSTOM_TEXT_FRAME, ID_TEXT_ADD_TEXT, ID_TOOLS_SP_CHECK_OBJECT,
    ID_SEPARATOR, ID_PAGE_FIRST, ID_PAGE_PREVIOUS, ID_PAGE_NEXT, ID_PAGE_LAST, ID_PAGE_GOTO, ID_PAGE_ADD,
    ID_PAGE_DELETE, ID_PAGE_INSERT,
};
const UINT kDrawingButtons[] = {
    ID_TOOL_SELECT, ID_TOOL_SHAPE, ID_TOOL_ZOOM, ID_TOOL_EDIT_TEXT, ID_ROTATE_FREE_ROTATE_SKEW, ID_FORMAT_FILL,
    ID_FORMAT_OUTLINE, ID_SEPARATOR, ID_TOOL_LINE, ID_TOOL_RECTANGLE, ID_TOOL_ELLIPSE, ID_TOOL_FREEFORM,
    ID_TOOL_BEZIER, ID_TOOL_POLYGON, ID_TOOL_ARTISTIC_TEXT, ID_TOOL_TEXT_FRAME, ID_TOOL_TABLE,
};
const UINT kNodeEditButtons[] = {
    ID_NODE_INSERT, ID_NODE_DELETE, ID_NODE_CURVE_TO_LINE, ID_NODE_LINE_TO_CURVE, ID_NODE_TO_CURVE_CUSP,
    ID_NODE_TO_CURVE_SMOOTH, ID_NODE_TO_CURVE_SYMMETRICAL, ID_NODE_CONNECT_TWO_NODES, ID_NODE_BREAK_CURVE,
};
// The first six separators are where the font name, size and leading boxes go (slots 0, 2, 4).
const UINT kFormattingButtons[] = {
    ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_CHARACTER_COLOR,
    ID_SEPARATOR, ID_CHARACTER_BOLD, ID_CHARACTER_ITALIC, ID_CHARACTER_UNDERLINE, ID_SEPARATOR,
    ID_TEXT_ALIGNMENT_LEFT, ID_TEXT_ALIGNMENT_CENTER, ID_TEXT_ALIGNMENT_RIGHT, ID_TEXT_ALIGNMENT_JUSTIFY,
    ID_TEXT_ALIGNMENT_JUSTIFY_ALL_LINES, ID_SEPARATOR, ID_VERTICAL_ALIGN_TOP, ID_VERTICAL_ALIGN_CENTER,
    ID_VERTICAL_ALIGN_BOTTOM, ID_SEPARATOR, ID_ATTRIBUTE_NUMBERED_LISTS, ID_ATTRIBUTE_BULLETED_LISTS,
    ID_ATTRIBUTE_REDUCING_INDENT, ID_ATTRIBUTE_ENLARGING_INDENT, ID_SEPARATOR, ID_TEXT_SHOW_PARAGRAPH_SIGN,
};
const UINT kAutoshapeButtons[] = {
    ID_AUTOSHAPE_RECTANGLE, ID_AUTOSHAPE_ELLIPSE, ID_AUTOSHAPE_PARALLELOGRAM, ID_AUTOSHAPE_TRAPEZOID,
    ID_AUTOSHAPE_DIAMOND, ID_AUTOSHAPE_ROUNDED_RECTANGLE, ID_AUTOSHAPE_OCTAGON, ID_AUTOSHAPE_CROSS,
    ID_AUTOSHAPE_PLAQUE, ID_AUTOSHAPE_CARD, ID_AUTOSHAPE_INPUT, ID_AUTOSHAPE_CUBE, ID_AUTOSHAPE_BALLOON,
    ID_AUTOSHAPE_PENTAGON, ID_AUTOSHAPE_HEXAGON, ID_AUTOSHAPE_ISOSCELES_TRIANGLE, ID_AUTOSHAPE_RIGHT_TRIANGLE,
    ID_AUTOSHAPE_STAR, ID_AUTOSHAPE_STAR16, ID_AUTOSHAPE_STAR32, ID_AUTOSHAPE_RIGHT_ARROW, ID_AUTOSHAPE_LEFT_ARROW,
    ID_AUTOSHAPE_UP_ARROW, ID_AUTOSHAPE_DOWN_ARROW,
};
const UINT kAlignButtons[] = {
    ID_ALIGN_LEFT, ID_ALIGN_CENTER, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_MIDDLE, ID_ALIGN_BOTTOM,
    ID_DISTRIBUTE_VERTICAL_TOP, ID_DISTRIBUTE_VERTICAL_CENTER, ID_DISTRIBUTE_VERTICAL_BOTTOM,
    ID_DISTRIBUTE_VERTICAL_SPACE, ID_DISTRIBUTE_HORIZONTAL_LEFT, ID_DISTRIBUTE_HORIZONTAL_CENTER,
    ID_DISTRIBUTE_HORIZONTAL_RIGHT, ID_DISTRIBUTE_HORIZONTAL_SPACE,
};
const UINT kTextFramesButtons[] = {
    ID_TOOL_TEXT_FRAME_LINK, ID_BREAK_FORWARD_LINK, ID_PREVIOUS_TEXT_FRAME, ID_NEXT_TEXT_FRAME,
};

// Turns a member pointer into a plain function, one per bar, so that the table below can reach
// bars of different classes as CToolBar.
template <auto Member>
CToolBar& BarOf(CMainFrame& frame)
{
    return frame.*Member;
}

// What CreateToolBar needs for one bar. The buttons pointer refers to one of the static arrays
// above and is not owned.
struct ToolBarRow {
    CToolBar& (*bar)(CMainFrame& frame);
    UINT nID;
    UINT nBitmap;
    UINT nCaption;
    DWORD dwStyle;
    const UINT* buttons;
    int nButtons;
};

// Takes the array by reference, so a bare pointer, whose length is unknown, does not compile.
template <size_t N>
constexpr int CountOf(const UINT (&)[N])
{
    return static_cast<int>(N);
}

// In the order of creation; the status bar comes after Formatting.
const ToolBarRow kToolBars[] = {
    {&BarOf<&CMainFrame::m_standardBar>, ID_VIEW_TOOLBAR, IDR_MAINFRAME, IDS_STANDARD_BAR, kStyleA, kStandardButtons,
     CountOf(kStandardButtons)},
    {&BarOf<&CMainFrame::m_drawingBar>, ID_VIEW_DRAWING_BAR, IDR_DRAWING, IDS_DRAWING_BAR, kStyleA, kDrawingButtons,
     CountOf(kDrawingButtons)},
    {&BarOf<&CMainFrame::m_nodeEditBar>, ID_VIEW_NODE_EDIT_BAR, IDR_NODE_EDIT, IDS_NODE_EDIT_BAR, kStyleB, kNodeEditButtons,
     CountOf(kNodeEditButtons)},
    {&BarOf<&CMainFrame::m_formattingBar>, ID_VIEW_FORMATTING_BAR, IDR_FORMATTING, IDS_FORMATTING_BAR, kStyleA,
     kFormattingButtons, CountOf(kFormattingButtons)},
    {&BarOf<&CMainFrame::m_autoshapeBar>, ID_VIEW_AUTOSHAPE_BAR, IDR_AUTOSHAPE, IDS_AUTOSHAPE_BAR, kStyleB, kAutoshapeButtons,
     CountOf(kAutoshapeButtons)},
    {&BarOf<&CMainFrame::m_alignBar>, ID_VIEW_ALIGN_BAR, IDR_ALIGN_DISTRIBUTE, IDS_ALIGN_DISTRIBUTE_BAR, kStyleB, kAlignButtons,
     CountOf(kAlignButtons)},
    {&BarOf<&CMainFrame::m_textFramesBar>, ID_VIEW_TEXT_FRAMES_BAR, IDR_TEXT_FRAMES, IDS_TEXT_FRAMES_BAR, kStyleB,
     kTextFramesButtons, CountOf(kTextFramesButtons)},
};
// Index of the row before which the status bar is created, now the auto-shape bar's. Moving rows
// across it changes the order of creation.
const int kBarsBeforeStatus = 4;

const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
// For panes 1 to 3; pane 0 has no entry and keeps its default settings.
const int kPaneWidths[] = {60, 120, 480};

// sizeof(LOGPALETTE) is 8 with its one built-in entry, and 256 entries of 4 bytes add 1024: 1032
// in all, one entry more than is filled.
const int kPaletteBlockSize = 1032;   // a LOGPALETTE of 256 entries

// Stops at the first step that fails, and the failure travels up through CreateToolBars to
// OnCreate, which then refuses the window.
BOOL CreateToolBar(CMainFrame* pFrame, const ToolBarRow& row)
{
    CToolBar& bar = row.bar(*pFrame);
    if (!bar.Create(pFrame, row.dwStyle, row.nID) || !bar.LoadBitmap(row.nBitmap) ||
        !bar.SetButtons(row.buttons, row.nButtons))
        return FALSE;
    CString caption;
    caption.LoadString(row.nCaption);
    // The window text is what a floating bar shows as its title.
    bar.SetWindowText(caption);
    return TRUE;
}

}  // namespace

// Null while there is no main window, or when it is of another class, so callers must test the
// result.
CMainFrame* CMainFrame::GetProgramFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

// The palette needs no window, so it is ready before the frame is created.
CMainFrame::CMainFrame() { InitPalette(); }

CMainFrame::~CMainFrame()
{
    delete m_pPalette;
    DeletePanels();
}

// The list holds the addresses of the members, so that each can be set to null after its panel is
// deleted and a second call does nothing. A new panel member must be added here or it outlives the
// frame.
void CMainFrame::DeletePanels()
{
    CWnd** panels[] = {&m_pPagesPanel, &m_pSpellerDialog, &m_pEnvelopeRollUp, &m_pContourRollUp, &m_pShadowRollUp,
                       &m_pExtrudeRollUp, &m_pBlendRollUp, &m_pTransformPanels[0], &m_pTransformPanels[1],
                       &m_pTransformPanels[2], &m_pTransformPanels[3], &m_pTransformPanels[4], &m_pUserColorsPanel,
                       &m_pFullPaletteBox, &m_pTipWindow, &m_pParagraphStylesPanel, &m_pGradientPanel,
                       &m_pColorMixerPanel};
    for (CWnd** pp : panels) {
        delete *pp;
        *pp = nullptr;
    }
}

void CMainFrame::InitPalette()
{
    // Zeroed, and allocated without throwing, so that a shortage of memory ends in the message
    // below with m_pPalette still null.
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[kPaletteBlockSize]());
    if (!block) {
        AfxMessageBox("CMirskDoc::InitPalette() : Out of memoey", MB_OK);
        return;
    }
    LOGPALETTE* pLogPalette = reinterpret_cast<LOGPALETTE*>(block.get());
    // The version number that GDI expects in a LOGPALETTE.
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = 256;
    const PALETTEENTRY* entries = CTelvaApp::GetAppLogicalPalette();
    for (int i = 0; i < 256; ++i) {
        pLogPalette->palPalEntry[i] = entries[i];
        // The colours are copied but not the flags: 0 asks for ordinary palette mapping.
        pLogPalette->palPalEntry[i].peFlags = 0;
    }
    m_pPalette = new CPalette;
    if (!m_pPalette->CreatePalette(pLogPalette)) {
        // A failed palette is dropped, so a non-null m_pPalette means one that can be selected;
        // RealizeFramePalette relies on this.
        delete m_pPalette;
        m_pPalette = nullptr;
    }
}

// Gives the frame its own window class, copied from the one the base class chose. The base call
// must come first, since it fills in the class name that is looked up here. Once the class is
// registered, later calls skip straight to using the name.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    BOOL result = CMDIFrameWnd::PreCreateWindow(cs);
    static const char kClassName[] = "TelvaClass";
    WNDCLASS wc;
    if (!::GetClassInfo(AfxGetInstanceHandle(), kClassName, &wc)) {
        if (!::GetClassInfo(AfxGetInstanceHandle(), cs.lpszClass, &wc))
            AfxThrowResourceException();
        // Resizing repaints through the layout, not by redrawing the whole window.
        wc.style &= ~(CS_HREDRAW | CS_VREDRAW);
        wc.hIcon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr;
        // The copied structure still carries the old class's name; it is replaced so that
        // registering creates a new class.
        wc.lpszClassName = kClassName;
        if (!::RegisterClass(&wc))
            AfxThrowResourceException();
    }
    cs.lpszClass = kClassName;
    return result;
}

// ---- Bars ------------------------------------------------------------------------------------

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes the window's creation fail, so a frame lacking one of its bars is never
    // shown.
    if (!CreateToolBars())
        return -1;
    DockToolBars();
    return 0;
}

BOOL CMainFrame::CreateToolBars()
{
    int i = 0;
    for (const ToolBarRow& row : kToolBars) {
        // The counter is compared before it is raised: rows 0 to 3 are created, then the status
        // bar, then row 4 and the rest.
        if (i++ == kBarsBeforeStatus && !CreateStatusBar())
            return FALSE;
        if (!CreateToolBar(this, row))
            return FALSE;
    }
    // The font, size and leading boxes stand on the slots the buttons left for them.
    m_formattingBar.PositionCombos();
    return TRUE;
}

BOOL CMainFrame::CreateStatusBar()
{
    if (!m_statusBar.Create(this, kStatusStyle, ID_VIEW_STATUS_BAR) ||
        !m_statusBar.SetIndicators(kIndicators, CountOf(kIndicators)))
        return FALSE;
    // Pane i takes width i - 1: 60, 120 and 480 for panes 1, 2 and 3.
    for (int i = 1; i < CountOf(kIndicators); ++i)
        m_statusBar.SetPaneInfo(i, ID_SEPARATOR, SBPS_NOBORDERS, kPaneWidths[i - 1]);
    return TRUE;
}

// The frame is made ready for docking first, then each bar, and then the bars are placed; a bar
// can dock just where both it and the frame allow.
void CMainFrame::DockToolBars()
{
    EnableDocking(CBRS_ALIGN_ANY);
    for (const ToolBarRow& row : kToolBars)
        row.bar(*this).EnableDocking(CBRS_ALIGN_ANY);
    // Replaces the setting from the loop, so this bar docks at the top or bottom and not at the
    // sides.
    m_formattingBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    DockControlBar(&m_standardBar);
    DockControlBar(&m_formattingBar);
    DockControlBar(&m_drawingBar, AFX_IDW_DOCKBAR_LEFT);
    DockControlBar(&m_autoshapeBar, AFX_IDW_DOCKBAR_BOTTOM);
    DockControlBar(&m_alignBar, AFX_IDW_DOCKBAR_RIGHT);
    // These two start hidden, at different heights so that they do not lie exactly over each other
    // when both are shown.
    FloatHidden(m_nodeEditBar, 200);
    FloatHidden(m_textFramesBar, 220);
}

void CMainFrame::FloatHidden(CToolBar& bar, int dy)
{
    CRect rect;
    GetWindowRect(&rect);
    ShowControlBar(&bar, FALSE, TRUE);
    // Centred on the frame's width, at least for the bar's left edge: a frame at 100, 50 that is
    // 800 wide and a dy of 200 give the point 500, 250.
    FloatControlBar(&bar, CPoint(rect.left + rect.Width() / 2, rect.top + dy), CBRS_ALIGN_TOP);
}

void CMainFrame::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd::ActivateFrame(nCmdShow);
    // The menu and title would otherwise wait for the next idle pass.
    if (m_nIdleFlags & idleMenu) {
        // Each flag is cleared as its work is done here, so the idle pass does not repeat it.
        m_nIdleFlags &= ~idleMenu;
        OnUpdateFrameMenu(m_hMenuAlt);
    }
    if (m_nIdleFlags & idleTitle) {
        m_nIdleFlags &= ~idleTitle;
        OnUpdateFrameTitle(TRUE);
    }
    UpdateWindow();
}

// ---- Services --------------------------------------------------------------------------------

CTelvaView* CMainFrame::GetActiveTelvaView()
{
    CMDIChildWnd* pChild = MDIGetActive();
    CView* pView = pChild != nullptr ? pChild->GetActiveView() : nullptr;
    // The class check is what makes the static_cast below valid; another kind of view, or no view,
    // gives null.
    if (pView == nullptr || !pView->IsKindOf(RUNTIME_CLASS(CTelvaView)))
        return nullptr;
    return static_cast<CTelvaView*>(pView);
}

int CMainFrame::GetEnvelopeMode(CTelvaView*, int nMode)
{
    // The Envelope roll-up decides the mode once it exists: it sends its settings to the view
    // again. Until then the mode stands.
    if (m_pEnvelopeRollUp != nullptr)
        static_cast<CEnvelopeDlg*>(m_pEnvelopeRollUp)->Apply();
    // Just the low 16 bits count as the mode: 0x00020003 gives 3.
    return LOWORD(nMode);
}

// Called with a null document as well. The styles and colours panels are then left alone, while
// the pages panel is given the null so that it does not keep the former document.
void CMainFrame::UpdateDocumentPanels(CTelvaDoc* pDoc)
{
    // The styles panel can exist as an object without a window, so the window is tested before its
    // list is filled.
    if (m_pParagraphStylesPanel != nullptr && pDoc != nullptr && ::IsWindow(m_pParagraphStylesPanel->m_hWnd))
        static_cast<CParagraphStylesDlg*>(m_pParagraphStylesPanel)->FillStyleList(pDoc);
    if (m_pUserColorsPanel != nullptr && pDoc != nullptr)
        static_cast<CUserColorsDlg*>(m_pUserColorsPanel)->ReloadList();
    if (m_pPagesPanel != nullptr)
        static_cast<CPagesDlg*>(m_pPagesPanel)->SetDocument(pDoc);
    UpdateStatusPanes(1);
}

// Blanks panes 1 to 3 when no view is active; with an active view their texts stand. The argument
// is not used.
void CMainFrame::UpdateStatusPanes(int)
{
    if (GetActiveTelvaView() != nullptr || !::IsWindow(m_statusBar.m_hWnd))
        return;
    for (int i = 1; i < CountOf(kIndicators); ++i)
        m_statusBar.SetPaneText(i, "");
}

void CMainFrame::UpdateTextPanels()
{
    // The bar is a member and exists before its window does, so the window is tested before the
    // message is sent.
    if (::IsWindow(m_formattingBar.m_hWnd))
        m_formattingBar.SendMessage(WM_UPDATE_TEXT_FORMAT, 0, 0);
    UpdateParagraphStylesPanel();
}

void CMainFrame::UpdateParagraphStylesPanel()
{
    // The member is a plain CWnd pointer: the cast is right as long as nothing but a
    // CParagraphStylesDlg is stored in it. The same holds for the other panel casts.
    auto* pPanel = static_cast<CParagraphStylesDlg*>(m_pParagraphStylesPanel);
    CTelvaView* pView = GetActiveTelvaView();
    if (pPanel != nullptr && pView != nullptr && ::IsWindow(pPanel->m_hWnd))
        pPanel->FillStyleList(pView->GetDocument());
}

void CMainFrame::UpdateColorPanels()
{
    if (m_pUserColorsPanel != nullptr)
        static_cast<CUserColorsDlg*>(m_pUserColorsPanel)->UpdateReadout();
    if (m_pFullPaletteBox != nullptr)
        static_cast<CFullPaletteBox*>(m_pFullPaletteBox)->UpdateReadout();
}

// ---- Messages --------------------------------------------------------------------------------

void CMainFrame::OnWindowTile()
{
    // GetKeyState is negative while the key is down: Shift tiles vertically, and the plain command
    // horizontally.
    MDITile(::GetKeyState(VK_SHIFT) < 0 ? MDITILE_VERTICAL : MDITILE_HORIZONTAL);
}

void CMainFrame::OnPaletteChanged(CWnd* pFocusWnd)
{
    CMDIFrameWnd::OnPaletteChanged(pFocusWnd);
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild == nullptr)
        return;
    CView* pView = pChild->GetActiveView();
    // Each descendant receives the active view's handle, or null, and can compare it with its own.
    SendMessageToDescendants(WM_USER, reinterpret_cast<WPARAM>(pView != nullptr ? pView->m_hWnd : nullptr), 0);
    // A change that came from this frame or one of its children is not answered by realizing
    // again, which would send the message round once more.
    if (pFocusWnd != this && (pFocusWnd == nullptr || !IsChild(pFocusWnd)))
        RealizeFramePalette(TRUE);
}

BOOL CMainFrame::OnQueryNewPalette() { return RealizeFramePalette(FALSE); }

// Returns TRUE when realizing changed the system's colour mapping and a repaint was asked for.
// With no palette device, child window or palette it returns FALSE; the active view is told before
// the frame's own palette is tried.
BOOL CMainFrame::RealizeFramePalette(BOOL bBackground)
{
    if (!CTelvaApp::IsPaletteDevice())
        return FALSE;
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild == nullptr)
        return FALSE;
    if (CView* pView = pChild->GetActiveView())
        pView->SendMessage(WM_USER, reinterpret_cast<WPARAM>(pView->m_hWnd), 0);
    if (m_pPalette == nullptr)
        return FALSE;
    CClientDC dc(this);
    CPalette* pOld = dc.SelectPalette(m_pPalette, bBackground);
    UINT changed = dc.RealizePalette();
    // The former palette goes back before the DC is released, so that m_pPalette is not left
    // selected in it.
    if (pOld != nullptr)
        dc.SelectPalette(pOld, TRUE);
    // RealizePalette returns the number of entries mapped anew; at 0 the screen is still right and
    // needs no repaint.
    if (changed == 0)
        return FALSE;
    Invalidate();
    return TRUE;
}

namespace {

// The bars that float over the document windows, so that a preview would not cover them.
CToolBar CMainFrame::* const kPreviewBars[CMainFrame::kPreviewBarCount] = {&CMainFrame::m_nodeEditBar,
                                                                          &CMainFrame::m_textFramesBar};

}  // namespace

// Calls may nest, and the depth decides: the outermost call hides the bars and the matching last
// RestorePreviewBars shows them. Two hides and two restores take the depth through 1, 2, 1, 0.
void CMainFrame::HidePreviewBars()
{
    if (m_nPreviewDepth++ != 0)
        return;
    for (int i = 0; i < kPreviewBarCount; ++i) {
        CToolBar& bar = this->*kPreviewBars[i];
        // Notes which bars this call hides, so that a bar the user had already closed is not
        // opened by the restore.
        m_bPreviewHidden[i] = ::IsWindow(bar.m_hWnd) && bar.IsVisible();
        if (m_bPreviewHidden[i])
            ShowControlBar(&bar, FALSE, FALSE);
    }
}

void CMainFrame::RestorePreviewBars()
{
    // At depth 0 the test stops before the decrement, so a restore without a matching hide does
    // nothing and the count never goes below zero.
    if (m_nPreviewDepth == 0 || --m_nPreviewDepth != 0)
        return;
    for (int i = 0; i < kPreviewBarCount; ++i) {
        CToolBar& bar = this->*kPreviewBars[i];
        if (m_bPreviewHidden[i] && ::IsWindow(bar.m_hWnd))
            ShowControlBar(&bar, TRUE, FALSE);
        // Cleared for the next round, even if the bar's window is gone.
        m_bPreviewHidden[i] = FALSE;
    }
}

void CMainFrame::OnFontChange()
{
    // Registered at the first call and kept. The same name gives the same number wherever it is
    // registered, so the receiver must use exactly this string.
    static const UINT msgPrinterChanged = ::RegisterWindowMessage("QuillomarkPrinterChanged");
    if (::IsWindow(m_formattingBar.m_hWnd))
        m_formattingBar.SendMessage(msgPrinterChanged, 0, 0);
}

void CMainFrame::OnMove(int x, int y)
{
    CMDIFrameWnd::OnMove(x, y);
    if (CView* pView = GetActiveView())
        pView->SendMessage(WM_MOVE, 0, 0);
}

void CMainFrame::OnDevModeChange(LPSTR lpDeviceName)
{
    // The application is told of the printer change before the base class handles the message.
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->BroadcastPrinterChanged(FALSE);
    CMDIFrameWnd::OnDevModeChange(lpDeviceName);
}

void CMainFrame::OnNcRButtonDown(UINT, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_TOOLBAR_MENU))
        return;
    // The popup's commands go to its owner, normally the main window, whose message map handles
    // the bar ids. The point of a non-client message is already in screen coordinates, as
    // TrackPopupMenu wants it.
    CWnd* pOwner = AfxGetMainWnd() != nullptr ? AfxGetMainWnd() : this;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, pOwner);
}

void CMainFrame::OnEditUndo()
{
    if (CTelvaView* pView = GetActiveTelvaView())
        pView->Undo();
    // The record may have given the document its user colours back.
    if (m_pUserColorsPanel != nullptr)
        static_cast<CUserColorsDlg*>(m_pUserColorsPanel)->ReloadList();
}

void CMainFrame::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    // Without a document there is nothing to undo: the toolbar's button must not look usable.
    CTelvaView* pView = GetActiveTelvaView();
    // The tests run from left to right, so the undo stack is reached through a view and a document
    // that are both known to exist.
    pCmdUI->Enable(pView != nullptr && pView->GetDocument() != nullptr && pView->GetDocument()->GetUndoStack().CanUndo());
}

void CMainFrame::OnEditRedo()
{
    if (CTelvaView* pView = GetActiveTelvaView())
        pView->Redo();
    // As after an undo, the step may have changed the document's user colours, so an existing
    // panel reads them again.
    if (m_pUserColorsPanel != nullptr)
        static_cast<CUserColorsDlg*>(m_pUserColorsPanel)->ReloadList();
}

void CMainFrame::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    CTelvaView* pView = GetActiveTelvaView();
    // The same chain of tests as for undo, so the button is grey without a view or document.
    pCmdUI->Enable(pView != nullptr && pView->GetDocument() != nullptr && pView->GetDocument()->GetUndoStack().CanRedo());
}

// Passes the notice on to the active view's document. The answer is 1 even when there is none, so
// the sender cannot tell the cases apart.
LRESULT CMainFrame::OnNotifyObjectsOpened(WPARAM, LPARAM)
{
    CTelvaView* pView = GetActiveTelvaView();
    if (pView != nullptr && pView->GetDocument() != nullptr)
        pView->GetDocument()->NotifyObjectsOpened();
    return 1;
}
