// File > Export to every picture format, from a small window, against the page drawn through the
// printing path at the same resolution: a whole Letter page of every object kind and both pages
// of a facing spread with a master must come out the same pixels (after the same palette for GIF,
// through the same encoder for JPEG).
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "core/ContourParams.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "curves/DrawBezier.h"
#include "dialogs/BitmapExportDlg.h"
#include "effects/BlendTwoObjects.h"
#include "effects/PassiveEffectContour.h"
#include "effects/PassiveEffectShadow.h"
#include "imaging/Image.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/PassiveEffects.h"
#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrintJobs.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawAutoShape.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRect.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/PolyPolygon.h"
#include "tests/export/ThreeFrameStory.h"
#include "tests/model/ArtisticTextLine.h"
#include "tests/model/ViewTestSupport.h"
#include "text/variants/Table.h"

namespace picture_export_print_match_tests {

namespace {

// A US Letter page in twips, 1440 to the inch: 8.5 x 1440 = 12240 and 11 x 1440 = 15840. At 150
// dpi that is 1275 x 1650 pixels and at 300 dpi 2550 x 3300, so neither resolution leaves a
// fraction of a pixel.
constexpr int kLetterW = 12240;
constexpr int kLetterH = 15840;
// The page's objects start this far inside the page: with the export's 80-twip pad the picture
// begins 480 twips in, a whole number of pixels at 150 and 300 dpi alike.
constexpr int kInset = 560;

// Pixels top row first, three bytes a pixel.
struct MatchPicture {
    int width = 0, height = 0;
    std::vector<BYTE> rgb;
    COLORREF At(int x, int y) const
    {
        // The rows follow each other without padding, unlike a DIB's. Nothing checks the range, so
        // x and y must lie inside the picture.
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
};

// A DIB of 8 or 24 bits read into top-down RGB.
MatchPicture MatchPictureOf(HGLOBAL hDib)
{
    // The caller keeps the handle: it is only locked here and unlocked again. A handle that cannot
    // be locked gives a picture of 0 x 0, which MatchDifference then reports as a difference in
    // size.
    MatchPicture picture;
    auto* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    if (!pDib)
        return picture;
    picture.width = CSharedDib::DIBWidth(pDib);
    picture.height = CSharedDib::DIBHeight(pDib);
    const WORD bits = CSharedDib::DIBBitCount(pDib);
    // The colour table is taken to follow a plain BITMAPINFOHEADER directly; it is read only for
    // 8-bit pictures.
    const auto* table = reinterpret_cast<const RGBQUAD*>(pDib + sizeof(BITMAPINFOHEADER));
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y) {
        // GetPixelAddress counts rows from the bottom of the picture, so output row 0 reads row
        // height - 1.
        const BYTE* row = CSharedDib::GetPixelAddress(pDib, 0, picture.height - 1 - y);
        BYTE* out = &picture.rgb[static_cast<size_t>(y) * picture.width * 3];
        for (int x = 0; x < picture.width; ++x, out += 3) {
            if (bits == 8) {
                const RGBQUAD& c = table[row[x]];
                out[0] = c.rgbRed, out[1] = c.rgbGreen, out[2] = c.rgbBlue;
            } else {
                // DIB pixels are stored blue, green, red; the bytes are swapped to get red first.
                // Any depth other than 8 is read this way, so the bitmap must then have three
                // bytes a pixel.
                const BYTE* p = row + 3 * x;
                out[0] = p[2], out[1] = p[1], out[2] = p[0];
            }
        }
    }
    GlobalUnlock(hDib);
    return picture;
}

// The part of the printed page at (left, top) of the size, as a 24-bit DIB at the resolution.
HGLOBAL MatchCropToDib(const QImage& page, int left, int top, int width, int height, int dpi)
{
    // Pixels per metre, cut to a whole number: 150 dpi gives 5905 and 300 dpi gives 11811.
    const LONG ppm = static_cast<LONG>(dpi * 1000.0 / 25.4);
    HGLOBAL hDib = CSharedDib::CreateDIBWithResolution(width, height, nullptr, 24, ppm, ppm);
    auto* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    for (int y = 0; y < height; ++y) {
        // Reads the scan line as 32-bit pixels, so the page image must have a 32-bit format, and
        // the crop must lie wholly inside it. The caller asserts the right and bottom edges before
        // it calls.
        const QRgb* in = reinterpret_cast<const QRgb*>(page.constScanLine(top + y)) + left;
        BYTE* row = CSharedDib::GetPixelAddress(pDib, 0, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<BYTE>(qBlue(in[x]));
            row[3 * x + 1] = static_cast<BYTE>(qGreen(in[x]));
            row[3 * x + 2] = static_cast<BYTE>(qRed(in[x]));
        }
    }
    GlobalUnlock(hDib);
    // The caller owns the handle and must free it with GlobalFree.
    return hDib;
}

// The first differing pixel and how many differ; empty when the pictures are the same.
std::string MatchDifference(const MatchPicture& a, const MatchPicture& b)
{
    // Sizes are compared first because the loops below index both pictures by a's width and
    // height.
    if (a.width != b.width || a.height != b.height)
        return "sizes " + std::to_string(a.width) + "x" + std::to_string(a.height) + " and " + std::to_string(b.width) +
               "x" + std::to_string(b.height);
    long differing = 0;
    std::string first;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                // The post-increment is zero only at the first mismatch, so the place is noted
                // once while the count goes on. The scan runs row by row, so this is the topmost
                // mismatch, for example "3 pixels differ, first at 10,4".
                if (differing++ == 0)
                    first = " first at " + std::to_string(x) + "," + std::to_string(y);
            }
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ," + first;
}

// The mean of each pixel's largest channel difference.
double MatchMeanDistance(const MatchPicture& a, const MatchPicture& b)
{
    // Pixels (10, 20, 30) and (12, 20, 25) differ by 2, 0 and 5 and add 5 to the total. The loop
    // runs over a's bytes and reads b at the same index, so b must be no smaller than a. Two empty
    // pictures give 0.
    double total = 0;
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3)
        total += std::max({std::abs(a.rgb[i] - b.rgb[i]), std::abs(a.rgb[i + 1] - b.rgb[i + 1]),
                           std::abs(a.rgb[i + 2] - b.rgb[i + 2])});
    return a.rgb.empty() ? 0 : total / (a.rgb.size() / 3);
}

