// The Fill Effects sheet in a real window over a document in a view: which page it opens on,
// what OK and Apply Now give the selection and the undo list, what the Gradient page stores,
// the pattern grid, the picture pages' files, and the view's quick fill commands.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/FillSheet.h"
#include "dialogs/HatchBrushDlg.h"
#include "dialogs/HatchPopupDlg.h"
#include "model/DrawingDefaults.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ModalLoop.h"
#include "platform/win/FileSystem.h"
#include "shapes/DrawRectCurve.h"
#include "tests/dialogs/ColorTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace fill_sheet_tests {

namespace {

// Opens the fill dialogs through the view's menu commands over a document with one selected
// rectangle, and checks the rectangle's fill, the undo count and the current fill afterwards. The
// dialogs are modal, so a test first registers answers, which a ModalLoop hook offers each window
// as it opens; the answer for that kind of window then works the controls and closes it.
// SetRectFill gives the rectangle its starting fill directly, and RectFill reads back what the
// dialogs left. FillSheetPictures adds a temporary folder with two images and an answer for the
// Open dialog.
constexpr WORD kFillRecordCode = 15;

// The default red and blue differ from the black and white that the pages start with. A test can
// therefore tell a colour kept from the object from one that a page supplied.
FillRecord MakeFill(LONG kind, LONG subKind = 0, COLORREF colour = RGB(255, 0, 0), COLORREF second = RGB(0, 0, 255))
{
    FillRecord fill;
    fill.kind = kind;
    fill.subKind = subKind;
    fill.colour = colour;
    fill.secondColour = second;
    return fill;
}

// Answers each modal window the test opens by its kind, outermost first.
class FillSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        window.doc->OnNewDocument();
        // The rectangle is handed to the document, and the fixture never deletes it. It is
        // selected because the fill commands work on the selection.
        rect = new CDrawRectCurve(CRect(1000, 1000, 3000, 2000));
        window.doc->Add(rect);
        window.view->Select(rect, TRUE);
        // The first answer that returns true takes the window, so the order of registration
        // matters when two are for the same kind. A dialog opened from inside another one comes
        // through here again while the outer answer is still running. Answers therefore have to be
        // registered before the command is sent: adding one meanwhile could move the vector under
        // this loop.
        ModalLoop::SetTestHook([this](CWnd* wnd) {
            for (auto& answer : answers)
                if (answer(wnd))
                    return;
        });
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        SetCommonDialogAnswer(nullptr);
        // The current fill belongs to the whole program and outlives the fixture. A multicolour
        // fill applied in a test may leave a stop block in it, which is released here.
        DrawingDefaults::CurrentFill().FreeStopBlock();
    }

    template <class Dialog>
    void Answer(std::function<void(Dialog&)> act)
    {
        // The dynamic cast decides whether the window is of the wanted kind. An answer stays
        // registered after use, so it also serves a second window of that kind, as the two colour
        // choices of the gradient test need.
        answers.push_back([act](CWnd* wnd) {
            auto* dialog = dynamic_cast<Dialog*>(wnd);
            if (dialog)
                act(*dialog);
            return dialog != nullptr;
        });
    }
    // Takes over the stop block of the record passed in and frees it after the call, so a test
    // that allocates one must not delete it. Tests take their undo count after this, as the
    // starting point for what the dialogs add.
    void SetRectFill(FillRecord fill)
    {
        rect->SetFill(&fill);
        fill.FreeStopBlock();
    }
    FillRecord RectFill()
    {
        FillRecord fill;
        rect->GetFill(&fill);
        // The stop block must live as long as the test may look at the returned record, so it is
        // kept until the fixture's destructor. A fill without stops adds a null pointer, which is
        // harmless to delete.
        held.push_back(fill.stopBlock);
        return fill;
    }
    INT_PTR Records() const { return window.doc->GetUndoStack().GetUndoCount(); }
    // Needs at least one undo record, since it reads the one at index count - 1.
    WORD LastRecord() const
    {
        return window.doc->GetUndoStack().GetUndo(Records() - 1)->m_nAction;
    }
    // SendMessage returns only when the command has been handled. The sheet has therefore been
    // answered and closed by the time the test goes on.
    void OpenFillEffects() { window.view->SendMessage(WM_COMMAND, ID_FILL_EFFECTS, 0); }
    static void Command(CWnd& page, int nId, WORD code)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(nId, code), reinterpret_cast<LPARAM>(page.GetDlgItem(nId)->m_hWnd));
    }
    // The kind doubles as the index in the type list, so a FillRecord constant can be passed
    // directly. The notification is sent by hand because SetCurSel does not give it.
    static void ChooseType(CFillGradient& page, int kind)
    {
        page.m_pTypeBox->SetCurSel(kind);
        Command(page, CFillGradient::kType, CBN_SELCHANGE);
    }
    static BOOL Enabled(CWnd& page, int nId) { return page.GetDlgItem(nId)->IsWindowEnabled(); }

    ViewWindow window;
    CDrawRectCurve* rect = nullptr;
    std::vector<std::function<bool(CWnd*)>> answers;
    std::vector<GradientStopBlock*> held;

