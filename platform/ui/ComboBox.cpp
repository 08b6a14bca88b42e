/*
 * Runs a Windows-style combo box on a QComboBox by answering CB_ and WM_ messages with Qt calls.
 * Methods such as InsertString send a message to the window, and DefWindowProc carries it out
 * through helpers like Insert, Find and Select, so a direct message and a method call end in the
 * same code. User actions travel the other way: Qt signals and the popup overrides call
 * NotifyParent with CBN_ codes. Item data and heights live in item roles of the widget, while the
 * window's style bits decide whether items have text and who draws them.
 */
#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QValidator>

#include <cstring>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/OwnerDrawDelegate.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

bool IsOwnerDraw(DWORD style) { return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

// The low two bits hold the kind of box as a number, not as separate flags: 1 is simple, 2
// drop-down, 3 drop-down list. They are compared after masking because testing the CBS_SIMPLE bit
// alone would also match a drop-down list (3 & 1 is 1).
bool HasDroppedList(DWORD style) { return (style & 0x3) != CBS_SIMPLE; }

// Refuses typing that would make the field longer than its limit.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString& input, int& /*pos*/) const override
    {
        // Invalid makes the line edit refuse the change as a whole, where Intermediate would let
        // it in. With a limit of 3, "abc" is accepted and "abcd" is refused.
        return input.size() <= m_limit ? Acceptable : Invalid;
    }

private:
    int m_limit;
};

// The list dropping and closing tell the parent, as a click on the arrow does on Windows: before
// the list shows (the parent may refill it) and after it went.
class NotifyingComboBox : public QComboBox {
public:
    NotifyingComboBox(HWND hWnd, QWidget* parent) : QComboBox(parent), m_hWnd(hWnd) {}

    void showPopup() override
    {
        NotifyParent(m_hWnd, CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        // Read before the base call, since afterwards the list is gone. hidePopup can also be
        // called on a closed list, and then no CBN_CLOSEUP goes out.
        const bool shown = view() != nullptr && view()->isVisible();
        QComboBox::hidePopup();
        if (shown)
            NotifyParent(m_hWnd, CBN_CLOSEUP);
    }

protected:
    HWND m_hWnd;
};

// The closed box of an owner-drawn combo box shows its current item through WM_DRAWITEM too.
class OwnerDrawComboBox : public NotifyingComboBox {
public:
    OwnerDrawComboBox(HWND hWnd, QWidget* parent) : NotifyingComboBox(hWnd, parent) {}

protected:
    // Lets the style draw the frame and arrow, then has the parent draw the current item into an
    // image that is copied into the field.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        int index = currentIndex();
        // Without a selection there is no item to draw, and in an editable box the line edit
        // covers the field and shows the text itself.
        if (index < 0 || isEditable())
            return;
        QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        if (field.isEmpty())
            return;
        // The parent draws in image coordinates: the item rectangle starts at 0,0 and drawImage
        // moves the result to the field's corner. The white fill gives a defined colour to pixels
        // the parent leaves alone.
        QImage image(field.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // ODS_COMBOBOXEDIT tells the handler that it paints the closed field and not a row of the
        // list. An enabled box with the focus adds ODS_SELECTED and ODS_FOCUS.
        UINT state = ODS_COMBOBOXEDIT | (hasFocus() ? (ODS_SELECTED | ODS_FOCUS) : 0) | (isEnabled() ? 0 : ODS_DISABLED);
        ULONG_PTR data = static_cast<ULONG_PTR>(itemData(index, kItemDataRole).toULongLong());
        if (DrawItemThroughParent(m_hWnd, ODT_COMBOBOX, static_cast<UINT>(index), ODA_DRAWENTIRE, state, data, &image,
                                  QRect(QPoint(0, 0), field.size())))
            painter.drawImage(field.topLeft(), image);
    }
};

}  // namespace

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

// Null both when there is no widget and when the widget is not a QComboBox; DefWindowProc relies
// on this to fall back to CWnd.
QComboBox* CComboBox::Combo() const { return qobject_cast<QComboBox*>(GetWidget()); }

// An owner-drawn box without CBS_HASSTRINGS keeps just the caller's value per item. The lParam of
// an add is then that value and must not be read as a text pointer. Needs a window, as the style
// is read from it.
bool CComboBox::HasStrings() const
{
    return !IsOwnerDraw(m_hWnd->style) || (m_hWnd->style & CBS_HASSTRINGS) != 0;
}

