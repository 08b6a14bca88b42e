// Modal dialogs from a template, with data exchange and its failure messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/SysColors.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "../../data/ui/DialogsResource.h"

namespace dialog_tests {

namespace {

class CExchangeDialog : public CDialog {
public:
    explicit CExchangeDialog(CWnd* pParent = nullptr) : CDialog(IDD_DDX_TEST, pParent) {}
    int m_nCount = 7;
    double m_dScale = 1.5;
    CString m_strName = "abc";
    int m_nCheck = 1;
    int m_nRadio = 1;
    int m_nCombo = 2;
    CString m_strList = "Beta";

protected:
    BOOL OnInitDialog() override
    {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DDX_COMBO));
        for (const char* item : {"Red", "Green", "Blue"})
            combo->AddString(item);
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_DDX_LIST));
        for (const char* item : {"Alpha", "Beta", "Gamma"})
            list->AddString(item);
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_DDX_INT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 1, 99);
        DDX_Text(pDX, IDC_DDX_DOUBLE, m_dScale);
        DDV_MinMaxDouble(pDX, m_dScale, 0.5, 4.0);
        DDX_Text(pDX, IDC_DDX_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 5);
        DDX_Check(pDX, IDC_DDX_CHECK, m_nCheck);
        DDX_Radio(pDX, IDC_DDX_RADIO1, m_nRadio);
        DDX_CBIndex(pDX, IDC_DDX_COMBO, m_nCombo);
        DDX_LBString(pDX, IDC_DDX_LIST, m_strList);
    }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            m_messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }
    std::vector<std::string> m_messages;
};

TEST_F(DialogTest, LoadsMembersIntoControlsAndSavesThemBackOnOk)
{
    CExchangeDialog dialog;
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        CString text;
        dlg->GetDlgItemText(IDC_DDX_INT, text);
        EXPECT_STREQ("7", text);
        EXPECT_EQ(1u, dlg->IsDlgButtonChecked(IDC_DDX_RADIO2));
        EXPECT_EQ(0u, dlg->IsDlgButtonChecked(IDC_DDX_RADIO1));
        dlg->SetDlgItemText(IDC_DDX_INT, " 42 ");
        dlg->SetDlgItemText(IDC_DDX_DOUBLE, "2.25");
        dlg->CheckRadioButton(IDC_DDX_RADIO1, IDC_DDX_RADIO2, IDC_DDX_RADIO1);
        dlg->CheckDlgButton(IDC_DDX_CHECK, 0);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(42, dialog.m_nCount);
    EXPECT_DOUBLE_EQ(2.25, dialog.m_dScale);
    EXPECT_EQ(0, dialog.m_nRadio);
    EXPECT_EQ(0, dialog.m_nCheck);
    EXPECT_EQ(2, dialog.m_nCombo);
    EXPECT_STREQ("Beta", dialog.m_strList);
}

struct BadEntry {
    int id;
    const char* text;
    const char* message;
};

TEST_F(DialogTest, BadEntriesKeepTheDialogOpenWithTheFrameworkMessageAndFocus)
{
    const BadEntry cases[] = {
        {IDC_DDX_INT, "12x", "Please enter an integer."},
        {IDC_DDX_INT, "", "Please enter an integer."},
        {IDC_DDX_INT, "100", "Please enter an integer between 1 and 99."},
        {IDC_DDX_DOUBLE, "1,5", "Please enter a number."},
        {IDC_DDX_DOUBLE, "9", "Please enter a number between 0.5 and 4."},
        {IDC_DDX_NAME, "abcdefg", "Please enter no more than 5 characters."},
    };
    for (const BadEntry& entry : cases) {
        m_messages.clear();
        CExchangeDialog dialog;
        bool stayedOpen = false;
        HWND focusAfter = nullptr, failing = nullptr;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* dlg = static_cast<CDialog*>(wnd);
            dlg->SetDlgItemText(entry.id, entry.text);
            dlg->SendMessage(WM_COMMAND, IDOK, 0);
            stayedOpen = dlg->IsWindow() != FALSE;
            focusAfter = ::GetFocus();
            failing = ::GetDlgItem(dlg->m_hWnd, entry.id);
            dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << entry.text;
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(1u, m_messages.size()) << entry.text;
        EXPECT_EQ(entry.message, m_messages[0]);
        EXPECT_EQ(failing, focusAfter) << entry.text;
    }
}

