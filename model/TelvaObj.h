// Root of every drawing object: bounds, document, wrap mode, lock and edit flags, the object
// record every class stores first, and the base bodies of the drawing-object interface.
#pragma once

#include "platform/mfc/Afx.h"
#include "core/DoublePoint.h"

// Forward declarations are enough here because the interface uses these types by pointer or
// reference. OutlineRecord is the exception, passed by value to SetPen, so code that calls or
// implements SetPen must include its full definition.
class CCmdUI;
class CDC;
class CDrawUtils;
class CTelvaDoc;
class CObjectView;
class CTextLayoutContext;
class CUndoAction;
class BezierPathRecord;
struct CBezierSegment;
struct CharFormat;
struct FillRecord;
struct OutlineRecord;
struct ParaFormat;
struct ParagraphStyle;
struct PolygonRecord;
// Declares the cursor handle without a windowing header, as a pointer to a struct that stays
// incomplete here. C++ allows an identical typedef to be repeated, so a header that declares the
// same pair can be included as well.
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;

// A concrete class: Clone and CloneInto create it directly, and its base bodies treat the object
// as an upright rectangle. A derived class with geometry beyond m_rcBounds has to override the
// operations that move, scale, turn, test or copy it, and must keep m_rcBounds in step, because
// the base handles, hit tests and wireframe read nothing else.
class CTelvaObj : public CObject {
    // Lets CArchive create an object by its class name through the default constructor and then
    // call Serialize. A derived class that is to be stored needs the same macro pair and a default
    // constructor of its own.
    DECLARE_SERIAL(CTelvaObj)
public:
    // Handles of the base: 8 around the bounds, clockwise from the top-left corner.
    static constexpr int kHandleCount = 8;
    // A quarter-turn constant set of the design (not the full-precision values).
    static constexpr double kPi = 3.1415926;
    // These constants lie slightly below the true values, so cos(kHalfPi) is about 0.00000003 and
    // not 0. Compare computed angles with a tolerance and not for equality.
    static constexpr double kHalfPi = 1.5707963;
    // Matches kHalfPi digit for digit: 3 * 1.5707963 = 4.7123889.
    static constexpr double kThreeHalfPi = 4.7123889;
    // Handle drags that leave the object this small or smaller are ignored.
    static constexpr int kMinHandleMoveSize = 40;
    // Size limit of MoveFrameHandle in document units, applied to both sides. A smaller frame
    // still passes when both sides reach the pixel tolerance, so this limit decides only where
    // that tolerance exceeds 720 units.
    static constexpr int kMinFrameSize = 720;
    // Cursor resources of the handles in rotate and skew mode and of the object's body.
    static constexpr UINT kCursorRotateCorner = 167;
    // ChooseHandleCursor picks this for handles 2 and 6, in the middle of the top and bottom
    // edges, and kCursorSkewVertical for handles 4 and 8, in the middle of the sides.
    static constexpr UINT kCursorSkewHorizontal = 171;
    static constexpr UINT kCursorSkewVertical = 172;
    // SetHandleCursor asks for this one wherever the point lies within the bounds, whatever the
    // current tool.
    static constexpr UINT kCursorMove = 253;

    // Leaves the object without a document and with wrap mode, lock and edit flag at zero. Loading
    // goes through this constructor, and Serialize then fills in the bounds and the rest.
    CTelvaObj();
    // Takes the bounds as given, without normalising them. The explicit keyword stops a CRect from
    // turning silently into an object.
    explicit CTelvaObj(const CRect& bounds);
    ~CTelvaObj() override;

    // Members every object has.
    CRect m_rcBounds;
    // Set by Serialize on loading and copied by Clone; the constructors leave it null. Code that
    // uses it must allow for null, as Invalidate does by doing nothing.
    CTelvaDoc* m_pDocument;    // not owned
    // Nonzero makes InvalidateIfWrapped repaint the view. Serialize stores it directly after the
    // bounds, whatever the format version.
    WORD m_nWrapMode;
    // Goes into the archive with the width of a LONG. Another type here would change the stored
    // layout and misplace the values read after it.
    LONG m_bLocked;
    // Stored from kVersion200 on; a document of an older version loads it as 0.
    WORD m_nEditFlag;

