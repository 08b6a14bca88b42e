/*
 * Lets an object that knows only its view find the output of the export running there, through a
 * process-wide map filled by Attach and emptied by Detach. Printf formats a line and passes it to
 * the derived class's WriteBytes.
 */
#include "model/ExportOutput.h"

#include <cstdarg>
#include <map>
#include <string>

#include "core/PrintfFormatter.h"

namespace {

std::map<const CObjectView*, CExportOutput*>& AttachedOutputs()
{
    static std::map<const CObjectView*, CExportOutput*> outputs;
    return outputs;
}

}  // namespace

CExportOutput* CExportOutput::Find(const CObjectView* pView)
{
    auto& outputs = AttachedOutputs();
    auto it = outputs.find(pView);
    return it == outputs.end() ? nullptr : it->second;
}

void CExportOutput::Attach(const CObjectView* pView)
{
    Detach();
    m_pAttachedView = pView;
    AttachedOutputs()[pView] = this;
}

void CExportOutput::Detach()
{
    if (m_pAttachedView == nullptr)
        return;
    auto& outputs = AttachedOutputs();
    auto it = outputs.find(m_pAttachedView);
    // Only this output's own entry is erased; a later output attached to the same view stays
    // reachable.
    if (it != outputs.end() && it->second == this)
        outputs.erase(it);
    m_pAttachedView = nullptr;
}

void CExportOutput::Printf(const char* format, ...)
{
    // One line's storage for the whole run: the writers print hundreds of thousands of lines.
    thread_local std::string line;
    // AppendV appends, so the last line must be cleared first.
    line.clear();
    va_list args;
    va_start(args, format);
    CPrintfFormatter::AppendV(line, format, args);
    va_end(args);
    WriteBytes(line.data(), line.size());
}
