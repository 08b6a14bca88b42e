/*
 * Runs a toolbar with three boxes for face, size and leading, and exchanges character formats with
 * the active view. Reading and writing both go through SendToView, and the format's mask tells
 * which attributes count. RefreshFromSelection fills the boxes from the view's answer; the Enter
 * methods read a box when it loses the focus and send the change. The leading box's m_bAutoLeading
 * links two of the boxes: while it is set, a new size carries a new leading with it.
 */
#include "app/TextFormatBar.h"

#include <cstdlib>
#include <cstring>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "commands/FormatBarNotify.h"
#include "commands/TelvaView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/win/RegisteredIds.h"
#include "text/services/FontDesc.h"

IMPLEMENT_DYNAMIC(CTextFormatBar, CToolBar)

BEGIN_MESSAGE_MAP(CTextFormatBar, CToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(CTextFormatBar::s_msgPrinterChanged, OnPrinterChanged)
    ON_MESSAGE(WM_UPDATE_TEXT_FORMAT, OnUpdateTextFormat)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_FONT_NAME_BOX, IDC_LEADING_BOX, OnBoxSetFocus)
    ON_CONTROL_RANGE(CBN_CLOSEUP, IDC_FONT_NAME_BOX, IDC_LEADING_BOX, OnBoxCloseUp)
    ON_CBN_KILLFOCUS(IDC_FONT_NAME_BOX, OnFontKillFocus)
    ON_CBN_KILLFOCUS(IDC_FONT_SIZE_BOX, OnSizeKillFocus)
    ON_CBN_KILLFOCUS(IDC_LEADING_BOX, OnLeadingKillFocus)
    ON_CBN_DROPDOWN(IDC_FONT_SIZE_BOX, OnSizeDropDown)
    ON_CBN_DROPDOWN(IDC_LEADING_BOX, OnLeadingDropDown)
END_MESSAGE_MAP()

UINT CTextFormatBar::s_msgPrinterChanged = ::RegisterWindowMessage("QuillomarkPrinterChanged");

namespace {

constexpr DWORD kFontBoxStyle = 0x10210352;   // visible, scrolling, sorted owner-drawn drop-down
constexpr DWORD kNumberBoxStyle = 0x10210002;
constexpr int kFontBoxChars = 32;
constexpr int kNumberBoxChars = 12;
constexpr int kFontBoxHeight = 300;
constexpr int kNumberBoxHeight = 200;
constexpr LONG kDefaultHeight = -240;
constexpr LONG kArtisticHeight = -960;
// The four effects, leading, character set, offset, face, colour and size.
constexpr DWORD kDefaultFormatMask = 0xF801000F;

// Cuts a name that is too long and ends the result with a zero: with a size of 32 at most 31
// characters are copied. The size must be at least 1.
void CopyFaceName(char* out, size_t size, const char* face)
{
    const size_t length = strnlen(face, size - 1);
    std::memcpy(out, face, length);
    out[length] = '\0';
}

}  // namespace

// The measures are taken here because CreateCombos later sizes the boxes from m_cxAverageChar.
// Without the program's screen DC the constructor leaves early and the members keep their initial
// values.
CTextFormatBar::CTextFormatBar()
{
    // The stock font's measures, on the screen the program draws its boxes on.
    CDC* pScreen = nullptr;
    if (CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp()))
        pScreen = pApp->m_screenDC.GetSafeHdc() != nullptr ? &pApp->m_screenDC : nullptr;
    if (pScreen == nullptr)
        return;
    const CTelvaApp* pApp = static_cast<CTelvaApp*>(AfxGetApp());
    CFont* pStock = CFont::FromHandle(reinterpret_cast<HFONT>(::GetStockObject(pApp->m_guiFontId)));
    CFont* pOld = pScreen->SelectObject(pStock);
    TEXTMETRIC metrics;
    if (pScreen->GetTextMetrics(&metrics)) {
        m_cxAverageChar = metrics.tmAveCharWidth;
        m_cyChar = metrics.tmHeight;
    }
    pScreen->SelectObject(pOld);
    CBarFontNameCombo::s_nItemHeight = m_cyChar;
}

CTextFormatBar::~CTextFormatBar() = default;