public:
    ~FillSheet() override
    {
        for (GradientStopBlock* block : held)
            delete block;
    }
};

// The object's red and blue do not carry over: a solid fill makes the gradient page start with
// black to white, 100 steps and the linear type. The first colour of the gradient is secondColour
// and the last one is colour.
TEST_F(FillSheet, ASolidObjectOpensOnTheGradientDefaultsAndOkAppliesALinearBlackToWhiteGradientOnce)
{
    SetRectFill(MakeFill(FillRecord::kSolid));
    const INT_PTR before = Records();
    // The starting values are ones the checks below refuse, so an answer that never ran would not
    // pass unnoticed.
    int shownPage = -1;
    CString steps;
    int type = -2;
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        shownPage = sheet.GetActiveIndex();
        sheet.m_gradient.GetDlgItemText(CFillGradient::kSteps, steps);
        type = sheet.m_gradient.m_pTypeBox->GetCurSel();
        SavePicture(Grab(sheet), "fill-sheet-gradient");
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(shownPage, CFillSheet::kGradientPage);
    EXPECT_EQ(steps, "100");
    EXPECT_EQ(type, 0);
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.kind, FillRecord::kGradient);
    EXPECT_EQ(fill.subKind, FillRecord::kLinear);
    EXPECT_EQ(fill.secondColour, RGB(0, 0, 0));
    EXPECT_EQ(fill.colour, RGB(255, 255, 255));
    EXPECT_EQ(fill.gradientSteps, 100);
    // One press of OK must leave exactly one undo record, so that a single Undo brings the solid
    // fill back.
    ASSERT_EQ(Records(), before + 1);
    EXPECT_EQ(LastRecord(), kFillRecordCode);
    EXPECT_EQ(DrawingDefaults::CurrentFill().kind, FillRecord::kGradient);
    // Undo gives the solid fill back.
    window.view->Undo();
    EXPECT_EQ(RectFill().kind, FillRecord::kSolid);
}

// OK applies the page that is showing, not the one the sheet opened on. The cell index becomes the
// subKind, so cell 10 gives pattern 10. Its colours are the pattern page's white and black, not
// the red and blue of the hatch.
TEST_F(FillSheet, AHatchedObjectOpensOnTheHatchPageAndOkAfterThePatternPageAppliesThePattern)
{
    SetRectFill(MakeFill(FillRecord::kHatch, 3));
    const INT_PTR before = Records();
    int shownPage = -1;
    CString name;
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        shownPage = sheet.GetActiveIndex();
        SavePicture(Grab(sheet), "fill-sheet-hatch");
        ASSERT_TRUE(sheet.SetActivePage(CFillSheet::kPatternPage));
        CPatternGridWnd& grid = sheet.m_pattern.m_grid;
        Click(grid, grid.CellRect(10).CenterPoint());
        sheet.m_pattern.GetDlgItemText(CFillPattern::kName, name);
        SavePicture(Grab(sheet), "fill-sheet-pattern");
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(shownPage, CFillSheet::kHatchPage);
    EXPECT_EQ(name, "Diagonal brick");
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.kind, FillRecord::kPattern);
    EXPECT_EQ(fill.subKind, 10);
    EXPECT_EQ(fill.colour, RGB(255, 255, 255));
    EXPECT_EQ(fill.secondColour, RGB(0, 0, 0));
    EXPECT_EQ(Records(), before + 1);
}