QWidget* CComboBox::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    DWORD style = static_cast<DWORD>(cs.style);
    bool ownerDraw = IsOwnerDraw(style);
    QComboBox* combo = ownerDraw ? new OwnerDrawComboBox(hWnd, parent) : new NotifyingComboBox(hWnd, parent);
    // Simple and drop-down boxes get a line edit and a drop-down list gets none, which later code
    // tests through isEditable or lineEdit.
    combo->setEditable((style & 0x3) != CBS_DROPDOWNLIST);
    // Otherwise Qt would add typed text to the list on Enter, and items would appear that the
    // program never inserted.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFocusPolicy(Qt::StrongFocus);
    if (ownerDraw)
        combo->setItemDelegate(new OwnerDrawDelegate(hWnd, ODT_COMBOBOX, (style & CBS_OWNERDRAWVARIABLE) != 0, combo));
    // activated reports a choice by the user and not setCurrentIndex, so selections made by the
    // program stay silent. It also comes when the user picks the current item again.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [hWnd](int) {
        NotifyParent(hWnd, CBN_SELCHANGE);
        NotifyParent(hWnd, CBN_SELENDOK);
    });
    if (QLineEdit* edit = combo->lineEdit()) {
        // textEdited follows typing but not setEditText, so text set by the program sends no
        // CBN_EDITCHANGE.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [hWnd] {
            NotifyParent(hWnd, CBN_EDITUPDATE);
            NotifyParent(hWnd, CBN_EDITCHANGE);
        });
        WatchControlWidget(edit, hWnd, -1);
    }
    WatchControlWidget(combo, hWnd, CTLCOLOR_EDIT);
    // WS_VSCROLL is the dropped list's, which scrolls by itself.
    hWnd->scrollsItself = true;
    // A drop-down box is only as tall as its field: the height it is placed with is its list's.
    if (HasDroppedList(style))
        hWnd->fieldHeight = combo->sizeHint().height();
    return combo;
}

// Serves both CB_ADDSTRING, with index -1, and CB_INSERTSTRING. Returns the place the item really
// got, which sorting may have changed.
int CComboBox::Insert(int index, LPARAM item)
{
    QComboBox* combo = Combo();
    int count = combo->count();
    CString text = HasStrings() ? TextFromParam(item) : CString();
    if (index < 0 || index > count)
        index = count;
    if (index == count && (m_hWnd->style & CBS_SORT) != 0 && HasStrings()) {
        // Walks past items that compare lower or equal without regard to case, so equal texts keep
        // their order of arrival: adding "bee" to Ant, Bee, Cat stops at index 2.
        index = 0;
        while (index < count && QStringToAnsi(combo->itemText(index)).CompareNoCase(text) <= 0)
            ++index;
    }
    QSignalBlocker quiet(combo);
    // Windows leaves an editable box's text alone when items come and go.
    QString editText = combo->isEditable() ? combo->currentText() : QString();
    int current = combo->currentIndex();
    combo->insertItem(index, AnsiToQString(text));
    // Text items start with data 0 until CB_SETITEMDATA. Items without text keep the caller's
    // value here, where Find and CB_GETLBTEXT read it back.
    qulonglong data = HasStrings() ? 0 : static_cast<qulonglong>(item);
    combo->setItemData(index, QVariant::fromValue(data), kItemDataRole);
    // Qt may select the first item put into an empty box, so the earlier selection is set again,
    // moved along with its item: with 2 selected, an insert at 1 gives 3, an insert at 4 leaves 2,
    // and no selection stays -1.
    combo->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
    if (combo->isEditable())
        combo->setEditText(editText);
    // Asked after the item and its data are stored; the height is kept with the item, where
    // CB_GETITEMHEIGHT finds it.
    if ((m_hWnd->style & CBS_OWNERDRAWVARIABLE) != 0) {
        UINT height = MeasureItemThroughParent(m_hWnd, ODT_COMBOBOX, static_cast<UINT>(index), static_cast<ULONG_PTR>(data), 16);
        combo->setItemData(index, static_cast<int>(height), kItemHeightRole);
    }
    return index;
}

int CComboBox::Find(int startAfter, const CString& text, bool exact) const
{
    QComboBox* combo = Combo();
    return FindListItem(
        combo->count(), startAfter, text, exact, HasStrings(), [combo](int i) { return combo->itemText(i); },
        [combo](int i) { return combo->itemData(i, kItemDataRole).toULongLong(); });
}

