// What a text block's line shows besides its characters: the bullet or list number of a
// paragraph's first line, underline and strike-out lines (drawn, written as Illustrator paths,
// or queued for the export writers), and the mark of a blank.
#include <cmath>

#include "text/blocks/OTTextBlock.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/ObjectView.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/compose/TextLineMarks.h"
#include "text/frame/ComposedLine.h"

namespace {

constexpr LONG kBlockMarksLargestDecoration = 40;

COLORREF BlockMarksRunColour(const CTextLayoutContext* pRun)
{
    return pRun->run != nullptr ? pRun->run->colour : RGB(0, 0, 0);
}

}  // namespace

// The bullet's text, or empty when the run's line shows nothing but tabs, blanks and paragraph
// ends (an empty paragraph gets no bullet or number).
static CString BlockMarksBulletText(COTTextBlock& block, const CTextLayoutContext* pRun)
{
    const ParaFormat* pPara = pRun->paragraph;
    const int line = static_cast<int>(pRun->lineIndex);
    if (pPara == nullptr || line < 0 || line >= block.m_layout.GetLineCount())
        return CString();
    const int first = block.GetLineStartPos(line);
    const int count = static_cast<int>(block.m_layout.lineCharCount[line]);
    if (count <= 0 || !block.HasVisibleText(first, first + count - 1))
        return CString();
    return CTextLineMarks::BulletText(*pPara, pRun->listNumber);
}

void COTTextBlock::DrawBullet(CDC* pDC, CTextLayoutContext* pRun, int x, int y)
{
    const CString text = BlockMarksBulletText(*this, pRun);
    if (text.IsEmpty())
        return;
    const BulletFormat& bullet = pRun->paragraph->bullet;
    // A number stands on the line's baseline by its ascent, a bullet character by its cell.
    const CTextLineMarks::BulletTop top = pRun->paragraph->listKind == 2 ? CTextLineMarks::BulletTop::kAscent
                                                                         : CTextLineMarks::BulletTop::kLeadingAndAscent;
    CTextLineMarks::DrawBulletText(pDC, bullet, CTextFontServices::Get().MakeBulletLogFont(bullet), text, x, y, top,
                                   pRun->run != nullptr ? pRun->run->spacing : 0);
}

void COTTextBlock::WriteBulletAi(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, int x, int y, int cx, int cy,
                                 double angle)
{
    if (pView == nullptr || pDC == nullptr)
        return;
    const CString text = BlockMarksBulletText(*this, pRun);
    if (text.IsEmpty())
        return;
    const BulletFormat& bullet = pRun->paragraph->bullet;
    CTextLineMarks::WriteBulletGlyphs(pView, pDC, bullet, CTextFontServices::Get().MakeBulletLogFont(bullet), text, x, y,
                                      cx, cy, angle);
}

void COTTextBlock::AddBulletItem(CObjectView* pView, CTextLayoutContext* pRun, int x, int y)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    const CString text = BlockMarksBulletText(*this, pRun);
    if (text.IsEmpty())
        return;
    const BulletFormat& bullet = pRun->paragraph->bullet;
    pExport->m_bulletItems.push_back(CTextLineMarks::MakeBulletItem(
        text, CTextFontServices::Get().MakeBulletLogFont(bullet), bullet.colour, CPoint(x, y), pRun->metrics.tmDescent,
        pExport->m_ptTextPivot, pExport->m_dTextAngle));
}

int COTTextBlock::GetUnderlineY(const CTextLayoutContext* pRun, const CComposedLine* pLine) const
{
    const TEXTMETRIC& tm = pRun->metrics;
    const LONG shift = pRun->run != nullptr ? pRun->run->baselineShift : 0;
    const DWORD effects = pRun->run != nullptr ? pRun->run->effects : 0;
    const int b = pLine->lineY;
    if (effects & CharFormat::kSubscript)
        return b - tm.tmHeight / 2 + tm.tmAscent + tm.tmDescent * 2 / 5 - shift;
    if (effects & CharFormat::kSuperscript)
        return b - tm.tmHeight * 5 / 3 + tm.tmAscent + tm.tmDescent * 2 / 5 - shift;
    const int line = static_cast<int>(pRun->lineIndex);
    const LONG descent =
        line >= 0 && line < m_layout.GetLineCount() ? static_cast<LONG>(m_layout.lineDescent[line]) : 0;
    return b + descent / 2 - shift;
}

