// What the format bar, the ruler and the panels read of a table's cells, the paragraph styles the
// document's style commands find and change in them, and the steps of records over the cells.
#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParaFormatAgreement.h"
#include "core/ParagraphStyle.h"
#include "model/ObjectView.h"
#include "model/TextPanelServices.h"
#include "text/frame/TextFrame.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "undo/UndoCharFormat.h"
#include "undo/UndoParaFormat.h"

// ---- Formats of the selected cells ------------------------------------------------------------------

namespace {

// The reference cell answers for the selection; every selected cell then says whether each
// attribute is uniform within it and has the reference's value, so that an attribute counts as
// uniform only when it is the same all through the selected cells. The cells' own query (get)
// and comparison (compare) of one kind of record, and the mask made of the flags.
template <class Record, int kFlags, class Compare, class MakeMask>
void TableGatherSelected(CTable& table, Record* pFormat, BOOL* pFlags, void (COTTextBlock::*get)(Record*, BOOL*, int),
                         Compare compare, MakeMask makeMask)
{
    if (table.m_nSelMode == CTable::kSelectNone) {
        if (COTTextComp* pCell = table.GetCell(table.m_nCurCell))
            (pCell->*get)(pFormat, pFlags, 0);
        return;
    }
    COTTextComp* pReference = table.GetReferenceCell();
    if (pReference == nullptr)
        return;
    Record kept;
    BOOL flags[kFlags];
    (pReference->*get)(&kept, flags, 1);
    table.ForEachSelectedCell([&](COTTextComp& cell) {
        Record scratch;
        BOOL own[kFlags];
        (cell.*get)(&scratch, own, 1);
        for (int k = 0; k < kFlags; ++k)
            flags[k] = flags[k] && own[k];
        compare(kept, scratch, flags);
    });
    *pFormat = kept;
    pFormat->mask = makeMask(flags);
    if (pFlags != nullptr)
        std::copy(flags, flags + kFlags, pFlags);
}

// Over every cell when nFlag asks for it.
template <class Record, int kFlags, class Compare, class MakeMask>
void TableGatherFormat(CTable& table, Record* pFormat, BOOL* pFlags, int nFlag,
                       void (COTTextBlock::*get)(Record*, BOOL*, int), Compare compare, MakeMask makeMask)
{
    if (pFormat == nullptr || table.GetCellCount() == 0)
        return;
    // The panels ask for every cell of a table that is not edited; a question must not change
    // the selection it is asked about.
    const LONG mode = table.m_nSelMode;
    const LONG anchor = table.m_nSelAnchor;
    const LONG end = table.m_nSelEnd;
    const BOOL bWhole = nFlag && !table.IsFormattingSelectedCells();
    if (bWhole)
        table.SelectWholeTable();
    TableGatherSelected<Record, kFlags>(table, pFormat, pFlags, get, compare, makeMask);
    if (bWhole) {
        table.m_nSelMode = mode;
        table.m_nSelAnchor = anchor;
        table.m_nSelEnd = end;
    }
}

}  // namespace

void CTable::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    TableGatherFormat<CharFormat, CTextFrame::kCharAgreementCount>(
        *this, pFormat, pAgree, nFlag, &COTTextBlock::GetCharFormat, &CTextFrame::CompareCharFormats,
        &CTextFrame::MaskFromAgreement);
}

void CTable::GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag)
{
    TableGatherFormat<ParaFormat, kParaAgreementCount>(
        *this, pFormat, pValid, nFlag, &COTTextBlock::GetParaFormat, &CompareParaFormats, &ParaAgreementMask);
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

LONG CTable::FormattedCellOfRecord(const CUndoAction* pRecord)
{
    if (auto* pChars = dynamic_cast<const CUndoCharFormat*>(pRecord))
        return pChars->m_nCellIndex;
    if (auto* pParas = dynamic_cast<const CUndoParaFormat*>(pRecord))
        return pParas->m_nCellIndex;
    return -1;
}

void CTable::ForEachCellOfRecord(CUndoAction* pRecord, const std::function<void(COTTextComp&)>& visit)
{
    const LONG index = FormattedCellOfRecord(pRecord);
    if (index < 0) {
        ForEachSelectedCell(visit);
        return;
    }
    // The cell the change was made in, whichever cell is current or selected now; a record
    // naming a cell the table no longer has changes nothing.
    if (COTTextComp* pCell = GetCell(index))
        visit(*pCell);
}

void CTable::RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    ForEachCellOfRecord(pRecord, [&](COTTextComp& cell) { cell.RestoreCharFormats(pView, pRecord); });
    if (pView != nullptr)
        pView->InvalidateObject(this);
}

void CTable::UndoParaFormat(CObjectView* pView, CUndoAction* pRecord)
{
    ForEachCellOfRecord(pRecord, [&](COTTextComp& cell) { cell.UndoParaFormat(pView, pRecord); });
    if (pView != nullptr)
        pView->InvalidateObject(this);
}

void CTable::ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    ForEachCellOfRecord(pRecord, [&](COTTextComp& cell) { cell.ReapplyCharFormats(pView, pRecord); });
}

void CTable::ApplyStyle(CObjectView* pView, ParagraphStyle* pStyle)
{
    ForEachSelectedCell([&](COTTextComp& cell) { cell.ApplyStyle(pView, pStyle); });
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
