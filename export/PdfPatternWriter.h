// The objects of a smooth gradient in a PDF file: a shading pattern, its axial or radial
// shading, a stitching function with its Encode, Functions and Bounds arrays, and one
// exponential function per colour interval, all in DeviceCMYK.
#pragma once

struct FillRecord;
struct PdfPatternEntry;
class CExportContext;

class CPdfPatternWriter {
public:
    // The colour intervals of the gradient: its interval functions.
    static int GetGradientStepCount(const FillRecord& fill);
    // Writes the 6 + steps objects numbered from the entry's number up.
    static void Write(CExportContext& context, const PdfPatternEntry& entry);
};
