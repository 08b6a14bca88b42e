// A text block whose frame is four corner points instead of an upright rectangle, so that it
// turns to any angle: a stand-alone block made by the text-block tool, and the text an auto-shape
// carries. Its text is always laid out in the upright frame; while it is edited the corners are
// turned back upright, and at rest the lines are drawn turned by the angle of the first edge.
//
// Sources by topic: RoTextBlock.cpp (object, record, copies), RoTextBlockGeometry.cpp (turning,
// transforms, handles, hit tests), RoTextBlockEdit.cpp (entering and leaving text editing),
// RoTextBlockDraw.cpp (drawing) and RoTextBlockExportAI.cpp (Illustrator and EPS output).
#pragma once

#include "shapes/AutoShapeText.h"
#include "text/blocks/OTTextBlock.h"

class CExportContext;

class CRoTextBlock : public COTTextBlock, public CAutoShapeText {
    DECLARE_SERIAL(CRoTextBlock)
public:
    // Handle cursors step every sixteenth of a turn.
    static constexpr double kCursorSector = 0.392699075;
    static constexpr double kFullTurn = 6.2831852;

    CRoTextBlock();
    explicit CRoTextBlock(const CRect& rect);
    ~CRoTextBlock() override;

    // ---- Object, record and copies (RoTextBlock.cpp) -------------------------------------------
    void Serialize(CArchive& ar) override;
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    int GetObjectKind() override { return 2; }
    void ResetCornersFromBounds();
    // CAutoShapeText
    void SetCorners(const CPoint* points, int count) override;
    void GetBlockCorners(CPoint corners[4]) const override;
    void SetRotation(double angle, const CPoint& centre) override;
    void GetRotation(double& angle, CPoint& centre) const override;
    void SetEmbeddedIn(CTelvaDoc* pDoc) override;
    void SetStopDrag(WORD bStop) override;
    int GetTextLength() const override { return m_strText.GetLength(); }

    // ---- Turning, transforms, handles and hit tests (RoTextBlockGeometry.cpp) ------------------
    // The direction of the line from q to p (radians); flip turns document y into y up.
    static double EdgeAngle(const CPoint& p, const CPoint& q, BOOL bFlip);
    // The turn of the text lines, y up, from the first edge.
    double GetTurnAngle() const;
    void RotateCorners(double angle, int cx, int cy);
    CRect GetUnrotatedRect() const;
    CRect GetUnrotatedRectAt(int x, int y) const;
    int GetRoHandleCount(CObjectView* pView) const;
    CPoint GetRoHandle(int nHandle, CObjectView* pView) const;
    static int GetCursorRow(double angle);
    void GetHandleCursors(LPCSTR cursors[4]) const;
    CRect RotateHandleTo(int nHandle, int x, int y, CObjectView* pView);
    void CommitSaved(CObjectView* pView);
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void RecalcBounds() override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SaveCoords(int cx, int cy) override;
    void SaveFrameCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    void FreeFrameCoords(CObjectView* pView) override;
    void GetCenter(CPoint& center) override;
    void GetCorners(CPoint corners[4]) override;
    void Flip(int cx, int cy, int nDirection) override;
    void RemoveRotation(CObjectView* pView) override;
    void GetSize(CSize& size) override;

    // ---- Entering and leaving text editing (RoTextBlockEdit.cpp) -------------------------------
    // Turns the corners back upright about the rotation centre, keeping the corners at rest so
    // that Rerotate gives back exactly those: a turn there and back by truncated steps would move
    // them by a twip per edit.
    void Unrotate();
    void Rerotate();
    BOOL IsUnrotated() const { return m_bUnrotated; }
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bScroll) override;
    void BeginTextEdit(CObjectView* pView, BOOL bScroll) override;
    void EndTextEdit(CObjectView* pView) override;

    // ---- Drawing (RoTextBlockDraw.cpp) ----------------------------------------------------------
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTextLinesEx(CDC* pDC, CObjectView* pView) override;
    // The lines laid out in the upright frame at corner 0, drawn on the DC or, with bExport,
    // written to the running export as glyph outlines, every point turned about corner 0.
    void RunRotatedPass(CDC* pDC, CObjectView* pView, BOOL bExport);
    // The turned frame: a polygon through the corners in the frame's pen and brush.
    void DrawFrame(CDC* pDC) override;

    // ---- The turned line pass (RoTextBlockLines.cpp) -------------------------------------------
    // One composed line of the plain or the tabbed path: on the DC in turned fonts, or with
    // bExport as glyph outlines turned about corner 0.
    void OutputRotatedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                           double theta, BOOL bExport);
    void OutputRotatedLineTabbed(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                 double theta, BOOL bExport);
    // A paragraph's bullet or number, turned, its top at the line's baseline less the font's
    // leading and ascent.
    void DrawRotatedBullet(CDC* pDC, CTextLayoutContext* pRun, int x, int lineY, double theta);
    void ShiftRotatedCharPositions(LONG dy);
    void MakeEntryRunCurrent(CTextLayoutContext* pRun, const CComposedLine* pLine, int nEntry);
    // The upright point a character is drawn at (the top of its cell) or exported at (its
    // baseline), before the turn.
    CPoint GetRotatedCharPoint(int nChar, CTextLayoutContext* pRun, const CComposedLine* pLine, BOOL bExport);
    void SelectRotatedEntryFont(CDC* pDC, CTextLayoutContext* pRun, const CComposedLine* pLine, int nEntry,
                                double theta, BOOL bExport);
    void OutputRotatedMarks(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                            double theta, BOOL bExport);
    void OutputRotatedDecorations(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                  int x0, int x1, double theta, BOOL bExport);
    void OutputRotatedChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int nChar,
                           double theta, BOOL bExport);

    // ---- Illustrator and EPS output (RoTextBlockExportAI.cpp) ----------------------------------
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void WriteRotatedAreaText(CObjectView* pView, CDC* pDC, CExportContext& context, double theta);

    // ---- Members ---------------------------------------------------------------------------------
    // Corner 0 top-left of the upright block, then clockwise; the edge 0-1 runs along the lines.
    CPoint m_corners[4];
    double m_dAngle = 0.0;            // the turn editing takes off and puts back
    CPoint m_ptRotationCentre;        // the pivot of that turn
    DoublePoint* m_pSavedCoords = nullptr;   // owned: four offsets while a transform runs
    // While 1, mouse moves stop extending the text selection; a button-down clears it.
    WORD m_nStopDrag = 0;

private:
    // The corners at rest before Unrotate and as Unrotate left them, while the block is edited.
    CPoint m_restCorners[4];
    CPoint m_uprightCorners[4];
    BOOL m_bUnrotated = FALSE;
    void CopyCornersTo(CRoTextBlock* pCopy) const;
    void EnsureSavedCoords();
};
