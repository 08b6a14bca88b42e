// The picture a fill painter loads or scales during one renderer call, kept so that later bands
// and the second compositing pass reuse it, and deleted at the end of the call when owned.
#pragma once

#include "platform/win/WinTypes.h"

class CSharedDib;
class CObjectView;
struct FillRecord;

class CFillPictureCache {
public:
    CFillPictureCache() = default;
    ~CFillPictureCache();
    CFillPictureCache(const CFillPictureCache&) = delete;
    CFillPictureCache& operator=(const CFillPictureCache&) = delete;

    CSharedDib* Get() const { return m_pPicture; }
    // Deletes an owned picture and forgets any.
    void Discard();
    // Keeps the picture, owned; an earlier one is discarded first.
    void Store(CSharedDib* pPicture);
    // Loads the fill's file scaled by the factors (1 and 1: as loaded) and keeps the result;
    // FALSE, keeping nothing, for an empty name or a file that cannot be read.
    BOOL LoadScaled(const FillRecord* pFill, double sx, double sy);
    // A copy of the picture scaled by the factor, kept; the picture itself is deleted.
    BOOL StoreScaled(CSharedDib* pPicture, double sx, double sy);
    // A picture fill's picture: from the document's picture cache, loaded and added when absent
    // (the document owns it); without a document loaded and kept here. Null when none.
    CSharedDib* GetDocumentPicture(CObjectView* pView, const FillRecord* pFill);

private:
    CSharedDib* m_pPicture = nullptr;
    LONG m_bOwned = 0;
};