// Gives the program's default, base and large formats one common starting value.
// InitDefaultLogFont must come first, because the face name and the pitch and family are read back
// from m_defaultLogFont.
void CTextFormatBar::InitTextFormatDefaults(CTelvaApp& app)
{
    app.InitDefaultLogFont();
    LOGFONT& lf = app.m_defaultLogFont;
    lf.lfHeight = kDefaultHeight;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    CharFormat format;
    format.mask = kDefaultFormatMask;
    format.size = kDefaultHeight;
    format.leading = AutoLeadingOf(-kDefaultHeight);
    format.colour = ::GetSysColor(COLOR_WINDOWTEXT);
    format.charSet = 0;
    format.pitchAndFamily = lf.lfPitchAndFamily;
    format.kerning = 1;
    format.auxByte = 12;
    format.auxValue1 = 100;
    format.auxValue2 = 100;
    format.auxValue3 = 0;
    CopyFaceName(format.faceName, sizeof(format.faceName), lf.lfFaceName);
    app.m_defaultCharFormat = format;
    app.m_baseCharFormat = format;
    app.m_largeCharFormat = format;
    app.m_largeCharFormat.size = kArtisticHeight;
}

// The boxes must exist before they are filled, and they start disabled until a refresh finds a
// view. Returning -1 makes the creation of the window fail.
int CTextFormatBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp());
    if (pApp != nullptr)
        pApp->AddPrinterChangeWindow(m_hWnd);
    if (!CreateCombos())
        return -1;
    m_fontBox.FillBarFonts(&m_printerDC, DEFAULT_CHARSET);
    if (pApp != nullptr)
        InitTextFormatDefaults(*pApp);
    CFontSizeCombo::FillStandardSizes(m_sizeBox);
    m_leadingBox.FillLeadings();
    EnableCombos(FALSE);
    return 0;
}

BOOL CTextFormatBar::CreateCombos()
{
    // The height given for a drop-down box covers its opened list, not just the closed box. With
    // an average character 7 pixels wide, this box is 32 * 7 = 224 wide and the number boxes 12 *
    // 7 = 84.
    const CRect font(0, 0, m_cxAverageChar * kFontBoxChars, kFontBoxHeight);
    if (!m_fontBox.Create(kFontBoxStyle, font, this, IDC_FONT_NAME_BOX))
        return FALSE;
    m_fontBox.LimitText(CFontNameCombo::kFaceLimit);
    // Set after creation: the list is half as wide again as the box.
    const CRect number(0, 0, m_cxAverageChar * kNumberBoxChars, kNumberBoxHeight);
    if (!m_sizeBox.Create(kNumberBoxStyle, number, this, IDC_FONT_SIZE_BOX) ||
        !m_leadingBox.Create(kNumberBoxStyle, number, this, IDC_LEADING_BOX))
        return FALSE;
    m_sizeBox.LimitText(CFontSizeCombo::kSizeLimit);
    m_leadingBox.LimitText(CFontSizeCombo::kSizeLimit);
    return TRUE;
}

void CTextFormatBar::OnDestroy()
{
    if (CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp()))
        pApp->RemovePrinterChangeWindow(m_hWnd);
    CToolBar::OnDestroy();
}

