/*
 * Puts the messages of a Windows edit control on top of a Qt text widget, chosen once at creation:
 * a QLineEdit or, with ES_MULTILINE, a QPlainTextEdit. Methods such as SetSel send an EM_ message,
 * DefWindowProc turns it into Select, Replace or a direct widget call, and edits come back through
 * textChanged into NoteTyped. The accepted text is kept in m_hWnd->text, which NoteTyped falls
 * back on when the limit is passed. A line break counts two characters on the program's side and
 * one on Qt's.
 */
#include "platform/ui/Edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextBlock>

#include <algorithm>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

Qt::Alignment AlignmentOf(DWORD style)
{
    if ((style & ES_RIGHT) != 0)
        return Qt::AlignRight | Qt::AlignVCenter;
    if ((style & ES_CENTER) != 0)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Windows' edit controls keep lines apart with CR LF; Qt with LF.
QString ToQtLines(const CString& text) { return AnsiToQString(text).replace("\r\n", "\n"); }

// A lone LF given by the program also comes back as CR LF: a, LF, b goes in as three characters
// and comes out as four.
CString FromQtLines(const QString& text)
{
    QString windows = text;
    return QStringToAnsi(windows.replace("\n", "\r\n"));
}

}  // namespace

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

QLineEdit* CEdit::Line() const { return qobject_cast<QLineEdit*>(GetWidget()); }

QPlainTextEdit* CEdit::Lines() const { return qobject_cast<QPlainTextEdit*>(GetWidget()); }

