// The objects of a record that are still on a page of its document. A record may outlive the
// objects it names (another record or command can take them out); it finds them by identity
// only, never through the pointer, so such a record replays on what is left and nothing else.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CTelvaObj;
class CObjectView;
class CUndoAction;

class CUndoLiveObjects {
public:
    static BOOL IsInDocument(const CTelvaDoc* pDoc, const CObject* pObj);
    // The listed objects that are in the document, in list order.
    static void Collect(const CTelvaDoc* pDoc, const CObList& list, CObList& live);
    // The first listed object that is in the document, or null.
    static CTelvaObj* FindFirst(const CTelvaDoc* pDoc, const CObList& list);
    // The view's selection becomes the listed objects that are in the document; they are also
    // returned in live.
    static void Select(const CTelvaDoc* pDoc, CObjectView* pView, const CObList& list, CObList& live);
    // The opening most records share: the record's page shown, the handles erased and every
    // view's selection repainted, then the record's objects still in the document selected.
    static void Open(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView, CObList& live);
    // For records that change one object: the record's page shown and its objects still in the
    // document selected; the first of them, or null when none is left.
    static CTelvaObj* SelectFirst(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView);
};
