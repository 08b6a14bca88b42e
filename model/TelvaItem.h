// The OLE item of an OLE object on a page: it keeps the object's data and presentation and
// reports changes of its extent back to the drawing object that owns it.
#pragma once

#include "platform/ui/OleClientItem.h"

class CTelvaDoc;
class CTelvaOleObj;
class CObjectView;

class CTelvaItem : public COleClientItem {
    DECLARE_SERIAL(CTelvaItem)
public:
    explicit CTelvaItem(CTelvaDoc* pContainer = nullptr, CTelvaOleObj* pDrawObject = nullptr);
    ~CTelvaItem() override;   // the drawing object forgets it

    void Serialize(CArchive& ar) override;
    void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) override;
    // Where the item lies in the view's client area, and the move of it there.
    void OnGetItemPosition(CRect& position);
    BOOL OnChangeItemPosition(const CRect& position);
    // Follows the object's extent: the first one sizes the drawing object, later ones scale it.
    BOOL UpdateExtent();
    BOOL ResetExtent();
    void SetItemPosition(const CRect& bounds);

    CTelvaOleObj* m_pDrawObject;   // not owned

private:
    CTelvaDoc* GetContainer() const;
    CObjectView* GetItemView() const;
    void RedrawObject();
};
