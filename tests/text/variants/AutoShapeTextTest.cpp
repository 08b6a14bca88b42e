// The text an auto-shape carries: Add Text on every kind, the block kept on the kind's text area
// as the shape moves, stretches and has its adjustment dragged, the straightening while the text
// is edited, the record and copies of a shape with text, and Text > Add Text with its undo.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/res/resource.h"
#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/variants/RoTextTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/shapes/AutoShapeTestSupport.h"
#include "text/variants/RoTextBlock.h"
#include "undo/UndoAddText.h"

namespace auto_shape_text_tests {

namespace {

// Gives null both for a shape without text and for a block of another type, so callers check it
// before use. The shape keeps ownership of the block.
CRoTextBlock* BlockOf(const CDrawAutoShape& shape)
{
    return dynamic_cast<CRoTextBlock*>(shape.m_pTextBlock);
}

// The block lies exactly on the kind's text area of the frame as it stands.
void ExpectOnTextArea(const CDrawAutoShape& shape)
{
    const CRoTextBlock* pBlock = BlockOf(shape);
    ASSERT_NE(pBlock, nullptr);
    const double angle = shape.GetFrameAngle();
    CPoint area[4];
    // CalcTextArea takes the sine before the cosine, while Rotate, used by TurnShape, takes the
    // cosine first. Swapping them compiles without complaint and turns the area by the wrong
    // angle.
    shape.CalcTextArea(area, std::sin(angle), std::cos(angle));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pBlock->m_corners[i], area[i]) << "corner " << i;
    // The bounds are stored apart from the corners, so a change that moves only the corners is
    // caught here.
    EXPECT_EQ(pBlock->m_rcBounds, CTelvaObj::GetPointsBounds(area, 4));
}

// One paragraph in the block's one run.
void SetBlockText(CRoTextBlock& block, const char* text)
{
    // Sets the text directly, without view or undo. The run's length must be brought along, since
    // it has to cover the whole text with its closing \r: "ab\r" gives 3.
    block.m_strText = text;
    static_cast<CharFormat*>(block.m_charRuns[0])->length = block.m_strText.GetLength();
}

// The angle is in radians and adds to the turn the shape already has; the centre stays in place.
void TurnShape(CDrawAutoShape& shape, double angle)
{
    const CPoint c = shape.GetFrameCentre();
    shape.Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
}

// A copy of the integer positions of frame, adjustment points and text corners, so that a later
// comparison is exact and not within a tolerance.
struct Pose {
    CPoint corners[4];
    CPoint adjust[CDrawAutoShape::kMaxAdjust];
    CPoint text[4];
};

Pose PoseOf(const CDrawAutoShape& shape)
{
    Pose pose;
    for (int i = 0; i < 4; ++i) {
        pose.corners[i] = shape.m_corners[i];
        pose.text[i] = BlockOf(shape)->m_corners[i];
    }
    for (int i = 0; i < CDrawAutoShape::kMaxAdjust; ++i)
        pose.adjust[i] = shape.m_adjust[i];
    return pose;
}

void ExpectPose(const CDrawAutoShape& shape, const Pose& pose)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shape.m_corners[i], pose.corners[i]) << "corner " << i;
        EXPECT_EQ(BlockOf(shape)->m_corners[i], pose.text[i]) << "text corner " << i;
    }
    // PoseOf copies every slot, but only those the kind uses are compared.
    for (int i = 0; i < shape.GetAdjustCount(); ++i)
        EXPECT_EQ(shape.m_adjust[i], pose.adjust[i]);
}

using ro_text_test_support::LoadObject;
using ro_text_test_support::StoreObject;

// The current tool is shared by the whole program and AddText switches it to text editing. It is
// set back before and after each test so that no test starts with the tool another one left.
class AutoShapeText : public ::testing::Test {
protected:
    void SetUp() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
    CTestObjectView view;
};

}  // namespace

