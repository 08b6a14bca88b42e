// The temporary curve through which a basic shape reaches the export writers: the shape's
// outline as converted by its ConvertToCurve (effects as copies), and copies of its outline and
// fill records. The caller writes it and deletes it; the shape is left as it was.
#pragma once

class CCurveCore;
class CDrawPenBrush;

CCurveCore* MakeExportCurve(CDrawPenBrush* pShape);
