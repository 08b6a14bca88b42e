// The output of a running vector export as the document model's own objects see it: the export
// attaches it to the view that exports, and an object that writes itself (a group's brackets,
// say) finds it there and appends text, knowing nothing else of the export.
#pragma once

#include <cstddef>

class CDC;
class CObjectView;
struct CharFormat;

class CExportOutput {
public:
    CExportOutput(const CExportOutput&) = delete;
    CExportOutput& operator=(const CExportOutput&) = delete;

    // The output of the export the view runs, or null.
    static CExportOutput* Find(const CObjectView* pView);
    // While attached, Find answers this output for the view.
    void Attach(const CObjectView* pView);
    void Detach();

    // Appends formatted text to the output.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void WriteBytes(const void* data, size_t count) = 0;
    // A character of text exported as curves, measured on the DC of the view that exports: its
    // glyph's outline in the run's font at (x, baseline y), turned by the angle about (cx, cy).
    // An output without a glyph writer writes nothing.
    virtual void WriteCharOutline(CObjectView* /*pView*/, CDC* /*pDC*/, unsigned /*nChar*/, int /*x*/, int /*y*/,
                                  const CharFormat& /*run*/, int /*cx*/, int /*cy*/, double /*angle*/)
    {
    }

protected:
    CExportOutput() = default;
    virtual ~CExportOutput() = default;

private:
    const CObjectView* m_pAttachedView = nullptr;
};