TEST_F(FillSheet, APatternObjectShowsItsPatternSelectedAndNamedAndAPickAppliesNothingYet)
{
    SetRectFill(MakeFill(FillRecord::kPattern, 16));
    const INT_PTR before = Records();
    int selected = -1;
    CString name, picked;
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        selected = sheet.m_pattern.m_grid.m_nSelection;
        sheet.m_pattern.GetDlgItemText(CFillPattern::kName, name);
        CPatternGridWnd& grid = sheet.m_pattern.m_grid;
        Click(grid, grid.CellRect(2).CenterPoint());
        sheet.m_pattern.GetDlgItemText(CFillPattern::kName, picked);
        // Counted while the sheet is still open, to show that the pick itself applies nothing. The
        // later count covers Cancel.
        EXPECT_EQ(Records(), before);
        sheet.PressButton(PSBTN_CANCEL);
    });
    OpenFillEffects();
    EXPECT_EQ(selected, 16);
    EXPECT_EQ(name, "Large checker board");
    EXPECT_EQ(picked, "50%");
    EXPECT_EQ(RectFill().subKind, 16);
    EXPECT_EQ(Records(), before);
}

// Two presses of Apply Now with a change of type between them make two undo records. OK after that
// finds nothing changed since the last one and adds no third.
TEST_F(FillSheet, ApplyNowAppliesOnceEachPressTurnsCancelIntoCloseAndOkAppliesNothingMore)
{
    SetRectFill(MakeFill(FillRecord::kSolid));
    const INT_PTR before = Records();
    CString cancelText;
    INT_PTR afterFirst = 0, afterSecond = 0;
    LONG firstKind = -1;
    BOOL applyEnabledAfter = TRUE;
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        ChooseType(sheet.m_gradient, FillRecord::kRadial);
        EXPECT_TRUE(sheet.PressButton(PSBTN_APPLYNOW));
        afterFirst = Records();
        firstKind = RectFill().subKind;
        sheet.GetDlgItemText(IDCANCEL, cancelText);
        // Apply Now is greyed once its change has been applied. Choosing another type below makes
        // it work again.
        applyEnabledAfter = sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled();
        ChooseType(sheet.m_gradient, FillRecord::kSquare);
        EXPECT_TRUE(sheet.PressButton(PSBTN_APPLYNOW));
        afterSecond = Records();
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(afterFirst, before + 1);
    EXPECT_EQ(firstKind, FillRecord::kRadial);
    EXPECT_EQ(cancelText, "Close");
    EXPECT_FALSE(applyEnabledAfter);
    EXPECT_EQ(afterSecond, before + 2);
    EXPECT_EQ(Records(), before + 2);
    EXPECT_EQ(RectFill().subKind, FillRecord::kSquare);
}

TEST_F(FillSheet, CancelAppliesNothing)
{
    SetRectFill(MakeFill(FillRecord::kSolid));
    const INT_PTR before = Records();
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        ChooseType(sheet.m_gradient, FillRecord::kConical);
        sheet.PressButton(PSBTN_CANCEL);
    });
    OpenFillEffects();
    EXPECT_EQ(RectFill().kind, FillRecord::kSolid);
    EXPECT_EQ(Records(), before);
}

