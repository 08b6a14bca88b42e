/*
 * Holds at most one picture, with a flag telling whether to delete it. Loading runs from
 * LoadScaled through StoreScaled, when a factor differs from 1, to Store, which replaces what was
 * held. GetDocumentPicture prefers the document's cache and leaves the held picture alone when
 * there is a document.
 */
#include "fills/FillPictureCache.h"

#include <algorithm>

#include "core/FillRecord.h"
#include "model/FillEnvironment.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"

namespace {

// A scaled side never shrinks to nothing: a tile needs a pixel.
int ScaledSide(int side, double factor)
{
    // The cast cuts toward zero: side 3 at factor 0.25 gives 0.75, then 0, and is raised to 1.
    return std::max(1, static_cast<int>(side * factor));
}

}  // namespace

CFillPictureCache::~CFillPictureCache()
{
    Discard();
}

void CFillPictureCache::Discard()
{
    if (m_bOwned)
        delete m_pPicture;
    m_pPicture = nullptr;
    m_bOwned = 0;
}

void CFillPictureCache::Store(CSharedDib* pPicture)
{
    Discard();
    m_pPicture = pPicture;
    m_bOwned = pPicture != nullptr;
}

BOOL CFillPictureCache::StoreScaled(CSharedDib* pPicture, double sx, double sy)
{
    const CSize size = pPicture->GetDIBSize();
    HGLOBAL hScaled = pPicture->StretchTo(ScaledSide(size.cx, sx), ScaledSide(size.cy, sy));
    // The source is used up even when scaling failed, so the caller must not touch it afterwards.
    // It must not be the held picture, which Store would delete again.
    delete pPicture;
    if (!hScaled)
        return FALSE;
    Store(new CSharedDib(hScaled));
    return TRUE;
}

BOOL CFillPictureCache::LoadScaled(const FillRecord* pFill, double sx, double sy)
{
    if (!pFill || pFill->picturePath[0] == '\0')
        return FALSE;
    CSharedDib* pLoaded = new CSharedDib(pFill->picturePath);
    if (!pLoaded->GetDIBHandle()) {
        delete pLoaded;
        return FALSE;
    }
    if (sx == 1.0 && sy == 1.0) {
        Store(pLoaded);
        return TRUE;
    }
    return StoreScaled(pLoaded, sx, sy);
}

CSharedDib* CFillPictureCache::GetDocumentPicture(CObjectView* pView, const FillRecord* pFill)
{
    if (!pFill || pFill->picturePath[0] == '\0')
        return nullptr;
    CTelvaDoc* pDoc = GetViewDocument(pView);
    if (!pDoc) {
        // The held picture is returned without comparing paths, so Discard must come between two
        // different fills.
        if (!m_pPicture)
            LoadScaled(pFill, 1.0, 1.0);
        return m_pPicture;
    }
    if (CSharedDib* pCached = pDoc->FindPicture(pFill->picturePath))
        return pCached;
    // An unreadable file stays out of the cache, so that a later repaint may find it.
    CSharedDib* pLoaded = new CSharedDib(pFill->picturePath);
    if (!pLoaded->GetDIBHandle()) {
        delete pLoaded;
        return nullptr;
    }
    // A moved file is cached under the path it was found at.
    if (CSharedDib* pMoved = pDoc->FindPicture(pLoaded->GetPath())) {
        delete pLoaded;
        return pMoved;
    }
    pDoc->AddPicture(pLoaded);
    return pLoaded;
}
