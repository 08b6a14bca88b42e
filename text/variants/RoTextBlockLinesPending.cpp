// A stand-in for the turned line pass until the composition it steps through is there; the
// pass's own definition replaces it at link time.
#include "text/variants/RoTextBlock.h"

__attribute__((weak)) void CRoTextBlock::RunRotatedPass(CDC* /*pDC*/, CObjectView* /*pView*/, BOOL /*bExport*/) {}
