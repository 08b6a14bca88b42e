// The Extrude roll-up on its own: what it sends for what the user does, the depth's range in the
// current unit, the messages that refuse bad depths, and the preview that follows the block. A
// recording window stands in for the view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>

#include "app/TelvaApp.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/ExtrudeDlg.h"
#include "effects/ExtrudePreview.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

namespace extrude_dlg_tests {

namespace {

// Creates the extrude dialog on a recording window and checks the blocks it sends, the texts it
// refuses and the pixels of its preview. The fixture registers the host and the message box answer
// first, and creates the dialog last, so each test starts with an open dialog at its defaults.
// Tests then type a depth, press buttons or call the dialog's own methods, and compare its block,
// the recorded sends and the messages. The preview test works out where the back face should be
// with the same projection class the program has, and looks for ink there.
struct Sent {
    WPARAM code;
    ExtrudeParameterBlock block;
};

class RecordingView : public CWnd {
public:
    RecordingView() { CreateEx(0, nullptr, "view", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr); }
    ~RecordingView() override
    {
        if (IsWindow())
            DestroyWindow();
    }
    std::vector<Sent> sent;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_EXTRUDE_EFFECT) {
            // The block is copied because lParam only points at the sender's. Later changes in the
            // dialog then leave the recorded sends alone.
            sent.push_back(Sent{wParam, *reinterpret_cast<const ExtrudeParameterBlock*>(lParam)});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Gives fixed answers about the selection and hands the unit questions to CTelvaApp. With unit at
// 0 the depth texts are in inches.
class TestHost : public CTransformPageHost {
public:
    int unit = 0;
    CWnd* view = nullptr;
    int GetCurrentUnit() override { return unit; }
    int GetUnitTwips(int nUnit) override { return CTelvaApp::GetUnitTwips(nUnit); }
    CString GetCurrentUnitName() override { return CString(CTelvaApp::GetUnitName(unit)); }
    BOOL IsNumericText(const CString& text) override { return CTelvaApp::IsNumericText(text); }
    BOOL FillComboFromString(CComboBox* pBox, UINT id) override { return CTelvaApp::FillComboFromString(pBox, id); }
    CWnd* GetTargetView() override { return view; }
    CPoint GetRotationAnchor(CWnd*) override { return CPoint(0, 0); }
    CPoint GetSelectionRectCenter(CWnd*) override { return CPoint(0, 0); }
    int GetMinObjectSize(CWnd*) override { return 20; }
    int GetSelectionKind(CWnd*) override { return 1; }
    BOOL CanSkewSelection(CWnd*) override { return TRUE; }
};

class ExtrudeRollup : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = CTransformPageHost::Find();
        host.view = &view;
        CTransformPageHost::Register(&host);
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // dialog that was not created.
        ASSERT_TRUE(dlg.Create(CExtrudeDlg::kTemplateId, &view));
    }
    void TearDown() override
    {
        // The dialog's window goes first, while the host and the message box answer are still in
        // place.
        dlg.DestroyWindow();
        SetMessageBoxAnswer({});
        CTransformPageHost::Register(m_previous);
    }
    std::string Text(int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text.GetString();
    }
    void Click(int id)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->m_hWnd));
    }
    CSpinButtonCtrl* Spin() { return static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(CExtrudeDlg::kDepthSpin)); }

    RecordingView view;
    TestHost host;
    // Declared after view and host, so it is destroyed before them.
    CExtrudeDlg dlg;
    std::vector<std::string> messages;

private:
    CTransformPageHost* m_previous = nullptr;
};

}  // namespace

TEST_F(ExtrudeRollup, OpensInInchesWithItsDefaultsAndTypingWaitsForApply)
{
    EXPECT_EQ(Text(CExtrudeDlg::kDepthEdit), "1.00");
    EXPECT_EQ(dlg.m_grid.m_nSelection, 2);
    auto* pTypes = static_cast<CComboBox*>(dlg.GetDlgItem(CExtrudeDlg::kTypeList));
    EXPECT_EQ(pTypes->GetCount(), 3);
    int lower = -1, upper = -1;
    Spin()->GetRange32(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);

    // 2.5 inches: 3600 twips and the up-down at 25, sent only by Apply.
    dlg.SetDlgItemText(CExtrudeDlg::kDepthEdit, "2.5");
    EXPECT_EQ(dlg.m_block.depth, 3600);
    EXPECT_EQ(Spin()->GetPos32(), 25);
    EXPECT_TRUE(view.sent.empty());
    Click(CExtrudeDlg::kApply);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].code, kExtrudeApplied);
    EXPECT_EQ(view.sent[0].block.depth, 3600);
    EXPECT_EQ(view.sent[0].block.tilt, 75);
    EXPECT_EQ(view.sent[0].block.sideColour, RGB(128, 128, 128));
    EXPECT_TRUE(messages.empty());
}

