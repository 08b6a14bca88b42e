// An OLE item of a compound document, as far as Linux has a use for one: it keeps the object's
// storage ("Embedding <n>" in the document's file) unchanged through load and save, knows its
// type, aspect, extent and user type name, and draws its cached picture or a labelled frame.
// No server exists here, so an item is never open or active.
//
// Stored form. In the document's archive the item writes one DWORD, its item number n. Its
// storage "Embedding n" holds whatever the object keeps there (left as it was read), plus two
// streams of the container's own:
//   "\3QmkItem": WORD layout (1), WORD item type (OT_*), WORD draw aspect (DVASPECT_*),
//                LONG extent cx, LONG extent cy (HIMETRIC; 0 x 0 when unknown),
//                WORD length and the bytes of the user type name (code page 1252);
//   "\3QmkPicture" (only when the item has a picture): the cached picture as a packed DIB,
//                a BITMAPINFOHEADER, its colour table and the pixel rows.
// A storage without "\3QmkItem" (an object written by another container) reads as an embedded
// object of unknown extent without a picture.
#pragma once

#include <vector>

#include "platform/mfc/Size.h"
#include "platform/win/WinTypes.h"
#include "platform/mfc/String.h"
#include "platform/ui/DocItem.h"

class CArchive;
class CDC;
class COleDocument;
class CStorage;

enum OLE_OBJTYPE { OT_UNKNOWN = 0, OT_LINK = 1, OT_EMBEDDED = 2, OT_STATIC = 3 };
enum OLE_NOTIFICATION {
    OLE_CHANGED = 0,
    OLE_SAVED = 1,
    OLE_CLOSED = 2,
    OLE_RENAMED = 3,
    OLE_CHANGED_STATE = 4,
    OLE_CHANGED_ASPECT = 5,
};
#define DVASPECT_CONTENT 1
#define DVASPECT_THUMBNAIL 2
#define DVASPECT_ICON 4

class COleClientItem : public CDocItem {
    DECLARE_SERIAL(COleClientItem)
public:
    enum ItemState { emptyState, loadedState, openState, activeState, activeUIState };
    static constexpr WORD kRecordLayout = 1;

    // Joins the container's item list when one is given (an item read from a file joins it
    // when its record is read).
    explicit COleClientItem(COleDocument* pContainerDoc = nullptr);
    ~COleClientItem() override;

    void Serialize(CArchive& ar) override;

    OLE_OBJTYPE GetType() const { return m_nItemType; }
    void SetType(OLE_OBJTYPE nType) { m_nItemType = nType; }
    UINT GetItemState() const { return m_nItemState; }
    BOOL IsInPlaceActive() const { return m_nItemState == activeState || m_nItemState == activeUIState; }
    int GetDrawAspect() const { return m_nDrawAspect; }
    // The object's size in HIMETRIC; FALSE when it has none.
    BOOL GetExtent(SIZE* lpSize, int nDrawAspect = -1) const;
    void SetExtent(const SIZE& size, int nDrawAspect = -1);
    const CString& GetUserTypeName() const { return m_strUserType; }
    void SetUserTypeName(LPCSTR lpszName) { m_strUserType = lpszName; }
    DWORD GetItemNumber() const { return m_dwItemNumber; }

    // The cached picture as a packed DIB; empty when there is none. An invalid DIB is refused.
    const std::vector<BYTE>& GetPicture() const { return m_picture; }
    BOOL SetPicture(std::vector<BYTE> packedDib);
    // What the object keeps in its storage, besides the container's own streams.
    CStorage& GetItemStorage() { return *m_pStorage; }

    // Draws the cached picture stretched into the rectangle, or, without one, a frame with the
    // user type name; TRUE when the picture was drawn.
    BOOL Draw(CDC* pDC, LPCRECT lpBounds, int nDrawAspect = -1);
    // Takes over the source's data, picture and extent: a copy of the object.
    BOOL CreateCloneFrom(const COleClientItem* pSrcItem);

    // What the object tells its container; the default marks the document changed.
    virtual void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam);
    // The text of the frame drawn without a picture or in the icon aspect.
    virtual CString GetIconLabel() const { return m_strUserType; }
    void SetDrawAspect(int nDrawAspect) { m_nDrawAspect = nDrawAspect; }
    void SetItemState(UINT nState) { m_nItemState = nState; }

    // Whether bytes form a packed DIB that can be drawn.
    static BOOL IsValidPackedDib(const std::vector<BYTE>& bytes);

protected:
    void WriteToStorage(CStorage& storage) const;
    void ReadFromStorage(const CStorage& storage);
    void AssignItemNumber();

    DWORD m_dwItemNumber = 0;
    OLE_OBJTYPE m_nItemType = OT_EMBEDDED;
    UINT m_nItemState = loadedState;
    int m_nDrawAspect = DVASPECT_CONTENT;
    CSize m_sizeExtent;
    CString m_strUserType;
    std::vector<BYTE> m_picture;
    CStorage* m_pStorage;   // owned
};