// The owner of the modal dialogs below: a captioned top-level window on screen.
class OwnerWindow {
public:
    OwnerWindow()
    {
        wnd.CreateEx(0, "AfxWnd", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 600, 400, nullptr, nullptr);
    }
    ~OwnerWindow() { wnd.DestroyWindow(); }
    CWnd wnd;
};

// While a modal dialog runs only its owner is disabled: the dialog is a top-level window of
// its own (owned, not a child), enabled with its controls, and a box asked for in the owner's
// name goes over the dialog rather than inheriting the owner's disabled state.
TEST_F(DialogTest, AModalDialogIsAnEnabledWindowOverItsDisabledOwner)
{
    OwnerWindow owner;
    ASSERT_TRUE(owner.wnd.IsWindow());
    CExchangeDialog dialog(&owner.wnd);
    bool checked = false;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        checked = true;
        QWidget* window = wnd->GetWidget();
        EXPECT_FALSE(owner.wnd.IsWindowEnabled());
        EXPECT_TRUE(wnd->IsWindowEnabled());
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(nullptr, ::GetParent(owner.wnd.m_hWnd));
        EXPECT_EQ(owner.wnd.m_hWnd, ::GetParent(wnd->m_hWnd));   // a popup's parent is its owner
        EXPECT_EQ(0u, wnd->GetStyle() & WS_CHILD);
        for (int id : {IDOK, IDCANCEL, IDC_DDX_INT, IDC_DDX_COMBO})
            EXPECT_TRUE(wnd->GetDlgItem(id)->GetWidget()->isEnabled()) << id;
        EXPECT_EQ(window, CWindowSystem::ModalParentFor(owner.wnd.m_hWnd));
        // The first control that takes the focus has it.
        EXPECT_EQ(wnd->GetDlgItem(IDC_DDX_INT)->m_hWnd, ::GetFocus());
        wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(checked);
    EXPECT_TRUE(owner.wnd.IsWindowEnabled());
    EXPECT_TRUE(owner.wnd.GetWidget()->isEnabled());
    EXPECT_EQ(owner.wnd.GetWidget(), CWindowSystem::ModalParentFor(owner.wnd.m_hWnd));
}

