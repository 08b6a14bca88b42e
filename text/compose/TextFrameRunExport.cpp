// The attributes of frame text written into a vector export at run boundaries and paragraph
// changes, in Illustrator syntax here (PDF in TextFrameRunExportPdf.cpp). The export's text
// state holds what was written last; the font and the run's position are written at every run
// boundary, everything else only when it differs from the state.
#include "text/frame/TextFrame.h"

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "text/compose/TextExportSyntax.h"

namespace {

void ExportRunChangeAI(CExportContext& export_, const CTextLayoutContext& context)
{
    const CharFormat& run = *context.run;
    ExportTextStyle& state = export_.GetTextState();
    const BOOL changed = CExportWriter::IsTextStyleChanged(context, state);

    const BOOL script = (run.effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0;
    const double size = CTextExportSyntax::ScriptSizePt(run);
    double descent = -context.metrics.tmDescent / 20.0;
    if (script)
        descent /= CTextFontServices::Get().GetScriptSizeDivisor();
    const LONG rise = CTextExportSyntax::ScriptRise(run, context.metrics);
    const std::string name = CTextExportSyntax::IllustratorFontName(run);
    export_.Printf("%s %-.4f %-.4f %-.4f Tf\n", name.c_str(), size, size, descent);
    state.face = name;
    state.size = run.size;
    state.effects = run.effects;

    if (run.leading != state.leading) {
        // Space before keeps its fraction of a point.
        export_.Printf(" %-.4f %-.4f Tl\n", run.leading / 20.0, state.spaceBefore / 20.0);
        state.leading = run.leading;
    }
    CTextExportSyntax::WriteRiseAndTrackingAI(export_, run, state, changed,
                                              CTextExportSyntax::OffsetPt(run.baselineShift, rise));
    CTextExportSyntax::WriteColourAndKerningAI(export_, run, state);
}

void ExportParagraphChangeAI(CExportContext& export_, const CTextLayoutContext& context)
{
    const ParaFormat& para = *context.paragraph;
    ExportTextStyle& state = export_.GetTextState();
    CTextExportSyntax::WriteAlignmentAndIndentsAI(export_, context, state);
    if (state.spaceBefore != para.spaceBefore) {
        export_.Printf("%-.4f %-.4f Tl\n", state.leading / 20.0, para.spaceBefore / 20.0);
        state.spaceBefore = para.spaceBefore;
    }
    if (!CDrawUtils::IsSameTabStops(state.tabCount, state.tabKinds, state.tabStops, para))
        CTextExportSyntax::WriteTabStopsAI(export_, para, &state, 360);
}

}  // namespace

void CTextFrame::ExportRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int nChar, int bRunChange,
                                 double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr)
        return;
    if (bRunChange != 0 && pContext->run == nullptr)
        return;
    if (bRunChange == 0 && (pContext->paragraph == nullptr || pContext->run == nullptr))
        return;
    if (pExport->m_nOutputKind == CExportContext::kPdf) {
        if (bRunChange != 0)
            ExportRunChangePDF(*pExport, pContext, nChar, turn);
        else
            ExportParagraphChangePDF(*pExport, pContext, turn);
        return;
    }
    if (bRunChange != 0)
        ExportRunChangeAI(*pExport, *pContext);
    else
        ExportParagraphChangeAI(*pExport, *pContext);
}
