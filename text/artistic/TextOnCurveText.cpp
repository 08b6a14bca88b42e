// Text on a path as a text object: editing begins and ends in its text, and what the text or
// the curve answers for the pair is passed on to it; export writes the curve while the path is
// shown, then the text.
#include "text/artistic/TextOnCurve.h"

#include "curves/DrawBezier.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TextPanelServices.h"
#include "model/ViewUpdateHint.h"
#include "text/artistic/ArtisticTextBlock.h"

// ---- Editing the text --------------------------------------------------------------------------

void CTextOnCurve::EndTextEdit(CObjectView* pView)
{
    // The text finishes first, because ending the edit may change it; the bounds, the stored
    // selection rectangle and the repaint then build on the result.
    if (m_pText)
        m_pText->EndTextEdit(pView);
    RecalcBounds();
    // Without a view the edit is still ended and the bounds renewed; only the display work is left
    // out.
    if (!pView)
        return;
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateObject(this);
    // The null sender makes the document notify all its views, including the one where the editing
    // took place.
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, this);
}

void CTextOnCurve::BeginTextEdit(CObjectView* pView, BOOL bFlag)
{
    // Only the text is told. Unlike EndTextEdit, this neither renews the bounds nor repaints.
    if (m_pText)
        m_pText->BeginTextEdit(pView, bFlag);
}

// The text is edited from wherever editing begins: the position plays no part.
void CTextOnCurve::BeginTextEditAt(CObjectView* pView, int /*nPosition*/, BOOL bSelect)
{
    // bSelect arrives as the bFlag of BeginTextEdit.
    BeginTextEdit(pView, bSelect);
}

BOOL CTextOnCurve::IsEditingText(CObjectView* pView)
{
    // The text itself answers here, whereas IsViewEditingText asks the view; the drawing and mouse
    // methods use the latter.
    return m_pText ? m_pText->IsEditingText(pView) : FALSE;
}

void CTextOnCurve::UpdateTextUI()
{
    // Find may return null, and then there is nothing to update.
    if (CTextPanelServices* pPanels = CTextPanelServices::Find())
        pPanels->UpdateTextPanels();
}

void CTextOnCurve::OnContextMenu(CObjectView* pView, CPoint point)
{
    // The menu belongs to the pair as an object, so the text is not asked even while it is edited.
    ShowContextMenu(kContextMenu, pView, point);
}

// ---- Forwarded to the text ---------------------------------------------------------------------

void CTextOnCurve::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    // Without a text the command's state is left as it was. The other void forwards to the text
    // below likewise do nothing then, except the two word-count methods, which fall back on the
    // base class.
    if (m_pText)
        m_pText->OnUpdateEditCopy(pCmdUI);
}

void CTextOnCurve::OnUpdateEditPaste(int nIgnored, CCmdUI* pCmdUI)
{
    if (m_pText)
        m_pText->OnUpdateEditPaste(nIgnored, pCmdUI);
}

void CTextOnCurve::OnToolChanged(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnToolChanged(pView);
}

void CTextOnCurve::UpdateCaret(CObjectView* pView)
{
    if (m_pText)
        m_pText->UpdateCaret(pView);
}

void CTextOnCurve::OnSetFocus(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnSetFocus(pView);
}

void CTextOnCurve::OnKillFocus(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnKillFocus(pView);
}

void CTextOnCurve::OnHideCaret(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnHideCaret(pView);
}

void CTextOnCurve::OnShowCaret(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnShowCaret(pView);
}

void CTextOnCurve::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    if (m_pText)
        m_pText->SetCharFormat(pView, pFormat);
}

void CTextOnCurve::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    if (m_pText)
        m_pText->SetParaFormat(pView, pFormat);
}

void CTextOnCurve::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    // Without a text pFormat and pAgree stay unwritten, so a caller must set them beforehand. The
    // same holds for GetParaFormat.
    if (m_pText)
        m_pText->GetCharFormat(pFormat, pAgree, nFlag);
}

void CTextOnCurve::GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag)
{
    if (m_pText)
        m_pText->GetParaFormat(pFormat, pValid, nFlag);
}