// For an editable box this is the field's text, which need not match an item. Otherwise it is the
// selected item's text, or empty without a selection or without strings.
CString CComboBox::Text() const
{
    QComboBox* combo = Combo();
    if (combo->isEditable())
        return QStringToAnsi(combo->currentText());
    int index = combo->currentIndex();
    return index >= 0 && HasStrings() ? QStringToAnsi(combo->itemText(index)) : CString();
}

void CComboBox::Select(int index)
{
    QComboBox* combo = Combo();
    QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
    // Deselecting also empties the field, so the text of the former item does not stay behind.
    if (index < 0 && combo->isEditable())
        combo->setEditText(QString());
}

int CComboBox::InsertString(int nIndex, LPCSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::GetLBText(int nIndex, LPSTR lpszText) const
{
    return Ask(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText));
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // Reads the widget directly instead of sending CB_GETLBTEXT, so no buffer has to be sized. A
    // bad index or a missing widget leaves rString empty.
    rString.Empty();
    QComboBox* combo = Combo();
    if (combo != nullptr && nIndex >= 0 && nIndex < combo->count())
        rString = QStringToAnsi(combo->itemText(nIndex));
}

int CComboBox::FindString(int nStartAfter, LPCSTR lpszString) const
{
    return Ask(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString));
}

int CComboBox::FindStringExact(int nIndexStart, LPCSTR lpszFind) const
{
    return Ask(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind));
}

int CComboBox::SelectString(int nStartAfter, LPCSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    // Does not go through Ask, which narrows to int: a 64-bit pointer kept as item data would lose
    // its upper half.
    return static_cast<DWORD_PTR>(const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(cyItemHeight)));
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    // Each position travels in 16 bits. An end of -1 is packed as 0xFFFF and read back as -1 by
    // the handler, so 0 and -1 select the whole text.
    return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar)));
}