// Writes the small picture that the picture fills and picture objects load.
void WriteMatchPicture(const std::string& path)
{
    const int w = 32, h = 16;
    HGLOBAL hDib = CSharedDib::CreateDIB(w, h, nullptr, 24);
    auto* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Blue grows with x from 0 to 248, green with y from 0 to 240, and red drops from 230
            // to 20 at the middle column. No two rows or columns are alike, so a picture drawn
            // mirrored, upside down or shifted changes pixels.
            BYTE* p = CSharedDib::GetPixelAddress(pDib, x, y);
            p[0] = static_cast<BYTE>(x * 8), p[1] = static_cast<BYTE>(y * 16), p[2] = x < w / 2 ? 230 : 20;
        }
    GlobalUnlock(hDib);
    CSharedDib::SaveFile(path.c_str(), hDib, FALSE, 0);
    GlobalFree(hDib);
}

// Holds a live window with its document, builders for the page contents, and the two ways to
// render a page: PrintedPage and ExportedThroughTheMenu. The renderers, Origin() and the
// comparison all work on the document's current page, so m_nCurrentPage must be set before they
// are called.
class ExportPrintMatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Message boxes are answered with OK and their text is kept, so that a failed export can
        // show its reason and a successful run can be checked for having shown none.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDOK); });
        // Far smaller than the page, which is 1275 x 1650 pixels even at 150 dpi, so an export
        // limited to what the window shows could not match.
        window.Resize(400, 300);
        picturePath = folder.filePath("picture.bmp").toStdString();
        WriteMatchPicture(picturePath);
    }
    void TearDown() override
    {
        // The answers and the hook are set outside the fixture and would outlive it, and the
        // message box answer holds a pointer to it. The hook is cleared here too because a failed
        // ASSERT can leave a helper before the helper clears it.
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
        SetCommonDialogAnswer({});
    }

    CTelvaDoc& Doc() { return *window.doc; }
    // The corner of the current page in document coordinates; it has to be asked for again after
    // the current page changes.
    CPoint Origin() { return Doc().GetCurrentPageFrame().TopLeft(); }

    // Being a template, it hands back the object's own type, so callers can go on to use members
    // of the derived class.
    template <class T>
    T* Filled(T* obj, const FillRecord& fill)
    {
        obj->m_fill = fill;
        obj->RecalcBounds();
        return obj;
    }
    // A fill of one of the kinds that take two colours and a style number (or just a colour).
    static FillRecord Plain(LONG kind, COLORREF colour, LONG subKind = 0, COLORREF second = 0)
    {
        FillRecord fill;
        fill.kind = kind;
        fill.colour = colour;
        fill.subKind = subKind;
        fill.secondColour = second;
        return fill;
    }
    static FillRecord Solid(COLORREF colour) { return Plain(FillRecord::kSolid, colour); }
    FillRecord Gradient(LONG subKind, int angle)
    {
        FillRecord fill;
        fill.kind = FillRecord::kGradient;
        fill.subKind = subKind;
        fill.colour = RGB(250, 220, 0);
        fill.secondColour = RGB(20, 40, 200);
        fill.gradientSteps = 64;
        fill.gradientAngle = static_cast<SHORT>(angle);
        fill.centerOffsetX = 10;
        fill.centerOffsetY = -20;
        return fill;
    }
    FillRecord MultiColour()
    {
        // Takes the angle, steps and centre from Gradient and adds three colour stops, at 0, 40
        // and 100. The uneven middle stop makes a reversed gradient look different.
        FillRecord fill = Gradient(FillRecord::kMultiColor, 30);
        fill.stopBlock = new GradientStopBlock;
        const std::pair<double, COLORREF> stops[] = {
            {0, RGB(255, 0, 0)}, {40, RGB(0, 200, 0)}, {100, RGB(0, 0, 255)}};
        for (const auto& [position, colour] : stops) {
            // The count serves as the index of the next free stop and is then raised, so it must
            // start at zero in a new block.
            GradientStop& stop = fill.stopBlock->stops[fill.stopBlock->stopCount++];
            stop.position = position;
            stop.midpoint = 50;
            stop.colourModel = 2;
            stop.colour[0] = GetRValue(colour), stop.colour[1] = GetGValue(colour), stop.colour[2] = GetBValue(colour);
        }
        return fill;
    }
    FillRecord PictureFill(LONG kind)
    {
        FillRecord fill;
        fill.kind = kind;
        // The path is copied into the record's fixed array; snprintf cuts a longer path to fit and
        // still ends it with a null.
        std::snprintf(fill.picturePath, sizeof fill.picturePath, "%s", picturePath.c_str());
        return fill;
    }
    static FillRecord Hatch(LONG style)
    {
        return Plain(FillRecord::kHatch, RGB(255, 255, 200), style, RGB(120, 0, 60));
    }
    static FillRecord Pattern(LONG number)
    {
        return Plain(FillRecord::kPattern, RGB(0, 80, 0), number, RGB(220, 255, 220));
    }

    CDrawRectCurve* Rect(const CRect& r, const FillRecord& fill)
    {
        auto* rect = new CDrawRectCurve(r);
        // The corners are set before Filled calls RecalcBounds, so that they are in place when the
        // bounds are worked out again.
        rect->SetCornersFromBounds();
        return Filled(rect, fill);
    }
    CDrawEllipseCurve* Ellipse(const CRect& r, const FillRecord& fill)
    {
        auto* ellipse = new CDrawEllipseCurve(r);
        ellipse->SetCornersFromBounds();
        return Filled(ellipse, fill);
    }
    CDrawBezier* CurveOf(CTelvaObj* source, const CRect& r)
    {
        auto* curve = new CDrawBezier(r);
        source->ConvertToCurve(curve);
        // The source is used up: it is deleted once converted, so callers must not touch it again
        // or have put it on a page. Callers that need a certain fill set it on the returned curve.
        delete source;
        curve->RecalcBounds();
        return curve;
    }

    // On the page as the document adds its objects: they draw their fills through the document.
    void Place(CPage* page, CTelvaObj* obj)
    {
        obj->m_pDocument = &Doc();
        page->Add(obj);
    }

    // A hollow frame just inside the page, so that the exported area is the page's.
    void AddPageFrame(CPage* page, const CPoint& o)
    {
        // The frame runs from 560 to 11680 across and from 560 to 15280 down, measured from the
        // page's corner. Other objects have to stay inside it, or they would widen the exported
        // area.
        const CRect inside(o.x + kInset, o.y + kInset, o.x + kLetterW - kInset, o.y + kLetterH - kInset);
        Place(page, Rect(inside, Plain(FillRecord::kNone, 0)));
    }

    // Every object kind over the whole page, every fill among them.
    void AddEveryKind(CPage* page, const CPoint& o)
    {
        AddPageFrame(page, o);
        auto cell = [&](int column, int row) {
            // Cells are 2300 x 1600 twips with gaps of 400 both ways. The last one used, column 3
            // of row 6, ends at 11400 across and 14600 down, still inside the page frame.
            const int x = o.x + 1000 + column * 2700, y = o.y + 1000 + row * 2000;
            return CRect(x, y, x + 2300, y + 1600);
        };
        // Row 0: every gradient.
        const LONG gradients[] = {FillRecord::kLinear, FillRecord::kCenterLinear, FillRecord::kRadial,
                                  FillRecord::kConical};
        // The four gradients get the angles 0, 20, 40 and 60.
        for (int i = 0; i < 4; ++i)
            Place(page, Rect(cell(i, 0), Gradient(gradients[i], 20 * i)));
        // Row 1: square and multicolour gradients, an ellipse conical, a turned multicolour.
        Place(page, Rect(cell(0, 1), Gradient(FillRecord::kSquare, 15)));
        Place(page, Rect(cell(1, 1), MultiColour()));
        Place(page, Ellipse(cell(2, 1), Gradient(FillRecord::kConical, 45)));
        CDrawRectCurve* turned = Rect(cell(3, 1), MultiColour());
        turned->Rotate(0.9, 0.4, cell(3, 1).CenterPoint().x, cell(3, 1).CenterPoint().y);
        Place(page, turned);
        // Row 2: bitmap, texture and picture fills, a hatch.
        Place(page, Rect(cell(0, 2), PictureFill(FillRecord::kBitmap)));
        Place(page, Ellipse(cell(1, 2), PictureFill(FillRecord::kTexture)));
        Place(page, Rect(cell(2, 2), PictureFill(FillRecord::kPicture)));
        Place(page, Rect(cell(3, 2), Hatch(HS_DIAGCROSS)));
        // Row 3: pattern, a round rectangle, a line with arrows, a polygon of two parts.
        Place(page, Ellipse(cell(0, 3), Pattern(3)));
        auto* round = new CDrawRect(cell(1, 3));
        round->m_rectKind = CDrawRect::kRoundRect;
        round->m_roundness = CPoint(300, 200);
        Place(page, Filled(round, Solid(RGB(255, 160, 0))));
        const CRect lineCell = cell(2, 3);
        auto* line = new CDrawLine(lineCell);
        line->m_points[0] = lineCell.TopLeft();
        line->m_points[1] = lineCell.BottomRight();
        line->SetArrows(2, 5);
        // Called after the end points and the arrows are set, so that the bounds are worked out
        // from the finished line.
        line->RecalcBounds();
        Place(page, line);
        const CRect p = cell(3, 3);
        auto* polygon = new CPolyPolygon(p);
        // The first three points are a triangle that fills the cell; the other four are a shape
        // lying wholly inside it. How the overlap is painted therefore depends on the fill rule
        // for polygons of several parts, which both paths must apply alike.
        const POINT points[7] = {{p.left, p.bottom},       {p.right, p.bottom},       {p.CenterPoint().x, p.top},
                                 {p.left + 300, p.bottom - 200}, {p.right - 300, p.bottom - 200},
                                 {p.CenterPoint().x, p.top + 400}, {p.left + 600, p.bottom - 500}};
        // The counts split the point array in order, 0 to 2 and 3 to 6, and must add up to the 7
        // passed below.
        const INT counts[2] = {3, 4};
        polygon->SetPolygons(points, 7, counts, 2);
        polygon->m_fill = Solid(RGB(0, 160, 160));
        polygon->RecalcBounds();
        Place(page, polygon);
        // Row 4: auto-shapes, one turned, a curve with arrows.
        const int autoKinds[] = {31, 42, 50};
        for (int i = 0; i < 3; ++i) {
            auto* shape = new CDrawAutoShape(cell(i, 4));
            shape->m_kind = autoKinds[i];
            shape->ResetCorners();
            if (i == 1)
                shape->RotateInDocument(0.5, cell(i, 4).CenterPoint().x, cell(i, 4).CenterPoint().y);
            Place(page, Filled(shape, i == 2 ? Gradient(FillRecord::kRadial, 0) : Solid(RGB(200, 0, 200))));
        }
        auto* rounded = new CDrawRectCurve(cell(3, 4));
        rounded->m_roundness = 0.4;
        CDrawBezier* arrowed = CurveOf(rounded, cell(3, 4));
        arrowed->SetArrows(1, 3);
        // CurveOf has already worked out the bounds, but before the curve had arrows, so it is
        // done again.
        arrowed->RecalcBounds();
        Place(page, arrowed);
        // Row 5: a contour and a shadow, a group of a gradient and a picture, a turned picture.
        for (int i = 0; i < 2; ++i) {
            CDrawBezier* curve = CurveOf(Ellipse(cell(i, 5), Solid(RGB(90, 90, 255))), cell(i, 5));
            // The ellipse that carried the fill was deleted in CurveOf, so the curve is given its
            // own.
            curve->m_fill = Solid(RGB(90, 90, 255));
            curve->passiveEffects = new CPassiveEffects;
            if (i == 1) {
                ShadowParams shadow;
                shadow.type = 1;
                curve->passiveEffects->AddEffect(new CPassiveEffectShadow(CPassiveEffectBase::kShadow, shadow));
            } else {
                ContourParams contour;
                contour.offset = 80;
                contour.steps = 3;
                contour.direction = ContourParams::kInside;
                curve->passiveEffects->AddEffect(new CPassiveEffectContour(CPassiveEffectBase::kContour, contour));
            }
            // The effects are built from the curve as it stands, so this comes after its fill and
            // parameters are set; the bounds are worked out again afterwards, with the effects
            // present.
            curve->passiveEffects->UpdateEffects(nullptr, curve);
            curve->RecalcBounds();
            Place(page, curve);
        }
        const CRect g = cell(2, 5);
        CObList members;
        CTelvaObj* halves[2] = {Rect(CRect(g.left, g.top, g.CenterPoint().x, g.bottom), Gradient(FillRecord::kLinear, 90)),
                                new CImage(CRect(g.CenterPoint().x, g.top, g.right, g.bottom), picturePath.c_str(), &Doc())};
        // Place sets the document only on the group itself, so the members get it here; without it
        // they could not draw their fills through the document.
        for (CTelvaObj* half : halves) {
            half->m_pDocument = &Doc();
            members.AddTail(half);
        }
        Place(page, new CGroupObj(CRect(), &members));
        auto* picture = new CImage(cell(3, 5), picturePath.c_str(), &Doc());
        picture->Rotate(0.8, 0.6, cell(3, 5).CenterPoint().x, cell(3, 5).CenterPoint().y);
        Place(page, picture);
        // Row 6: a blend of two ellipses.
        auto end = [&](int column, COLORREF colour) { return CurveOf(Ellipse(cell(column, 6), Solid(colour)), cell(column, 6)); };
        // The two ends are handed to the blend and not placed on the page themselves, so their
        // document pointer is set by hand.
        CDrawBezier* from = end(0, RGB(255, 0, 0));
        from->m_pDocument = &Doc();
        from->m_fill = Solid(RGB(255, 0, 0));
        CDrawBezier* to = end(3, RGB(0, 0, 255));
        to->m_pDocument = &Doc();
        to->m_fill = Solid(RGB(0, 0, 255));
        auto* blend = new CBlendTwoObjects(CRect(cell(0, 6).TopLeft(), cell(3, 6).BottomRight()), 4, 0, 0, 1, FALSE,
                                           from, to, nullptr);
        // The path positions are set up before the blend is calculated, and both are done before
        // the page receives the object.
        blend->InitPathPositions();
        blend->RecalcBlend();
        Place(page, blend);
    }

    // A facing document of three pages whose pages 1 and 2 share a single-page master.
    void MakeFacingDocument()
    {
        // Starts the document afresh, so nothing from an earlier part of the test remains on its
        // pages. The page size and the facing flag follow before any page origin is asked for.
        Doc().OnNewDocument();
        Doc().m_sizePage = CSize(kLetterW, kLetterH);
        Doc().m_bFacingPages = TRUE;
        Doc().m_pages.Add(new CPage);
        Doc().m_pages.Add(new CPage);
        auto* master = new CPage;
        master->m_bMaster = 1;
        master->m_nKind = 1;
        // Pages find their master by this name, so it must equal the m_strMasterName given to
        // pages 1 and 2 below.
        master->m_strName = "Q-Match";
        Doc().m_masters.Add(master);
        // The master's objects are laid out from (0, 0), while those of pages 1 and 2 start at the
        // page's own origin. Both pages must show the same master objects at their own place.
        const CPoint o(0, 0);
        Place(master, Rect(CRect(o.x + 1000, o.y + 800, o.x + kLetterW - 1000, o.y + 2000), Gradient(FillRecord::kLinear, 0)));
        Place(master, Ellipse(CRect(o.x + 1000, o.y + 13000, o.x + 4000, o.y + 15000), Hatch(HS_CROSS)));
        for (int index : {1, 2}) {
            CPage* page = Doc().GetPage(index);
            page->m_strMasterName = "Q-Match";
            // Must come before Origin(), which reads the frame of the current page.
            Doc().m_nCurrentPage = index;
            const CPoint at = Origin();
            AddPageFrame(page, at);
            Place(page, Rect(CRect(at.x + 2000, at.y + 3000, at.x + 8000, at.y + 7000), Gradient(FillRecord::kRadial, 0)));
            Place(page, Ellipse(CRect(at.x + 3000, at.y + 8000, at.x + 9000, at.y + 12000), PictureFill(FillRecord::kTexture)));
            Place(page, MakeArtisticTextLine(window.view, "Quillomark\r", at + CPoint(5000, 14000), 720));
        }
        // A table of three rows and two columns on the right page.
        Doc().m_nCurrentPage = 2;
        const CPoint right = Origin();
        auto* table = new CTable(CRect(right.x + 9000, right.y + 3000, right.x + 11400, right.y + 5160), 3, 2);
        table->CreateCells(window.view);
        Place(Doc().GetPage(2), table);
        // Frames of formatted text flowing through the left page.
        Doc().m_nCurrentPage = 1;
        // The story is made with page 1 current, and that page stays current on return; the test
        // picks a page itself before it renders.
        ThreeFrameStory story;
        EXPECT_TRUE(story.Make(Doc(), *window.view));
    }

    // The current page through File > Print's path, at the resolution, on paper of the page's size.
    QImage PrintedPage(int dpi)
    {
        CTelvaView& view = *window.view;
        CPrintInfo info;
        // The checks here are EXPECT and not ASSERT because an ASSERT returns without a value and
        // so does not compile in a function that returns an image. The preparation also supplies
        // the printer DC used just below.
        EXPECT_TRUE(view.OnPreparePrinting(&info));
        QImage page;
        HDC hdc = CreatePrinterPreviewDC(info.m_pPD->m_pd.hDC, dpi, &page);
        EXPECT_NE(hdc, nullptr);
        if (hdc == nullptr)
            return page;
        CDC dc;
        dc.Attach(hdc);
        dc.m_bPrinting = TRUE;
        // With no unprintable margin, pixel (0, 0) of the image is the corner of the page. An
        // offset would shift the crop taken from it against the export.
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 0);
        view.OnBeginPrinting(&dc, &info);
        // Print pages count from the job's first page and document pages from zero: with a first
        // page of 1, document page 2 prints as page 3.
        info.m_nCurPage = info.GetMinPage() + static_cast<UINT>(Doc().m_nCurrentPage);
        view.OnPrepareDC(&dc, &info);
        view.OnPrint(&dc, &info);
        view.OnEndPrinting(&dc, &info);
        // The DC paints into the local image, so it is deleted before the image is returned.
        dc.DeleteDC();
        return page;
    }

    // The current page through File > Export to the file at the resolution, from the window.
    bool ExportedThroughTheMenu(const std::string& path, int dpi)
    {
        // Positions in the dialog's resolution list: 3 for 150 dpi, and 5 for any other value,
        // which the callers use for 300.
        const int index = dpi == 150 ? 3 : 5;
        // The hook may meet more than one dialog in an export. Only the one with a resolution list
        // gets a choice made; whichever dialog it is, OK is then pressed.
        ModalLoop::SetTestHook([index](CWnd* wnd) {
            if (CWnd* list = wnd->GetDlgItem(CBitmapExportDlg::kResolutionList)) {
                list->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index), 0);
                // CB_SETCURSEL does not notify the parent, so the message a user's choice would
                // send is sent by hand; without it the dialog would not learn of the new
                // resolution.
                wnd->SendMessage(WM_COMMAND, MAKEWPARAM(CBitmapExportDlg::kResolutionList, CBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(list->m_hWnd));
            }
            wnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
        const BOOL written = window.view->ExportToFile(path.c_str());
        ModalLoop::SetTestHook({});
        return written != FALSE;
    }

    // Every format at both resolutions for the current page.
    void ExpectEveryFormatMatchesThePrintedPage(const std::string& name)
    {
        const CRect frame = Doc().GetCurrentPageFrame();
        const CRect area = window.view->GetExportPageArea();
        // Checks the 480-twip offset on which the pixel arithmetic rests. At any other offset the
        // crop could start in the middle of a pixel and the pictures would differ for that reason
        // alone.
        ASSERT_EQ(area.TopLeft(), frame.TopLeft() + CSize(kInset - 80, kInset - 80)) << name;
        const char* const formats[] = {"bmp", "png", "tif", "tga", "pcx", "gif", "jpg"};
        for (int dpi : {150, 300}) {
            // Printed once for each resolution and compared with all seven formats.
            const QImage page = PrintedPage(dpi);
            // Also stops here when PrintedPage failed and returned an empty image, whose width is
            // 0.
            ASSERT_EQ(page.width(), kLetterW * dpi / 1440) << name;
            const int width = area.Width() * dpi / 1440, height = area.Height() * dpi / 1440;
            // The area is in document coordinates, so the page's corner is taken off first. 480
            // twips become 50 pixels at 150 dpi and 100 at 300.
            const int left = (area.left - frame.left) * dpi / 1440, top = (area.top - frame.top) * dpi / 1440;
            ASSERT_LE(left + width, page.width());
            ASSERT_LE(top + height, page.height());
            HGLOBAL hPrinted = MatchCropToDib(page, left, top, width, height, dpi);
            const MatchPicture printed = MatchPictureOf(hPrinted);
            for (const std::string format : formats) {
                SCOPED_TRACE(name + " " + format + " at " + std::to_string(dpi) + " dpi");
                // The file's extension is all that tells the export which format to write; no
                // format is passed along with the path.
                const std::string path = folder.filePath(QString::fromStdString(name + "." + format)).toStdString();
                ASSERT_TRUE(ExportedThroughTheMenu(path, dpi)) << (messages.empty() ? "" : messages.back());
                CSharedDib exported(path.c_str());
                ASSERT_NE(exported.GetDIBHandle(), nullptr);
                const MatchPicture written = MatchPictureOf(exported.GetDIBHandle());
                if (format == "gif" || format == "jpg") {
                    // The printed picture through the same palette or encoder.
                    CSharedDib reference(CSharedDib::CopyHandle(hPrinted));
                    if (format == "gif") {
                        CRasterExportParams params;
                        params.nPixelWidth = width, params.nPixelHeight = height;
                        params.nResolutionX = params.nResolutionY = dpi;
                        params.nColorMode = CRasterExportParams::kPaletted;
                        params.nBitCount = 8;
                        reference.ConvertForExport(24, &params, nullptr);
                    }
                    const std::string again = folder.filePath(QString::fromStdString("printed." + format)).toStdString();
                    // Accepts any options dialog that saving opens with its settings unchanged, as
                    // the hook did during the export.
                    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
                    ASSERT_EQ(CSharedDib::SaveFile(again.c_str(), reference.GetDIBHandle(), FALSE, 0), CSharedDib::kSaved);
                    ModalLoop::SetTestHook({});
                    CSharedDib readBack(again.c_str());
                    EXPECT_EQ(MatchDifference(written, MatchPictureOf(readBack.GetDIBHandle())), "");
                    // The check above would pass if palette or encoder spoiled both pictures
                    // alike, so the export is also held near the untouched printed picture: on
                    // average at most 6 of 255 levels off for JPEG and 12 for GIF.
                    EXPECT_LE(MatchMeanDistance(written, printed), format == "jpg" ? 6.0 : 12.0);
                } else {
                    EXPECT_EQ(MatchDifference(written, printed), "");
                }
                // The file name does not contain the resolution, so the 300 dpi export uses the
                // same path. Removing the file keeps an old one from being taken for the new
                // export.
                std::remove(path.c_str());
            }
            GlobalFree(hPrinted);
        }
        // The streamed text is evaluated only when the check fails, and then there is at least one
        // message for front() to return.
        EXPECT_TRUE(messages.empty()) << messages.front();
    }

    // Deletes its directory when destroyed. Being declared first it goes last, after the window
    // whose document uses the picture file in it.
    QTemporaryDir folder;
    std::string picturePath;
    ViewWindow window;
    CTelvaApp app;   // the fill renderers paint through the application, made after the window's
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(ExportPrintMatch, EveryPictureFormatAtBothResolutionsIsThePrintedPage)
{
    Doc().OnNewDocument();
    Doc().m_sizePage = CSize(kLetterW, kLetterH);
    AddEveryKind(Doc().GetCurrentPage(), Origin());
    ExpectEveryFormatMatchesThePrintedPage("kinds");

    MakeFacingDocument();
    // The story's last frame prints its text on the left page and the table its grid on the
    // right one, where nothing else lies.
    struct Inked {
        // An index into the document's pages, as in m_nCurrentPage.
        int page;
        CRect place;   // twips from the page's corner
        // The number of dark pixels that must be exceeded.
        int pixels;
    };
    // Comparing export with print would also pass if both left the text or the table out, so the
    // printed pages are first checked for ink. At 150 dpi the first place covers 250 x 666 pixels
    // and the second 270 x 250; the table, from 9000 to 11400 twips across, lies 100 twips inside
    // its place.
    for (const Inked& c : {Inked{1, CRect(9100, 6500, 11500, 12900), 500}, Inked{2, CRect(8900, 2900, 11500, 5300), 100}}) {
        Doc().m_nCurrentPage = c.page;
        const QImage printed = PrintedPage(150);
        int inked = 0;
        for (int y = c.place.top * 150 / 1440; y < c.place.bottom * 150 / 1440; ++y)
            for (int x = c.place.left * 150 / 1440; x < c.place.right * 150 / 1440; ++x)
                inked += qGray(printed.pixel(x, y)) < 100;
        // A pixel counts as ink when its grey value is below 100, so pale antialiased edges add
        // nothing.
        EXPECT_GT(inked, c.pixels) << "page " << c.page;
    }
    // The names "left" and "right" go into the file names and the failure traces, which tells the
    // two pages apart.
    for (int index : {1, 2}) {
        Doc().m_nCurrentPage = index;
        ExpectEveryFormatMatchesThePrintedPage(index == 1 ? "left" : "right");
    }
}

}  // namespace picture_export_print_match_tests
