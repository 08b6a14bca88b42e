/*
 * Appends to the export file and records where each numbered PDF object starts; it also looks up
 * named gradients and passes characters on to be written as outlines. m_pFile must be set before
 * bytes are written or an object is begun. BeginObject takes the next number and leaves the
 * recording to BeginNumberedObject, which doesn't move the counter.
 */
#include "export/ExportContext.h"

#include "core/DrawUtils.h"
#include "platform/mfc/File.h"

void CExportContext::WriteBytes(const void* data, size_t count)
{
    if (count > 0)
        m_pFile->Write(data, static_cast<UINT>(count));
}

DoublePoint CExportContext::ToPage(int x, int y) const
{
    DoublePoint out;
    CDrawUtils::TwipsToPagePoint(out, x, y, m_nPageHeight, m_ptOrigin.x, m_nPageOffsetX, m_ptOrigin.y);
    return out;
}

int CExportContext::BeginObject(const char* label)
{
    BeginNumberedObject(++m_nObjectNumber, label);
    return m_nObjectNumber;
}

// The returned pointer belongs to the matching record's string, so it holds only until
// m_aiGradients changes.
const char* CExportContext::FindAIGradient(const FillRecord& fill) const
{
    for (const AIGradientRecord& record : m_aiGradients) {
        const FillRecord& f = record.fill.Get();
        if (f.kind != fill.kind || f.subKind != fill.subKind)
            continue;
        if (fill.IsMultiColorGradient() ? CDrawUtils::IsSameGradient(f, fill)
                                        : (f.colour == fill.colour && f.secondColour == fill.secondColour &&
                                           f.centerOffsetY == fill.centerOffsetY))
            return record.name.c_str();
    }
    return nullptr;
}

void CExportContext::BeginNumberedObject(int objectNumber, const char* label)
{
    PdfXrefEntry entry;
    // SeekToEnd returns the file's length, which is where the object will start: 1200 in a file of
    // 1200 bytes. Bytes written before the object itself would make this offset wrong.
    entry.offset = m_pFile->SeekToEnd();
    entry.objectNumber = objectNumber;
    entry.generation = m_nGeneration;
    entry.label = label;
    m_xrefEntries.push_back(entry);
}

void CExportContext::WriteCharOutline(CObjectView* pView, CDC* pDC, unsigned nChar, int x, int y,
                                      const CharFormat& run, int cx, int cy, double angle)
{
    if (!m_pGlyphWriter)
        MakeGlyphWriter(pView);
    if (m_pGlyphWriter)
        m_pGlyphWriter->WriteGlyphRun(pView, pDC, nChar, x, y, run, cx, cy, angle);
}
