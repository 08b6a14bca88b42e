/*
 * Builds a cell's text from prefix, item 0 of the style and suffix, whatever start number the
 * preset holds.
 */
#include "dialogs/NumberingGridWnd.h"

#include <cstring>

#include "core/DrawUtils.h"

CNumberingGridWnd::CNumberingGridWnd() : CBulletGridWnd(true) {}

CString CNumberingGridWnd::CellText(const BulletFormat& format) const
{
    CString text(format.prefix, static_cast<int>(strnlen(format.prefix, sizeof(format.prefix))));
    text += CDrawUtils::GetNumberingTextByStyle(format.symbol, 0);
    text += CString(format.suffix, static_cast<int>(strnlen(format.suffix, sizeof(format.suffix))));
    return text;
}