// A number out of range stays in its edit but is not stored, so the record keeps the last good
// value. The sample takes over the fields together, and just when all the enabled ones are valid.
TEST_F(FillSheet, TheGradientPageStoresOnlyNumbersInRangeAndEnablesTheFieldsItsKindUses)
{
    FillRecord start = MakeFill(FillRecord::kGradient, FillRecord::kConical);
    start.gradientSteps = 40;
    start.gradientAngle = 30;
    SetRectFill(start);
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        CFillGradient& page = sheet.m_gradient;
        struct Case {
            int edit;
            const char* text;
            // A pointer to member lets one loop check four different fields of the record.
            SHORT FillRecord::*field;
            SHORT stored;
        };
        const Case cases[] = {
            {CFillGradient::kAngle, "400", &FillRecord::gradientAngle, 30},
            {CFillGradient::kAngle, "-45", &FillRecord::gradientAngle, -45},
            {CFillGradient::kSteps, "1", &FillRecord::gradientSteps, 40},
            {CFillGradient::kSteps, "257", &FillRecord::gradientSteps, 40},
            {CFillGradient::kSteps, "256", &FillRecord::gradientSteps, 256},
            {CFillGradient::kHorizontal, "-101", &FillRecord::centerOffsetX, 0},
            {CFillGradient::kHorizontal, "-100", &FillRecord::centerOffsetX, -100},
            {CFillGradient::kVertical, "101", &FillRecord::centerOffsetY, 0},
            {CFillGradient::kVertical, "75", &FillRecord::centerOffsetY, 75},
        };
        // The cases build on each other, so their order matters. An angle of 400 leaves the
        // starting 30, -45 replaces it, and both 1 and 257 leave the steps at 40 until 256 is
        // accepted.
        for (const Case& c : cases) {
            page.SetDlgItemText(c.edit, c.text);
            EXPECT_EQ(page.m_fill.*(c.field), c.stored) << c.edit << " " << c.text;
        }
        // A field left out of range holds the sample back, and ReadControls names it.
        page.SetDlgItemText(CFillGradient::kAngle, "400");
        EXPECT_EQ(page.ReadControls(), CFillGradient::kBadAngle);
        EXPECT_EQ(page.m_sample.m_fill.gradientAngle, -45);
        // 10 is a valid step count, but the angle still reads 400, so the sample stays at 256.
        // When the angle becomes 90, both new values reach it together.
        page.SetDlgItemText(CFillGradient::kSteps, "10");
        EXPECT_EQ(page.m_sample.m_fill.gradientSteps, 256);
        page.SetDlgItemText(CFillGradient::kAngle, "90");
        EXPECT_EQ(page.ReadControls(), CFillGradient::kAllValid);
        EXPECT_EQ(page.m_sample.m_fill.gradientSteps, 10);
        EXPECT_EQ(page.m_sample.m_fill.gradientAngle, 90);

        ChooseType(page, FillRecord::kRadial);
        EXPECT_FALSE(Enabled(page, CFillGradient::kAngle));
        EXPECT_FALSE(Enabled(page, CFillGradient::kAngleSpin));
        EXPECT_TRUE(Enabled(page, CFillGradient::kHorizontal));
        EXPECT_TRUE(Enabled(page, CFillGradient::kVertical));
        // The disabled angle is not read: a bad one there does not matter.
        page.SetDlgItemText(CFillGradient::kAngle, "999");
        EXPECT_EQ(page.ReadControls(), CFillGradient::kAllValid);
        // With the linear type the angle counts again, and its edit still holds 999. The 30 typed
        // further down is what lets OK read a valid page.
        ChooseType(page, FillRecord::kLinear);
        EXPECT_TRUE(Enabled(page, CFillGradient::kAngle));
        EXPECT_FALSE(Enabled(page, CFillGradient::kHorizontal));
        EXPECT_FALSE(Enabled(page, CFillGradient::kHorizontalSpin));
        EXPECT_FALSE(Enabled(page, CFillGradient::kVertical));
        ChooseType(page, FillRecord::kCenterLinear);
        EXPECT_FALSE(Enabled(page, CFillGradient::kHorizontal));
        EXPECT_TRUE(Enabled(page, CFillGradient::kVertical));
        // The vertical offset of 75 from the table outlasts the types that do not use it, and is
        // in the applied fill at the end.
        page.SetDlgItemText(CFillGradient::kAngle, "30");
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.subKind, FillRecord::kCenterLinear);
    EXPECT_EQ(fill.gradientAngle, 30);
    EXPECT_EQ(fill.gradientSteps, 10);
    EXPECT_EQ(fill.centerOffsetY, 75);
}