// The boxes take the bar's items 0, 2 and 4, so the button layout must keep those places for them.
// The face box first gets the size box's selection field height, so that one measured height
// serves all three.
void CTextFormatBar::PositionCombos()
{
    m_fontBox.SetItemHeight(-1, static_cast<UINT>(m_sizeBox.GetItemHeight(-1)));
    CComboBox* boxes[] = {&m_fontBox, &m_sizeBox, &m_leadingBox};
    const UINT ids[] = {IDC_FONT_NAME_BOX, IDC_FONT_SIZE_BOX, IDC_LEADING_BOX};
    CRect fontRect;
    m_fontBox.GetWindowRect(&fontRect);
    for (int i = 0; i < 3; ++i) {
        CRect box;
        boxes[i]->GetWindowRect(&box);
        // The slot gets its box's width before its rectangle is read, and the earlier slots are
        // already set, so the place reflects both.
        SetButtonInfo(i * 2, ids[i], TBBS_SEPARATOR, box.Width());
        CRect slot;
        GetItemRect(i * 2, &slot);
        // Centred, but not above the slot: a 24-pixel box starts 3 down in a slot 30 high, and at
        // the slot's top in one 20 high.
        const int top = slot.top + (slot.Height() - fontRect.Height()) / 2;
        boxes[i]->SetWindowPos(nullptr, slot.left, top > slot.top ? top : slot.top, 0, 0,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    }
}

// The docking frame may be absent or of another type; then the program's frame is asked. Callers
// must expect null.
CTelvaView* CTextFormatBar::GetActiveView() const
{
    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(GetDockingFrame());
    if (pFrame == nullptr)
        pFrame = CMainFrame::GetProgramFrame();
    return pFrame != nullptr ? pFrame->GetActiveTelvaView() : nullptr;
}

// The block can live on the stack because SendMessage returns only after the view has handled it.
// The format travels both ways: the view's changes are copied back to pFormat. TRUE means that a
// view was there, not that it accepted the message.
BOOL CTextFormatBar::SendToView(UINT message, UINT code, CharFormat* pFormat)
{
    CTelvaView* pView = GetActiveView();
    if (pView == nullptr)
        return FALSE;
    FormatBarNotify block;
    block.window = m_hWnd;
    block.controlId = kBarId;
    block.code = code;
    if (pFormat != nullptr)
        block.format = *pFormat;
    pView->SendMessage(message, kBarId, reinterpret_cast<LPARAM>(&block));
    if (pFormat != nullptr)
        *pFormat = block.format;
    return TRUE;
}

void CTextFormatBar::NotifyView(UINT message)
{
    SendToView(message, message, nullptr);
}

void CTextFormatBar::ApplyCharFormat(const CharFormat& format)
{
    // SendToView writes the answer back, so it works on a copy and the caller's format stays as it
    // was.
    CharFormat sent = format;
    SendToView(CTelvaView::kSetCharFormatMessage, FormatBarNotify::kCodeSet, &sent);
}

void CTextFormatBar::EnableCombos(BOOL bEnable)
{
    // Every refresh comes here: a box is told only when its state changes.
    CWnd* boxes[] = {&m_fontBox, &m_sizeBox, &m_leadingBox};
    for (CWnd* pBox : boxes)
        if ((pBox->IsWindowEnabled() != FALSE) != (bEnable != FALSE))
            pBox->EnableWindow(bEnable);
}

void CTextFormatBar::RefreshFromSelection()
{
    CharFormat format;
    if (!SendToView(CTelvaView::kGetCharFormatMessage, FormatBarNotify::kCodeGet, &format))
        return;
    EnableCombos(TRUE);
    const DWORD faceBits = CharFormat::kMaskFace | CharFormat::kMaskCharSet;
    // The face is shown only when the mask has both bits. The three shown values are kept for
    // EnterFace, which can then send the face back unchanged even if the list has no font of that
    // name.
    if ((format.mask & faceBits) == faceBits) {
        m_strShownFace = CString(format.faceName, static_cast<int>(strnlen(format.faceName, sizeof(format.faceName))));
        m_nShownCharSet = format.charSet;
        m_nShownPitchAndFamily = format.pitchAndFamily;
        m_fontBox.SelectFaceAndCharset(m_strShownFace, format.charSet);
    } else {
        m_strShownFace.Empty();
        CBarDataComboBox::ShowText(m_fontBox, CString());
    }
    // Auto leading is inferred, not reported: the flag is set when the leading equals what
    // AutoLeadingOf gives for this size. Sizes can be negative, hence the absolute value.
    const int size = std::abs(format.size);
    m_leadingBox.m_bAutoLeading = format.leading == AutoLeadingOf(size);
    m_sizeBox.SetSize((format.mask & CharFormat::kMaskSize) ? size : -1);
    m_leadingBox.SetLeading((format.mask & CharFormat::kMaskLeading) ? format.leading : -1);
}

// The focus can sit in the edit control inside a drop-down box rather than in the box itself, so
// children count too.
BOOL CTextFormatBar::IsFocusInBoxes() const
{
    CWnd* pFocus = CWnd::GetFocus();
    if (pFocus == nullptr)
        return FALSE;
    const CWnd* boxes[] = {&m_fontBox, &m_sizeBox, &m_leadingBox};
    for (const CWnd* pBox : boxes)
        if (pFocus == pBox || pBox->IsChild(pFocus))
            return TRUE;
    return FALSE;
}

void CTextFormatBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    // The boxes have no command of their own: without a view to report to they are off, as
    // the bar's other items are.
    if (GetActiveView() == nullptr) {
        if (m_fontBox.IsWindowEnabled()) {
            // The keyboard goes to the frame, not on from one box it leaves to the next.
            if (IsFocusInBoxes() && GetDockingFrame() != nullptr)
                GetDockingFrame()->SetFocus();
            EnableCombos(FALSE);
        }
        return;
    }
    // What is being typed stays until it is entered.
    if (!IsFocusInBoxes())
        RefreshFromSelection();
}