// A dialog opened from a modal dialog is owned by that dialog, not by the window under both:
// while it runs both wait disabled, and when it closes the first dialog takes the keys again.
TEST_F(DialogTest, ADialogOpenedFromADialogHandsTheActivationBackToIt)
{
    OwnerWindow owner;
    CExchangeDialog outer(&owner.wnd);
    CExchangeDialog inner(&outer);
    bool innerRan = false;
    bool outerActiveAfterInner = false;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        if (wnd == &inner) {
            innerRan = true;
            QCoreApplication::processEvents();
            EXPECT_TRUE(inner.GetWidget()->isActiveWindow());
            EXPECT_EQ(outer.m_hWnd, ::GetParent(inner.m_hWnd));
            EXPECT_FALSE(outer.IsWindowEnabled());
            EXPECT_FALSE(owner.wnd.IsWindowEnabled());
            wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        outer.GetWidget()->activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(IDCANCEL, inner.DoModal());
        QCoreApplication::processEvents();
        EXPECT_TRUE(outer.IsWindowEnabled());
        EXPECT_FALSE(owner.wnd.IsWindowEnabled());
        outerActiveAfterInner = outer.GetWidget()->isActiveWindow();
        wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(IDCANCEL, outer.DoModal());
    EXPECT_TRUE(innerRan);
    EXPECT_TRUE(outerActiveAfterInner);
    EXPECT_TRUE(owner.wnd.IsWindowEnabled());
}

// The window manager may give the focus back to a window that waits on its modal dialog (the
// window that went before the dialog was still closing): the activation goes on to the dialog.
TEST_F(DialogTest, AnOwnerActivatedUnderItsModalDialogPassesTheActivationOn)
{
    OwnerWindow owner;
    CExchangeDialog dialog(&owner.wnd);
    bool dialogActive = false;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        owner.wnd.GetWidget()->activateWindow();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        dialogActive = wnd->GetWidget()->isActiveWindow();
        wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(dialogActive);
}

// A greyed check box still shows its label: grey text that stands out from the dialog's face.
TEST_F(DialogTest, ADisabledCheckBoxKeepsAReadableLabel)
{
    CExchangeDialog dialog;
    int inkPixels = -1;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        CWnd* box = wnd->GetDlgItem(IDC_DDX_CHECK);
        ASSERT_NE(nullptr, box);
        box->EnableWindow(FALSE);
        // Through the dialog, which paints the face the label stands on.
        QWidget* label = box->GetWidget();
        QWidget* window = wnd->GetWidget();
        const QImage image = window->grab(QRect(label->mapTo(window, QPoint(0, 0)), label->size())).toImage();
        const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        inkPixels = 0;
        // The label lies right of the box's square, which is drawn whatever the state.
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.height() + 4; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - GetRValue(face)) + std::abs(c.green() - GetGValue(face)) +
                        std::abs(c.blue() - GetBValue(face)) > 90)
                    ++inkPixels;
            }
        wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_GT(inkPixels, 10);
}

// A modal dialog opens centred on its owner; on a maximised owner, on the screen's work area,
// wherever the window manager has got to with the owner's new place.
TEST_F(DialogTest, AModalDialogOpensCentredOnItsOwner)
{
    for (bool maximized : {false, true}) {
        OwnerWindow owner;
        QRect expected = owner.wnd.GetWidget()->frameGeometry();
        if (maximized) {
            owner.wnd.ShowWindow(SW_SHOWMAXIMIZED);
            expected = owner.wnd.GetWidget()->screen()->availableGeometry();
        }
        CExchangeDialog dialog(&owner.wnd);
        CRect shown;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            wnd->GetWindowRect(&shown);
            wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
        EXPECT_NEAR(expected.center().x(), shown.CenterPoint().x, 1) << maximized;
        EXPECT_NEAR(expected.center().y(), shown.CenterPoint().y, 1) << maximized;
    }
}

// The keys reach the dialog through its focused control, as the user types them.
TEST_F(DialogTest, ReturnPressesTheDefaultButtonAndEscapeCancels)
{
    OwnerWindow owner;
    const struct {
        Qt::Key key;
        INT_PTR result;
    } cases[] = {{Qt::Key_Return, IDOK}, {Qt::Key_Escape, IDCANCEL}};
    for (const auto& c : cases) {
        CExchangeDialog dialog(&owner.wnd);
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            HWND focus = ::GetFocus();
            ASSERT_TRUE(focus != nullptr && ::IsChild(wnd->m_hWnd, focus));
            QTest::keyClick(focus->widget.data(), c.key);
        });
        EXPECT_EQ(c.result, dialog.DoModal()) << c.key;
        EXPECT_TRUE(owner.wnd.IsWindowEnabled());
    }
}

// Tab moves the focus on through the controls that take it.
TEST_F(DialogTest, TabMovesTheFocusToTheNextControl)
{
    OwnerWindow owner;
    CExchangeDialog dialog(&owner.wnd);
    HWND before = nullptr, after = nullptr, expected = nullptr;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        before = ::GetFocus();
        expected = ::GetDlgItem(wnd->m_hWnd, IDC_DDX_DOUBLE);
        QTest::keyClick(before->widget.data(), Qt::Key_Tab);
        after = ::GetFocus();
        wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_NE(before, after);
    EXPECT_EQ(expected, after);
}

