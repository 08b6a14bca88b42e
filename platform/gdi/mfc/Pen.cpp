/*
 * Wraps HPEN: the creation methods attach the handle GDI returns and give FALSE on failure, while
 * the two creating constructors turn that FALSE into an exception. The overload taking a LOGBRUSH
 * goes to ExtCreatePen, the one taking a colour to the plain CreatePen.
 */
#include "platform/gdi/mfc/Pen.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/mfc/ResourceException.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int penStyle, int width, COLORREF color)
{
    // Attach has left the handle null when this throws, so the base destructor that then runs has
    // nothing to delete.
    if (!CreatePen(penStyle, width, color))
        AfxThrowResourceException();
}

CPen::CPen(int penStyle, int width, const LOGBRUSH* logBrush, int styleCount, const DWORD* styles)
{
    if (!CreatePen(penStyle, width, logBrush, styleCount, styles))
        AfxThrowResourceException();
}

CPen* CPen::FromHandle(HPEN pen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(pen));
}

CPen::operator HPEN() const
{
    return static_cast<HPEN>(m_hObject);
}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color)
{
    return Attach(::CreatePen(penStyle, width, color));
}

BOOL CPen::CreatePen(int penStyle, int width, const LOGBRUSH* logBrush, int styleCount, const DWORD* styles)
{
    return Attach(::ExtCreatePen(static_cast<DWORD>(penStyle), static_cast<DWORD>(width), logBrush,
                                 static_cast<DWORD>(styleCount), styles));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    return Attach(::CreatePenIndirect(logPen));
}

int CPen::GetLogPen(LOGPEN* logPen) const
{
    return GetObject(sizeof(LOGPEN), logPen);
}

int CPen::GetExtLogPen(EXTLOGPEN* logPen) const
{
    return GetObject(sizeof(EXTLOGPEN), logPen);
}
