// A text block in the vector exports: the fonts its runs and list marks use, its plain text, and
// its EPS text, which is its Illustrator text. The Illustrator text is written in
// OTTextBlockExportAI.cpp, the state of its runs and paragraphs and its text path in
// OTTextBlockExportAIState.cpp, the PDF text in OTTextBlockExportPdf*.cpp.
#include "text/blocks/OTTextBlock.h"

#include "core/DrawUtils.h"
#include "export/ExportContext.h"
#include "export/ExportFontNames.h"
#include "platform/mfc/Archive.h"

void COTTextBlock::CollectExportFonts(CObjectView* pView)
{
    CExportContext* pContext = CExportContext::Find(pView);
    if (pContext == nullptr || pContext->m_pPageResources == nullptr)
        return;
    CExportFontNames::CollectFonts(pContext->m_pPageResources->fonts, m_charRuns);
    CExportFontNames::CollectBulletFonts(pContext->m_pPageResources->fonts, m_paraFormats);
}

void COTTextBlock::CollectPDFResources(CObjectView* pView)
{
    CollectExportFonts(pView);
}

void COTTextBlock::WritePlainText(CArchive& ar) const
{
    CDrawUtils::WriteTextCRLF(ar, m_strText);
}

void COTTextBlock::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}
