#include "platform/ui/DialogControls.h"

#include <QWidget>

#include <cstring>

#include "platform/res/PictureBitmap.h"
#include "platform/res/ResourceTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowClasses.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/Arithmetic.h"

namespace {

struct TemplateOwned {
    virtual ~TemplateOwned() = default;
};

// A control the framework made for a template: it goes with its window.
template <typename Control>
class OwnedControl : public Control, public TemplateOwned {
public:
    template <typename... Args>
    explicit OwnedControl(Args... args) : Control(args...)
    {
    }
    void PostNcDestroy() override { delete this; }
};

// A control of a registered class: the class's procedure answers what the window leaves over.
class RegisteredClassWnd : public CWnd {
public:
    explicit RegisteredClassWnd(WNDPROC proc) : m_proc(proc) {}
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (m_proc != nullptr && m_proc != &::DefWindowProc)
            return m_proc(m_hWnd, message, wParam, lParam);
        return CWnd::DefWindowProc(message, wParam, lParam);
    }

private:
    WNDPROC m_proc;
};

bool SameName(LPCSTR a, LPCSTR b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if ((*a | 0x20) != (*b | 0x20))
            return false;
    return *a == *b;
}

CWnd* NewControl(LPCSTR className)
{
    if (SameName(className, "Button"))
        return new OwnedControl<CButton>;
    if (SameName(className, "Edit"))
        return new OwnedControl<CEdit>;
    if (SameName(className, "Static"))
        return new OwnedControl<CStatic>;
    if (SameName(className, "ListBox"))
        return new OwnedControl<CListBox>;
    if (SameName(className, "ComboBox"))
        return new OwnedControl<CComboBox>;
    if (SameName(className, "ScrollBar"))
        return new OwnedControl<CScrollBar>;
    if (SameName(className, UPDOWN_CLASS))
        return new OwnedControl<CSpinButtonCtrl>;
    if (SameName(className, TRACKBAR_CLASS))
        return new OwnedControl<CSliderCtrl>;
    if (SameName(className, PROGRESS_CLASS))
        return new OwnedControl<CProgressCtrl>;
    if (SameName(className, WC_TABCONTROL))
        return new OwnedControl<CTabCtrl>;
    if (SameName(className, WC_TREEVIEW))
        return new OwnedControl<CTreeCtrl>;
    const WNDCLASS* registered = FindWindowClass(className);
    if (registered == nullptr)
        return nullptr;
    return new OwnedControl<RegisteredClassWnd>(registered->lpfnWndProc);
}

// Icons and pictures named by a template's text are loaded for the static that shows them.
void ShowTemplatePicture(CWnd* control, const DLGITEMRESOURCE& item)
{
    if (!SameName(item.className, "Static"))
        return;
    LPCSTR name = item.text.name != nullptr ? item.text.name : MAKEINTRESOURCE(item.text.id);
    if (item.text.name == nullptr && item.text.id == 0)
        return;
    UINT kind = item.style & SS_TYPEMASK;
    if (kind == SS_ICON) {
        HICON icon = ::LoadIcon(AfxGetResourceHandle(), name);
        if (icon != nullptr)
            control->SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon));
    } else if (kind == SS_BITMAP) {
        HBITMAP bitmap = CreateBitmapFromPicture(CResourceTable::FindBitmap(name));
        if (bitmap != nullptr)
            control->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    }
}

CString TemplateText(const DLGITEMRESOURCE& item)
{
    if (item.text.name == nullptr)
        return CString();
    UINT kind = item.style & SS_TYPEMASK;
    if (SameName(item.className, "Static") && (kind == SS_ICON || kind == SS_BITMAP))
        return CString();
    return CString(item.text.name);
}

BOOL CreateOne(CWnd* pParent, const DLGITEMRESOURCE& item, CSize baseUnits, HFONT font)
{
    CWnd* control = NewControl(item.className);
    if (control == nullptr)
        return FALSE;
    RECT units = {item.x, item.y, item.x + item.cx, item.y + item.cy};
    CRect rect = DialogUnitsToPixels(units, baseUnits);
    CString text = TemplateText(item);
    DWORD style = (item.style | WS_CHILD) & ~WS_VISIBLE;
    UINT id = static_cast<UINT>(static_cast<WORD>(item.id));
    // CreateEx cleans up a control that fails through PostNcDestroy.
    if (!control->CreateEx(item.exStyle, item.className, text, style, rect, pParent, id))
        return FALSE;
    if (font != nullptr)
        control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowTemplatePicture(control, item);
    if ((item.style & WS_VISIBLE) != 0)
        control->ShowWindow(SW_SHOWNA);
    return TRUE;
}

}  // namespace

// The standard controls are window classes of their own name; they exist for every program.
void RegisterStandardClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    static const char* const kNames[] = {"Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar",
                                         UPDOWN_CLASS, TRACKBAR_CLASS, PROGRESS_CLASS, WC_TABCONTROL, WC_TREEVIEW};
    for (const char* name : kNames) {
        WNDCLASS cls = {};
        cls.style = CS_DBLCLKS;
        cls.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        cls.lpszClassName = name;
        ::RegisterClass(&cls);
    }
}

CRect DialogUnitsToPixels(const RECT& units, CSize baseUnits)
{
    return CRect(MulDiv(units.left, baseUnits.cx, 4), MulDiv(units.top, baseUnits.cy, 8),
                 MulDiv(units.right, baseUnits.cx, 4), MulDiv(units.bottom, baseUnits.cy, 8));
}

BOOL CreateTemplateControls(CWnd* pParent, const DLGRESOURCE& dialog, CSize baseUnits, HFONT font)
{
    RegisterStandardClasses();
    for (int i = 0; i < dialog.count; ++i) {
        if (!CreateOne(pParent, dialog.items[i], baseUnits, font)) {
            std::vector<HWND> made = pParent->m_hWnd->children;
            for (HWND child : made)
                ::DestroyWindow(child);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CreateBarTemplateControls(CWnd* pParent, const DLGRESOURCE& dialog)
{
    return CreateTemplateControls(pParent, dialog, CDialogBar::DialogBaseUnits(dialog), pParent->GetFont());
}

bool IsTemplateOwned(const CWnd* wnd) { return dynamic_cast<const TemplateOwned*>(wnd) != nullptr; }
