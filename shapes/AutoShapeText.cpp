/*
 * Holds the one factory through which shapes make text blocks, and finds an object's text
 * interface.
 */
#include "shapes/AutoShapeText.h"

#include "model/TelvaObj.h"

namespace {

CAutoShapeText::Factory& AutoShapeTextFactory()
{
    static CAutoShapeText::Factory factory = nullptr;
    return factory;
}

}  // namespace

CTelvaObj* CAutoShapeText::Create(const CRect& rect)
{
    const Factory factory = AutoShapeTextFactory();
    return factory ? factory(rect) : nullptr;
}

void CAutoShapeText::RegisterFactory(Factory factory)
{
    // A later registration replaces the earlier one.
    AutoShapeTextFactory() = factory;
}

CAutoShapeText* CAutoShapeText::Of(CTelvaObj* pBlock)
{
    // A cross cast through the object's real class; null stays null.
    return dynamic_cast<CAutoShapeText*>(pBlock);
}

const CAutoShapeText* CAutoShapeText::Of(const CTelvaObj* pBlock)
{
    return dynamic_cast<const CAutoShapeText*>(pBlock);
}