TEST_F(AutoShapeText, EveryKindTakesTextOnItsTextAreaAndKeepsItThroughMovesSizesAndAdjustments)
{
    for (int kind = CDrawAutoShape::kFirstKind; kind <= CDrawAutoShape::kLastKind; ++kind) {
        // Radians: upright, and turned by about 30 degrees, where the corners no longer line up
        // with the axes and rounding comes into play.
        for (double turn : {0.0, 0.5235987755982988}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " turn " << turn);
            auto shape = MakeAutoShape(kind, CRect(2000, 2000, 8000, 5000));
            TurnShape(*shape, turn);
            ASSERT_TRUE(shape->CanAddText());
            // Set again for each shape, so that the check for the edit tool below proves that
            // AddText made the switch.
            CCurrentTool::Set(CCurrentTool::kSelectTool);
            shape->AddText(&view);
            ASSERT_TRUE(shape->HasText());
            EXPECT_FALSE(shape->CanAddText());
            EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kEditTextTool);
            CRoTextBlock* pBlock = BlockOf(*shape);
            ASSERT_NE(pBlock, nullptr);
            EXPECT_EQ(pBlock->m_bEmbedded, 1);
            // Checked while the text is being edited and again after EndTextEdit, because editing
            // straightens a turned shape and ending it turns the shape back.
            ExpectOnTextArea(*shape);
            shape->EndTextEdit(&view);
            CCurrentTool::Set(CCurrentTool::kSelectTool);
            ExpectOnTextArea(*shape);

            shape->Offset(350, -125);
            ExpectOnTextArea(*shape);

            // Stretched through the selection frame: corner 0 stays, corner 2 goes out.
            const CPoint c0 = shape->m_corners[0];
            const CPoint c2 = shape->m_corners[2];
            // Two opposite points describe the new frame: the old corner 0, and the old corner 2
            // moved by 900 and 400. Both were copied beforehand, since the call changes the
            // shape's own corners.
            shape->StretchFrame(c0.x, c0.y, c2.x + 900, c2.y + 400, &view);
            ExpectOnTextArea(*shape);

            // A corner handle in the frame's axes.
            const CPoint corner = shape->m_corners[2];
            // The target is worked out from corner 2 as it stands after the stretch, not from the
            // earlier c2.
            shape->MoveHandleTo(5, corner.x - 600, corner.y - 300, &view);
            ExpectOnTextArea(*shape);

            if (shape->GetAdjustCount() > 0) {
                const CPoint handle = shape->GetShapeHandle(CDrawAutoShape::kAdjustHandle, &view);
                const CPoint centre = shape->GetFrameCentre();
                // Halfway between the handle and the centre, so that the adjustment really changes
                // and the text area has to be computed anew for the kinds where it depends on it.
                shape->MoveHandleTo(CDrawAutoShape::kAdjustHandle, (handle.x + centre.x) / 2,
                                    (handle.y + centre.y) / 2, &view);
                ExpectOnTextArea(*shape);
            }
        }
    }
}

TEST_F(AutoShapeText, EditingStraightensShapeAndTextAndFiftyCyclesGiveBothBackExactly)
{
    auto shape = MakeAutoShape(CDrawAutoShape::kRoundedRectangle, CRect(2000, 2000, 8000, 5000));
    TurnShape(*shape, 0.5235987755982988);
    shape->AddText(&view);
    shape->EndTextEdit(&view);
    // Taken after EndTextEdit, because AddText starts the editing and the shape stands straight
    // until it ends.
    const Pose atRest = PoseOf(*shape);
    const double angle = shape->GetFrameAngle();
    for (int cycle = 0; cycle < 50; ++cycle) {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        shape->BeginTextEdit(&view, TRUE);
        // While editing, nearly straight is enough, so a tolerance of 0.001 radians applies. The
        // exact comparison comes after the loop, where a rounding error of one unit in each cycle
        // would have added up.
        ASSERT_LE(std::fabs(shape->GetFrameAngle()), 0.001) << cycle;
        ASSERT_LE(std::fabs(BlockOf(*shape)->GetTurnAngle()), 0.001) << cycle;
        shape->EndTextEdit(&view);
    }
    ExpectPose(*shape, atRest);
    EXPECT_DOUBLE_EQ(shape->GetFrameAngle(), angle);
}