QWidget* CEdit::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    DWORD style = static_cast<DWORD>(cs.style);
    // The text goes in through the constructor, before textChanged is connected, so creating the
    // widget neither notifies the parent nor marks the control modified.
    QString text = ToQtLines(CString(cs.lpszName != nullptr ? cs.lpszName : ""));
    QWidget* widget = nullptr;
    if ((style & ES_MULTILINE) != 0) {
        auto* lines = new QPlainTextEdit(text, parent);
        lines->setReadOnly((style & ES_READONLY) != 0);
        lines->setTabChangesFocus(true);
        lines->setLineWrapMode((style & WS_HSCROLL) != 0 || (style & ES_AUTOHSCROLL) != 0 ? QPlainTextEdit::NoWrap
                                                                                       : QPlainTextEdit::WidgetWidth);
        // The handle is captured and looked up again at each signal, so a change that comes when
        // the window is no longer live is dropped.
        QObject::connect(lines, &QPlainTextEdit::textChanged, lines, [hWnd] {
            if (auto* self = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CEdit*>(hWnd->wnd) : nullptr)
                self->NoteTyped();
        });
        widget = lines;
    } else {
        auto* line = new QLineEdit(text, parent);
        line->setReadOnly((style & ES_READONLY) != 0);
        line->setAlignment(AlignmentOf(style));
        if ((style & ES_PASSWORD) != 0)
            line->setEchoMode(QLineEdit::Password);
        // The pattern also matches empty text, so the field can be cleared. The line edit owns the
        // validator as its parent.
        if ((style & ES_NUMBER) != 0)
            line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
        line->setFrame((style & WS_BORDER) != 0 || (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0);
        QObject::connect(line, &QLineEdit::textChanged, line, [hWnd] {
            if (auto* self = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CEdit*>(hWnd->wnd) : nullptr)
                self->NoteTyped();
        });
        widget = line;
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    WatchControlWidget(widget, hWnd, (style & ES_READONLY) != 0 ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
    return widget;
}

// Typing stops at the limit; the program's own WM_SETTEXT does not, as on Windows.
void CEdit::NoteTyped()
{
    CString text = Text();
    // The limit counts the program's characters, so a line break uses two. An edit that goes over
    // is undone whole, not cut to fit: with a limit of 5 and "abcd" in the box, pasting "xy" gives
    // 6 and "abcd" comes back.
    if (!m_bSettingText && text.GetLength() > m_nLimit) {
        m_bSettingText = true;
        if (QLineEdit* line = Line()) {
            // Blocked signals keep the restoring setText from calling NoteTyped again.
            QSignalBlocker quiet(line);
            // The refused edit may have left the cursor past the end of the restored text.
            int cursor = std::min(line->cursorPosition(), m_hWnd->text.GetLength());
            line->setText(AnsiToQString(m_hWnd->text));
            line->setCursorPosition(cursor);
        } else if (QPlainTextEdit* lines = Lines()) {
            QSignalBlocker quiet(lines);
            lines->setPlainText(ToQtLines(m_hWnd->text));
        }
        m_bSettingText = false;
        NotifyParent(m_hWnd, EN_MAXTEXT);
        return;
    }
    // Stored before the parent is told, so a handler that reads it finds the new text, and the
    // next refused edit returns to it.
    m_hWnd->text = text;
    m_bModified = true;
    NotifyParent(m_hWnd, EN_UPDATE);
    NotifyParent(m_hWnd, EN_CHANGE);
}

CString CEdit::Text() const
{
    if (QLineEdit* line = Line())
        return QStringToAnsi(line->text());
    if (QPlainTextEdit* lines = Lines())
        return FromQtLines(lines->toPlainText());
    return CString();
}

// Setting the text tells the parent EN_CHANGE, as Windows does, but is no modification.
void CEdit::SetText(const CString& text)
{
    CString limited = text;
    m_bSettingText = true;
    if (QLineEdit* line = Line()) {
        // textChanged calls NoteTyped here, with the limit off, and that sends the notifications
        // and sets m_bModified. Qt signals nothing when the text stays the same.
        line->setText(AnsiToQString(limited));
    } else if (QPlainTextEdit* lines = Lines()) {
        // The multi-line widget is silenced instead, so the text is stored and the two
        // notifications are sent by hand, once per call.
        QSignalBlocker quiet(lines);
        lines->setPlainText(ToQtLines(limited));
        m_hWnd->text = Text();
        NotifyParent(m_hWnd, EN_UPDATE);
        NotifyParent(m_hWnd, EN_CHANGE);
    }
    m_bSettingText = false;
    // The parent's handlers have run by now and may have destroyed the window. The modified flag
    // is cleared last because NoteTyped sets it.
    if (CWindowSystem::IsLive(m_hWnd)) {
        m_hWnd->text = Text();
        m_bModified = false;
    }
}

LRESULT CEdit::Selection() const
{
    int start = 0, end = 0;
    if (QLineEdit* line = Line()) {
        // QLineEdit reports a selection start of -1 when nothing is selected, so the caret stands
        // for both ends.
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        end = line->hasSelectedText() ? line->selectionEnd() : start;
    } else if (QPlainTextEdit* lines = Lines()) {
        QTextCursor cursor = lines->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
        // Each line break before a position counts two characters for the program.
        QString plain = lines->toPlainText();
        // In "ab", LF, "cd" the position before c is 3 for Qt and 4 for the program.
        start += static_cast<int>(plain.left(start).count('\n'));
        end += static_cast<int>(plain.left(cursor.selectionEnd()).count('\n'));
    }
    return MAKELRESULT(start, end);
}

// Windows' rules: a start of -1 clears the selection, an end of -1 reaches the end.
void CEdit::Select(int start, int end)
{
    int length = Text().GetLength();
    if (start < 0) {
        // Setting end as well keeps the -1 rule for end from applying below; the caret lands on
        // the start of the old selection.
        start = end = std::min(length, std::max(0, static_cast<int>(LOWORD(Selection()))));
    }
    if (end < 0 || end > length)
        end = length;
    start = std::min(start, length);
    if (QLineEdit* line = Line()) {
        line->setSelection(std::min(start, end), std::abs(end - start));
        if (start == end)
            line->setCursorPosition(start);
    } else if (QPlainTextEdit* lines = Lines()) {
        QString plain = lines->toPlainText();
        // Turns a program position into Qt's by walking the text: in "ab", LF, "cd" the program's
        // 4 gives 3. A position between CR and LF, here 3, also gives 3, after the break.
        auto qtPosition = [&plain](int windows) {
            int breaks = 0, i = 0;
            for (; i < plain.size() && i + breaks < windows; ++i)
                if (plain[i] == '\n')
                    ++breaks;
            return i;
        };
        QTextCursor cursor = lines->textCursor();
        cursor.setPosition(qtPosition(start));
        // KeepAnchor leaves the anchor at start, so the caret goes to end even when that is the
        // smaller.
        cursor.setPosition(qtPosition(end), QTextCursor::KeepAnchor);
        lines->setTextCursor(cursor);
    }
}

// Goes in at the caret or over the selection. The resulting textChanged brings NoteTyped, so
// unlike SetText this is held to the limit and counts as a modification.
void CEdit::Replace(const CString& text)
{
    if (QLineEdit* line = Line())
        line->insert(AnsiToQString(text));
    else if (QPlainTextEdit* lines = Lines())
        lines->insertPlainText(ToQtLines(text));
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) { SendMessage(EM_SETSEL, nStartChar, nEndChar); }

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD sel = GetSel();
    nStartChar = LOWORD(sel);
    nEndChar = HIWORD(sel);
}

DWORD CEdit::GetSel() const { return static_cast<DWORD>(const_cast<CEdit*>(this)->SendMessage(EM_GETSEL)); }

void CEdit::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo)
{
    SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}