void CTextFormatBar::FocusNextBox(CWnd* pBox, BOOL bBackward)
{
    CWnd* boxes[] = {&m_fontBox, &m_sizeBox, &m_leadingBox};
    int at = 0;
    while (at < 3 && boxes[at] != pBox)
        ++at;
    // Adding 2 modulo 3 steps back without going negative: from the size box, index 1, backward
    // gives 0 and forward 2. A window that is none of the three leaves the index at 3, so forward
    // gives 1.
    const int next = (at + (bBackward ? 2 : 1)) % 3;
    boxes[next]->SetFocus();
}

LRESULT CTextFormatBar::OnPrinterChanged(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    m_printerDC.DeleteDC();
    if (CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp()))
        pApp->CreatePrinterDC(m_printerDC);
    m_fontBox.FillBarFonts(&m_printerDC, DEFAULT_CHARSET);
    return 0;
}

// Refreshes even while the focus is in a box, unlike OnUpdateCmdUI, so text being typed can be
// replaced.
LRESULT CTextFormatBar::OnUpdateTextFormat(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    RefreshFromSelection();
    return 0;
}

// The message map binds this to a range of ids, so the size box's id must lie between those of the
// face and leading boxes.
void CTextFormatBar::OnBoxSetFocus(UINT /*nID*/)
{
    NotifyView(CTelvaView::kFormatControlFocusMessage);
}

void CTextFormatBar::OnBoxCloseUp(UINT /*nID*/)
{
    NotifyView(CTelvaView::kFormatControlDoneMessage);
}

void CTextFormatBar::OnFontKillFocus()
{
    NotifyView(CTelvaView::kFormatControlKillFocusMessage);
    EnterFace();
}

void CTextFormatBar::OnSizeKillFocus()
{
    NotifyView(CTelvaView::kFormatControlKillFocusMessage);
    EnterSize();
}

void CTextFormatBar::OnLeadingKillFocus()
{
    NotifyView(CTelvaView::kFormatControlKillFocusMessage);
    EnterLeading();
}

// Gives 0 for an acceptable value and otherwise the id of the message to show. Negative values
// other than kNotANumber pass, so callers must deal with -1 themselves. Leadings are held to the
// same range as sizes.
UINT CTextFormatBar::BoxValueProblem(int value)
{
    if (value == CFontSizeCombo::kNotANumber)
        return IDS_NOT_VALID_NUMBER;
    if (value >= 0 && !CFontSizeCombo::IsSizeInRange(value))
        return IDS_NUMBER_RANGE;
    return 0;
}

void CTextFormatBar::ReportBoxValue(UINT nProblem)
{
    if (nProblem == IDS_NUMBER_RANGE)
        CFontSizeCombo::ReportSizeRange();
    else
        AfxMessageBox(nProblem, MB_OK | MB_ICONINFORMATION);
}

void CTextFormatBar::SendAttributes(CharFormat& format, DWORD mask)
{
    format.mask = mask;
    ApplyCharFormat(format);
}

void CTextFormatBar::EnterFace()
{
    CString text;
    m_fontBox.GetWindowText(text);
    // The text completes to the first face that begins with it.
    const int found = text.IsEmpty() ? -1 : m_fontBox.FindString(-1, text);
    if (found >= 0)
        m_fontBox.GetLBText(found, text);
    if (text.IsEmpty())
        return;
    CharFormat format;
    format.effects = 0;
    // Three cases: a font in the list supplies its own character set and pitch; the face last
    // shown keeps those the view reported; other text goes out with DEFAULT_CHARSET.
    if (const CFontDesc* pDesc = m_fontBox.FindFontDesc(text)) {
        CopyFaceName(format.faceName, sizeof(format.faceName), pDesc->m_strFace);
        format.charSet = pDesc->m_nCharSet;
        format.pitchAndFamily = pDesc->m_nPitchAndFamily;
    } else if (text == m_strShownFace) {
        CopyFaceName(format.faceName, sizeof(format.faceName), text);
        format.charSet = m_nShownCharSet;
        format.pitchAndFamily = m_nShownPitchAndFamily;
    } else {
        CopyFaceName(format.faceName, sizeof(format.faceName), text);
        format.charSet = DEFAULT_CHARSET;
        format.pitchAndFamily = 0;
    }
    SendAttributes(format, CharFormat::kMaskFace | CharFormat::kMaskCharSet);
}

