// Internal to platform/ui: what the standard controls share. They are windows whose widget is a
// native Qt one; these helpers turn its signals into the parent's notifications and draw
// owner-drawn parts through WM_DRAWITEM.
#pragma once

#include <QString>

#include <functional>

#include "platform/mfc/String.h"
#include "platform/ui/ControlMessages.h"

class QImage;
class QRect;
class QWidget;

// WM_COMMAND with the control's id and the notification code, to the control's parent.
void NotifyParent(HWND control, int code);
// WM_NOTIFY with a record that starts with an NMHDR the helper fills in; the parent's answer.
LRESULT NotifyParent(HWND control, UINT code, NMHDR* header);

// A control's text as Qt shows it: Qt's buttons take '&' as Windows does; labels show it stripped.
QString ButtonText(const CString& text);
QString TextWithoutMnemonic(const CString& text);
// The mnemonic letter of a control's text ("&Size" -> 'S'), upper case, or 0.
char MnemonicOf(const CString& text);

// Copies text into a caller's buffer of `size` characters, as WM_GETTEXT does; the length copied.
LRESULT CopyTextToBuffer(const CString& text, WPARAM size, LPARAM buffer);
CString TextFromParam(LPARAM text);

// WM_SETFONT's font on the widget, as Qt draws it.
void ApplyWindowFont(QWidget* widget, HFONT font);

// Keeps the window system told of the widget's focus, and offers its keys to the dialog
// manager (PreTranslateMessage of the control and its parents) before the widget sees them.
// colorKind, a CTLCOLOR_ kind or -1, asks the parent for colours before each paint.
void WatchControlWidget(QWidget* widget, HWND hWnd, int colorKind = -1);

// Sends WM_DRAWITEM to the control's parent with a DC on `image`; the item's rectangle is in the
// image's coordinates. FALSE when the parent did not answer.
BOOL DrawItemThroughParent(HWND control, UINT ctlType, UINT itemID, UINT action, UINT state, ULONG_PTR data,
                           QImage* image, const QRect& rect);
// The search of CB_FINDSTRING(EXACT) and LB_FINDSTRING(EXACT): from the item after startAfter,
// wrapping round, the first item whose text starts with `text` (or equals it when exact), case
// folded; lists without strings compare item data with the pointer given instead. -1 for none.
int FindListItem(int count, int startAfter, const CString& text, bool exact, bool hasStrings,
                 const std::function<QString(int)>& itemText, const std::function<qulonglong(int)>& itemData);

// WM_MEASUREITEM to the parent; the height it gives, or `fallback`.
UINT MeasureItemThroughParent(HWND control, UINT ctlType, UINT itemID, ULONG_PTR data, UINT fallback);