UINT CEdit::GetLimitText() const { return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT)); }

BOOL CEdit::GetModify() const { return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_GETMODIFY)); }

int CEdit::GetLineCount() const { return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETLINECOUNT)); }

// Removes the selection by replacing it with nothing; unselected text stays.
void CEdit::Clear() { ReplaceSel(""); }

void CEdit::Copy()
{
    if (QLineEdit* line = Line())
        line->copy();
    else if (QPlainTextEdit* lines = Lines())
        lines->copy();
}

void CEdit::Cut()
{
    if (QLineEdit* line = Line())
        line->cut();
    else if (QPlainTextEdit* lines = Lines())
        lines->cut();
}

void CEdit::Paste()
{
    if (QLineEdit* line = Line())
        line->paste();
    else if (QPlainTextEdit* lines = Lines())
        lines->paste();
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // IsKeyOfFocusedEdit looks for DLGC_HASSETSEL to leave the editing keys to this control.
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if (Lines() != nullptr && (m_hWnd->style & ES_WANTRETURN) != 0)
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_SETTEXT:
        SetText(TextFromParam(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyTextToBuffer(Text(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return Text().GetLength();
    case WM_SETFONT:
        CWnd::DefWindowProc(message, wParam, lParam);
        ApplyWindowFont(GetWidget(), reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_SETFOCUS:
        NotifyParent(m_hWnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(m_hWnd, EN_KILLFOCUS);
        return 0;
    case EM_GETSEL:
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = LOWORD(Selection());
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = HIWORD(Selection());
        return Selection();
    case EM_SETSEL:
        Select(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case EM_REPLACESEL:
        Replace(TextFromParam(lParam));
        return 0;
    case EM_LIMITTEXT:
        // 0 asks for the largest limit, the value m_nLimit also starts with.
        m_nLimit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return m_nLimit;
    case EM_SETREADONLY:
        if (QLineEdit* line = Line())
            line->setReadOnly(wParam != 0);
        else if (QPlainTextEdit* lines = Lines())
            lines->setReadOnly(wParam != 0);
        // The style bit follows the widget so that both tell the same state.
        m_hWnd->style = wParam != 0 ? (m_hWnd->style | ES_READONLY) : (m_hWnd->style & ~ES_READONLY);
        return TRUE;
    case EM_GETMODIFY:
        return m_bModified;
    case EM_SETMODIFY:
        m_bModified = wParam != 0;
        return 0;
    case EM_GETLINECOUNT:
        return Lines() != nullptr ? Lines()->document()->blockCount() : 1;
    case EM_CANUNDO:
        return Line() != nullptr ? Line()->isUndoAvailable() : Lines()->document()->isUndoAvailable();
    case EM_UNDO:
        if (QLineEdit* line = Line())
            line->undo();
        else if (QPlainTextEdit* lines = Lines())
            lines->undo();
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