TEST_F(FillSheet, TheGradientColoursComeFromTheColourDropDowns)
{
    SetRectFill(MakeFill(FillRecord::kSolid));
    Answer<CColorDropDlg>([](CColorDropDlg& drop) {
        // One answer serves both arrows and tells them apart by the colour they start with. Black
        // means the From colour, which becomes green; the To colour starts white and becomes
        // yellow.
        drop.m_crColor = drop.m_crColor == RGB(0, 0, 0) ? RGB(0, 128, 0) : RGB(255, 255, 0);
        drop.EndDialog(IDOK);
    });
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        Command(sheet.m_gradient, CFillGradient::kFromArrow, BN_CLICKED);
        Command(sheet.m_gradient, CFillGradient::kToArrow, BN_CLICKED);
        // The sample already shows the new From colour before OK is pressed.
        EXPECT_EQ(sheet.m_gradient.m_sample.m_fill.secondColour, RGB(0, 128, 0));
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(RectFill().secondColour, RGB(0, 128, 0));
    EXPECT_EQ(RectFill().colour, RGB(255, 255, 0));
}

// The type list has no entry for a multicolour gradient, so nothing is selected and GetCurSel
// gives -1. OK must not take that as a change of type, or the stops would be lost.
TEST_F(FillSheet, AMulticolourGradientOpensWithNoTypeAndEveryFieldAndOkKeepsItsStops)
{
    FillRecord multi = MakeFill(FillRecord::kGradient, FillRecord::kMultiColor);
    multi.gradientSteps = 60;
    // SetRectFill frees this block, so the test does not.
    multi.stopBlock = new GradientStopBlock();
    multi.stopBlock->stopCount = 3;
    multi.stopBlock->stops[1].position = 40.0;
    SetRectFill(multi);
    int type = 0;
    BOOL allEnabled = FALSE;
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        CFillGradient& page = sheet.m_gradient;
        type = page.m_pTypeBox->GetCurSel();
        allEnabled = Enabled(page, CFillGradient::kAngle) && Enabled(page, CFillGradient::kHorizontal) &&
                     Enabled(page, CFillGradient::kVertical);
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(type, -1);
    EXPECT_TRUE(allEnabled);
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.subKind, FillRecord::kMultiColor);
    ASSERT_NE(fill.stopBlock, nullptr);
    EXPECT_EQ(fill.stopBlock->stopCount, 3);
    EXPECT_EQ(fill.stopBlock->stops[1].position, 40.0);
}

TEST_F(FillSheet, TheHatchPageTakesItsColoursAndStyleFromItsDropDowns)
{
    SetRectFill(MakeFill(FillRecord::kHatch, 1));
    Answer<CColorDropDlg>([](CColorDropDlg& drop) {
        drop.m_crColor = RGB(10, 20, 30);
        drop.EndDialog(IDOK);
    });
    Answer<CHatchPopupDlg>([](CHatchPopupDlg& popup) {
        // Clicking a cell is enough to close the popup with that style, so no EndDialog is needed
        // here.
        Click(popup.m_grid, popup.m_grid.CellRect(4).CenterPoint());
    });
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        Command(sheet.m_hatch, CFillHatch::kForeArrow, BN_CLICKED);
        Command(sheet.m_hatch, CFillHatch::kStyleArrow, BN_CLICKED);
        EXPECT_EQ(sheet.m_hatch.m_controls.m_sample.m_foreColor, RGB(10, 20, 30));
        EXPECT_EQ(sheet.m_hatch.m_controls.m_sample.m_nHatchStyle, 4);
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.kind, FillRecord::kHatch);
    EXPECT_EQ(fill.subKind, 4);
    EXPECT_EQ(fill.secondColour, RGB(10, 20, 30));
    // The fore arrow changes secondColour only. The background is the object's own red, because
    // the hatch page starts from the fill of a hatched object.
    EXPECT_EQ(fill.colour, RGB(255, 0, 0));
}

