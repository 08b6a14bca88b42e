// An item a compound document keeps in its item list and stores with itself: the base of the
// embedded OLE items.
#pragma once

#include "platform/ui/CmdTarget.h"

class COleDocument;

class CDocItem : public CCmdTarget {
    DECLARE_DYNAMIC(CDocItem)
public:
    CDocItem();
    ~CDocItem() override;   // leaves its document's list

    COleDocument* GetDocument() const { return m_pDocument; }
    // A blank item is left out when the document is stored.
    virtual BOOL IsBlank() const { return FALSE; }

protected:
    COleDocument* m_pDocument = nullptr;

    friend class COleDocument;
};