// A drop-down list is as tall as its field: the template's height is the dropped list's, so
// the box covers nothing below it; placing it again keeps the field's height.
TEST_F(DialogTest, DropDownListComboBoxShowsOneLine)
{
    CExchangeDialog dialog;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        CWnd* combo = wnd->GetDlgItem(IDC_DDX_COMBO);
        CWnd* list = wnd->GetDlgItem(IDC_DDX_LIST);
        CRect comboRect, listRect;
        combo->GetWindowRect(&comboRect);
        list->GetWindowRect(&listRect);
        EXPECT_LE(comboRect.bottom, listRect.top);
        EXPECT_GE(comboRect.Height(), 12);
        EXPECT_EQ(comboRect.Height(), combo->GetWidget()->height());
        int fieldHeight = comboRect.Height();
        combo->SetWindowPos(nullptr, 0, 0, comboRect.Width(), 300, SWP_NOMOVE | SWP_NOZORDER);
        combo->GetWindowRect(&comboRect);
        EXPECT_EQ(fieldHeight, comboRect.Height());
        wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, MissingTemplateFailsWithoutAWindow)
{
    CDialog dialog(4999);
    EXPECT_EQ(-1, dialog.DoModal());
}

}  // namespace

// A captioned window without a sizing border keeps the size the program gives it, as on
// Windows: the user cannot stretch a panel laid out for its template, and a new size from the
// program holds. A window with a sizing border stays free to be resized.
TEST_F(DialogTest, OnlyAWindowWithASizingBorderCanBeResizedByTheUser)
{
    OwnerWindow owner;
    struct Case {
        DWORD style;
        bool fixed;
    };
    for (Case c : {Case{WS_POPUP | WS_CAPTION | WS_SYSMENU, true}, Case{WS_POPUP | WS_CAPTION | WS_THICKFRAME, false},
                   Case{WS_POPUP, false}}) {
        CWnd panel;
        ASSERT_TRUE(panel.CreateEx(0, "AfxWnd", "Panel", c.style, 50, 60, 130, 240, owner.wnd.m_hWnd, nullptr));
        panel.SetWindowPos(nullptr, 0, 0, 150, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        QWidget* widget = panel.GetWidget()->window();
        EXPECT_EQ(QSize(150, 200), widget->size()) << c.style;
        EXPECT_EQ(c.fixed, widget->minimumSize() == widget->maximumSize()) << c.style;
        panel.DestroyWindow();
    }
}


// The title bar's buttons follow the style: a dialog or panel with a system menu and no
// minimise or maximise box gets its close button alone, so a narrow panel keeps room for its
// caption; a window without a system menu has no close button.
TEST_F(DialogTest, TheTitleBarCarriesOnlyTheButtonsTheStyleAsksFor)
{
    OwnerWindow owner;
    struct Case {
        DWORD style;
        bool close, minimise, maximise;
    };
    const Case cases[] = {
        {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, true, false, false},
        {WS_POPUP | WS_CAPTION, false, false, false},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, true, true, false},
        {WS_OVERLAPPEDWINDOW, true, true, true},
    };
    for (const Case& c : cases) {
        CWnd panel;
        ASSERT_TRUE(panel.CreateEx(0, "AfxWnd", "Size", c.style, 50, 60, 130, 240, owner.wnd.m_hWnd, nullptr));
        const Qt::WindowFlags flags = panel.GetWidget()->window()->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << c.style;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << c.style;
        EXPECT_EQ(c.close, flags.testFlag(Qt::WindowCloseButtonHint)) << c.style;
        EXPECT_EQ(c.minimise, flags.testFlag(Qt::WindowMinimizeButtonHint)) << c.style;
        EXPECT_EQ(c.maximise, flags.testFlag(Qt::WindowMaximizeButtonHint)) << c.style;
        panel.DestroyWindow();
    }
}

}  // namespace dialog_tests