void CTextOnCurve::SwapEditText(CObjectView* pView, CUndoAction* pRecord)
{
    // The record passes through unchanged; this object keeps no state of its own for text undo.
    if (m_pText)
        m_pText->SwapEditText(pView, pRecord);
}

void CTextOnCurve::OnEditCopy(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnEditCopy(pView);
}

void CTextOnCurve::OnEditPaste(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnEditPaste(pView);
}

void CTextOnCurve::OnEditClear(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnEditClear(pView);
}

void CTextOnCurve::OnEditSelectAll(CObjectView* pView)
{
    if (m_pText)
        m_pText->OnEditSelectAll(pView);
}

void CTextOnCurve::GetPaths(CObArray& paths)
{
    // Only the text adds paths. The curve is left out even while the path is shown.
    if (m_pText)
        m_pText->GetPaths(paths);
}

void CTextOnCurve::ConvertToCurve(CTelvaObj* pCurve)
{
    // pCurve is the object the caller passes in, not m_pCurve, which takes no part in the
    // conversion.
    if (m_pText)
        m_pText->ConvertToCurve(pCurve);
}

void CTextOnCurve::GetFill(FillRecord* pFill)
{
    // For the pair, fill and outline mean those of the text; the curve's own are not reported
    // here.
    if (m_pText)
        m_pText->GetFill(pFill);
}

void CTextOnCurve::GetPen(OutlineRecord* pOutline)
{
    if (m_pText)
        m_pText->GetPen(pOutline);
}

void CTextOnCurve::GetSelectedText(CString& text)
{
    if (m_pText)
        m_pText->GetSelectedText(text);
}

BOOL CTextOnCurve::IsSelEqual(LPCSTR text, BOOL bMatchCase)
{
    // Without a text nothing matches, not even an empty string.
    return m_pText ? m_pText->IsSelEqual(text, bMatchCase) : FALSE;
}

void CTextOnCurve::GetSel(int* pStart, int* pEnd)
{
    // Both positions stay as the caller set them when there is no text.
    if (m_pText)
        m_pText->GetSel(pStart, pEnd);
}

BOOL CTextOnCurve::FindNext(CObjectView* pView, LPCSTR text, DWORD flags, int nDirection)
{
    // FALSE without a text, the same as for a search that finds nothing.
    return m_pText ? m_pText->FindNext(pView, text, flags, nDirection) : FALSE;
}

BOOL CTextOnCurve::FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text)
{
    // Without a text ppObj is not written, so it may be read only as the caller set it.
    return m_pText ? m_pText->FindNextObject(ppObj, pView, text) : FALSE;
}

void CTextOnCurve::ReplaceSel(CObjectView* pView, LPCSTR text)
{
    if (m_pText)
        m_pText->ReplaceSel(pView, text);
}

void CTextOnCurve::ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD flags)
{
    if (m_pText)
        m_pText->ReplaceAll(pView, findText, replaceText, flags);
}

int CTextOnCurve::DoSpellCheck(CObjectView* pView)
{
    // 0 stands in for the result when there is no text, here and in the four Sp methods below.
    return m_pText ? m_pText->DoSpellCheck(pView) : 0;
}

int CTextOnCurve::SpChange(CObjectView* pView)
{
    return m_pText ? m_pText->SpChange(pView) : 0;
}

int CTextOnCurve::SpChangeAll(CObjectView* pView)
{
    return m_pText ? m_pText->SpChangeAll(pView) : 0;
}

int CTextOnCurve::SpIgnore(CObjectView* pView)
{
    return m_pText ? m_pText->SpIgnore(pView) : 0;
}

int CTextOnCurve::SpIgnoreAll(CObjectView* pView)
{
    return m_pText ? m_pText->SpIgnoreAll(pView) : 0;
}

void CTextOnCurve::SetPen(OutlineRecord outline)
{
    // Changes the outline of the glyphs only; the curve keeps its own. SetFill and ModifyPen work
    // in the same way.
    if (m_pText)
        m_pText->SetPen(outline);
}

void CTextOnCurve::SetFill(FillRecord* pFill)
{
    if (m_pText)
        m_pText->SetFill(pFill);
}

void CTextOnCurve::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    if (m_pText)
        m_pText->ModifyPen(nWhat, style, width, colour, dashPattern, extra);
}

