// The gradient definitions of an Illustrator or EPS file's setup: every smooth gradient fill the
// page collected, named "(Unnamed gradient N)" in collection order, with its colour ramps and
// stops. The names are kept in the export context, where the objects look their fill up.
#pragma once

class CExportContext;
struct ExportResourceTable;

class CIllustratorGradientWriter {
public:
    // Nothing when gradients go out as pictures or the page has no smooth gradient.
    static void WriteDefinitions(CExportContext& context, const ExportResourceTable& table);
    // One ink's ramp from value s to value e (0..255): a hex ramp of every value between, or a
    // single line when both are equal (1 for a shared non-zero value of a multicolour gradient).
    static void WriteRamp(CExportContext& context, int s, int e, bool multicolour);
};