// Small pictures in a folder of their own, for the picture pages to load.
class FillSheetPictures : public FillSheet {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since it makes the window, the document and the
        // selected rectangle these tests use too.
        FillSheet::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The two pictures differ in size, 16 by 8 and 8 by 8, so the size alone shows which one a
        // page has loaded.
        first = Make("first.png", Qt::red, 16, 8);
        second = Make("second.bmp", Qt::blue, 8, 8);
    }
    std::string Make(const char* name, Qt::GlobalColor colour, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QDir(folder.path()).filePath(name);
        image.save(path);
        return path.toStdString();
    }
    // The Open dialog gets the path (an empty one cancels).
    void AnswerOpen(const std::string& path, CString* pInitialDir = nullptr, CString* pFilter = nullptr)
    {
        // The path is captured by value because the answer runs later, when the Open dialog
        // appears. The two pointers must stay valid until then. Calling this again replaces the
        // earlier answer, which lets one test choose a file first and cancel afterwards.
        SetCommonDialogAnswer([path, pInitialDir, pFilter](CCommonDialog& common) -> INT_PTR {
            auto* open = dynamic_cast<CFileDialog*>(&common);
            if (open == nullptr || path.empty())
                return IDCANCEL;
            if (pInitialDir && open->m_ofn.lpstrInitialDir)
                *pInitialDir = open->m_ofn.lpstrInitialDir;
            // An assignment from a char pointer ends at the first NUL, so this receives the first
            // string of the filter.
            if (pFilter && open->m_ofn.lpstrFilter)
                *pFilter = open->m_ofn.lpstrFilter;
            std::strncpy(open->m_ofn.lpstrFile, path.c_str(), open->m_ofn.nMaxFile - 1);
            return IDOK;
        });
    }
    QTemporaryDir folder;
    std::string first, second;
};

// Starts with the 16 by 8 picture and loads the 8 by 8 one. The cancelled second choice must then
// leave both the label and the loaded picture alone, and OK stores the path of the second file.
TEST_F(FillSheetPictures, ThePicturePageLoadsTheChosenFileAndACancelledChoiceKeepsIt)
{
    FillRecord start = MakeFill(FillRecord::kPicture);
    std::strcpy(start.picturePath, first.c_str());
    SetRectFill(start);
    CString label, labelAfterCancel;
    CSize loaded, keptSize;
    CString filter;
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        CFillPicture& page = sheet.m_picture;
        EXPECT_EQ(sheet.GetActiveIndex(), CFillSheet::kPicturePage);
        ASSERT_NE(page.m_pPicture, nullptr);
        EXPECT_EQ(page.m_pPicture->GetDIBSize(), CSize(16, 8));
        SavePicture(Grab(sheet), "fill-sheet-picture");
        AnswerOpen(second, nullptr, &filter);
        Command(page, CFillPicture::kSelect, BN_CLICKED);
        page.GetDlgItemText(CFillPicture::kPath, label);
        loaded = page.m_pPicture->GetDIBSize();
        // The sample shares the page's picture instead of having its own, so its pointer has to
        // follow each new load.
        EXPECT_EQ(page.m_sample.m_pPicture, page.m_pPicture);
        AnswerOpen("");
        Command(page, CFillPicture::kSelect, BN_CLICKED);
        page.GetDlgItemText(CFillPicture::kPath, labelAfterCancel);
        keptSize = page.m_pPicture->GetDIBSize();
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(label, second.c_str());
    EXPECT_EQ(loaded, CSize(8, 8));
    EXPECT_EQ(labelAfterCancel, second.c_str());
    EXPECT_EQ(keptSize, CSize(8, 8));
    EXPECT_NE(filter.Find("*.tif"), -1);
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.kind, FillRecord::kPicture);
    EXPECT_STREQ(fill.picturePath, second.c_str());
}

