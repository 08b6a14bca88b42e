// The text frame's document-file record: the pen-and-brush part, the insets, the corners, the
// frame shape and the frame's place in its story's chain; the same in every file version.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/StoredCoordinates.h"
#include "curves/ShapeCurve.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"

namespace {

[[noreturn]] void ThrowDamagedFrameRecord(CArchive& ar, int cause)
{
    AfxThrowArchiveException(cause, ar.m_strFileName);
}

void WriteFrameInsets(CArchive& ar, const CRect& rect)
{
    ar << static_cast<LONG>(rect.left) << static_cast<LONG>(rect.top) << static_cast<LONG>(rect.right)
       << static_cast<LONG>(rect.bottom);
}

CRect ReadFrameInsets(CArchive& ar)
{
    LONG left = 0, top = 0, right = 0, bottom = 0;
    ar >> left >> top >> right >> bottom;
    return CRect(left, top, right, bottom);
}

void WriteFrameCorners(CArchive& ar, const CPoint corners[4])
{
    for (int i = 0; i < 4; ++i)
        ar << static_cast<LONG>(corners[i].x) << static_cast<LONG>(corners[i].y);
}

// Corners far outside any page would overflow the frame's corner arithmetic.
void ReadFrameCorners(CArchive& ar, CPoint corners[4])
{
    for (int i = 0; i < 4; ++i) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        corners[i] = CPoint(x, y);
        if (!IsStoredPoint(corners[i]))
            ThrowDamagedFrameRecord(ar, CArchiveException::generic);
    }
}

// The pages the frame may lie on while it loads: those of its kind read so far and the one
// being read, whose objects these are.
int FramePageCountWhileLoading(const CTelvaDoc& doc)
{
    return static_cast<int>((doc.m_bMasterMode ? doc.m_masters : doc.m_pages).GetSize()) + 1;
}

// A frame's place in its chain as the file stores it.
struct StoredChainPlace {
    WORD storyId = 0;
    WORD pageIndex = 0;
    WORD frameIndex = 0;
    DWORD firstChar = 0;
    DWORD lastChar = 0;

    template <class Visit>
    void Fields(Visit visit)
    {
        visit(pageIndex);
        visit(frameIndex);
        visit(firstChar);
        visit(lastChar);
    }
};

}  // namespace

void CTextFrame::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    // An archive of no document's still finds the frame's story through the frame's document;
    // the archive itself is left as it is, for the objects stored after the frame.
    CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    if (pDoc == nullptr)
        pDoc = m_pDocument;
    const BOOL bClipboard = pDoc && pDoc->m_bClipboardTransfer;
    if (ar.IsStoring()) {
        WriteFrameInsets(ar, textInsets);
        WriteFrameCorners(ar, corners);
        ar << static_cast<WORD>(frameShape ? 1 : 0);
        if (frameShape)
            ar << static_cast<const CObject*>(frameShape);
        if (bClipboard)
            return;
        StoredChainPlace place;
        CStory* pStory = GetStory();
        const int index = pStory ? pStory->GetFrameIndex(this) : -1;
        // A frame its story does not hold would name a place no load can fill: it is stored
        // without its link rather than make the file unreadable.
        if (storyId > 0 && index >= 0 && index <= 0xFFFF) {
            StoryFrameEntry* pEntry = pStory->GetFrameEntry(index);
            if (pEntry->page == nullptr && pDoc)
                pEntry->page = pDoc->GetObjectPage(this);
            place.storyId = static_cast<WORD>(storyId);
            place.pageIndex = static_cast<WORD>(pDoc && pEntry->page ? pDoc->GetPageIndex(pEntry->page)
                                                                    : kUnknownPageIndex);
            place.frameIndex = static_cast<WORD>(index);
            place.firstChar = static_cast<DWORD>(firstChar);
            place.lastChar = static_cast<DWORD>(lastChar);
        }
        ar << place.storyId;
        if (place.storyId > 0)
            place.Fields([&](auto& field) { ar << field; });
        return;
    }

    const CRect insets = ReadFrameInsets(ar);
    CPoint loaded[4];
    ReadFrameCorners(ar, loaded);
    WORD hasShape = 0;
    ar >> hasShape;
    if (hasShape > 1)
        ThrowDamagedFrameRecord(ar, CArchiveException::generic);
    CObject* pShape = nullptr;
    if (hasShape) {
        // Another class is refused before its object is made, and no object at all is a
        // damaged record: the flag promised one.
        pShape = ar.ReadObjectNamed("CFrameCurve");
        if (pShape == nullptr)
            ThrowDamagedFrameRecord(ar, CArchiveException::badClass);
    }
    StoredChainPlace place;
    CStory* pStory = nullptr;
    CPage* pPage = nullptr;
    try {
        if (!bClipboard) {
            ar >> place.storyId;
            if (place.storyId > 0)
                place.Fields([&](auto& field) { ar >> field; });
        }
        if (place.storyId > 0 && pDoc) {
            // Stories precede the pages in the file, so the story is there to be found.
            pStory = pDoc->FindStory(place.storyId);
            if (pStory == nullptr)
                ThrowDamagedFrameRecord(ar, CArchiveException::badIndex);
            const int pageIndex = place.pageIndex == kUnknownPageIndex ? 0 : place.pageIndex;
            if (pageIndex >= FramePageCountWhileLoading(*pDoc))
                ThrowDamagedFrameRecord(ar, CArchiveException::badIndex);
            if (place.frameIndex >= pStory->GetFrameCount())
                ThrowDamagedFrameRecord(ar, CArchiveException::badIndex);
            // The page being read is not in the document's list yet: its entry is filled in
            // when the page is fixed up after loading.
            pPage = pDoc->GetPage(pageIndex);
        }
    } catch (...) {
        delete pShape;
        throw;
    }
    // Only a whole record changes the frame; the chain last, as nothing can fail after it.
    if (pStory && !pStory->SetFrameEntry(place.frameIndex, pPage, this)) {
        delete pShape;
        ThrowDamagedFrameRecord(ar, CArchiveException::badIndex);
    }
    textInsets = insets;
    std::copy(loaded, loaded + 4, corners);
    SetFrameShape(pShape);
    DeleteFlowRegion();
    delete[] savedOffsets;
    savedOffsets = nullptr;
    story = pStory;
    storyId = pStory ? place.storyId : 0;
    if (pStory) {
        // Working positions: composition sets them again; out-of-range ones are held to the text.
        const LONG length = pStory->GetTextLength();
        firstChar = static_cast<LONG>(std::min<DWORD>(place.firstChar, static_cast<DWORD>(length)));
        lastChar = static_cast<LONG>(std::min<DWORD>(place.lastChar, static_cast<DWORD>(length)));
    } else {
        firstChar = lastChar = 0;
    }
    angle = VectorAngle(corners[1], corners[0], TRUE);
}

void CTextFrame::SerializeGeometry(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        WriteFrameInsets(ar, textInsets);
        WriteFrameCorners(ar, corners);
        if (frameShape)
            frameShape->Serialize(ar);
        return;
    }
    const CRect insets = ReadFrameInsets(ar);
    CPoint loaded[4];
    ReadFrameCorners(ar, loaded);
    if (frameShape)
        frameShape->Serialize(ar);
    textInsets = insets;
    std::copy(loaded, loaded + 4, corners);
    angle = VectorAngle(corners[1], corners[0], TRUE);
    delete[] savedOffsets;
    savedOffsets = nullptr;
}
