/*
 * Finds the running export from nothing but the view, through one process-wide map from view to
 * context, and gives the format writers their common steps. Text passes from Printf to WriteBytes
 * and on to m_pFile. Attach enters the context in the map and Detach takes it out, so Find answers
 * only between the two. For PDF, BeginObject or BeginNumberedObject has to run before the object's
 * own bytes are written, since it records where the file ends at that moment.
 */
#include "model/ExportContext.h"

#include <cstdarg>
#include <map>

#include "core/DrawUtils.h"
#include "core/PrintfFormatter.h"
#include "platform/mfc/File.h"

namespace {

std::map<const CObjectView*, CExportContext*>& AttachedContexts()
{
    static std::map<const CObjectView*, CExportContext*> contexts;
    return contexts;
}

}  // namespace

CExportContext* CExportContext::Find(const CObjectView* pView)
{
    auto& contexts = AttachedContexts();
    auto it = contexts.find(pView);
    return it == contexts.end() ? nullptr : it->second;
}

void CExportContext::Attach(const CObjectView* pView)
{
    // A context holds one view at a time, so an earlier attachment is dropped first and leaves no
    // stale entry.
    Detach();
    m_pAttachedView = pView;
    AttachedContexts()[pView] = this;
}

void CExportContext::Detach()
{
    if (m_pAttachedView == nullptr)
        return;
    auto& contexts = AttachedContexts();
    auto it = contexts.find(m_pAttachedView);
    // Another context may have attached to the same view since; its entry has to stay.
    if (it != contexts.end() && it->second == this)
        contexts.erase(it);
    m_pAttachedView = nullptr;
}

void CExportContext::Printf(const char* format, ...)
{
    // One line's storage for the whole run: the writers print hundreds of thousands of lines.
    thread_local std::string line;
    // AppendV adds to the string, so without this the previous line would be written again.
    // Clearing normally keeps the capacity.
    line.clear();
    va_list args;
    va_start(args, format);
    CPrintfFormatter::AppendV(line, format, args);
    va_end(args);
    WriteBytes(line.data(), line.size());
}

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

const char* CExportContext::FindAIGradient(const FillRecord& fill) const
{
    for (const AIGradientRecord& record : m_aiGradients) {
        const FillRecord& f = record.fill.Get();
        if (f.kind != fill.kind || f.subKind != fill.subKind)
            continue;
        // Kind and subKind already match here. The returned name points into m_aiGradients and
        // lasts only while that record does.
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
    // The end of the file is where the next byte goes: with 1200 bytes written, the object starts
    // at offset 1200.
    entry.offset = m_pFile->SeekToEnd();
    entry.objectNumber = objectNumber;
    entry.generation = m_nGeneration;
    entry.label = label;
    m_xrefEntries.push_back(entry);
}
