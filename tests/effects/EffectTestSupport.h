// Stand-ins for the effect classes and owners that the effect tests drive: effects that log what
// reaches them, an owner with a given outline, members that paint one colour, and bytes of the
// stored records built by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/EffectBase.h"
#include "model/PassiveEffectBase.h"
#include "model/TelvaObj.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace effect_test {

// A passive effect of a chosen kind with a chosen bounds and drawing order; it logs the calls
// that reach it.
class LoggingPassiveEffect : public CPassiveEffectBase {
    DECLARE_SERIAL(LoggingPassiveEffect)
public:
    explicit LoggingPassiveEffect(WORD wKind = kContour, const CRect& bounds = CRect(0, 0, 0, 0), BOOL bOnTop = FALSE,
                                  std::string* pLog = nullptr)
        : CPassiveEffectBase(wKind), m_bounds(bounds), m_bOnTop(bOnTop), m_pLog(pLog) {}

    CPassiveEffectBase* Clone() override { return new LoggingPassiveEffect(m_wKind, m_bounds, m_bOnTop, m_pLog); }
    CRect GetBoundingRect() override { return m_bounds; }
    BOOL IsDrawnOnTop() override { return m_bOnTop; }
    void Offset(int dx, int dy) override { Log("Offset(" + std::to_string(dx) + "," + std::to_string(dy) + ")"); }
    void Rebuild(CTelvaObj* pOwner, CPtrArray& polygons) override;

    CRect m_bounds;
    BOOL m_bOnTop;
    int m_nRingsSeen = -1;

private:
    void Log(const std::string& text);
    std::string* m_pLog;
};

// A distortion effect that logs which operations reach it; its record adds one LONG after the
// kind. One stored class for each kind, as the real effects have.
class LoggingEffect : public CEffectBase {
public:
    void Serialize(CArchive& ar) override;
    CEffectBase* Clone() override;
    void ApplyToPath(CPtrArray* pPaths, int nPathKind) override;
    void Offset(int dx, int dy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    int HitTestHandle(int x, int y, CObjectView* pView, int nFlag) override;
    void OnLButtonUp(CObjectView* pView) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    int BuildShape(int nFlag) override;

    LONG m_nValue;
    std::string* m_pLog;

protected:
    LoggingEffect(WORD wKind, LONG nValue, std::string* pLog) : CEffectBase(wKind), m_nValue(nValue), m_pLog(pLog) {}

private:
    void Log(const std::string& text);
};

class LoggingPerspective : public LoggingEffect {
    DECLARE_SERIAL(LoggingPerspective)
public:
    explicit LoggingPerspective(LONG nValue = 0, std::string* pLog = nullptr) : LoggingEffect(kPerspective, nValue, pLog) {}
};

class LoggingEnvelope : public LoggingEffect {
    DECLARE_SERIAL(LoggingEnvelope)
public:
    explicit LoggingEnvelope(LONG nValue = 0, std::string* pLog = nullptr) : LoggingEffect(kEnvelope, nValue, pLog) {}
};

// An owner whose outline is the given closed rings; it counts its bounds recalculations.
class RingOwner : public CTelvaObj {
public:
    explicit RingOwner(std::vector<std::vector<POINT>> rings) : CTelvaObj(CRect(0, 0, 10, 10)), m_rings(std::move(rings)) {}
    void BuildEffectPath(CPtrArray& polygons) override;
    void ApplyEffectPath(CPtrArray& polygons, BOOL bSplit) override
    {
        m_nSplitFlag = bSplit;
        BuildEffectPath(polygons);
    }
    void RecalcBounds() override { ++m_nRecalcs; }

    std::vector<std::vector<POINT>> m_rings;
    int m_nRecalcs = 0;
    BOOL m_nSplitFlag = -1;
};

// A drawing object that paints its bounds in one colour.
class SolidObj : public CTelvaObj {
public:
    SolidObj(const CRect& bounds, COLORREF colour) : CTelvaObj(bounds), m_colour(colour) {}
    void Draw(CDC* pDC, CObjectView* pView) override;
    CTelvaObj* Clone() override { return new SolidObj(m_rcBounds, m_colour); }

    COLORREF m_colour;
};

// How a load ended: the archive error's cause (-1 when it loaded) and the class name it could
// not read.
struct LoadFailure {
    int cause = -1;
    std::string className;
};
LoadFailure FailureOf(const Bytes& bytes, const std::function<void(CArchive&)>& read);

// A closed square ring, its last point repeating the first.
std::vector<POINT> SquareRing(int left, int top, int size);

// The stored form of a new class tag: 0xFFFF, schema 1, the name's length and the name.
Bytes NewClassTag(const std::string& name);
// A CTelvaObj record of the newest format: bounds, wrap mode, lock flag, edit flag.
Bytes TelvaObjRecord(const CRect& bounds);

}  // namespace effect_test