TEST_F(AutoShapeText, TransformsCarryTheTextWithTheShape)
{
    auto shape = MakeAutoShape(CDrawAutoShape::kEllipse, CRect(2000, 2000, 8000, 5000));
    shape->AddText(&view);
    shape->EndTextEdit(&view);
    const CPoint c = shape->GetFrameCentre();
    // A quarter turn there and back is exact for the shape and for its text.
    const Pose before = PoseOf(*shape);
    shape->Flip(c.x, c.y, 1);
    // Without this check the comparison after the second turn would also pass if the text had
    // never moved.
    EXPECT_NE(BlockOf(*shape)->m_corners[0], before.text[0]);
    shape->Flip(c.x, c.y, 0);
    ExpectPose(*shape, before);

    TurnShape(*shape, 0.4);
    ExpectOnTextArea(*shape);
    shape->RemoveRotation(&view);
    EXPECT_LE(std::fabs(BlockOf(*shape)->GetTurnAngle()), 0.001);

    // A free rotation from saved offsets.
    shape->SaveCoords(c.x, c.y);
    shape->RotateSaved(std::cos(0.25), std::sin(0.25), c.x, c.y);
    shape->FreeSavedCoords(&view);
    ExpectOnTextArea(*shape);
}

TEST_F(AutoShapeText, AShapeWithTextHitsInsideEvenUnfilled)
{
    auto shape = MakeAutoShape(CDrawAutoShape::kRectangle, CRect(0, 0, 4000, 2000));
    // A rectangle of one unit in the middle, 1000 units from the nearest edge, so a hit cannot
    // come from the outline.
    const CRect middle(2000, 1000, 2001, 1001);
    EXPECT_FALSE(shape->Intersects(middle, &view, 0));
    shape->AddText(&view);
    shape->EndTextEdit(&view);
    // Real text takes the place of the empty paragraph AddText leaves, so the hit is tested with
    // content in the block.
    SetBlockText(*BlockOf(*shape), "ab\r");
    EXPECT_TRUE(shape->Intersects(middle, &view, 0));
}

TEST_F(AutoShapeText, AShapeWithoutTextAnswersTheTextRequestsAsAnyObject)
{
    auto shape = MakeAutoShape(CDrawAutoShape::kStar, CRect(100, 100, 2100, 1100));
    EXPECT_FALSE(shape->FindNext(&view, "x", 0, 1));
    CRect rect;
    shape->GetTextRect(rect);
    EXPECT_EQ(rect, shape->m_rcBounds);
    shape->GetTextInsets(rect);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_EQ(shape->SpChange(&view), 0);
    EXPECT_FALSE(shape->HasTextContent());
    // Without a block, beginning and ending an edit must pass without effect; above all, they must
    // not create one.
    shape->BeginTextEdit(&view, TRUE);
    shape->EndTextEdit(&view);
    EXPECT_FALSE(shape->HasText());
}