    // ---- Non-virtual operations used by the base bodies and the derived classes -------------
    int GetHandleCount(CObjectView* pView) const;
    // Numbers run from 1 to 8, not from 0, and the result is in document units. A number outside 2
    // to 8 gives the top-left corner, so a wrong number goes unnoticed instead of failing.
    CPoint GetHandle(int nHandle, CObjectView* pView) const;
    // The square in which a click counts as hitting the handle, in document units. Its half side
    // comes from GetPixelTolerance, so the view's scale decides how large it is there.
    CRect GetHandleRect(int nHandle, CObjectView* pView) const;
    // Moves the edges the handle drags (handles outside 2 to 8 act as 1) to (x, y).
    static void MoveHandleEdges(CRect& rect, int nHandle, int x, int y);
    // Tests the line itself and not the area it encloses, so a point well inside a closed shape
    // gives FALSE. It stops at the first segment within tolerance.
    BOOL HitTestPolyline(int x, int y, const POINT* points, int count, BOOL bClosed, CObjectView* pView) const;
    // The corners serve as input and output, running round the frame from the one at handle 1. A
    // refused drag returns the current m_rcBounds and leaves them alone; an accepted one rewrites
    // them and returns their bounds, which the caller has to store. A handle number outside 1 to 8
    // is treated as 1.
    CRect MoveFrameHandle(int nHandle, int x, int y, CObjectView* pView, CPoint corners[4]);
    // Empty and not virtual: a function of the same name in a derived class hides it, and a call
    // through a CTelvaObj pointer still lands here.
    void OnEndEdit() {}
    // Forwards to the static query of CTelvaDoc, so the answer does not depend on this object's
    // own m_pDocument.
    static CObjectView* GetActiveView();
    // Shows the first popup of a menu resource at a point of the view's client area, owned by
    // the main window; nothing when the menu does not exist.
    static void ShowContextMenu(UINT nMenuId, CObjectView* pView, CPoint point);
    // The cursor a handle shows under a tool: a system cursor name, or NULL and a resource id.
    static LPCSTR ChooseHandleCursor(int nTool, int nHandle, UINT& nResourceId);
    // The 4 x 4 device-pixel tolerance of handles and hit tests, in document units.
    static CSize GetPixelTolerance(CObjectView* pView);

    // ---- Geometry operations (no state of their own) ---------------------------------------
    static DoublePoint ToRotatedOffset(int x, int y, double c, double s, int ax, int ay);
    // Here c and s are the cosine and sine of the frame's angle, and (ax, ay) is the point that
    // becomes the origin. MoveFrameHandle works on such offsets because the sides of a turned
    // frame then lie along the axes and can be moved by one coordinate.
    static void ToRotatedOffsets(DoublePoint* out, const POINT* points, int count, double c, double s, int ax,
                                 int ay);
    static CPoint FromRotatedOffset(double x, double y, double c, double s, int ax, int ay);
    // Takes the offsets back to document points. It needs the same c, s, ax and ay that produced
    // them; a different anchor would shift the whole frame.
    static void FromRotatedOffsets(POINT* out, const DoublePoint* offsets, int count, double c, double s,
                                   int ax, int ay);
    static double PointDistance(int x1, int y1, int x2, int y2);
    // Measures offsets without losing their fractions, which the int parameters of PointDistance
    // would cut off before the distance was taken.
    static double PointDistanceD(double x1, double y1, double x2, double y2);
    static double GetLineAngle(int x1, int y1, int x2, int y2);
    // The result is in radians: MoveFrameHandle passes it straight to std::cos and std::sin.
    static double GetLineAngleFlip(int x1, int y1, int x2, int y2, BOOL bFlip);
    static CPoint RotatePoint(int x, int y, double angle, int cx, int cy);
    static int RoundHalfDown(double value);
    static BOOL IsCurveSegment(const CBezierSegment& segment);
    static int GetNodeType(const CBezierSegment& segment);
    static CPoint GetSegmentPoint(const CBezierSegment& segment, double t);
    static void SplitSegment(CBezierSegment& out, const CBezierSegment& segment, double t, BOOL bFirstHalf);
    static void FindSegmentParam(int x, int y, const CBezierSegment& segment, double& t);
    static int GetSegmentStepCount(const CBezierSegment& segment);
    static BOOL IsSegmentSmall(const CBezierSegment& segment, int size);
    static CRect GetPointsBounds(const POINT* points, int count);
    // A second name for GetPointsBounds, with the same result.
    static CRect GetPolyBounds(const POINT* points, int count) { return GetPointsBounds(points, count); }
    static CRect GetPolygonRecordBounds(const PolygonRecord& polygon);
    static void UpdatePolygonBounds(PolygonRecord& polygon);
    static void DeletePolygons(CPtrArray& polygons);
    static void DeletePolygonsCopy(CPtrArray& polygons) { DeletePolygons(polygons); }
    static void DeletePathList(CObArray& paths);
    static void DeletePath(BezierPathRecord* path);
    static void StartAtLongestEdge(POINT* outPoints, BYTE* outFlags, int capacity, const POINT* points,
                                   const BYTE* flags, int count);
    // The 4 in the parameter is not enforced, since the function receives a bare pointer. The
    // caller must supply four points, as it must for MoveFrameHandle and GetCorners.
    static CSize GetFrameSize(const POINT corners[4]);
    // Compares the whole COLORREF exactly: RGB(254, 255, 255) is not white, and neither is a value
    // with a flag set in its high byte.
    static BOOL IsWhite(COLORREF colour) { return colour == RGB(255, 255, 255); }
    static int CountWords(const CString& text);
    static void WriteAIPath(CFile* pFile, int pageHeight, int left, int shift, int top, const CPtrArray& segments,
                            CDrawUtils& utils);
    static CTextLayoutContext* CloneTextContext(const CTextLayoutContext* context);
    static void DeleteTextContext(CTextLayoutContext* context);
    // Kept with the class; nothing in the program calls them.
    void RotateBoundsQuarter(int direction);
    // Returns 0 for a null view, so test the result before dividing by it. Otherwise it creates a
    // client DC for the query and deletes it again before returning.
    static int GetScreenDpiY(CObjectView* pView);
    static int CopyPointsCapped(POINT* out, const POINT* points, int count, int capacity);
    static int GatherPathPoints(const CObArray& paths);
    static double VectorLength(double x, double y) { return PointDistanceD(0, 0, x, y); }

