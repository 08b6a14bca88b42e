// The linked picture object: a picture file shown in a parallelogram of four corner points. The
// document stores the file's path and the placement; the pixels live in the document's picture
// cache, which this object holds one reference to from construction (or from the document's
// loading of its pictures) until it is destroyed or gives the reference back.
#pragma once

#include "core/DoublePoint.h"
#include "model/DrawPenBrush.h"

class CSharedDib;

class CImage : public CDrawPenBrush {
    DECLARE_SERIAL(CImage)
public:
    // The text drawn in place of a picture whose file cannot be read.
    static CString MissingText(const CString& path);

    CImage();
    // A picture of the rectangle linked to the file; the cache's picture is shared, else the file
    // is loaded and cached. No outline. Corner 0 is the top-left, so an upright picture has
    // angle 0.
    CImage(const CRect& rect, CString path, CTelvaDoc* pDoc);
    ~CImage() override;

    // The picture in the document's cache, loaded and cached when it is not there yet; null when
    // the file cannot be read.
    CSharedDib* FindOrLoadPicture();
    // Whether the cache holds a readable picture for the path.
    BOOL IsPictureLoaded() const;
    // Sizes the bounds to the picture at its own resolution, or at one pixel per screen pixel of
    // the given resolution (dots per inch) when the file gives none, at the bounds' top-left;
    // a picture larger than the longest page side is scaled down to it. The corners follow.
    void FitToPicture(int screenDpi);
    // The angle of the top edge, y up, in radians.
    double GetAngle() const;

    void Serialize(CArchive& ar) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void RecalcBounds() override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    CTelvaObj* Clone() override;
    void OnEditProperties(CObjectView* pView) override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void SetPen(OutlineRecord outline) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    BOOL CanMirror() override { return FALSE; }
    BOOL CanWrapText() override { return TRUE; }
    void GetCorners(CPoint corners[4]) override;
    BOOL GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d) override;
    void InitCornersFromBounds() override;
    BOOL HasSpecialFill() override { return TRUE; }
    BOOL CanExportSelected() override { return TRUE; }
    BOOL CanFill() override { return TRUE; }
    BOOL HasPictureFill() override { return TRUE; }
    void ReleasePictureFill(CTelvaDoc* pDoc) override;
    void LoadPictureFill(CTelvaDoc* pDoc) override;
    void LoadFillPictures(CTelvaDoc* pDoc) override;
    BOOL IsImage() override { return TRUE; }
    BOOL GetFillFileName(CString& name) override;
    // PDF export (ImagePdf.cpp): the picture as a shared image resource, placed into the
    // corners, and its outline.
    void CollectPDFResources(CObjectView* pView) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;

    // The picture's own handles (ImageHandles.cpp): eight on its corners and edges that size it
    // in its own axes, or with the rotate tool four corners that turn it about the centre, the
    // fifth; their cursors turn with the picture.
    int GetObjectKind() override { return 2; }
    int GetPictureHandleCount() const;
    CPoint GetPictureHandle(int nHandle, CObjectView* pView) const;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void SaveFrameCoords(int cx, int cy) override;
    void FreeFrameCoords(CObjectView* pView) override;
    // The corners after dragging handle 1 to 8 to (x, y) in the picture's own axes, the opposite
    // handle fixed and a corner keeping the proportions; FALSE when the drag turns the picture
    // inside out or leaves it below the smallest size (minDevice: 4 device pixels in twips).
    BOOL ResizeCornersInFrame(int nHandle, int x, int y, int minDevice, CPoint corners[4]) const;

    // The picture's Illustrator and EPS output (ImageIllustrator.cpp).
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;

    CString m_strPath;
    CPoint m_ptCorners[4];
    LONG m_bReleased;
    DoublePoint* m_pSavedCorners;   // owned; null when none is saved
    CPoint m_ptSavedCentre = CPoint(0, 0);   // what frame-saved corners are offsets from

private:
    // Takes a reference to the cached picture of the path, loading and caching it when needed;
    // a path the loader resolved elsewhere becomes the object's path.
    void LockOrLoad(CTelvaDoc* pDoc);
    // The six points of the outline: the middle of the top edge, corners 1, 2, 3, 0, the middle.
    void GetOutlinePoints(POINT points[6]) const;
    void DrawOutline(CDC* pDC);
    void DrawMissingText(CDC* pDC);
};