TEST_F(AutoShapeText, TheRecordOfAShapeWithTextRoundTripsByteForByte)
{
    auto shape = MakeAutoShape(CDrawAutoShape::kBalloon, CRect(2000, 2000, 8000, 5000));
    TurnShape(*shape, 0.3);
    shape->AddText(&view);
    shape->EndTextEdit(&view);
    SetBlockText(*BlockOf(*shape), "Balloon\r");
    const Bytes stored = StoreObject(*shape);

    CDrawAutoShape loaded;
    LoadObject(loaded, stored);
    CRoTextBlock* pBlock = BlockOf(loaded);
    ASSERT_NE(pBlock, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pBlock->m_corners[i], BlockOf(*shape)->m_corners[i]);
    EXPECT_EQ(pBlock->m_strText, CString("Balloon\r"));
    EXPECT_EQ(pBlock->m_bEmbedded, 1);
    // Storing the loaded shape again compares the whole record, including the fields not checked
    // one by one above.
    EXPECT_EQ(StoreObject(loaded), stored);

    // A copy owns a block of its own.
    std::unique_ptr<CTelvaObj> copy(shape->Clone());
    auto* pCopy = dynamic_cast<CDrawAutoShape*>(copy.get());
    ASSERT_NE(pCopy, nullptr);
    ASSERT_NE(BlockOf(*pCopy), nullptr);
    EXPECT_NE(BlockOf(*pCopy), BlockOf(*shape));
    // The original goes first, and its block with it. Text shared between the two shapes would be
    // gone when the copy is read and stored below.
    shape.reset();
    EXPECT_EQ(BlockOf(*pCopy)->m_strText, CString("Balloon\r"));
    EXPECT_EQ(StoreObject(*pCopy), stored);
}

TEST_F(AutoShapeText, AddTextIsOneUndoStepThatKeepsTheSameBlock)
{
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& telva = *window.view;
    doc.m_pages.Add(new CPage);
    // release() gives up the unique_ptr's ownership, since the shape now passes to the document.
    // The plain pointer serves the rest of the test.
    CDrawAutoShape* pShape = MakeAutoShape(CDrawAutoShape::kDiamond, CRect(1440, 1440, 5760, 4320)).release();
    doc.Add(pShape);
    CObList selection;
    selection.AddTail(pShape);
    // The command works on the selection, so the shape has to be selected before the menu state is
    // asked for.
    telva.SetSelectionList(selection);

    // Records what the update handler passes to Enable, so the menu state can be read without a
    // menu.
    struct Recording : CCmdUI {
        void Enable(BOOL bOn) override { enabled = bOn; }
        BOOL enabled = -1;
    } update;
    telva.OnUpdateAddText(&update);
    EXPECT_TRUE(update.enabled);

    telva.OnAddText();
    ASSERT_TRUE(pShape->HasText());
    // Kept to compare addresses later: the redo must bring back this very block, not an equal new
    // one.
    CTelvaObj* pBlock = pShape->m_pTextBlock;
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kEditTextTool);
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(doc.GetUndoStack().GetNextUndo()->m_nAction, CUndoAddText::kAction);
    telva.OnUpdateAddText(&update);
    EXPECT_FALSE(update.enabled);
    // The view hands typed keys to the shape, which types them into its text.
    EXPECT_TRUE(telva.IsTextEditing());
    // The keys go in before the closing \r of the empty paragraph, so the text becomes "OK\r".
    pShape->OnChar(&telva, 'O', 1, 0);
    pShape->OnChar(&telva, 'K', 1, 0);
    EXPECT_EQ(BlockOf(*pShape)->m_strText, CString("OK\r"));

    // The typing is undone first; then Add Text, while the text is edited: the editing ends and
    // the record keeps the block.
    const int typingSteps = doc.GetUndoStack().GetUndoCount() - 1;
    // The number of typing steps is the undo count less the one for Add Text, so the test does not
    // depend on whether the two keys form one step or two.
    for (int i = 0; i < typingSteps; ++i)
        ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &telva));
    EXPECT_EQ(BlockOf(*pShape)->m_strText, CString("\r"));
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &telva));
    EXPECT_FALSE(pShape->HasText());
    EXPECT_NE(CCurrentTool::Get(), CCurrentTool::kEditTextTool);
    ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &telva));
    EXPECT_EQ(pShape->m_pTextBlock, pBlock);
    // The redo also starts the editing again, so the edit tool is current and the text is being
    // edited until the EndTextEdit below.
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kEditTextTool);
    ExpectOnTextArea(*pShape);
    pShape->EndTextEdit(&telva);
}

}  // namespace auto_shape_text_tests