void CTextOnCurve::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName)
{
    if (m_pText)
        m_pText->InsertSymbol(pView, nChar, fontName);
}

void CTextOnCurve::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet)
{
    // This overload with a character set is not an override, so it is called through a
    // CTextOnCurve, not through a CTelvaObj pointer.
    if (m_pText)
        m_pText->InsertSymbol(pView, nChar, faceName, charSet);
}

void CTextOnCurve::GetWordCount(CObjectView* pView, int* pCount)
{
    // The base class answers when there is no text, so pCount is not simply skipped as the outputs
    // of GetSel are.
    if (m_pText)
        m_pText->GetWordCount(pView, pCount);
    else
        CTelvaObj::GetWordCount(pView, pCount);
}

void CTextOnCurve::GetWordCountLabel(CString& label)
{
    if (m_pText)
        m_pText->GetWordCountLabel(label);
    else
        CTelvaObj::GetWordCountLabel(label);
}

// ---- Forwarded to the curve --------------------------------------------------------------------

void CTextOnCurve::GetStartPoint(CPoint& point, int nSubpath)
{
    // Not to be confused with GetStartPoint without arguments, which gives the point where the
    // text starts. This one passes any subpath index to the curve, although the text uses only the
    // first subpath, and leaves point unwritten without a curve.
    if (m_pCurve)
        m_pCurve->GetStartPoint(point, nSubpath);
}

void CTextOnCurve::GetSelectedNodes(CUIntArray& nodes)
{
    if (m_pCurve)
        m_pCurve->GetSelectedNodes(nodes);
}

void CTextOnCurve::GetEffectFlags(LONG flags[7])
{
    // Effects of the pair are those of the curve; the text's are taken off when the two are
    // joined. The parameter is really a pointer, so the compiler does not check that the caller
    // supplies seven entries. Without a curve they stay as they were.
    if (m_pCurve)
        m_pCurve->GetEffectFlags(flags);
}

void CTextOnCurve::RemoveEffects(CObjectView* pView, LONG flags[7])
{
    if (m_pCurve)
        m_pCurve->RemoveEffects(pView, flags);
}

void CTextOnCurve::FreeEffectData(int x)
{
    if (m_pCurve)
        m_pCurve->FreeEffectData(x);
}

void CTextOnCurve::GetPathBounds(CRect& rect)
{
    // The curve's bounds alone, not those of the text; m_rcBounds plays no part here.
    if (m_pCurve)
        m_pCurve->GetPathBounds(rect);
    else
        CTelvaObj::GetPathBounds(rect);
}

int CTextOnCurve::GetObjectKind()
{
    // The pair reports the kind of its curve, so code that has to recognise text on a path must
    // ask IsTextOnCurve instead.
    return m_pCurve ? m_pCurve->GetObjectKind() : CTelvaObj::GetObjectKind();
}

// ---- Export ------------------------------------------------------------------------------------

void CTextOnCurve::WriteAI(CObjectView* pView, CDC* pDC)
{
    // Same order and condition as in Draw: the path is written first, so the text lies over it,
    // and a hidden path is left out of the export.
    if (m_pCurve && IsPathShown())
        m_pCurve->WriteAI(pView, pDC);
    if (m_pText)
        m_pText->WriteAI(pView, pDC);
}

void CTextOnCurve::WriteEPS(CObjectView* pView, CDC* pDC)
{
    // The object is written the same way for EPS as for AI, so a change to WriteAI changes both
    // formats.
    WriteAI(pView, pDC);
}

void CTextOnCurve::WritePDF(CObjectView* pView, CDC* pDC)
{
    if (m_pCurve && IsPathShown())
        m_pCurve->WritePDF(pView, pDC);
    if (m_pText)
        m_pText->WritePDF(pView, pDC);
}

void CTextOnCurve::CollectPDFResources(CObjectView* pView)
{
    // The condition has to match the one in WritePDF, so that resources are collected for exactly
    // the parts that are written. If it were stricter here, a written path could lack its
    // resources.
    if (m_pCurve && IsPathShown())
        m_pCurve->CollectPDFResources(pView);
    if (m_pText)
        m_pText->CollectPDFResources(pView);
}