void CTextFormatBar::EnterSize()
{
    const int size = m_sizeBox.GetSize();
    if (size == -1)
        return;
    if (const UINT problem = BoxValueProblem(size)) {
        // The box shows the size again first: the focus that comes back to it when the message
        // closes, and leaves again, does not enter the refused text a second time.
        m_sizeBox.SetSize(m_sizeBox.GetLastSize());
        ReportBoxValue(problem);
        return;
    }
    CharFormat format;
    // The format holds the size negative, so 240 goes out as -240. With auto leading on, both
    // attributes leave in one message.
    format.size = -size;
    DWORD mask = CharFormat::kMaskSize;
    if (m_leadingBox.m_bAutoLeading) {
        mask |= CharFormat::kMaskLeading;
        format.leading = AutoLeadingOf(size);
        m_leadingBox.SetLeading(format.leading);
    }
    SendAttributes(format, mask);
}

// Choosing auto sets the flag even when the size box has no usable size; nothing is sent then, and
// the next size entered brings the leading with it.
void CTextFormatBar::EnterLeading()
{
    const int leading = m_leadingBox.GetLeading();
    if (leading == CBarLeadingCombo::kAutoLeading) {
        m_leadingBox.m_bAutoLeading = TRUE;
        const int size = m_sizeBox.GetSize();
        if (size <= 0)
            return;
        CharFormat format;
        if (const CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp()))
            format = pApp->m_baseCharFormat;
        format.leading = AutoLeadingOf(size);
        m_leadingBox.SetLeading(format.leading);
        SendAttributes(format, CharFormat::kMaskLeading);
        RefreshFromSelection();
        return;
    }
    if (leading == -1)
        return;
    if (const UINT problem = BoxValueProblem(leading)) {
        m_leadingBox.SetLeading(m_leadingBox.GetLastLeading());
        ReportBoxValue(problem);
        return;
    }
    const int size = m_sizeBox.GetSize();
    // A leading entered as a number turns auto off only if it differs from the automatic one; an
    // equal value leaves the flag as it was.
    if (leading != AutoLeadingOf(size))
        m_leadingBox.m_bAutoLeading = FALSE;
    m_leadingBox.SetLeading(leading);
    CharFormat format;
    format.leading = leading;
    SendAttributes(format, CharFormat::kMaskLeading);
}

// The size is read before the list is refilled and put back afterwards. A refused value gives way
// to the last size, and its message comes last, when the box is complete.
void CTextFormatBar::PrepareSizeList()
{
    CString face;
    m_fontBox.GetWindowText(face);
    const CFontDesc* pDesc = m_fontBox.FindFontDesc(face);
    int size = m_sizeBox.GetSize();
    const UINT problem = BoxValueProblem(size);
    if (problem != 0)
        size = m_sizeBox.GetLastSize();
    CDC* pDC = &m_printerDC;
    // Printer fonts take their sizes from the printer; others, unknown faces included, take them
    // from the screen.
    if (pDesc == nullptr || !pDesc->IsPrinterFont()) {
        CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp());
        pDC = pApp != nullptr ? &pApp->m_screenDC : nullptr;
    }
    m_sizeBox.FillSizes(pDC, face);
    m_sizeBox.SetSize(size);
    if (problem != 0)
        ReportBoxValue(problem);
}

// Puts the box in order for the opening list; unlike EnterLeading it does not call SendAttributes.
// A value of -1 passes the check and is set again as it is.
void CTextFormatBar::PrepareLeadingList()
{
    int leading = m_leadingBox.GetLeading();
    if (leading == CBarLeadingCombo::kAutoLeading) {
        m_leadingBox.m_bAutoLeading = TRUE;
        const int size = m_sizeBox.GetSize();
        if (size > 0)
            m_leadingBox.SetLeading(AutoLeadingOf(size));
        return;
    }
    const UINT problem = BoxValueProblem(leading);
    if (problem != 0)
        leading = m_leadingBox.GetLastLeading();
    m_leadingBox.SetLeading(leading);
    if (problem != 0)
        ReportBoxValue(problem);
}

void CTextFormatBar::OnSizeDropDown()
{
    PrepareSizeList();
}

void CTextFormatBar::OnLeadingDropDown()
{
    PrepareLeadingList();
}
