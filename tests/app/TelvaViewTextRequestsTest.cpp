// What text frames ask of a real view: the idle text update that reaches the single selected
// object, the text an import leaves for the frame being placed, and the drag mode.
#include <memory>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "tests/app/DrawingView.h"

namespace telva_view_text_requests_tests {

namespace {

// Notes the kinds of text update it is given.
class UpdatedObject : public CTelvaObj {
public:
    explicit UpdatedObject(const CRect& bounds) : CTelvaObj(bounds) {}
    void OnTextMessage(CObjectView* /*pView*/, int nType) override { kinds.push_back(nType); }
    std::vector<int> kinds;
};

class TextRequests : public DrawingView {
protected:
    UpdatedObject* AddObject(int left)
    {
        auto* pObj = new UpdatedObject(CRect(left, 1000, left + 500, 1500));
        doc.Add(pObj);
        return pObj;
    }
    LRESULT SendUpdate(WPARAM kind) { return view.SendMessage(CTelvaView::kTextUpdateMessage, kind, 0); }
};

}  // namespace

TEST_F(TextRequests, TheIdleUpdateReachesOnlyASingleSelectedObject)
{
    UpdatedObject* pFirst = AddObject(1000);
    UpdatedObject* pSecond = AddObject(2000);
    EXPECT_EQ(SendUpdate(1), 1);   // nothing selected
    view.Select(pFirst, FALSE);
    view.Select(pSecond, TRUE);
    EXPECT_EQ(SendUpdate(1), 1);
    EXPECT_TRUE(pFirst->kinds.empty());
    EXPECT_TRUE(pSecond->kinds.empty());
    view.Select(pSecond, FALSE);
    EXPECT_EQ(SendUpdate(1), 1);
    // Kind 2 only sets the cursor.
    EXPECT_EQ(SendUpdate(2), 1);
    EXPECT_EQ(pSecond->kinds, std::vector<int>{1});
}

TEST_F(TextRequests, APendingUpdateIsSentOnceAtTheFirstIdlePass)
{
    UpdatedObject* pObj = AddObject(1000);
    view.Select(pObj, FALSE);
    view.SetTextUpdatePending(TRUE);
    EXPECT_EQ(telva.m_textUpdatePending, 1);
    telva.OnIdle(1);
    EXPECT_TRUE(pObj->kinds.empty());
    telva.OnIdle(0);
    EXPECT_EQ(pObj->kinds, std::vector<int>{1});
    EXPECT_EQ(telva.m_textUpdatePending, 0);
    telva.OnIdle(0);
    EXPECT_EQ(pObj->kinds.size(), 1u);
    // A frame that did the work itself withdraws its request.
    view.SetTextUpdatePending(TRUE);
    view.SetTextUpdatePending(FALSE);
    telva.OnIdle(0);
    EXPECT_EQ(pObj->kinds.size(), 1u);
}

TEST_F(TextRequests, TheImportedTextIsHandedOverOnce)
{
    EXPECT_EQ(view.TakeImportedText(), nullptr);
    view.SetPendingObject(nullptr, new CString("Two\rparagraphs\r"));
    std::unique_ptr<CString> pText(view.TakeImportedText());
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(*pText, CString("Two\rparagraphs\r"));
    EXPECT_EQ(view.TakeImportedText(), nullptr);
}

}  // namespace telva_view_text_requests_tests
