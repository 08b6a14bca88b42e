// An export context that writes into memory, for reading back what a writer function made.
#pragma once

#include <string>

#include "export/ExportContext.h"
#include "platform/mfc/MemFile.h"

class CExportCapture {
public:
    // A Letter page; the one PDF font resource "/TT0", which point text needs to name a font.
    CExportCapture()
    {
        m_context.m_pFile = &m_file;
        m_context.m_nPageHeight = 15840;
        PdfFontEntry font;
        font.name = "/TT0";
        m_context.m_written.fonts.push_back(font);
    }
    CExportCapture(const CExportCapture&) = delete;
    CExportCapture& operator=(const CExportCapture&) = delete;

    CExportContext& Context() { return m_context; }
    // What was written since the last call.
    std::string Take()
    {
        std::string text(reinterpret_cast<const char*>(m_file.GetData()), static_cast<size_t>(m_file.GetLength()));
        m_file.SetLength(0);
        m_file.SeekToBegin();
        return text;
    }

private:
    CMemFile m_file;
    CExportContext m_context;
};
