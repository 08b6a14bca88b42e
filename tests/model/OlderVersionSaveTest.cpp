// Saving in an older version: the user is told what it cannot keep, and what it can hold of a
// multicolour gradient is the two-colour gradient that looks most like it.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "model/DrawPenBrush.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"

namespace older_version_save_tests {

namespace {

// Positions run from 0 to 100 along the gradient, and the colour bytes are stored as red, green,
// blue.
void SetStop(GradientStop& stop, double position, BYTE r, BYTE g, BYTE b)
{
    stop.position = position;
    stop.colour[0] = r;
    stop.colour[1] = g;
    stop.colour[2] = b;
}

// A linear red, green and blue gradient at the angle given (0 runs left to right).
CDrawPenBrush* RedGreenBlue(short angle)
{
    auto* obj = new CDrawPenBrush(CRect(1000, 1000, 3000, 2000));
    obj->m_fill.kind = FillRecord::kGradient;
    obj->m_fill.subKind = FillRecord::kMultiColor;
    obj->m_fill.gradientAngle = angle;
    obj->m_fill.stopBlock = new GradientStopBlock;
    GradientStopBlock& block = *obj->m_fill.stopBlock;
    block.shape = 0;
    // Must match the number of stops filled in below, as it tells how much of the block is in use.
    block.stopCount = 3;
    SetStop(block.stops[0], 0, 255, 0, 0);
    SetStop(block.stops[1], 50, 0, 255, 0);
    SetStop(block.stops[2], 100, 0, 0, 255);
    return obj;
}

// Where a linear gradient starts, how far it runs and in which direction, as computed for drawing.
struct Axis {
    POINT origin;
    int length;
    int angle;
};

// Multicolour and two-colour fills go through the same calculation, so their results can be
// compared directly even where the stored angles differ.
Axis AxisOf(const FillRecord& fill, const CRect& r)
{
    Axis axis = {};
    CDrawUtils::GetLinearGradientAxis(r.left, r.top, r.right, r.bottom, fill.gradientAngle, fill, axis.origin,
                                      axis.length, axis.angle);
    return axis;
}

// Saves into a temporary directory and replaces both questions to the user, the message box and
// the version choice, with answers set by the test. The texts and types of the boxes are kept for
// checking.
class OlderVersionSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT type) {
            messages.push_back(text);
            types.push_back(type);
            // Read when the box is shown, so a test can still change the answer after SetUp.
            return answer;
        });
    }
    void TearDown() override
    {
        // Both callbacks are shared by the whole program. The message handler holds this fixture's
        // address and must not be called once the fixture is gone.
        SetMessageBoxAnswer(nullptr);
        CTelvaDoc::SetSaveVersionChooser(nullptr);
    }

    CString PathOf(const char* name) const { return CString(dir.filePath(name).toUtf8().constData()); }

    // Saves a new document holding the object with Save As in the version's list entry.
    BOOL SaveAs(CTelvaDoc& doc, CTelvaObj* pObj, int entry, const CString& path)
    {
        // The new document has to be started before the object is added, so that the object lands
        // on its page. From then on the document owns it.
        doc.OnNewDocument();
        doc.Add(pObj);
        // Entry 0 saves as 1.50, entry 1 as 1.51 and entry 2 in the current version.
        CTelvaDoc::SetSaveVersionChooser([entry](int) { return entry; });
        doc.m_bSaveAs = TRUE;
        return doc.OnSaveDocument(path);
    }

    // Gives null when the first page is empty or its first object is of another class. The object
    // still belongs to the document.
    static CDrawPenBrush* FirstObjectOf(CTelvaDoc& doc)
    {
        CObList objects;
        doc.GetPage(0)->AppendObjectsTo(&objects);
        return objects.IsEmpty() ? nullptr : dynamic_cast<CDrawPenBrush*>(static_cast<CObject*>(objects.GetHead()));
    }

    QTemporaryDir dir;
    int answer = IDOK;
    std::vector<std::string> messages;
    std::vector<UINT> types;
};

}  // namespace