// A text that is no number, the empty one included, gives the measurement message and then the
// range message. A number outside 0.00 to 10.00 gives the range message alone. All cases share one
// dialog, so a bad depth stored by one of them would still show in the next.
TEST_F(ExtrudeRollup, BadDepthsShowTheirMessagesAndSendNothing)
{
    struct Case {
        const char* text;
        std::vector<std::string> shown;
    };
    const std::string range = "Depth is limited from 0.00 to 10.00";
    const Case cases[] = {
        {"abc", {"This is not a valid measurement.", range}},
        {"", {"This is not a valid measurement.", range}},
        {"12", {range}},
        {"-1", {range}},
    };
    for (const Case& c : cases) {
        // Cleared before the text is set, so the comparison would also catch a message raised by
        // typing alone.
        messages.clear();
        dlg.SetDlgItemText(CExtrudeDlg::kDepthEdit, c.text);
        Click(CExtrudeDlg::kApply);
        EXPECT_EQ(messages, c.shown) << c.text;
        // The block keeps the depth it had.
        EXPECT_EQ(dlg.m_block.depth, 1440) << c.text;
    }
    EXPECT_TRUE(view.sent.empty());
}

// Up and Down change the tilt, Left and Right the turn, by the rotation step. A step that would
// pass 180 or -180 stops there: 175 + 10 gives 180, and -175 - 10 gives -180. From those ends the
// way back is a full step, to -170 and 170.
TEST_F(ExtrudeRollup, TurnsStopAtTheirLimitsAndTheGridSendsNewDirectionsOnly)
{
    dlg.SetRotationStep(10);
    dlg.m_block.tilt = 175;
    Click(CExtrudeDlg::kUp);
    EXPECT_EQ(dlg.m_block.tilt, 180);
    dlg.m_block.turn = -175;
    Click(CExtrudeDlg::kRight);
    EXPECT_EQ(dlg.m_block.turn, -180);
    Click(CExtrudeDlg::kLeft);
    EXPECT_EQ(dlg.m_block.turn, -170);
    Click(CExtrudeDlg::kDown);
    EXPECT_EQ(dlg.m_block.tilt, 170);
    ASSERT_EQ(view.sent.size(), 4u);
    for (const Sent& s : view.sent)
        EXPECT_EQ(s.code, kExtrudeDirectionChanged);

    view.sent.clear();
    // Cell 2 is the one selected from the start, so choosing it again is no change and sends
    // nothing.
    dlg.ChooseCell(2);
    EXPECT_TRUE(view.sent.empty());
    dlg.ChooseCell(4);
    ASSERT_EQ(view.sent.size(), 1u);
    // The light direction has unit length with equal parts on the three axes, so x is -1 /
    // sqrt(3), about -0.577.
    EXPECT_DOUBLE_EQ(view.sent[0].block.lightDirection.x, -1 / std::sqrt(3.0));

    // A direction none of the nine stands for shows cell 2 and stays in the block.
    ExtrudeParameterBlock odd = dlg.m_block;
    odd.lightDirection = CVector3D(0.1, 0.2, 0.3);
    // 720 twips are half an inch, which must appear as 0.50 in the edit and as 5 on the spin
    // button. Cell 4 was chosen just before, so the grid really has to go back to cell 2.
    odd.depth = 720;
    dlg.SetParameters(odd);
    EXPECT_EQ(dlg.m_grid.m_nSelection, 2);
    EXPECT_DOUBLE_EQ(dlg.m_block.lightDirection.x, 0.1);
    EXPECT_EQ(Text(CExtrudeDlg::kDepthEdit), "0.50");
    EXPECT_EQ(Spin()->GetPos32(), 5);
}

namespace {

// The preview as the screen shows it.
QImage PreviewPicture(CExtrudeDlg& dlg)
{
    // Any repaint still waiting is carried out first, and then the widget is drawn into an image.
    dlg.m_preview.UpdateWindow();
    return dlg.m_preview.GetWidget()->grab().toImage();
}

}  // namespace

