#include <cstring>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"

namespace {

// The hanging indent a list paragraph keeps for its bullet or number, twips.
constexpr LONG kBulletHang = 120;
constexpr LONG kNumberHang = 288;

}  // namespace

void CExportWriter::MakeExportTextStyle(ExportTextStyle& style, const CTextLayoutContext& layout)
{
    const CharFormat& run = *layout.run;
    const ParaFormat& para = *layout.paragraph;
    style.reserved0 = 0;
    style.face.assign(run.faceName, strnlen(run.faceName, sizeof run.faceName));
    style.size = run.size;
    style.effects = run.effects;
    style.baselineShift = run.baselineShift;
    style.horizontalScale = 100;
    style.verticalScale = 100;
    style.spacing = run.spacing;
    style.kerning = run.kerning;
    style.reserved1 = 0;
    style.reserved2 = 100;
    style.leftIndent = para.leftIndent;
    style.rightIndent = para.rightIndent;
    style.firstLineIndent = para.firstLineIndent;
    style.alignment = para.alignment;
    style.reserved3 = 0;
    style.leading = run.leading;
    style.spaceBefore = para.spaceBefore;
    style.reserved4 = 0;
    style.reserved5 = 1;
    style.zeroes[0] = style.zeroes[1] = 0;
    style.colour = run.colour;
    style.tabCount = 0;
}

BOOL CExportWriter::IsTextStyleChanged(const CTextLayoutContext& layout, const ExportTextStyle& style)
{
    const DWORD scripts = CharFormat::kSubscript | CharFormat::kSuperscript;
    if ((layout.run->effects & scripts) != (style.effects & scripts))
        return TRUE;
    return !IsSameTextStyle(*layout.run, style);
}

// The character set is held against the size and the byte after the kerning byte against the
// kerning: the text writers rely on every run reading as changed, which picks the script-scaled
// size of superscript and subscript runs.
BOOL CExportWriter::IsSameTextStyle(const CharFormat& format, const ExportTextStyle& style)
{
    const size_t faceLength = strnlen(format.faceName, sizeof format.faceName);
    return format.size == style.size && format.effects == style.effects &&
           static_cast<LONG>(format.charSet) == style.size && format.colour == style.colour &&
           format.spacing == style.spacing && format.leading == style.leading &&
           format.baselineShift == style.baselineShift && static_cast<LONG>(format.auxByte) == style.kerning &&
           style.face.compare(0, std::string::npos, format.faceName, faceLength) == 0;
}

void CExportWriter::GetParaIndentsPt(double& first, double& left, double& right, const CTextLayoutContext& layout)
{
    const ParaFormat& para = *layout.paragraph;
    left = para.leftIndent / 20.0;
    right = para.rightIndent / 20.0;
    const LONG f = para.firstLineIndent;
    if (para.listKind == 0 || f > 0) {
        first = f / 20.0;
        return;
    }
    // A list paragraph hangs its first line by the mark's room at most.
    const LONG hang = para.listKind == 1 ? kBulletHang : kNumberHang;
    first = (f <= -hang) ? 0.0 : (hang + f) / 20.0;
}
