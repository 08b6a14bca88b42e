/*
 * Supplies the test doubles and byte builders the effect tests share. The logging effects append
 * one "number:call " entry, with a trailing space, to a string the test owns, which must outlive
 * them; with a null log they stay silent. RingOwner turns preset point lists into heap polygon
 * records, and SolidObj paints its bounds flat. The byte helpers write stored records by hand, low
 * byte first, and FailureOf loads such bytes and reports how that ended.
 */
#include "tests/effects/EffectTestSupport.h"

#include "platform/gdi/mfc/DC.h"
#include <algorithm>

#include "model/PolygonRecord.h"
#include "platform/mfc/Archive.h"

namespace effect_test {

// The macro needs a default constructor, which the all-defaulted arguments provide. The next two
// name CEffectBase as base because LoggingEffect declares no runtime class of its own.
IMPLEMENT_SERIAL(LoggingPassiveEffect, CPassiveEffectBase, 1)
IMPLEMENT_SERIAL(LoggingPerspective, CEffectBase, 1)
IMPLEMENT_SERIAL(LoggingEnvelope, CEffectBase, 1)

void LoggingPassiveEffect::Log(const std::string& text)
{
    if (m_pLog)
        *m_pLog += std::to_string(m_wKind) + ":" + text + " ";
}

void LoggingPassiveEffect::Rebuild(CTelvaObj* /*pOwner*/, CPtrArray& polygons)
{
    // Stays -1 until the first call, so 0 means a rebuild with an empty outline.
    m_nRingsSeen = static_cast<int>(polygons.GetSize());
    Log("Rebuild");
}

void LoggingEffect::Log(const std::string& text)
{
    if (m_pLog)
        *m_pLog += std::to_string(m_nValue) + ":" + text + " ";
}

CEffectBase* LoggingEffect::Clone()
{
    // Creating through the runtime class yields the derived class, whose constructor sets the
    // kind. It leaves value 0 and no log, so both are copied below.
    auto* pCopy = static_cast<LoggingEffect*>(GetRuntimeClass()->CreateObject());
    pCopy->m_nValue = m_nValue;
    pCopy->m_pLog = m_pLog;
    return pCopy;
}

void LoggingEffect::Serialize(CArchive& ar)
{
    CEffectBase::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nValue;
    else
        ar >> m_nValue;
}

void LoggingEffect::ApplyToPath(CPtrArray* /*pPaths*/, int nPathKind)
{
    Log("Apply" + std::to_string(nPathKind));
}

void LoggingEffect::Offset(int dx, int dy)
{
    Log("Offset(" + std::to_string(dx) + "," + std::to_string(dy) + ")");
}

void LoggingEffect::Rotate(double c, double s, int cx, int cy)
{
    // The casts truncate: 0.866 logs as 8.
    Log("Rotate(" + std::to_string(static_cast<int>(c * 10)) + "," + std::to_string(static_cast<int>(s * 10)) + "," +
        std::to_string(cx) + "," + std::to_string(cy) + ")");
}

int LoggingEffect::HitTestHandle(int /*x*/, int /*y*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    Log("HitTest");
    return 3;
}

void LoggingEffect::OnLButtonUp(CObjectView* /*pView*/)
{
    Log("ButtonUp");
}

void LoggingEffect::OnKeyDown(CObjectView* /*pView*/, UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    Log("Key" + std::to_string(nChar));
}

int LoggingEffect::BuildShape(int nFlag)
{
    Log("BuildShape");
    return 40 + nFlag;
}

void RingOwner::BuildEffectPath(CPtrArray& polygons)
{
    for (const std::vector<POINT>& ring : m_rings) {
        auto* pRecord = new PolygonRecord;
        // The count includes the closing point. The caller must free the records.
        pRecord->pointCount = static_cast<LONG>(ring.size());
        pRecord->points = new POINT[ring.size()];
        std::copy(ring.begin(), ring.end(), pRecord->points);
        polygons.Add(pRecord);
    }
}

void SolidObj::Draw(CDC* pDC, CObjectView* /*pView*/)
{
    pDC->FillSolidRect(&m_rcBounds, m_colour);
}

LoadFailure FailureOf(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    LoadFailure failure;
    try {
        LoadBytes(bytes, read);
    } catch (CArchiveException* e) {
        // Read before Delete, which destroys the exception.
        failure.cause = e->m_cause;
        failure.className = static_cast<LPCSTR>(e->m_strClassName);
        e->Delete();
    }
    return failure;
}

std::vector<POINT> SquareRing(int left, int top, int size)
{
    return {{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}, {left, top}};
}

Bytes NewClassTag(const std::string& name)
{
    // The length's high byte is fixed at 0, so names must stay below 256 characters.
    Bytes bytes = {0xFF, 0xFF, 0x01, 0x00, static_cast<BYTE>(name.size()), 0x00};
    for (char ch : name)
        bytes.push_back(static_cast<BYTE>(ch));
    return bytes;
}

Bytes TelvaObjRecord(const CRect& bounds)
{
    Bytes bytes;
    for (LONG v : {bounds.left, bounds.top, bounds.right, bounds.bottom})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>((static_cast<DWORD>(v) >> (8 * i)) & 0xFF));
    // Wrap mode 0 (WORD), not locked (LONG), edit flag 0 (WORD).
    bytes.insert(bytes.end(), 8, 0x00);
    return bytes;
}

}  // namespace effect_test
