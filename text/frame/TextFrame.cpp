#include "text/frame/TextFrame.h"

#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

IMPLEMENT_SERIAL(CTextFrame, CDrawPenBrush, 1)

CTextFrame::CTextFrame() = default;

CTextFrame::CTextFrame(const CRect& rect) : CDrawPenBrush(rect)
{
    textInsets.SetRect(72, 72, 72, 72);
    corners[0] = CPoint(rect.left, rect.top);
    corners[1] = CPoint(rect.right, rect.top);
    corners[2] = CPoint(rect.right, rect.bottom);
    corners[3] = CPoint(rect.left, rect.bottom);
    layout.ResetToOneLine(0, rect.left + textInsets.left, rect.top + textInsets.top);
}

CTextFrame::~CTextFrame()
{
    if (editState != nullptr) {
        editState->ReleaseCache();
        delete editState;
    }
    delete[] savedOffsets;
    delete frameShape;
}

CStory* CTextFrame::GetStory() const
{
    if (story != nullptr)
        return story;
    if (storyId > 0 && m_pDocument != nullptr)
        return m_pDocument->FindStory(static_cast<DWORD>(storyId));
    return nullptr;
}