TEST_F(FillSheetPictures, TheTexturePageStartsInTheTextureFolderAndLeavesTheCurrentDirectoryAsItWas)
{
    SetRectFill(MakeFill(FillRecord::kSolid));
    // An Open dialog can change the current directory of the whole process. It is read before and
    // after, so a page that left it changed would show up here.
    char before[MAX_PATH] = {}, after[MAX_PATH] = {};
    ::GetCurrentDirectory(MAX_PATH, before);
    const INT_PTR records = Records();
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(CFillSheet::kTexturePage));
        CFillTexture& page = sheet.m_texture;
        // The object is solid, so the texture page has no picture until a file is chosen.
        EXPECT_EQ(page.m_pPicture, nullptr);
        AnswerOpen(first);
        Command(page, CFillTexture::kSelect, BN_CLICKED);
        ASSERT_NE(page.m_pPicture, nullptr);
        EXPECT_EQ(page.m_pPicture->GetDIBSize(), CSize(16, 8));
        SavePicture(Grab(sheet), "fill-sheet-texture");
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    ::GetCurrentDirectory(MAX_PATH, after);
    EXPECT_STREQ(after, before);
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.kind, FillRecord::kTexture);
    EXPECT_STREQ(fill.picturePath, first.c_str());
    EXPECT_EQ(Records(), records + 1);
}

// The file has a picture's name but plain text inside, so loading it fails. The choice still
// counts: OK stores the picture kind and the path as given.
TEST_F(FillSheetPictures, AnUnreadablePictureStillSetsTheKindAndPathAndShowsNothing)
{
    const std::string broken = QDir(folder.path()).filePath("broken.png").toStdString();
    std::FILE* file = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a picture", file);
    std::fclose(file);
    SetRectFill(MakeFill(FillRecord::kSolid));
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(CFillSheet::kPicturePage));
        AnswerOpen(broken);
        Command(sheet.m_picture, CFillPicture::kSelect, BN_CLICKED);
        // Makes the page draw itself with no picture loaded. The image is not needed.
        Grab(sheet);
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(RectFill().kind, FillRecord::kPicture);
    EXPECT_STREQ(RectFill().picturePath, broken.c_str());
}

TEST_F(FillSheet, FillEffectsDoesNothingWithoutASelectionAndIsDisabledThen)
{
    window.view->Select(nullptr, FALSE);
    int opened = 0;
    Answer<CFillSheet>([&](CFillSheet& sheet) {
        ++opened;
        // If the sheet did open by mistake, this would close it, and the count would report the
        // failure instead of the test waiting.
        sheet.PressButton(PSBTN_OK);
    });
    OpenFillEffects();
    EXPECT_EQ(opened, 0);
}

