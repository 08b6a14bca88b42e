// What the export commands ask of the document: its plain text and the pictures of a page.
#include "model/TelvaDoc.h"

#include "model/DocumentStory.h"
#include "model/Page.h"
#include "model/TelvaObj.h"

// A null object means the whole document, with the stories written in array order. An object that
// belongs to no story writes nothing; it does not fall back to the whole text.
void CTelvaDoc::ExportText(CArchive& ar, const CTelvaObj* pObj) const
{
    if (pObj) {
        if (const CDocumentStory* pStory = FindStoryOfFrame(pObj))
            pStory->WritePlainText(ar);
        return;
    }
    for (INT_PTR i = 0; i < m_stories.GetSize(); ++i)
        static_cast<const CDocumentStory*>(m_stories[i])->WritePlainText(ar);
}

CDocumentStory* CTelvaDoc::FindStoryOfFrame(const CTelvaObj* pFrame) const
{
    if (!pFrame)
        return nullptr;
    // The search asks each story in turn and returns the first that holds the frame. The story
    // still belongs to the document.
    for (INT_PTR i = 0; i < m_stories.GetSize(); ++i) {
        CDocumentStory* pStory = static_cast<CDocumentStory*>(m_stories[i]);
        if (pStory->HoldsFrame(pFrame))
            return pStory;
    }
    return nullptr;
}

void CTelvaDoc::CollectPictureFiles(int nPageIndex)
{
    CObList objects;
    GetPageObjects(objects, nPageIndex, FALSE);
    // The index is checked here because it is used on m_pages directly.
    CPage* pPage = nPageIndex >= 0 && nPageIndex < m_pages.GetSize() ? static_cast<CPage*>(m_pages[nPageIndex]) : nullptr;
    if (pPage)
        if (CPage* pMaster = FindMaster(pPage->m_strMasterName, nPageIndex))
            pMaster->AppendObjectsTo(&objects);
    // The page's own objects come first, then those of its master.
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(objects.GetNext(pos))->LoadFillPictures(this);
}