TEST_F(ExtrudeRollup, ThePreviewFollowsTypedDepthsTurnsAndNewBlocks)
{
    // The preview stands where its frame was, which it hides.
    ASSERT_NE(dlg.m_preview.GetSafeHwnd(), nullptr);
    CRect frame, preview;
    dlg.GetDlgItem(CExtrudeDlg::kPreviewFrame)->GetWindowRect(frame);
    dlg.m_preview.GetWindowRect(preview);
    EXPECT_EQ(frame, preview);
    EXPECT_FALSE(dlg.GetDlgItem(CExtrudeDlg::kPreviewFrame)->IsWindowVisible());
    // The style bit is read here because IsWindowVisible also depends on the parent windows being
    // visible.
    EXPECT_NE(dlg.m_preview.GetStyle() & WS_VISIBLE, 0u);

    CRect client;
    dlg.m_preview.GetClientRect(&client);
    POINT square[4];
    CExtrudePreviewWnd::SquareIn(client, square);
    // Gives the corners of the back face for a depth in twips. PixelDepth turns the depth into
    // pixels for this client area, and the front is the same square the preview starts from, so
    // the result can be compared with the drawn picture.
    auto backOf = [&](LONG depth, int turn, int tilt) {
        std::vector<POINT> front, back;
        CExtrudePreview(client).Project(square, 4, turn, tilt, CExtrudePreviewWnd::PixelDepth(client, depth), FALSE,
                                        front, back);
        return back;
    };
    // Unturned, the back's top edge is level: its middle lies on no other line.
    auto backTop = [&](LONG depth, int turn, int tilt) {
        const std::vector<POINT> back = backOf(depth, turn, tilt);
        return CPoint((back[0].x + back[1].x) / 2, back[0].y);
    };
    // Any pixel that is not pure white counts as drawn. Client coordinates are used directly as
    // image coordinates, so the point has to lie inside the picture.
    auto inked = [](const QImage& image, CPoint at) { return image.pixel(at.x, at.y) != qRgb(255, 255, 255); };

    const QImage inch = PreviewPicture(dlg);
    // Asserted rather than expected, because the later checks mean little if the starting picture
    // has no line where the projection puts it.
    ASSERT_TRUE(inked(inch, backTop(1440, 0, 75)));
    // Typed depth shows at once, before Apply sends it; a bad text leaves the preview alone.
    dlg.SetDlgItemText(CExtrudeDlg::kDepthEdit, "3");
    const QImage deeper = PreviewPicture(dlg);
    EXPECT_TRUE(view.sent.empty());
    // Makes sure the two depths put the edge at different points. Otherwise the next two checks
    // would look at the same pixel and ask for opposite results.
    EXPECT_NE(backTop(4320, 0, 75), backTop(1440, 0, 75));
    EXPECT_TRUE(inked(deeper, backTop(4320, 0, 75)));
    EXPECT_FALSE(inked(deeper, backTop(1440, 0, 75)));
    dlg.SetDlgItemText(CExtrudeDlg::kDepthEdit, "abc");
    EXPECT_EQ(PreviewPicture(dlg), deeper);

    // A turn redraws it from the new angle.
    dlg.SetRotationStep(30);
    // One press with a step of 30 takes the turn from 0 to 30. The top edge is then no longer
    // level, so a corner is checked instead of the middle of the edge.
    Click(CExtrudeDlg::kLeft);
    EXPECT_TRUE(inked(PreviewPicture(dlg), CPoint(backOf(4320, 30, 75)[0])));

    // A selected object's block replaces what it shows.
    ExtrudeParameterBlock shallow = dlg.m_block;
    shallow.depth = 720;
    shallow.turn = 0;
    dlg.SetParameters(shallow);
    EXPECT_TRUE(inked(PreviewPicture(dlg), backTop(720, 0, 75)));

    // Small back, five inches deep: the back shrinks to a sixth of the front about its centre.
    ExtrudeParameterBlock deep = shallow;
    deep.depth = 7200;
    dlg.SetParameters(deep);
    // Taken with the first type still selected, so that the change of type is the one difference
    // between the two pictures.
    const QImage parallel = PreviewPicture(dlg);
    auto* pTypes = static_cast<CComboBox*>(dlg.GetDlgItem(CExtrudeDlg::kTypeList));
    pTypes->SetCurSel(1);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CExtrudeDlg::kTypeList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pTypes->m_hWnd));
    const QImage smallBack = PreviewPicture(dlg);
    EXPECT_NE(smallBack, parallel);
    std::vector<POINT> front, back;
    // The same projection as before, with a last argument of 1.0 / 6 for the size of the back. The
    // tilt is still 75, because the blocks above were copied from the dialog's own with just depth
    // and turn changed.
    CExtrudePreview(client).Project(square, 4, 0, 75, CExtrudePreviewWnd::PixelDepth(client, 7200), FALSE, front, back,
                                    1.0 / 6);
    EXPECT_TRUE(inked(smallBack, CPoint(back[0])));
}

}  // namespace extrude_dlg_tests