// Does nothing by default, yet OnChildNotify reports the message as handled; a class for an
// owner-drawn box overrides this to get its items painted.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Turns draw and measure requests that come back to the control into virtual calls and returns
// TRUE for handled; other messages go on to CWnd.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM)
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_MEASUREITEM)
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    else
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QComboBox* combo = Combo();
    if (combo == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    int count = combo->count();
    // The cast brings a -1 passed as WPARAM back to -1. wParam is not an index in every message,
    // so valid is used just by the cases that take one.
    int index = static_cast<int>(wParam);
    bool valid = index >= 0 && index < count;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (combo->isEditable() ? DLGC_HASSETSEL : 0);
    case WM_SETFONT:
        // The window records the font before the widget gets it. A new font changes the size hint,
        // so a box with a dropped list then takes its field height anew.
        CWnd::DefWindowProc(message, wParam, lParam);
        ApplyWindowFont(combo, reinterpret_cast<HFONT>(wParam));
        if (HasDroppedList(m_hWnd->style))
            CWindowSystem::SetFieldHeight(m_hWnd, combo->sizeHint().height());
        return 0;
    case WM_SETFOCUS:
        NotifyParent(m_hWnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(m_hWnd, CBN_KILLFOCUS);
        return 0;
    case WM_SETTEXT: {
        CString text = TextFromParam(lParam);
        if (!combo->isEditable()) {
            // A drop-down list holds no free text, so setting the text selects the exact match.
            // When there is none, Find gives CB_ERR, which is -1, and Select clears the selection.
            int found = Find(-1, text, true);
            Select(found);
            return found != CB_ERR ? TRUE : CB_ERR;
        }
        QSignalBlocker quiet(combo);
        combo->setEditText(AnsiToQString(text));
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyTextToBuffer(Text(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return Text().GetLength();
    case CB_ADDSTRING:
        return Insert(-1, lParam);
    case CB_INSERTSTRING:
        // A negative index or one past the end appends: with 3 items, both -1 and 7 become 3.
        return Insert(index < 0 ? count : std::min(index, count), lParam);
    case CB_DELETESTRING: {
        if (!valid)
            return CB_ERR;
        QSignalBlocker quiet(combo);
        combo->removeItem(index);
        return combo->count();
    }
    case CB_RESETCONTENT: {
        QSignalBlocker quiet(combo);
        combo->clear();
        return 0;
    }
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
    case CB_SETCURSEL:
        // An index of -1 is the usual way to clear the selection; it returns CB_ERR although the
        // clearing worked.
        Select(valid ? index : -1);
        return valid ? index : CB_ERR;
    case CB_GETLBTEXT: {
        if (!valid || lParam == 0)
            return CB_ERR;
        // Without strings the buffer receives the eight-byte item value instead of text, and the
        // result is the size of that value.
        if (!HasStrings()) {
            *reinterpret_cast<qulonglong*>(lParam) = combo->itemData(index, kItemDataRole).toULongLong();
            return sizeof(DWORD_PTR);
        }
        CString text = QStringToAnsi(combo->itemText(index));
        // The extra byte is the terminating zero: for "abc" four bytes are written and 3 is
        // returned. The caller provides that room, going by CB_GETLBTEXTLEN plus one.
        std::memcpy(reinterpret_cast<char*>(lParam), text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
        return text.GetLength();
    }
    case CB_GETLBTEXTLEN:
        return valid ? QStringToAnsi(combo->itemText(index)).GetLength() : CB_ERR;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return Find(index, TextFromParam(lParam), message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        int found = Find(index, TextFromParam(lParam), false);
        // A failed search leaves the current selection as it was, unlike WM_SETTEXT on a drop-down
        // list.
        if (found != CB_ERR)
            Select(found);
        return found;
    }
    case CB_GETITEMDATA:
        return valid ? static_cast<LRESULT>(combo->itemData(index, kItemDataRole).toULongLong()) : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid)
            return CB_ERR;
        combo->setItemData(index, QVariant::fromValue(static_cast<qulonglong>(lParam)), kItemDataRole);
        return 0;
    case CB_LIMITTEXT:
        m_nLimit = index;
        // The limit holds what the user types; the program may still set a longer text.
        if (combo->lineEdit() != nullptr)
            combo->lineEdit()->setValidator(index > 0 ? new TypedLengthValidator(index, combo) : nullptr);
        return TRUE;
    case CB_SHOWDROPDOWN:
        // The box's own showPopup and hidePopup tell the parent; a list that was not shown is
        // still reported closed.
        if (wParam != 0) {
            combo->showPopup();
        } else if (combo->view()->isVisible()) {
            combo->hidePopup();
        } else {
            NotifyParent(m_hWnd, CBN_CLOSEUP);
        }
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return combo->view()->isVisible() ? TRUE : FALSE;
    case CB_GETEDITSEL: {
        QLineEdit* edit = combo->lineEdit();
        if (edit == nullptr)
            return CB_ERR;
        // Without a selection both ends are the cursor position, so a cursor after the fourth
        // character gives 4 and 4.
        int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
        return MAKELRESULT(start, end);
    }
    case CB_SETEDITSEL: {
        QLineEdit* edit = combo->lineEdit();
        if (edit == nullptr)
            return CB_ERR;
        int start = static_cast<SHORT>(LOWORD(lParam)), end = static_cast<SHORT>(HIWORD(lParam));
        int length = static_cast<int>(edit->text().size());
        if (start < 0) {
            edit->deselect();
            return TRUE;
        }
        // An end that is negative or past the text means the end of the text: in "hello", 1 and -1
        // become 1 and 5 and select four characters.
        end = end < 0 || end > length ? length : end;
        edit->setSelection(start, end - start);
        return TRUE;
    }
    case CB_GETITEMHEIGHT: {
        // Null for a box that is not owner-drawn, since CreateWidget installs this delegate for
        // owner-drawn ones; the height then comes from the font.
        auto* delegate = dynamic_cast<OwnerDrawDelegate*>(combo->itemDelegate());
        if (delegate != nullptr && valid && (m_hWnd->style & CBS_OWNERDRAWVARIABLE) != 0)
            return combo->itemData(index, kItemHeightRole).toInt();
        return delegate != nullptr ? delegate->FixedHeight() : combo->fontMetrics().height() + 2;
    }
    case CB_SETITEMHEIGHT: {
        auto* delegate = dynamic_cast<OwnerDrawDelegate*>(combo->itemDelegate());
        int height = LOWORD(lParam);
        // With variable heights a valid index sets that one item. Otherwise the delegate's shared
        // height changes, and a box without the delegate ignores the message.
        if (delegate != nullptr && (m_hWnd->style & CBS_OWNERDRAWVARIABLE) != 0 && valid)
            combo->setItemData(index, height, kItemHeightRole);
        else if (delegate != nullptr)
            delegate->SetFixedHeight(height);
        return 0;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