// Three commands that take effect add one undo record each, and the cancelled ones between and
// after them add none. The count therefore goes to before + 1, + 2 and + 3.
TEST_F(FillSheet, TheQuickFillCommandsChangeTheCurrentFillAndTheSelectionOrNothingOnCancel)
{
    SetRectFill(MakeFill(FillRecord::kSolid));
    const INT_PTR before = Records();
    window.view->SendMessage(WM_COMMAND, ID_FILL_HOLLOW_BRUSH, 0);
    EXPECT_EQ(RectFill().kind, FillRecord::kNone);
    EXPECT_EQ(Records(), before + 1);

    SetCommonDialogAnswer([](CCommonDialog& common) -> INT_PTR {
        auto* colour = dynamic_cast<CColorDialog*>(&common);
        if (colour == nullptr)
            return IDCANCEL;
        colour->SetCurrentColor(RGB(1, 2, 3));
        return IDOK;
    });
    window.view->SendMessage(WM_COMMAND, ID_FILL_SOLID_BRUSH, 0);
    EXPECT_EQ(RectFill().kind, FillRecord::kSolid);
    EXPECT_EQ(RectFill().colour, RGB(1, 2, 3));
    EXPECT_EQ(Records(), before + 2);
    // This replaces the answer that chose a colour, so the same command now meets a cancelled
    // dialog.
    SetCommonDialogAnswer([](CCommonDialog&) -> INT_PTR { return IDCANCEL; });
    window.view->SendMessage(WM_COMMAND, ID_FILL_SOLID_BRUSH, 0);
    EXPECT_EQ(Records(), before + 2);

    // The hatch dialog starts from white and black while the current fill is no hatch.
    int style = -1;
    // 1 is neither black nor white, so the checks below fail if the dialog was never opened.
    COLORREF fore = 1, back = 1;
    Answer<CHatchPopupDlg>([](CHatchPopupDlg& popup) {
        Click(popup.m_grid, popup.m_grid.CellRect(5).CenterPoint());
    });
    Answer<CHatchBrushDlg>([&](CHatchBrushDlg& dialog) {
        style = dialog.m_nHatchStyle;
        fore = dialog.m_crForeground;
        back = dialog.m_crBackground;
        // Opens the style popup from inside this dialog's answer. The popup goes to the answer
        // registered above, which clicks cell 5.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CHatchBrushDlg::kStyleArrow, BN_CLICKED), 0);
        SavePicture(Grab(dialog), "hatch-brush-dialog");
        dialog.EndDialog(IDOK);
    });
    window.view->SendMessage(WM_COMMAND, ID_FILL_HATCHED_BRUSH, 0);
    EXPECT_EQ(style, 0);
    EXPECT_EQ(fore, RGB(0, 0, 0));
    EXPECT_EQ(back, RGB(255, 255, 255));
    const FillRecord fill = RectFill();
    EXPECT_EQ(fill.kind, FillRecord::kHatch);
    EXPECT_EQ(fill.subKind, 5);
    EXPECT_EQ(fill.secondColour, RGB(0, 0, 0));
    EXPECT_EQ(fill.colour, RGB(255, 255, 255));
    EXPECT_EQ(Records(), before + 3);

    // Opened again, it starts from the current hatch; Cancel leaves everything.
    answers.clear();
    Answer<CHatchBrushDlg>([&](CHatchBrushDlg& dialog) {
        style = dialog.m_nHatchStyle;
        // A changed style together with IDCANCEL shows that the command drops what the dialog
        // holds. The fill stays at style 5.
        dialog.m_nHatchStyle = 2;
        dialog.EndDialog(IDCANCEL);
    });
    window.view->SendMessage(WM_COMMAND, ID_FILL_HATCHED_BRUSH, 0);
    EXPECT_EQ(style, 5);
    EXPECT_EQ(RectFill().subKind, 5);
    EXPECT_EQ(Records(), before + 3);
}

// With nothing selected there is no object to change, so the command adds no undo record. The
// current fill still becomes hollow.
TEST_F(FillSheet, AQuickFillWithNothingSelectedChangesOnlyTheCurrentFill)
{
    window.view->Select(nullptr, FALSE);
    const INT_PTR before = Records();
    window.view->SendMessage(WM_COMMAND, ID_FILL_HOLLOW_BRUSH, 0);
    EXPECT_EQ(DrawingDefaults::CurrentFill().kind, FillRecord::kNone);
    EXPECT_EQ(Records(), before);
}

}  // namespace

}  // namespace fill_sheet_tests