    // ---- The drawing-object interface, slots 2 to 156 ---------------------------------------
    void Serialize(CArchive& ar) override;                                             // 2
    // The numbers at the line ends count the virtual functions in the order of their declaration.
    // One inserted in the middle puts all later numbers out of step, so additions belong after
    // Invalidate, number 313.
    virtual HCURSOR GetHandleCursor(int nHandle, CObjectView* pView);                    // 3
    virtual void SetStoryFramePage(int nIgnored, int nPage);
    virtual void GetStartPoint(CPoint& point, int nSubpath);
    virtual void GetSelectedNodes(CUIntArray& nodes);
    virtual void Draw(CDC* pDC, CObjectView* pView);                                     // 7
    virtual void DrawShape(CDC* pDC, CObjectView* pView);
    // Uses the pen already selected in pDC and passes the bounds unconverted, so the DC must carry
    // the document mapping.
    virtual void DrawWireframe(CDC* pDC, CObjectView* pView);
    // States other than 1 and 2 draw nothing. For those two pView must not be null, because it
    // converts the handle points to pixels.
    virtual void DrawTracker(CDC* pDC, int nState, CObjectView* pView);
    virtual void DrawLineTracker(CDC* pDC, int nState, CObjectView* pView);
    // Bounds equal to the present ones return at once, so the document is not marked modified for
    // nothing. A null view is allowed, but then the bounds change without a repaint and without
    // the modified flag.
    virtual void MoveTo(const CRect& position, CObjectView* pView);                      // 12
    // Shifts the bounds and nothing more; the caller looks after the repaint and the modified
    // flag.
    virtual void Offset(int dx, int dy);
    // Gives 0 for a miss. With bSelected set, a hit returns the handle number, and pHandlePoint,
    // if not null, receives the exact handle position, so a drag can start from there and not from
    // the click. In the other cases that point is left as it was.
    virtual int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint);
    // Accepts a rectangle with its corners in either order, such as one drawn from bottom right to
    // top left, because copies of both rectangles are normalised before the test.
    virtual BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag);
    virtual BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag);
    // Testing two opposite corners is enough, since both rectangles are upright. Bounds that are
    // only partly covered give FALSE.
    virtual BOOL IsInside(const CRect& rect);                                           // 17
    // Needs a view, and that view must already hold the track rectangle of the drag: each call
    // moves one handle of that rectangle and writes it back. While the view hides its handles, the
    // bounds follow directly, without size limit, repaint or modified flag.
    virtual void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView);
    // Moves the edges of m_rcBounds itself, with no size limit, and returns the result
    // un-normalised, so right can end up less than left after a long drag.
    virtual CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView);
    virtual void DragHandle(int nHandle, int x, int y, CObjectView* pView);
    virtual void EmptyHookA(int a, int b, int c);
    virtual void ResizeFromAnchor(int ax, int ay, int x, int y, CObjectView* pView);     // 22
    virtual void Skew(int cx, int cy, double factor, BOOL bHorizontal);
    // Only the width and height of rect count, taken as positive; its position plays no part. The
    // scaled bounds are normalised.
    virtual void MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect);
    virtual void RecalcBounds();
    // The same scaling as MapToRect with the values passed one by one, except that the two corners
    // are stored in the order they come back. Bounds that the scaling turns over therefore stay
    // inverted.
    virtual void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom);
    virtual void RotateSaved(double c, double s, int cx, int cy);                       // 27
    virtual void Rotate(double c, double s, int cx, int cy);
    virtual void RotateAbout(double c, double s, int cx, int cy);
    virtual void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal);
    virtual void SaveCoords(int cx, int cy);
    virtual void SaveFrameCoords(int cx, int cy);                                       // 32
    virtual void UpdateSaved(int a, int b);
    virtual void FreeSavedCoords(CObjectView* pView);
    virtual void FreeFrameCoords(CObjectView* pView);
    // Halves the sum of opposite edges and drops the remainder, so edges at 0 and 5 give 2.
    virtual void GetCenter(CPoint& center);
    virtual void DrawNodeMarks(CObjectView* pView);                                      // 37
    virtual void RestoreSelectedNodes(int nSubpath, int nNode, CUIntArray* pNodeFlags);
    // TRUE means that the point lies within the bounds; it is returned even when the view is null
    // and no cursor could be set.
    virtual BOOL SetHandleCursor(CObjectView* pView, int x, int y);
    virtual void ResetState();
    // Makes a copy with the same bounds and hands it to pDoc through Add; this object's own
    // document is not carried over. With a null pDoc the copy belongs to no document, and the
    // caller has to keep or delete it.
    virtual CTelvaObj* CloneInto(CTelvaDoc* pDoc);
    // Copies the bounds and the document pointer; wrap mode, lock and edit flag start at zero. The
    // copy is not added to the document, so the caller must place or delete it. A derived class
    // has to override this and CloneInto, or the copy is a bare CTelvaObj.
    virtual CTelvaObj* Clone();                                                         // 42
    virtual void OnEditProperties(CObjectView* pView);
    virtual void SelectTextOnEdit();
    // Makes a quarter turn about (cx, cy), in one sense for zero and in the other for any nonzero
    // direction. About the origin, (10, 0) goes to (0, -10) for nonzero and to (0, 10) for zero.
    virtual void Flip(int cx, int cy, int nDirection);
    virtual void RemoveRotation(CObjectView* pView);
    // With bHorizontal set, x is reflected about ax and ay is not used; otherwise y is reflected
    // about ay. Bounds from 10 to 30 with ax = 50 map to 90 and 70, stored as 70 to 90.
    virtual void Mirror(int ax, int ay, BOOL bHorizontal);                              // 47
    virtual void SetPen(OutlineRecord outline);
    virtual void SetFill(FillRecord* pFill);
    virtual void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra);
    virtual void SetArrows(int nBegin, int nEnd);
    virtual void AddUserColors();                                                       // 52
    virtual void SetCharFormat(CObjectView* pView, CharFormat* pFormat);
    virtual void SetParaFormat(CObjectView* pView, ParaFormat* pFormat);
    virtual void ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle);
    virtual int ApplyParagraphStyleToAll(CObjectView* pView, ParagraphStyle* pStyle);
    virtual void UpdateTextUI();                                                        // 57
    virtual void SetVertAlign(CObjectView* pView, int nAlign);
    virtual void SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom);
    virtual void GetTextInsets(CRect& insets);
    virtual void OnUpdateEditCopy(CCmdUI* pCmdUI);
    virtual void OnUpdateEditPaste(int nIgnored, CCmdUI* pCmdUI);                       // 62
    virtual void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnContextMenu(CObjectView* pView, CPoint point);
    virtual BOOL IsVisible();
    virtual BOOL IsOutsideCellText(int x, int y);                                       // 67
    virtual int GetCellZone(int nIgnored, int x, int y);
    virtual void InsertRecordText(CObjectView* pView, CUndoAction* pRecord);
    virtual void DeleteRecordText(CObjectView* pView, CUndoAction* pRecord);
    virtual void UndoEditPaste(CObjectView* pView, int nPosition, int nCount);
    virtual void SwapPasteText(CObjectView* pView, CUndoAction* pRecord);                // 72
    virtual void RedoEditPaste(CObjectView* pView, CUndoAction* pRecord);
    virtual void UndoInsertChars(CObjectView* pView, CUndoAction* pRecord);
    virtual void RedoInsertChars(CObjectView* pView, CUndoAction* pRecord);
    virtual void SwapEditText(CObjectView* pView, CUndoAction* pRecord);
    virtual void UndoTextEdit(CObjectView* pView, CUndoAction* pRecord);                 // 77
    virtual void RedoTextEdit(CObjectView* pView, CUndoAction* pRecord);
    virtual void SetPathTextParams(CObjectView* pView, int a, int b, int c);
    virtual void EmptyHookB(int a);
    virtual void EmptyHookC(int a);
    virtual void EmptyHookD(int a);                                                     // 82
    virtual void ConvertToCurve(CTelvaObj* pCurve);
    virtual void GetPaths(CObArray& paths);
    virtual int GetCurrentSubpath();
    virtual int GetCurrentNode();
    virtual int GetPathCount();                                                         // 87
    virtual void GetBooleanPaths(CObArray& paths);
    virtual BOOL GetArrows(int* pBegin, int* pEnd);
    virtual BOOL CanConvertToCurve();
    virtual BOOL CanMirror();
    virtual BOOL IsRoundShape();                                                        // 92
    virtual BOOL HasEnvelopeOrPerspective(CObjectView* pView);
    virtual BOOL HasPassiveEffects(int x);
    virtual void ApplyPassiveEffects(CObjectView* pView);
    virtual BOOL CanBlend();
    virtual BOOL CanConvertToCustomFrame();                                             // 97
    virtual BOOL CanWrapText();
    virtual BOOL IsWrapTarget();
    virtual BOOL CanBeFrameShape();
    virtual BOOL CanCombine();
    virtual void FitToPath(CObjectView* pView, CTelvaObj* pPath, int a, int b);          // 102
    virtual BOOL UsesParagraphStyle(ParagraphStyle* pStyle);
    virtual int ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld);
    virtual void RemoveParagraphStyle(ParagraphStyle* pStyle, CUndoAction* pRecord);
    virtual int GetCaretCharIndex();
    virtual void OnEditCopy(CObjectView* pView);                                         // 107
    virtual void OnEditPaste(CObjectView* pView);
    virtual void OnEditClear(CObjectView* pView);
    virtual void OnEditSelectAll(CObjectView* pView);
    virtual int WriteSelection(CArchive& ar, int nFlag);
    virtual int PasteNative(CObjectView* pView, CArchive& ar, int nFlag);                // 112
    virtual int PasteText(CObjectView* pView, const CString& text);
    virtual void ClearText(CObjectView* pView);
    virtual void RestoreStoryLinks(CTelvaDoc* pDoc, CObjectView* pView, CTelvaObj* pObj, CUndoAction* pRecord);
    virtual int GetSelText(CString& text);
    // The string is passed by value, so an override can alter it without touching the caller's
    // text.
    virtual int InsertText(CObjectView* pView, CString text, int nPosition);             // 117
    virtual int InsertFormattedText(CObjectView* pView, CObject* pRecord);
    virtual int ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag);
    virtual int ApplyBlockCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag);
    virtual void RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord);
    virtual void ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord);           // 122
    virtual void ApplyStyle(CObjectView* pView, ParagraphStyle* pStyle);
    virtual void UndoParaFormat(CObjectView* pView, CUndoAction* pRecord);
    virtual void UndoRangeFormat(CObjectView* pView, CUndoAction* pRecord);
    virtual void UndoTextAttr(CObjectView* pView, CUndoAction* pRecord);
    virtual void RedoTextAttr(CObjectView* pView, CUndoAction* pRecord);                 // 127
    virtual void UndoTextAttr2(CObjectView* pView, CUndoAction* pRecord);
    virtual void RedoTextAttr2(CObjectView* pView, CUndoAction* pRecord);
    virtual int ApplyParaFormat(CObjectView* pView, ParaFormat* pFormat, int nFlag);
    virtual int ApplyBlockParaFormat(CObjectView* pView, ParaFormat* pFormat, int nFlag);
    virtual int ApplyBlockParaFormat2(CObjectView* pView, ParaFormat* pFormat, int nFlag); // 132
    virtual void UndoVertAlign(CObjectView* pView, CUndoAction* pRecord);
    virtual void RedoVertAlign(CObjectView* pView, CUndoAction* pRecord);
    virtual void UndoTableFormat(CObjectView* pView, CUndoAction* pRecord);
    virtual void UndoSizeHandle(CObjectView* pView, int nHandle, int x, int y, int nTool, int a, int b, int c);
    virtual void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag);           // 137
    virtual void GetParaStyle(ParagraphStyle* pStyle, BOOL* pSameStyle, int* pModified, int nFlag);
    virtual void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag);
    virtual void GetFirstCharFormat(CharFormat* pFormat);
    virtual void GetTextOffset(CRect& offset);
    virtual void GetCorners(CPoint corners[4]);                                         // 142
    virtual void GetCaretPoint(CPoint& point, CObjectView* pView);
    virtual void GetTextRect(CRect& rect);
    virtual void GetSelectionRect(CRect& rect);
    virtual void GetActiveBounds(CRect& rect);
    virtual int GetActivePart();                                                        // 147
    virtual void SetActivePart(int nPart);
    // Returns the address of the state that the view holds, or null without a view. The pointer is
    // untyped, so the caller must cast it to what GetObjectState refers to, and must not delete
    // it.
    virtual void* GetViewRecord(CObjectView* pView);
    // The base gives a closed ring of five points, the last equal to the first, in an array that
    // has to be released with the record. The values a to d are ignored, and nTag is stored
    // unchanged.
    virtual BOOL GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d);
    // Appends four newly allocated line segments to the path, which holds plain pointers to them,
    // so they must be deleted along with the path. Segments already in the path stay there, while
    // its node flags are cleared.
    virtual BOOL GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d);
    // Appends one new PolygonRecord per closed ring of the outline; the caller frees them with
    // DeletePolygons. ApplyEffectPath does the same and, with bSplit, lets curves re-trace rings
    // that cross themselves. The base has no outline to give.
    virtual void BuildEffectPath(CPtrArray& polygons);                                  // 152
    virtual void ApplyEffectPath(CPtrArray& polygons, BOOL bSplit);
    // As in RemoveEffects, the 7 only documents the size: the compiler accepts a shorter array, so
    // the caller has to provide seven LONG values.
    virtual void GetEffectFlags(LONG flags[7]);
    virtual void RemoveEffects(CObjectView* pView, LONG flags[7]);
    virtual void FreeEffectData(int x);                                                 // 156

    // ---- Slots 157 to 313 -------------------------------------------------------------------
    virtual BOOL IsEffectEmpty();                                                       // 157
    virtual void AddToArray(CObArray& objects);
    virtual void ShowSelection(CObjectView* pView);
    virtual void InvertRange(CObjectView* pView, int nStart, int nEnd);
    virtual void RedrawText(CObjectView* pView);
    virtual void ClearSelection();                                                      // 162
    virtual void InitCornersFromBounds();
    virtual void InvertLines(CObjectView* pView, int nFirst, int nLast);
    virtual void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bSelect);
    virtual void BeginTextEdit(CObjectView* pView, BOOL bFlag);
    virtual void UpdateCaret(CObjectView* pView);                                        // 167
    virtual void EndTextEdit(CObjectView* pView);
    virtual void EndBlockEdit(CObjectView* pView);
    virtual void OnNodeToolSelect(CObjectView* pView);
    virtual void OnNodeToolDeselect();
    virtual void UpdateEffects(CObjectView* pView);                                      // 172
    virtual void FreeBlendCache();
    virtual void SetCaretIndex(int nIndex);
    virtual void CreateTextCaret(CObjectView* pView);
    virtual void UpdateEffectPanels(CObjectView* pView);
    virtual void DrawTextContent(CDC* pDC, CObjectView* pView);                          // 177
    virtual void OnTextMessage(CObjectView* pView, int nType);
    virtual void GetSelectedText(CString& text);
    virtual BOOL IsSelEqual(LPCSTR text, BOOL bMatchCase);
    virtual void GetSel(int* pStart, int* pEnd);
    virtual BOOL FindNext(CObjectView* pView, LPCSTR text, DWORD flags, int nDirection); // 182
    virtual BOOL FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text);
    virtual void ReplaceSel(CObjectView* pView, LPCSTR text);
    virtual void ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD flags);
    virtual int DoSpellCheck(CObjectView* pView);
    virtual int SpChange(CObjectView* pView);                                            // 187
    virtual int SpChangeNext(CObjectView* pView);
    virtual int SpChangeAll(CObjectView* pView);
    virtual int SpIgnore(CObjectView* pView);
    virtual int SpIgnoreAll(CObjectView* pView);
    virtual int SpIgnoreAll2(CObjectView* pView);                                        // 192
    virtual void SpSuggest(int nIgnored);
    virtual int SpCheckWord();
    virtual void SpAddIgnored(int nIgnored);
    virtual int IsWordIgnored(int nIgnored);
    virtual void OnSetFocus(CObjectView* pView);                                         // 197
    virtual void OnKillFocus(CObjectView* pView);
    virtual void OnToolChanged(CObjectView* pView);
    virtual void OnHideCaret(CObjectView* pView);
    virtual void OnShowCaret(CObjectView* pView);
    virtual BOOL IsGroup();                                                             // 202
    virtual BOOL IsTable();
    virtual BOOL HasCellSelection(CObjectView* pView);
    virtual BOOL HasTextContent();
    virtual BOOL IsBlend();
    virtual BOOL IsEditingText(CObjectView* pView);                                      // 207
    virtual BOOL IsOleObject();
    virtual BOOL IsTextObject();
    virtual BOOL HasSpecialFill();
    virtual BOOL IsCurve();
    virtual BOOL CanContour();                                                          // 212
    virtual BOOL IsLine();
    virtual BOOL HasNoEffects();
    virtual BOOL CanExportSelected();
    virtual BOOL AlwaysFalseQuery();
    virtual BOOL IsLinkTarget(CObjectView* pView, UINT nFlags, int x, int y);            // 217
    virtual BOOL HasBothEnds();
    virtual BOOL IsArtisticText();
    virtual BOOL IsSingleLineText();
    virtual BOOL UsesTextRuler();
    virtual BOOL HasParagraphs();                                                       // 222
    virtual BOOL IsTextFrame();
    virtual BOOL IsTextBlock();
    virtual BOOL IsTextOnCurve();
    virtual BOOL IsLastEffect(int nKind);
    virtual BOOL IsWideChar(BYTE ch);                                                   // 227
    virtual BOOL IsWidePunct(BYTE ch);
    // The parameter is an unsigned byte, so codes from 128 up stay above the tested range and give
    // FALSE, where a signed char would turn negative.
    virtual BOOL IsBreakPunct(BYTE ch);
    virtual BOOL CanFitText();
    virtual BOOL CanFill();
    virtual BOOL CanOutline();                                                          // 232
    virtual BOOL HasPictureFill();
    virtual void ReleasePictureFill(CTelvaDoc* pDoc);
    virtual void LoadPictureFill(CTelvaDoc* pDoc);
    virtual BOOL GetFillColor(COLORREF* pColour);
    virtual BOOL GetOutlineColor(COLORREF* pColour);                                    // 237
    virtual BOOL ContainsStoryFrame();
    virtual BOOL IsComplex();
    virtual BOOL IsBlendObject();
    virtual BOOL IsStoryFrame();
    virtual BOOL HasLinkedFrames(CObjectView* pView);                                    // 242
    virtual void GetVertAlign(short* pAlign, int* pValid, int nExtra);
    virtual void SaveVertAlign(CUndoAction* pRecord);
    virtual BOOL CanLinkFrame(UINT nCommand);
    virtual void AttachObject(CTelvaObj* pObj, CObjectView* pView, int a, int b);
    virtual BOOL IsImage();                                                             // 247
    virtual BOOL CanAddText();
    virtual void AddText(CObjectView* pView);
    virtual void DetachText(CObjectView* pView, CUndoAction* pRecord);
    virtual void ReattachText(CObjectView* pView, CUndoAction* pRecord);
    virtual BOOL HasText();                                                             // 252
    virtual BOOL CanEditNodes();
    virtual void GetNodeBounds(CRect& rect, CObjectView* pView);
    virtual void GetPathBounds(CRect& rect);
    virtual BOOL GetFillFileName(CString& name);
    virtual int GetObjectKind();                                                        // 257
    virtual void GetWordCount(CObjectView* pView, int* pCount);
    virtual int GetShapeCode();
    // The base reports the current default fill and nothing kept in the object, so the answer can
    // change while the object stays the same. A class with its own fill must override this.
    virtual void GetFill(FillRecord* pFill);
    // Assigns the current default outline as a whole record, so pOutline must point to an existing
    // one.
    virtual void GetPen(OutlineRecord* pOutline);
    virtual CTelvaObj* GetActiveObject();                                               // 262
    virtual void ResetActivePart();
    virtual void AddToList(CPtrList& objects);
    virtual void GetSize(CSize& size);
    virtual int GetMinimumSize();
    virtual CTelvaObj* GetCurve();                                                      // 267
    virtual void GetPathTextParams(int* a, int* b, int* c, int* d);
    virtual void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y);
    virtual void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y);
    virtual void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y);
    virtual void EndDrag(CObjectView* pView);                                            // 272
    virtual void ClearSelectionHighlight(CObjectView* pView);
    virtual void SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y);
    virtual void SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView);
    virtual void DoNodeOperation(int nOperation, CObjectView* pView);
    virtual void RestoreNodes(CUndoAction* pRecord, CObjectView* pView);                 // 277
    virtual void UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord);
    virtual void SwapSubpath(CObjectView* pView, CUndoAction* pRecord);
    virtual void OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView);
    virtual void UndoNodeMove(CObjectView* pView, CUndoAction* pRecord);
    virtual void AddPerspective(CObject* pEffect, CObjectView* pView);               // 282
    virtual void RemovePerspective(CObjectView* pView, int nFlag, int nExtra);
    virtual void ReAddPerspective(CObjectView* pView, CObject* pEffect);
    virtual void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored);
    virtual BOOL CanApplyEffect(int nKind, int nExtra);
    virtual void ApplyEnvelope(CObjectView* pView, int nCode, LPARAM lParams);           // 287
    virtual void UndoEnvelope(CObjectView* pView, CUndoAction* pRecord);
    virtual void RedoEnvelope(CObjectView* pView, CUndoAction* pRecord);
    virtual void RestoreEffects(CObjectView* pView, int nExtra, CTelvaObj* pObj, CUndoAction* pRecord);
    virtual void ApplyContour(CObjectView* pView, int nCode, LPARAM lParams);
    virtual void UndoContour(CObjectView* pView, CUndoAction* pRecord);                  // 292
    virtual void RedoContour(CObjectView* pView, CUndoAction* pRecord);
    virtual void ApplyExtrude(CObjectView* pView, int nCode, LPARAM lParams);
    virtual void UndoExtrude(CObjectView* pView, CUndoAction* pRecord);
    virtual void RedoExtrude(CObjectView* pView, CUndoAction* pRecord);
    // The listed objects become the clipped content of this object, which owns them from then on.
    virtual void ApplyClips(CObjectView* pView, CObList* pObjects);                      // 297
    virtual void ApplyShadow(CObjectView* pView, int nCode, LPARAM lParams);
    virtual void UndoShadow(CObjectView* pView, CUndoAction* pRecord);
    virtual void RedoShadow(CObjectView* pView, CUndoAction* pRecord);
    virtual void ApplyBlend(CObjectView* pView, int nCode, LPARAM lParams);
    virtual void RecalcBlend(int nIgnored);                                             // 302
    // Repaints through InvalidateAll and not just the object's own area, but only for a nonzero
    // m_nWrapMode and a view that is not null. The two int arguments are ignored.
    virtual void InvalidateIfWrapped(int nIgnored, CObjectView* pView, int nIgnored2);
    virtual void TransformBlend(CObjectView* pView, int nCode, LPARAM lParams);
    virtual void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName);
    virtual void InsertPageNumber(CObjectView* pView);
    virtual void CollectExportFonts(CObjectView* pView);                                 // 307
    virtual void WriteAI(CObjectView* pView, CDC* pDC);
    virtual void WritePDF(CObjectView* pView, CDC* pDC);
    virtual void WriteEPS(CObjectView* pView, CDC* pDC);
    virtual void CollectPDFResources(CObjectView* pView);
    virtual void LoadFillPictures(CTelvaDoc* pDoc);                                     // 312
    // Notifies the views of the document with a null sender, which in MFC means that none is left
    // out, and passes this object along with the hint.
    virtual void Invalidate();                                                          // 313

    // ---- Find and word count beyond the stored slots (TelvaObjFind.cpp) ----
    // Whether a search of this object's text from its start would find the text: the view's
    // Find and Replace walk across a page asks each object and moves editing only into one that
    // answers TRUE. Objects without find steps keep the base answer, FALSE.
    virtual BOOL ContainsFindText(LPCSTR text, BOOL bMatchCase);
    // The label Word Count shows beside GetWordCount's number; the base leaves it empty.
    virtual void GetWordCountLabel(CString& label);
    // The rectangle, in document units, that drawing the object in a normal view always covers
    // with opaque pixels of one solid fill by R2_COPYPEN, whatever lay beneath: FALSE when the
    // object promises none. Later objects that cover an earlier one's whole drawing hide it.
    virtual BOOL GetOpaqueInterior(CRect& inner);
    // Whether drawing the object only paints pixels, so that a drawing nobody can see may be
    // passed over; FALSE for objects whose drawing also lays out, caches or measures.
    virtual BOOL DrawsPixelsOnly();

protected:
    // Normalised bounds of the two corners after each went through the map.
    template <typename Map>
    void MapBoundsCorners(Map map)
    {
        // Both corners are mapped before m_rcBounds is written, so the map may read it. Two
        // corners suffice only for maps that keep the sides upright, such as mirrors and quarter
        // turns: a 45 degree turn of a square about its centre would put both on one vertical line
        // and leave no width.
        CPoint corners[2] = {map(m_rcBounds.TopLeft()), map(m_rcBounds.BottomRight())};
        m_rcBounds.SetRect(corners[0], corners[1]);
        // A mirror or a quarter turn changes which corner is the top left, so the edges are put
        // back in order; PtInRect finds nothing in an inverted rectangle.
        m_rcBounds.NormalizeRect();
    }
};

// Illustrator path text with the smooth operators only.
void WriteBezierPathAI(CFile* pFile, int pageHeight, int left, int shift, int top, const CPtrArray& segments,
                       CDrawUtils& utils);
