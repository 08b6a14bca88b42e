#include "model/UnreadableObjectKinds.h"

#include <cctype>
#include <cstring>

namespace {

struct ClassKind {
    const char* className;
    const char* kind;
};

// The stored run-time class names of the document's object classes, with what the user calls
// them. Classes this version has are never looked up here: their records read as they are.
const ClassKind kClassKinds[] = {
    {"CDrawLine", "lines"},
    {"CDrawRect", "rectangles"},
    {"CDrawRectCurve", "rectangles"},
    {"CDrawEllipseCurve", "ellipses"},
    {"CPolyPolygon", "polygons"},
    {"CCurveCore", "curves"},
    {"CCurveUE", "blends"},
    {"CBlendTwoObjects", "blends"},
    {"CTextFrame", "text frames"},
    {"CFrameCurve", "text frames"},
    {"CEffects", "effects"},
    {"CEffectBase", "effects"},
    {"CEffectEnvelope", "envelope effects"},
    {"CEffectPerspective", "perspective effects"},
    {"CPassiveEffects", "effects"},
    {"CPassiveEffectBase", "effects"},
    {"CPassiveEffectClips", "clipping effects"},
    {"CPassiveEffectContour", "contour effects"},
    {"CPassiveEffectExtrude", "extrude effects"},
    {"CPassiveEffectShadow", "shadow effects"},
    {"CFacePolygons", "extrude effects"},
};

constexpr size_t kLongestClassName = 64;

// A class name as the program writes them: a capital C, then letters and digits.
bool LooksLikeClassName(const char* name)
{
    const size_t length = std::strlen(name);
    if (length < 2 || length > kLongestClassName || name[0] != 'C')
        return false;
    for (size_t i = 1; i < length; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

}  // namespace

LPCSTR UnreadableObjectKinds::KindOf(LPCSTR className)
{
    if (className == nullptr)
        return nullptr;
    for (const ClassKind& entry : kClassKinds)
        if (std::strcmp(entry.className, className) == 0)
            return entry.kind;
    return nullptr;
}

CString UnreadableObjectKinds::DescribeUnreadable(LPCSTR className)
{
    CString message;
    if (className == nullptr || !LooksLikeClassName(className))
        return message;
    if (LPCSTR kind = KindOf(className))
        message.Format("This version of Quillomark cannot open documents that hold %s (%s objects) yet.", kind,
                       className);
    else
        message.Format("This version of Quillomark cannot open documents that hold %s objects.", className);
    return message;
}