int COTTextBlock::GetStrikeOutY(const CTextLayoutContext* pRun, const CComposedLine* pLine) const
{
    const TEXTMETRIC& tm = pRun->metrics;
    const DWORD effects = pRun->run != nullptr ? pRun->run->effects : 0;
    if (effects & (CharFormat::kSubscript | CharFormat::kSuperscript))
        return pLine->lineY - tm.tmHeight / 4;
    const LONG shift = pRun->run != nullptr ? pRun->run->baselineShift : 0;
    return pLine->lineY - tm.tmAscent / 4 - shift;
}

LONG COTTextBlock::GetDecorationWidth(const CTextLayoutContext* pRun) const
{
    const int line = static_cast<int>(pRun->lineIndex);
    const LONG descent =
        line >= 0 && line < m_layout.GetLineCount() ? static_cast<LONG>(m_layout.lineDescent[line]) : 0;
    return CTextLineMarks::DecorationWidth(descent, kBlockMarksLargestDecoration);
}

// The ends of a decoration line at y from x1 to x2, turned about (cx, cy) when the angle is one.
static void BlockMarksDecorationEnds(int y, int x1, int x2, int cx, int cy, double angle, CPoint& from, CPoint& to)
{
    from = CPoint(x1, y);
    to = CPoint(x2, y);
    if (std::fabs(angle) >= COTTextBlock::kTurnedAngle) {
        from = CTelvaObj::RotatePoint(x1, y, angle, cx, cy);
        to = CTelvaObj::RotatePoint(x2, y, angle, cx, cy);
    }
}

void COTTextBlock::DrawUnderline(CDC* pDC, CTextLayoutContext* pRun, int y, int x1, int x2, int cx, int cy,
                                 double angle)
{
    CPoint from;
    CPoint to;
    BlockMarksDecorationEnds(y, x1, x2, cx, cy, angle, from, to);
    CTextLineMarks::DrawDecoration(pDC, BlockMarksRunColour(pRun), GetDecorationWidth(pRun), from, to);
}

void COTTextBlock::DrawStrikeOut(CDC* pDC, CTextLayoutContext* pRun, int y, int x1, int x2, int cx, int cy,
                                 double angle)
{
    DrawUnderline(pDC, pRun, y, x1, x2, cx, cy, angle);
}

void COTTextBlock::WriteUnderlineAi(CObjectView* pView, CDC* /*pDC*/, CTextLayoutContext* pRun, int y, int x1, int x2,
                                    int cx, int cy, double angle)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    CPoint from;
    CPoint to;
    BlockMarksDecorationEnds(y, x1, x2, cx, cy, angle, from, to);
    CTextLineMarks::WriteDecorationPath(*pExport, BlockMarksRunColour(pRun), GetDecorationWidth(pRun), from, to);
}

void COTTextBlock::WriteStrikeOutAi(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, int y, int x1, int x2,
                                    int cx, int cy, double angle)
{
    WriteUnderlineAi(pView, pDC, pRun, y, x1, x2, cx, cy, angle);
}

void COTTextBlock::AddDecorationLine(CObjectView* pView, CTextLayoutContext* pRun, int y, int x1, int x2,
                                     double angle)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    CPoint centre;
    GetCenter(centre);
    CTextLineMarks::AddExportDecorationLine(*pExport, GetDecorationWidth(pRun), BlockMarksRunColour(pRun), y, x1, x2,
                                            centre, angle, TRUE);
}

void COTTextBlock::DrawBlankMark(CDC* pDC, CTextLayoutContext* pRun, int x, int y)
{
    CTextLineMarks::DrawSpaceMark(pDC, pRun->metrics, pRun->spaceWidth, BlockMarksRunColour(pRun), x, y);
}