TEST_F(OlderVersionSave, AHorizontalMulticolourGradientReopensRedToBlueAlongTheSameAxis)
{
    for (int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        messages.clear();
        CTelvaDoc doc;
        CDrawPenBrush* pObj = RedGreenBlue(0);
        const FillRecord& saved = pObj->m_fill;
        // Taken before saving, so it describes the original gradient whatever the save does to the
        // object.
        const Axis before = AxisOf(saved, pObj->m_rcBounds);
        const CString path = PathOf(entry ? "rgb151.qmk" : "rgb150.qmk");
        ASSERT_TRUE(SaveAs(doc, pObj, entry, path));
        ASSERT_EQ(1u, messages.size());
        EXPECT_NE(std::string::npos, messages[0].find(entry ? "Quillomark 1.51" : "Quillomark 1.50"));
        EXPECT_NE(std::string::npos, messages[0].find("Multicolor gradients")) << messages[0];
        // The low four bits hold the button set. Masking them leaves out icon and default-button
        // flags.
        EXPECT_EQ(UINT(MB_OKCANCEL), types[0] & 0xF);

        // A second document reads the file, so the checks see what was stored and not what the
        // first one still has in memory.
        CTelvaDoc back;
        ASSERT_TRUE(back.OnOpenDocument(path));
        CDrawPenBrush* pBack = FirstObjectOf(back);
        ASSERT_NE(nullptr, pBack);
        const FillRecord& fill = pBack->m_fill;
        EXPECT_EQ(FillRecord::kGradient, fill.kind);
        EXPECT_EQ(FillRecord::kLinear, fill.subKind);
        // The two-colour form has no stops, so the green middle stop is gone and only the end
        // colours remain.
        EXPECT_EQ(nullptr, fill.stopBlock);
        EXPECT_EQ(RGB(255, 0, 0), fill.secondColour);   // the From colour, where the axis starts
        EXPECT_EQ(RGB(0, 0, 255), fill.colour);         // the To colour
        const Axis after = AxisOf(fill, pBack->m_rcBounds);
        EXPECT_EQ(before.origin.x, after.origin.x);
        EXPECT_EQ(before.origin.y, after.origin.y);
        EXPECT_EQ(before.length, after.length);
        EXPECT_EQ(before.angle, after.angle);
    }
}

TEST_F(OlderVersionSave, EveryAngleKeepsItsDirection)
{
    const CRect r(0, 0, 1000, 600);
    // 360 and the negative angles lie outside the range the result must keep, so they show that
    // the converted angle is brought back into 0 to 359.
    for (short angle : {0, 30, 90, 135, 180, 270, 300, 360, -90, -45}) {
        SCOPED_TRACE(angle);
        std::unique_ptr<CDrawPenBrush> obj(RedGreenBlue(angle));
        FillRecord two;
        CDrawUtils::MultiToClosestTwoColorFill(two, obj->m_fill);
        EXPECT_EQ(nullptr, two.stopBlock);
        EXPECT_GE(two.gradientAngle, 0);
        EXPECT_LT(two.gradientAngle, 360);
        // The remainder of a negative number is negative in C++, so 720 is added first: -90
        // becomes 630 and then 270.
        EXPECT_EQ(AxisOf(obj->m_fill, r).angle % 360, (AxisOf(two, r).angle + 720) % 360);
    }
}

TEST_F(OlderVersionSave, CancelWritesNothingAndVersionTwoAsksNothing)
{
    // The box is answered with Cancel from here on. It is still shown once, and the save has to
    // report failure.
    answer = IDCANCEL;
    CTelvaDoc doc;
    const CString never = PathOf("never.qmk");
    EXPECT_FALSE(SaveAs(doc, RedGreenBlue(0), 1, never));
    EXPECT_EQ(1u, messages.size());
    EXPECT_FALSE(QFile::exists(static_cast<LPCSTR>(never)));
    // A cancelled save must not leave the document set to the older version, or a later save could
    // use it.
    EXPECT_EQ(CTelvaDoc::kVersion200, doc.GetSaveVersion());

    messages.clear();
    CTelvaDoc current;
    EXPECT_TRUE(SaveAs(current, RedGreenBlue(0), 2, PathOf("current.qmk")));
    EXPECT_TRUE(messages.empty());

    // Nothing lost, nothing asked.
    CTelvaDoc plain;
    auto* pSolid = new CDrawPenBrush(CRect(0, 0, 100, 100));
    pSolid->m_fill.kind = FillRecord::kSolid;
    // A solid fill can be kept in 1.51, so even an older version saves it without a question.
    EXPECT_TRUE(SaveAs(plain, pSolid, 1, PathOf("plain.qmk")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(OlderVersionSave, OnlyTheOlderVersionsLoseTheGradient)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    doc.Add(RedGreenBlue(90));
    // The same object counts as one loss for 1.51 and none for 2.00, so the result depends on the
    // target version. Nothing is saved here.
    EXPECT_EQ(1u, doc.FindOlderVersionLosses(CTelvaDoc::kVersion151).size());
    EXPECT_TRUE(doc.FindOlderVersionLosses(CTelvaDoc::kVersion200).empty());
}

TEST_F(OlderVersionSave, ObjectsOnAMasterPageAreNamed)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CPage* pMaster = doc.GetPageOfKind(0, TRUE);
    ASSERT_NE(nullptr, pMaster);
    auto* pSolid = new CDrawPenBrush(CRect(0, 0, 100, 100));
    pSolid->m_fill.kind = FillRecord::kSolid;
    // The object is added to the master page directly, so the document's ordinary pages stay empty
    // and the text can only come from the master.
    pMaster->Add(pSolid);
    const CString text = doc.DescribeOlderVersionLosses(CTelvaDoc::kVersion150);
    EXPECT_NE(nullptr, std::strstr(text.GetString(), "master pages")) << text.GetString();
    // The fill is solid, so the text must list only what this document would lose and not every
    // limit of the old version.
    EXPECT_EQ(nullptr, std::strstr(text.GetString(), "Multicolor"));
}

}  // namespace older_version_save_tests
