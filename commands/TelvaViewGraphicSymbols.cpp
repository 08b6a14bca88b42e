// Edit > Insert Graphic Symbol: the symbol library dialog, and the symbols it sends back added
// to the current page as black curves two inches tall.
#include "commands/TelvaView.h"

#include "curves/DrawBezier.h"
#include "dialogs/SymbolLibraryDlg.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"
#include "text/artistic/SymbolCurves.h"
#include "text/artistic/SymbolRecord.h"

void CTelvaView::OnEditInsertGraphicSymbol()
{
    SetQuickTextUpdate(FALSE);
    CSymbolLibraryDlg dialog(this);
    dialog.BuildCategoryList();
    if (dialog.HasSymbolFiles())
        dialog.DoModal();
    else
        AfxMessageBox(CSymbolLibraryDlg::kNotInstalledMessage, MB_OK);
}

LRESULT CTelvaView::OnInsertSymbolShape(WPARAM, LPARAM lParam)
{
    const auto* pRecord = reinterpret_cast<const CSymbolRecord*>(lParam);
    if (pRecord == nullptr)
        return 0;
    // Two inches right of the window's left edge, at its vertical middle.
    CRect client;
    GetClientRect(&client);
    ClientToDocRect(client);
    const CPoint target(client.left + CSymbolCurves::kInsertHeight, client.top + client.Height() / 2);
    CDrawBezier* pCurve = CSymbolCurves::MakeInsertCurve(*pRecord, target);
    // An outline without height has no size to insert at.
    if (pCurve == nullptr)
        return 0;
    GetDocument()->Add(pCurve);
    // On its page the curve knows the pasteboard, which keeps it when the view shows its edge.
    pCurve->RecalcBounds();
    Select(pCurve, FALSE);
    AddCreateUndo();
    UpdateTransformPages();
    return 0;
}
