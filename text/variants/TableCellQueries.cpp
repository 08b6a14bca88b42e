// What the format bar, the ruler and the panels read of a table's cells, the paragraph styles the
// document's style commands find and change in them, and the steps of records over the cells.
#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParaFormatAgreement.h"
#include "core/ParagraphStyle.h"
#include "model/TextPanelServices.h"
#include "text/frame/TextFrame.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"

// ---- Formats of the selected cells ------------------------------------------------------------------

// The reference cell answers for the selection; every selected cell then says whether each
// attribute is uniform within it and has the reference's value, so that an attribute counts as
// uniform only when it is the same all through the selected cells.
void CTable::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    if (pFormat == nullptr || GetCellCount() == 0)
        return;
    if (nFlag)
        SelectWholeTable();
    if (m_nSelMode == kSelectNone) {
        if (COTTextComp* pCell = GetCell(m_nCurCell))
            pCell->GetCharFormat(pFormat, pAgree, 0);
        return;
    }
    COTTextComp* pReference = GetReferenceCell();
    if (pReference == nullptr)
        return;
    CharFormat kept;
    BOOL agree[CTextFrame::kCharAgreementCount];
    pReference->GetCharFormat(&kept, agree, 1);
    ForEachSelectedCell([&](COTTextComp& cell) {
        CharFormat scratch;
        BOOL own[CTextFrame::kCharAgreementCount];
        cell.GetCharFormat(&scratch, own, 1);
        for (int k = 0; k < CTextFrame::kCharAgreementCount; ++k)
            agree[k] = agree[k] && own[k];
        CTextFrame::CompareCharFormats(kept, scratch, agree);
    });
    *pFormat = kept;
    pFormat->mask = CTextFrame::MaskFromAgreement(agree);
    if (pAgree != nullptr)
        std::copy(agree, agree + CTextFrame::kCharAgreementCount, pAgree);
}

void CTable::GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag)
{
    if (pFormat == nullptr || GetCellCount() == 0)
        return;
    if (nFlag)
        SelectWholeTable();
    if (m_nSelMode == kSelectNone) {
        if (COTTextComp* pCell = GetCell(m_nCurCell))
            pCell->GetParaFormat(pFormat, pValid, 0);
        return;
    }
    COTTextComp* pReference = GetReferenceCell();
    if (pReference == nullptr)
        return;
    ParaFormat kept;
    BOOL flags[kParaAgreementCount];
    pReference->GetParaFormat(&kept, flags, 1);
    ForEachSelectedCell([&](COTTextComp& cell) {
        ParaFormat scratch;
        BOOL own[kParaAgreementCount];
        cell.GetParaFormat(&scratch, own, 1);
        for (int k = 0; k < kParaAgreementCount; ++k)
            flags[k] = flags[k] && own[k];
        CompareParaFormats(kept, scratch, flags);
    });
    *pFormat = kept;
    pFormat->mask = ParaAgreementMask(flags);
    if (pValid != nullptr)
        std::copy(flags, flags + kParaAgreementCount, pValid);
}

void CTable::GetFirstCharFormat(CharFormat* pFormat)
{
    if (COTTextComp* pCell = GetCell(0))
        pCell->GetFirstCharFormat(pFormat);
}

void CTable::UpdateTextUI()
{
    if (CTextPanelServices* pPanels = CTextPanelServices::Find())
        pPanels->UpdateTextPanels();
}

// ---- Records over the cells -----------------------------------------------------------------------

void CTable::RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    ForEachSelectedCell([&](COTTextComp& cell) { cell.RestoreCharFormats(pView, pRecord); });
}

void CTable::ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    ForEachSelectedCell([&](COTTextComp& cell) { cell.CTelvaObj::ReapplyCharFormats(pView, pRecord); });
}

void CTable::ApplyStyle(CObjectView* pView, ParagraphStyle* pStyle)
{
    ForEachSelectedCell([&](COTTextComp& cell) { cell.CTelvaObj::ApplyStyle(pView, pStyle); });
}

// ---- Paragraph styles ---------------------------------------------------------------------------------

int CTable::ApplyParagraphStyleToAll(CObjectView* pView, ParagraphStyle* pStyle)
{
    if (pStyle == nullptr)
        return 1;
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->CanSetCharFormat(pView, *pStyle);
    return 1;
}

BOOL CTable::UsesParagraphStyle(ParagraphStyle* pStyle)
{
    if (pStyle == nullptr)
        return FALSE;
    for (int i = 0; i < GetCellCount(); ++i)
        if (GetCell(i)->UsesFont(pStyle->name))
            return TRUE;
    return FALSE;
}

int CTable::ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld)
{
    if (pNew == nullptr || pOld == nullptr)
        return 1;
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->ReplaceFont(*pNew, pOld->name);
    return 1;
}

void CTable::RemoveParagraphStyle(ParagraphStyle* pStyle, CUndoAction* pRecord)
{
    for (int i = 0; i < GetCellCount(); ++i)
        GetCell(i)->RemoveParagraphStyle(pStyle, pRecord);
}

// ---- Geometry ---------------------------------------------------------------------------------------

void CTable::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    MapToRect(CPoint(ax, ay), CPoint(dx, dy), CRect(left, top, right, bottom));
}
