// Every record class carries its action code, and the code names the action the Edit menu's
// trace line shows (or none).
#include <gtest/gtest.h>

#include "model/UndoDeleteAll.h"
#include "undo/UndoAlign.h"
#include "undo/UndoCreate.h"
#include "undo/UndoCreateBezier.h"
#include "undo/UndoDelete.h"
#include "undo/UndoDistribute.h"
#include "undo/UndoGenericObject.h"
#include "undo/UndoMirror.h"
#include "undo/UndoMirrorDup.h"
#include "undo/UndoMove.h"
#include "undo/UndoMoveDup.h"
#include "undo/UndoMoveHandle.h"
#include "undo/UndoMoveHandleDup.h"
#include "undo/UndoMoveHandleTo.h"
#include "undo/UndoMoveRotateAnchor.h"
#include "undo/UndoMoveShapeHandle.h"
#include "undo/UndoMoveTextStartHandle.h"
#include "undo/UndoNudge.h"
#include "undo/UndoNudgeNodes.h"
#include "undo/UndoOrder.h"
#include "undo/UndoRotate.h"
#include "undo/UndoRotateDup.h"
#include "undo/UndoRotateLeftRight.h"
#include "undo/UndoShear.h"
#include "undo/UndoSize.h"
#include "undo/UndoSizeAutoShapeDup.h"
#include "undo/UndoSizeDup.h"
#include "undo/UndoSizeHandle.h"
#include "undo/UndoSizeRect.h"
#include "undo/UndoSkew.h"
#include "undo/UndoSkewDup.h"

namespace undo_record_codes_tests {

// Guards the link from class to code to string id, so renumbering a kAction or changing the lookup
// fails here.
TEST(UndoRecordCodes, EachClassNamesItsAction)
{
    const struct {
        // Used only in failure messages and not compared with the string resource. Two rows can
        // share it: "Size" stands for both 57 and 58, so the printed values tell which one failed.
        const char* name;
        // A code need not be unique to a class: CUndoMoveHandleTo and CUndoMoveHandle both carry 2
        // and so share string 196.
        WORD code;
        // Written out as a number rather than taken from the class, since comparing the constant
        // with itself would never fail.
        WORD expected;
        // 0 stands for an action without a name, as for codes 14 and 127. The id cannot be worked
        // out from the code by adding a constant: 4 gives 198, 5 gives 305 and 6 gives 199.
        UINT stringId;
    } cases[] = {
        {"Move", CUndoMove::kAction, 1, 195},
        {"Move handle to", CUndoMoveHandleTo::kAction, 2, 196},
        {"Move handle to", CUndoMoveHandle::kAction, 2, 196},
        {"Rotate", CUndoRotate::kAction, 3, 197},
        {"Shear", CUndoShear::kAction, 4, 198},
        {"Mirror", CUndoMirror::kAction, 5, 305},
        {"Rotate left/right", CUndoRotateLeftRight::kAction, 6, 199},
        {"Align", CUndoAlign::kAction, 8, 201},
        {"Distribute", CUndoDistribute::kAction, 9, 202},
        {"Nudge", CUndoNudge::kAction, 10, 203},
        {"Move rotate anchor", CUndoMoveRotateAnchor::kAction, 11, 204},
        {"Create", CUndoCreate::kAction, 13, 206},
        {"(delete, unnamed)", CUndoDelete::kAction, 14, 0},
        {"Move shape handle to", CUndoMoveShapeHandle::kAction, 40, 308},
        {"Order", CUndoOrder::kAction, 52, 237},
        {"Size", CUndoSize::kAction, 57, 240},
        {"Size", CUndoSizeRect::kAction, 58, 241},
        {"Skew ", CUndoSkew::kAction, 59, 242},
        {"Delete all", CUndoDeleteAll::kAction, 80, 263},
        {"Move dup", CUndoMoveDup::kAction, 100, 282},
        {"Move handle dup", CUndoMoveHandleDup::kAction, 101, 283},
        {"Rotate dup", CUndoRotateDup::kAction, 103, 285},
        {"Size autoshape dup", CUndoSizeAutoShapeDup::kAction, 104, 286},
        {"Size dup", CUndoSizeDup::kAction, 105, 287},
        {"Mirror dup", CUndoMirrorDup::kAction, 106, 288},
        {"Skew dup", CUndoSkewDup::kAction, 107, 289},
        {"Move text start handle to", CUndoMoveTextStartHandle::kAction, 110, 292},
        {"Generic sigle object", CUndoGenericObject::kAction, 111, 293},
        {"Nudge nodes", CUndoNudgeNodes::kAction, 120, 302},
        {"Create bezier", CUndoCreateBezier::kAction, 122, 304},
        {"(size handle, unnamed)", CUndoSizeHandle::kAction, 127, 0},
    };
    // The checks are EXPECT, not ASSERT, so a wrong row does not stop the loop and one run reports
    // all mismatches.
    for (const auto& c : cases) {
        EXPECT_EQ(c.code, c.expected) << c.name;
        // The lookup is static and takes just the code, so no record has to be built. If the line
        // above fails, this one is looking up the wrong code too.
        EXPECT_EQ(CUndoAction::GetActionNameId(c.code), c.stringId) << c.name;
    }
}

}  // namespace undo_record_codes_tests
