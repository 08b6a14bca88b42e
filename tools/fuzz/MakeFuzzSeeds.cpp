// Writes the fuzz targets' seed inputs with the program's own writers: documents of every file
// version holding every kind of object, the objects one by one as the archive stores them,
// document files, pictures of every depth and header the readers take, and the data files.
//
//   quillomark-fuzz-seeds <folder>      (writes <folder>/<target>/seed-*)
//
// The gradient presets, the word list, the tips and the start-up picture come from the program
// folder (tools/fuzz/make-seeds.sh copies them).
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ContourParams.h"
#include "core/ParaFormat.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "curves/ShapeCurve.h"
#include "effects/BlendTwoObjects.h"
#include "export/PdfFontWriter.h"
#include "export/TrueTypeSubsetter.h"
#include "effects/EffectEnvelope.h"
#include "effects/EffectPerspective.h"
#include "effects/EnvelopeShape.h"
#include "effects/PassiveEffectClips.h"
#include "effects/PassiveEffectContour.h"
#include "effects/PassiveEffectShadow.h"
#include "effects/PassiveEffectExtrude.h"
#include "model/Effects.h"
#include "model/PassiveEffects.h"
#include "imaging/Image.h"
#include "model/DrawPenBrush.h"
#include "model/GroupObj.h"
#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/NativeObjectPayload.h"
#include "model/Pasteboard.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/TelvaOleObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/storage/Storage.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawAutoShape.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "model/EmbeddedPackage.h"
#include "shapes/DrawRect.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/PolyPolygon.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/GlyphOutline.h"
#include "text/artistic/TextOnCurve.h"
#include "text/blocks/OTTextBlock.h"
#include "text/variants/LabelTextBlock.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/RoTextBlock.h"
#include "text/variants/Table.h"
#include "text/compose/FrameCurve.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace {

typedef std::vector<BYTE> Bytes;

// The output folder, set once by main before the first writer runs. WriteSeed builds its paths
// under it, and WriteDocumentSeeds puts its scratch file there.
std::string g_folder;

// Creates <folder>/<target> when it is not there yet and writes the bytes as one file. A second
// seed of the same target and name replaces the first, which is why loops put an index, a depth or
// a version into the name. Empty bytes give an empty file. A failure ends the whole program with
// status 1 and leaves the seeds already written in place.
void WriteSeed(const char* target, const std::string& name, const Bytes& bytes)
{
    const std::string folder = g_folder + "/" + target;
    QDir().mkpath(QString::fromStdString(folder));
    const std::string path = folder + "/seed-" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    // With an item size of 1, fwrite returns the number of bytes written, so a short write, as on
    // a full disk, is caught as well as a failed open.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        std::fprintf(stderr, "quillomark-fuzz-seeds: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::fclose(file);
}

// Runs the given writer on an archive over a memory file and returns what it wrote. The document
// is attached first, so that objects which look for their document while they are stored find this
// one.
Bytes Store(CTelvaDoc& doc, const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.AttachToArchive(ar);
        write(ar);
        // Close flushes what the archive still buffers into the memory file. The bytes are read
        // after that and after the archive is gone; read earlier, the end of the seed could be
        // missing.
        ar.Close();
    }
    const BYTE* data = file.GetData();
    return Bytes(data, data + file.GetLength());
}

// ---- Pictures --------------------------------------------------------------------------------

// A small picture with a colour on every row and column.
QImage Sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red grows with the column and green with the row, while blue wraps at 256. At 11 x 7, the
    // pixel (10, 6) gets red 10 * 255 / 11 = 231, green 6 * 255 / 7 = 218 and blue 640 % 256 =
    // 128.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) * 40 % 256));
    return image;
}

// A packed DIB of the sample picture at that depth, captured as the program captures bitmaps.
Bytes CapturedDib(WORD bitCount)
{
    // The sample goes into a 32-bit bitmap first, and CaptureBitmap then makes the DIB of the
    // depth asked for. A Format_RGB32 row of 9 pixels takes 36 bytes with no padding, so all 5
    // rows are 180 bytes and can be handed over in one piece.
    CBitmap bitmap;
    bitmap.CreateBitmap(9, 5, 1, 32, nullptr);
    const QImage image = Sample(9, 5);
    bitmap.SetBitmapBits(static_cast<DWORD>(image.sizeInBytes()), image.constBits());
    HGLOBAL hDib = CSharedDib::CaptureBitmap(&bitmap, BI_RGB, bitCount, nullptr);
    Bytes bytes;
    // A failed capture gives a null handle, which is neither locked nor freed here; the empty
    // vector returned then tells the caller to skip that depth.
    if (const BYTE* p = hDib ? static_cast<const BYTE*>(GlobalLock(hDib)) : nullptr) {
        bytes.assign(p, p + GlobalSize(hDib));
        GlobalUnlock(hDib);
    }
    // The handle belongs to this function once the capture returns, so it is freed after its bytes
    // are copied, even when the lock gave nothing.
    if (hDib)
        GlobalFree(hDib);
    return bytes;
}

// These store a value in the machine's own byte order, which on a little-endian machine is the
// order DIB headers use. They copy by memcpy because an offset such as 2 in a BMP file header is
// not aligned for a DWORD. The vector must already reach past the bytes written, since neither
// function grows it.
void Put16(Bytes& b, size_t at, WORD v) { std::memcpy(&b[at], &v, 2); }
void Put32(Bytes& b, size_t at, DWORD v) { std::memcpy(&b[at], &v, 4); }

// A BMP file of a packed DIB: the file header before it, the rows after header, masks and table.
Bytes BmpFile(const Bytes& dib, DWORD bitsOffset)
{
    // The file header takes 14 bytes: the letters "BM", the file size at offset 2, four reserved
    // bytes left zero and the offset of the rows at 10. The caller counts bitsOffset from the
    // start of the DIB, so 14 is added: a 40-byte header without a table gives 54.
    Bytes file(14 + dib.size());
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<DWORD>(file.size()));
    Put32(file, 10, 14 + bitsOffset);
    std::copy(dib.begin(), dib.end(), file.begin() + 14);
    return file;
}

// A 4 x 3 DIB with a header of that size (40, 108 or 124) and its masks, 16 or 32 bits a pixel.
Bytes BitfieldsDib(DWORD headerSize, WORD bitCount, DWORD* bitsOffset)
{
    // The first row of masks is 5-6-5 for 16 bits a pixel, the second 8-8-8 for 32 bits. The order
    // is red, green, blue, as the bit-field header expects.
    const DWORD masks[2][3] = {{0xF800, 0x07E0, 0x001F}, {0x00FF0000, 0x0000FF00, 0x000000FF}};
    const DWORD* m = masks[bitCount == 32 ? 1 : 0];
    // Rows are padded to whole 32-bit words. Four pixels of 16 bits give (64 + 31) / 32 * 4 = 8
    // bytes, and four of 32 bits give (128 + 31) / 32 * 4 = 16.
    const DWORD stride = (4 * bitCount + 31) / 32 * 4;
    // A 40-byte header has no room for masks, so they follow it in 12 extra bytes. The 108- and
    // 124-byte headers hold them inside, at the same offset 40, and need nothing extra.
    const DWORD tables = headerSize == 40 ? 12 : 0;
    // The vector starts as zeros, so every header field not set below stays zero. With a 40-byte
    // header and 16 bits a pixel the size is 40 + 12 + 8 * 3 = 76 bytes.
    Bytes dib(headerSize + tables + stride * 3);
    // The fields in order: header size, width 4, height 3 (positive, so the rows run from the
    // bottom up), one plane, bits a pixel, compression and the size of the rows.
    Put32(dib, 0, headerSize);
    Put32(dib, 4, 4);
    Put32(dib, 8, 3);
    Put16(dib, 12, 1);
    Put16(dib, 14, bitCount);
    Put32(dib, 16, BI_BITFIELDS);
    Put32(dib, 20, stride * 3);
    for (int c = 0; c < 3; ++c)
        Put32(dib, 40 + 4 * c, m[c]);   // after a plain header, or the larger header's own masks
    // Fills the rows with bytes that differ from their neighbours. With a 40-byte header the first
    // index is 52, and 52 * 37 = 1924 is cut to 132.
    for (size_t i = headerSize + tables; i < dib.size(); ++i)
        dib[i] = static_cast<BYTE>(i * 37);
    *bitsOffset = headerSize + tables;
    return dib;
}

// The image encoded in memory by Qt's writer for that format. The result of save is not looked at:
// a format Qt cannot write leaves the bytes empty, which the loop over the formats tests before it
// writes a seed.
Bytes Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(bytes.begin(), bytes.end());
}

void WritePictureSeeds()
{
    // One captured DIB of each depth serves three targets: as it is for the OLE picture, and
    // behind a BMP file header for the picture reader and the start-up picture.
    for (WORD bits : {1, 4, 8, 16, 24, 32}) {
        const Bytes dib = CapturedDib(bits);
        if (dib.empty())
            continue;
        const std::string name = "captured-" + std::to_string(bits) + "bpp";
        WriteSeed("ole_picture", name + ".dib", dib);
        // The rows begin after the 40-byte header and the colour table. The table's size is asked
        // from the DIB itself, because it depends on the depth.
        const DWORD offset = static_cast<DWORD>(40 + CSharedDib::GetColorTableSize(dib.data()));
        const Bytes bmp = BmpFile(dib, offset);
        WriteSeed("dib", name + ".bmp", bmp);
        WriteSeed("startup_picture", name + ".bmp", bmp);
    }
    // Three header sizes by two depths give six bit-field files, for example
    // "bitfields-v108-16bpp.bmp". Both readers of BMP files get the same six.
    for (DWORD header : {40u, 108u, 124u}) {
        for (WORD bits : {16, 32}) {
            DWORD offset = 0;
            const Bytes bmp = BmpFile(BitfieldsDib(header, bits, &offset), offset);
            const std::string name = "bitfields-v" + std::to_string(header) + "-" + std::to_string(bits) + "bpp.bmp";
            WriteSeed("dib", name, bmp);
            WriteSeed("startup_picture", name, bmp);
        }
    }
    const QImage sample = Sample(11, 7);
    // The format's name in lower case becomes the file's extension, as in "seed-sample.png".
    // Formats that gave no bytes are passed over, so the set written depends on the Qt plugins
    // installed.
    for (const char* format : {"PNG", "JPEG", "GIF", "TIFF", "BMP"}) {
        const Bytes bytes = Encoded(sample, format);
        if (!bytes.empty())
            WriteSeed("dib", std::string("sample.") + QString(format).toLower().toStdString(), bytes);
    }
    // The same picture with a palette, because a PNG of indexed pixels takes another way through a
    // reader than one of direct colours.
    const Bytes indexed = Encoded(sample.convertToFormat(QImage::Format_Indexed8), "PNG");
    WriteSeed("dib", "indexed.png", indexed);
}

// ---- Documents and objects ------------------------------------------------------------------

FillRecord GradientFill()
{
    // A gradient from red to blue in 32 steps at 45 degrees; the fields not set here keep the
    // defaults of the record.
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    fill.colour = RGB(255, 0, 0);
    fill.secondColour = RGB(0, 0, 255);
    fill.gradientSteps = 32;
    fill.gradientAngle = 45;
    return fill;
}

// An object with the given kind of fill, made on the heap for the caller to hand to a document,
// page or group. Two colours are set whatever the kind, so kinds that need a second colour find
// one.
CDrawPenBrush* FilledObject(const CRect& bounds, LONG kind)
{
    auto* object = new CDrawPenBrush(bounds);
    object->m_fill.kind = kind;
    object->m_fill.colour = RGB(10, 120, 200);
    object->m_fill.secondColour = RGB(250, 250, 0);
    // This replaces the whole record, the two colours above included, so a gradient object runs
    // from red to blue.
    if (kind == FillRecord::kGradient)
        object->m_fill = GradientFill();
    // These three kinds refer to a picture by its path. The path is relative, and no such picture
    // is written by this program.
    if (kind == FillRecord::kBitmap || kind == FillRecord::kTexture || kind == FillRecord::kPicture)
        std::strcpy(object->m_fill.picturePath, "picture.png");
    return object;
}

// The list is a local that holds plain pointers, so it can go once the group is built while the
// members live on. The rectangle passed is empty. In a nested call the inner group is complete
// before the outer one takes it as a member.
CGroupObj* Group(std::initializer_list<CTelvaObj*> members)
{
    CObList list;
    for (CTelvaObj* member : members)
        list.AddTail(member);
    return new CGroupObj(CRect(), &list);
}

// A curve from an ellipse with a contour of three rings inside it, or with a soft shadow, both
// built from its outline.
CDrawBezier* EffectCurve(const CRect& cell, BOOL bShadow)
{
    // The ellipse serves as a source for the outline and is deleted once ConvertToCurve has filled
    // the curve. Its corners are set from the bounds before the conversion. The caller owns the
    // curve returned.
    auto* source = new CDrawEllipseCurve(cell);
    source->SetCornersFromBounds();
    auto* curve = new CDrawBezier(source->m_rcBounds);
    source->ConvertToCurve(curve);
    delete source;
    // The list of effects must exist before an effect is added, and it is made here for either
    // branch.
    curve->passiveEffects = new CPassiveEffects;
    if (bShadow) {
        ShadowParams params;
        params.type = 1;
        curve->passiveEffects->AddEffect(new CPassiveEffectShadow(CPassiveEffectBase::kShadow, params));
    } else {
        // The three rings lie inside the outline, 40 units being set as their offset.
        ContourParams params;
        params.offset = 40;
        params.steps = 3;
        params.direction = ContourParams::kInside;
        curve->passiveEffects->AddEffect(new CPassiveEffectContour(CPassiveEffectBase::kContour, params));
    }
    // The effect has to be in the list before the update, which builds it from the curve's
    // finished outline. The bounds are computed last, when the effect's own geometry exists.
    curve->passiveEffects->UpdateEffects(nullptr, curve);
    curve->RecalcBounds();
    return curve;
}

// A curve from a rectangle extruded with a small back, turned and tilted, its solid built from
// its outline.
CDrawBezier* ExtrudedCurve(const CRect& cell)
{
    auto* source = new CDrawRectCurve(cell);
    source->SetCornersFromBounds();
    auto* curve = new CDrawBezier(source->m_rcBounds);
    source->ConvertToCurve(curve);
    delete source;
    // The fields not set here keep the defaults of the block. The light comes as a direction
    // vector, the turn and the tilt as separate values, and the sides get a colour of their own.
    ExtrudeParameterBlock params;
    params.extrusionType = 1;
    params.depth = 360;
    params.lightDirection = CVector3D(0, -0.5, -0.5);
    params.turn = 20;
    params.tilt = 60;
    params.sideColour = RGB(0, 90, 160);
    curve->passiveEffects = new CPassiveEffects;
    curve->passiveEffects->AddEffect(new CPassiveEffectExtrude(CPassiveEffectBase::kExtrude, params));
    // As in EffectCurve, the solid is built after the outline and the parameters are in place, and
    // the bounds follow it.
    curve->passiveEffects->UpdateEffects(nullptr, curve);
    curve->RecalcBounds();
    return curve;
}

// One of each basic shape, a curve converted from a rounded rectangle, and a shape whose clip
// effect holds a group.
void AddShapes(CTelvaDoc& doc, const CPoint& o)
{
    // The first cell is 600 x 400 and starts 2000 below the page's corner. Other shapes are placed
    // by adding an offset to it: steps of 700 leave gaps of 100 between columns, and steps of 600
    // leave gaps of 200 between rows.
    const CRect cell(o.x, o.y + 2000, o.x + 600, o.y + 2400);
    auto* line = new CDrawLine(cell);
    // The line runs along the cell's diagonal, from its top left corner to its bottom right one.
    line->m_points[0] = cell.TopLeft();
    line->m_points[1] = cell.BottomRight();
    line->SetArrows(2, 5);
    doc.Add(line);
    auto* rect = new CDrawRect(cell + CPoint(700, 0));
    rect->m_rectKind = CDrawRect::kRoundRect;
    rect->m_roundness = CPoint(100, 80);
    doc.Add(rect);
    auto* rounded = new CDrawRectCurve(cell + CPoint(1400, 0));
    rounded->m_roundness = 0.3;
    doc.Add(rounded);
    auto* pie = new CDrawEllipseCurve(cell + CPoint(2100, 0));
    pie->SetCornersFromBounds();
    pie->UpdateKind(TRUE);
    doc.Add(pie);
    auto* polygon = new CPolyPolygon(cell + CPoint(2800, 0));
    // One flat list of points serves both polygons. The counts cut it into a triangle of 3 and an
    // outline of 4 points, so they must add up to the 7 passed along with it.
    const POINT points[7] = {{o.x + 2800, o.y + 2400}, {o.x + 3400, o.y + 2400}, {o.x + 3100, o.y + 2000},
                             {o.x + 2900, o.y + 2300}, {o.x + 3300, o.y + 2300}, {o.x + 3100, o.y + 2100},
                             {o.x + 3000, o.y + 2200}};
    const INT counts[2] = {3, 4};
    polygon->SetPolygons(points, 7, counts, 2);
    doc.Add(polygon);
    // The rounded rectangle is a temporary source and never enters the document. The curve takes
    // its outline, then gets its arrows and new bounds before it is added.
    auto* source = new CDrawRectCurve(cell + CPoint(0, 600));
    source->m_roundness = 0.5;
    auto* curve = new CCurveCore(source->m_rcBounds);
    source->ConvertToCurve(curve);
    curve->SetArrows(1, 3);
    curve->RecalcBounds();
    delete source;
    doc.Add(curve);
    // The same conversion with an ellipse and the other curve class, one column pair further on.
    // The corners are set first, as in EffectCurve.
    auto* bezierSource = new CDrawEllipseCurve(cell + CPoint(1400, 600));
    bezierSource->SetCornersFromBounds();
    auto* bezier = new CDrawBezier(bezierSource->m_rcBounds);
    bezierSource->ConvertToCurve(bezier);
    bezier->RecalcBounds();
    delete bezierSource;
    doc.Add(bezier);
    // Auto-shapes with no adjustment, one adjustment and two, rotated and not.
    const int autoKinds[] = {31, 33, 42, 48, 50, 54};
    // The column number rises with each shape, so the six shapes stand at 0, 700, up to 3500 in
    // the row 1200 below the first cell.
    int column = 0;
    for (int kind : autoKinds) {
        auto* shape = new CDrawAutoShape(cell + CPoint(700 * column++, 1200));
        shape->m_kind = kind;
        // The corners are reset after the kind is set and before the turn, since resetting them
        // afterwards would work against the rotation.
        shape->ResetCorners();
        // One of the six kinds is turned, by 0.5 about the centre of its own bounds, so that the
        // row holds both turned and upright shapes.
        if (kind == 42)
            shape->RotateInDocument(0.5, shape->m_rcBounds.CenterPoint().x, shape->m_rcBounds.CenterPoint().y);
        doc.Add(shape);
    }
    auto* clipped = new CDrawRectCurve(cell + CPoint(700, 600));
    // The object inside the clip has the cell's size but lies 50 units further right and down. It
    // therefore reaches past the clipping shape on two sides and is covered by it in part.
    clipped->m_pEffects = new CPassiveEffects;
    clipped->m_pEffects->AddEffect(new CPassiveEffectClips(
        CPassiveEffectBase::kClips, Group({FilledObject(cell + CPoint(750, 650), 1)})));
    doc.Add(clipped);
    doc.Add(EffectCurve(cell + CPoint(2100, 600), FALSE));
    doc.Add(EffectCurve(cell + CPoint(2800, 600), TRUE));
    doc.Add(ExtrudedCurve(cell + CPoint(3500, 600)));
}

// Curves with distortion effects, as the archive writes an object: a bent envelope, a dragged
// perspective, and an envelope over a perspective.
// An ellipse's curve with a raised perspective (k = 1), a bent envelope (k = 0) or both (k = 2).
CDrawBezier* DistortedCurve(const CRect& box, int k)
{
    // Makes an envelope over the box and bends it: point 2 is moved to 300 above the middle of the
    // top edge. The bend is done on a local shape, and the effect on the heap then takes its state
    // from that shape.
    auto bentEnvelope = [&]() {
        const WORD settings[3] = {CEnvelopeShape::kSingleArc, CEffectEnvelope::kPutty, 0};
        CEnvelopeShape shape(box.left, box.top, box.right, box.bottom, settings);
        shape.ConstrainedMove(2, box.CenterPoint().x, box.top - 300);
        auto* pEnvelope = new CEffectEnvelope;
        pEnvelope->SetFromShape(shape);
        return pEnvelope;
    };
    auto raisedPerspective = [&]() {
        auto* pPerspective = new CEffectPerspective(box.left, box.top, box.right, box.bottom);
        // The four current points are copied to the saved ones before the handle moves, so the
        // saved set keeps the unmoved state. Copying after the move would make both sets alike.
        std::copy(pPerspective->m_current, pPerspective->m_current + 4, pPerspective->m_saved);
        // Handle 2 goes to the right edge, 300 above the top of the box.
        pPerspective->MoveHandleTo(2, box.right, box.top - 300, nullptr);
        return pPerspective;
    };
    auto* pSource = new CDrawEllipseCurve(box);
    pSource->SetCornersFromBounds();
    auto* pCurve = new CDrawBezier(box);
    pSource->ConvertToCurve(pCurve);
    delete pSource;
    // The two tests overlap on purpose of the three cases: k = 0 attaches the envelope, k = 1 the
    // perspective, and k = 2 passes both tests. The order matters for k = 2, where the envelope
    // comes second and so lies over the perspective.
    if (k != 0)
        pCurve->AttachDistortion(raisedPerspective());
    if (k != 1)
        pCurve->AttachDistortion(bentEnvelope());
    pCurve->RecalcBounds();
    return pCurve;
}

void WriteDistortedCurveSeeds(CTelvaDoc& doc)
{
    const CRect box(1000, 1000, 2200, 1600);
    const char* names[3] = {"curve-envelope", "curve-perspective", "curve-perspective-envelope"};
    for (int k = 0; k < 3; ++k) {
        // These curves are never added to the document, so a unique_ptr frees each one after it is
        // stored. The names stand in the order of k that DistortedCurve uses.
        std::unique_ptr<CDrawBezier> pCurve(DistortedCurve(box, k));
        WriteSeed("archive", names[k], Store(doc, [&](CArchive& ar) { ar.WriteObject(pCurve.get()); }));
    }
}

// A document with every kind of object there is: plain objects, each kind of fill, groups
// within groups, an OLE object with its picture, stories, guides, a master's objects and the
// pasteboard's.
void Populate(CTelvaDoc& doc, BOOL bFacing)
{
    // The flag is set before OnNewDocument, so the document is already marked as facing when its
    // first pages are made.
    doc.m_bFacingPages = bFacing;
    doc.OnNewDocument();
    // Nearly all positions below are counted from the corner of the current page's frame, so the
    // objects land on the page wherever the document places it.
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    doc.Add(new CTelvaObj(CRect(o.x, o.y, o.x + 100, o.y + 100)));
    LONG kinds[] = {0, 1, FillRecord::kHatch, FillRecord::kPattern, FillRecord::kBitmap, FillRecord::kGradient,
                    FillRecord::kTexture, FillRecord::kPicture};
    int i = 0;
    for (LONG kind : kinds) {
        // Eight kinds of fill stand side by side, 150 wide and 200 apart, the last one starting at
        // 1400.
        const int x = o.x + 200 * i++;
        doc.Add(FilledObject(CRect(x, o.y + 200, x + 150, o.y + 350), kind));
    }
    // The outer group holds a plain object and a second group, which itself holds a filled and a
    // plain object. A reader thus has to read a group while it is still inside another.
    doc.Add(Group({new CTelvaObj(CRect(o.x, o.y, o.x + 50, o.y + 50)),
                   Group({FilledObject(CRect(o.x + 60, o.y, o.x + 90, o.y + 40), 1),
                          new CTelvaObj(CRect(o.x + 100, o.y, o.x + 120, o.y + 20))})}));

    // The object and its item refer to each other: the item is given the object when it is made,
    // and the object is then given the item. Both belong to this document.
    auto* ole = new CTelvaOleObj(CRect(o.x + 1000, o.y + 1000, o.x + 2000, o.y + 2000));
    ole->m_pDocument = &doc;
    auto* item = new CTelvaItem(&doc, ole);
    ole->m_pItem = item;
    item->SetUserTypeName("Spreadsheet");
    item->SetExtent(CSize(2540, 2540));
    // The item's storage gets a stream at its root with all five bytes and a storage holding
    // another stream with the first two, so the tree stored with the object is nested.
    const BYTE server[] = {1, 2, 3, 4, 5};
    item->GetItemStorage().CreateStream("CONTENTS")->Write(server, sizeof server);
    item->GetItemStorage().CreateStorage("Sheets")->CreateStream("One")->Write(server, 2);
    // The picture is a packed 24-bit DIB, the same bytes that the OLE picture target gets as a
    // seed of its own.
    item->SetPicture(CapturedDib(24));
    doc.Add(ole);

    // The text is set before FitDefaultFormats, so the default formats are fitted to the two
    // paragraphs that are there. A second story stays empty and takes its number after the first
    // was added.
    CStory* story = new CStory(doc.GetNewStoryId());
    story->text = "Hello\rWorld\r";
    story->FitDefaultFormats();
    doc.AddStory(story);
    doc.AddStory(new CStory(doc.GetNewStoryId()));

    // With TRUE the position is counted from the page's left edge and with FALSE from its top, so
    // the page gets one guide in each direction, 720 in from the corner.
    doc.GetCurrentPage()->m_guideLines.AddGuide(TRUE, o.x + 720);
    doc.GetCurrentPage()->m_guideLines.AddGuide(FALSE, o.y + 720);
    // Master and pasteboard objects are put straight into the lists of their owners. The
    // pasteboard's object has negative coordinates.
    static_cast<CPage*>(doc.m_masters[0])->m_objects.AddTail(FilledObject(CRect(o.x, o.y, o.x + 300, o.y + 30), 1));
    doc.m_pPasteboard->m_objects.AddTail(new CTelvaObj(CRect(-500, -500, -100, -100)));
    doc.AddUserColor(RGB(1, 2, 3));
    AddShapes(doc, o);
}

// Copies a global memory block and frees it: the caller gives the handle away and must not use it
// again. A null handle gives empty bytes, and so an empty seed.
Bytes BytesOfBlock(HGLOBAL block)
{
    Bytes bytes;
    if (block == nullptr)
        return bytes;
    const BYTE* data = static_cast<const BYTE*>(GlobalLock(block));
    bytes.assign(data, data + GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return bytes;
}

// What Copy puts on the clipboard: each object alone, every object of the page at once, the
// page's objects in reverse order of selection, and an empty selection.
void WriteClipboardSeeds(CTelvaDoc& doc)
{
    const CPage* page = doc.GetCurrentPage();
    CObList all;
    CObList reversed;
    int n = 0;
    // One pass builds both selections of the whole page: adding at the tail keeps the page's
    // order, and adding at the head reverses it. The lists hold pointers to objects that remain
    // the document's.
    for (POSITION pos = page->m_objects.GetHeadPosition(); pos;) {
        CObject* object = page->m_objects.GetNext(pos);
        all.AddTail(object);
        reversed.AddHead(object);
        CObList one;
        one.AddTail(object);
        // The running number keeps names apart when the page holds several objects of one class,
        // as it does with the filled ones.
        const std::string name = std::to_string(n++) + "-" + object->GetRuntimeClass()->m_lpszClassName;
        WriteSeed("clipboard", name, BytesOfBlock(CNativeObjectPayload::Write(&doc, one)));
    }
    WriteSeed("clipboard", "page", BytesOfBlock(CNativeObjectPayload::Write(&doc, all)));
    WriteSeed("clipboard", "page-reversed", BytesOfBlock(CNativeObjectPayload::Write(&doc, reversed)));
    WriteSeed("clipboard", "empty", BytesOfBlock(CNativeObjectPayload::Write(&doc, CObList())));
}

// A blend of a red and a blue ellipse, with three turned steps, alone and along an open curve.
CBlendTwoObjects* SeedBlend(const CPoint& o, BOOL bPath)
{
    // Makes one end of the blend: an ellipse of 600 x 400, shifted right by dx and turned into a
    // curve. The fill is set on the curve, as the source ellipse is deleted.
    auto end = [&](int dx, COLORREF colour) {
        auto* pSource = new CDrawEllipseCurve(CRect(o.x + dx, o.y, o.x + dx + 600, o.y + 400));
        pSource->SetCornersFromBounds();
        auto* pCurve = new CDrawBezier(pSource->m_rcBounds);
        pSource->ConvertToCurve(pCurve);
        delete pSource;
        pCurve->m_fill.kind = FillRecord::kSolid;
        pCurve->m_fill.colour = colour;
        pCurve->RecalcBounds();
        return pCurve;
    };
    // The path stays null for a plain blend and is passed on as such to the constructor.
    CDrawBezier* pPath = nullptr;
    if (bPath) {
        pPath = new CDrawBezier(CRect(o.x, o.y + 1000, o.x + 3000, o.y + 1600));
        // One cubic segment rises towards its first control point and dips towards the second,
        // which gives an S-shaped path. AddSegmentCopy copies the segment, so a local will do.
        CCurveSubpath* pSubpath = pPath->AddSubpath(FALSE);
        CBezierSegment segment;
        segment.kind = SEG_CURVE_SMOOTH;
        segment.start = CPoint(o.x, o.y + 1600);
        segment.control1 = CPoint(o.x + 800, o.y + 600);
        segment.control2 = CPoint(o.x + 2200, o.y + 2400);
        segment.end = CPoint(o.x + 3000, o.y + 1000);
        pSubpath->AddSegmentCopy(segment);
        // The control points lie above and below the rectangle the curve was made with, so the
        // bounds are computed again from the segment itself.
        pPath->RecalcBounds();
    }
    // The ends start at 0 and at 3000 and are 600 wide, which gives the width of 3600. The two
    // curves and the path are made here on the heap and handed to the blend.
    auto* pBlend = new CBlendTwoObjects(CRect(o.x, o.y, o.x + 3600, o.y + 400), 3, 90, 0, 1, bPath, end(0, RGB(255, 0, 0)),
                                        end(3000, RGB(0, 0, 255)), pPath);
    // The positions along the path are set up before the blend is calculated from them. Both calls
    // are made with and without a path.
    pBlend->InitPathPositions();
    pBlend->RecalcBlend();
    return pBlend;
}

void WriteBlendSeeds(CTelvaDoc& doc)
{
    for (BOOL bPath : {FALSE, TRUE}) {
        // This blend stays outside any document and is freed here, whereas those added to the
        // document below are handed over as plain pointers.
        std::unique_ptr<CBlendTwoObjects> pBlend(SeedBlend(CPoint(0, 0), bPath));
        WriteSeed("archive", bPath ? "blend-path" : "blend", Store(doc, [&](CArchive& ar) { ar.WriteObject(pBlend.get()); }));
    }
    CTelvaDoc blends;
    blends.OnNewDocument();
    blends.m_nFormatVersion = 200;
    const CPoint o = blends.GetCurrentPageFrame().TopLeft();
    // The two blends stand 2500 apart. The one with a path reaches 1600 or so below its origin, so
    // it comes second and lower.
    blends.Add(SeedBlend(o + CPoint(500, 500), FALSE));
    blends.Add(SeedBlend(o + CPoint(500, 3000), TRUE));
    WriteSeed("document", "blends.contents", Store(blends, [&](CArchive& ar) { blends.Serialize(ar); }));
}

// One document with an object of every class the program writes, the effects that have readers
// of their own among them, so that the round trip reaches every reader from one seed: the
// populated page and master, both blends, pictures and curves with an envelope, a perspective
// and both.
void WriteEveryClassSeed()
{
    CTelvaDoc doc;
    Populate(doc, FALSE);
    // The version is set after Populate, which starts the document anew, and before the document
    // is stored.
    doc.m_nFormatVersion = 200;
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    // The blends, the picture and the distorted curves start 6000 and more below the page's
    // corner, clear of the rows Populate has filled.
    doc.Add(SeedBlend(o + CPoint(500, 6000), FALSE));
    doc.Add(SeedBlend(o + CPoint(500, 8000), TRUE));
    auto* pTurned = new CImage(CRect(o.x + 4000, o.y + 6000, o.x + 5440, o.y + 6720), "/missing/seed-picture.png", &doc);
    // The two factors are a cosine and a sine, 0.64 + 0.36 = 1, so the picture turns without
    // changing size. The centre is its own: 4000 + 1440 / 2 = 4720 across and 6000 + 720 / 2 =
    // 6360 down.
    pTurned->Rotate(0.8, 0.6, o.x + 4720, o.y + 6360);
    doc.Add(pTurned);
    // The three boxes are 1200 wide and 1500 apart, and k picks the distortion: envelope,
    // perspective or both.
    for (int k = 0; k < 3; ++k)
        doc.Add(DistortedCurve(CRect(o.x + 1000 + 1500 * k, o.y + 10000, o.x + 2200 + 1500 * k, o.y + 10600), k));
    WriteSeed("document", "every-class.contents", Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
}


// A text frame on a page, linked at the end of the story's chain and showing the stretch given.
CTextFrame* AddLinkedFrame(CTelvaDoc& doc, CPage* pPage, CStory* pStory, const CRect& rect, LONG first, LONG last)
{
    // Ties a new frame to its page and to its story from both sides: the entry tells the story
    // which page and frame come next, and the frame keeps the story's number and pointer. AddFrame
    // puts the entry at the end of the chain, so frames must be added in the order of the text.
    // The range counts characters from 0 and includes the last one.
    auto* pFrame = new CTextFrame(rect);
    pFrame->m_pDocument = &doc;
    pPage->Add(pFrame);
    auto* pEntry = new StoryFrameEntry;
    pEntry->page = pPage;
    pEntry->frame = pFrame;
    pStory->AddFrame(pEntry);
    pFrame->storyId = static_cast<LONG>(pStory->storyId);
    pFrame->story = pStory;
    pFrame->firstChar = first;
    pFrame->lastChar = last;
    return pFrame;
}

CStory* AddSeedStory(CTelvaDoc& doc, const char* text)
{
    // The formats are fitted after the text is set, as they are made to cover it. The story is
    // returned so that a caller can split its runs and paragraphs further.
    CStory* pStory = new CStory(doc.GetNewStoryId());
    pStory->text = text;
    pStory->FitDefaultFormats();
    doc.AddStory(pStory);
    return pStory;
}

// Text frames as documents hold them: one frame alone, a chain of three over two pages, and a
// frame with a frame shape beside an unlinked frame, each in every file version.
void WriteTextFrameSeeds()
{
    // Each pass starts a new document, so a seed holds one arrangement of frames and nothing of
    // the others.
    for (int kind = 0; kind < 3; ++kind) {
        CTelvaDoc doc;
        doc.OnNewDocument();
        const CPoint o = doc.GetCurrentPageFrame().TopLeft();
        CPage* pFirst = doc.GetCurrentPage();
        const char* name = "frame-single";
        if (kind == 0) {
            // The text has 17 characters and a return, so the whole story is the range 0 to 17.
            CStory* pStory = AddSeedStory(doc, "One frame of text\r");
            AddLinkedFrame(doc, pFirst, pStory, CRect(o.x + 720, o.y + 720, o.x + 4320, o.y + 2880), 0, 17);
        } else if (kind == 1) {
            name = "frame-chain";
            // The second page takes the rectangle of the first and is inserted behind it at index
            // 1, before a frame is put on it.
            CPage* pSecond = new CPage(pFirst->GetRect().left, pFirst->GetRect().top, pFirst->GetRect().right,
                                       pFirst->GetRect().bottom);
            doc.InsertPageAt(1, FALSE, pSecond);
            // The paragraphs have 11, 12 and 11 characters with their returns. The ranges 0 to 10,
            // 11 to 22 and 23 to 33 therefore show one paragraph in each frame and leave no
            // character out or shown twice.
            CStory* pStory = AddSeedStory(doc, "First part\rSecond part\rThird part\r");
            AddLinkedFrame(doc, pFirst, pStory, CRect(o.x + 720, o.y + 720, o.x + 4320, o.y + 1440), 0, 10);
            AddLinkedFrame(doc, pFirst, pStory, CRect(o.x + 720, o.y + 2880, o.x + 4320, o.y + 3600), 11, 22);
            CTextFrame* pThird = AddLinkedFrame(doc, pSecond, pStory, CRect(o.x + 720, o.y + 720, o.x + 4320, o.y + 1440),
                                                23, 33);
            // The third frame is turned about its own centre, (720 + 4320) / 2 = 2520 across and
            // (720 + 1440) / 2 = 1080 down, so a turned frame is part of the chain.
            pThird->Rotate(0.8, 0.6, o.x + 2520, o.y + 1080);
        } else {
            name = "frame-shape";
            CStory* pStory = AddSeedStory(doc, "Shaped\r");
            CTextFrame* pShaped =
                AddLinkedFrame(doc, pFirst, pStory, CRect(o.x + 720, o.y + 720, o.x + 4320, o.y + 4320), 0, 6);
            // The frame shape is a curve through the frame's own four corners. The bounds are
            // computed again once the frame has it.
            pShaped->SetFrameShape(new CFrameCurve(pShaped->corners, 4));
            pShaped->RecalcBounds();
            // This frame gets a document and a page but no story and no entry, so a reader meets a
            // frame whose link is unset.
            auto* pEmpty = new CTextFrame(CRect(o.x + 5000, o.y + 720, o.x + 7000, o.y + 2000));
            pEmpty->m_pDocument = &doc;
            pFirst->Add(pEmpty);
        }
        // The same document is stored three times and just the version changes, so the seeds
        // differ by what the writers do for each version.
        for (WORD version : {150, 151, 200}) {
            doc.m_nFormatVersion = version;
            WriteSeed("document", std::string(name) + "-v" + std::to_string(version) + ".contents",
                      Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
        }
        doc.m_nFormatVersion = 200;
    }
}

void WriteDocumentSeeds()
{
    // The document is filled once for each page arrangement and then written in three versions,
    // six in all. Each version gives the bare contents and, if saving works, a whole compound
    // file.
    for (BOOL facing : {FALSE, TRUE}) {
        CTelvaDoc doc;
        Populate(doc, facing);
        for (WORD version : {150, 151, 200}) {
            doc.m_nFormatVersion = version;
            const std::string name = std::string(facing ? "facing-" : "") + "v" + std::to_string(version);
            WriteSeed("document", name + ".contents", Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
            const std::string path = g_folder + "/scratch.qmk";
            // Saving needs a real file, so the document goes to a scratch path and its bytes are
            // read back from there. When the save fails, no compound file seed is written for this
            // version and the run goes on.
            if (doc.OnSaveDocument(path.c_str())) {
                FILE* file = std::fopen(path.c_str(), "rb");
                Bytes bytes;
                // The character is kept in an int, so that a byte of 255 is not taken for the end
                // of the file. If the file did not open, the loop ends at once.
                for (int c; file && (c = std::fgetc(file)) != EOF;)
                    bytes.push_back(static_cast<BYTE>(c));
                if (file)
                    std::fclose(file);
                // The next version uses the same path, and the file should not stay behind among
                // the seeds.
                std::remove(path.c_str());
                WriteSeed("compound_file", name + ".qmk", bytes);
            }
        }
        CTelvaDoc empty;
        empty.OnNewDocument();
        empty.m_nFormatVersion = 200;
        WriteSeed("document", facing ? "empty-facing.contents" : "empty.contents",
                  Store(empty, [&](CArchive& ar) { empty.Serialize(ar); }));
    }

    // Linked pictures: upright, turned and skewed, with an outline, one linking a missing file.
    {
        CTelvaDoc pictures;
        pictures.OnNewDocument();
        pictures.m_nFormatVersion = 200;
        const CPoint o = pictures.GetCurrentPageFrame().TopLeft();
        auto* upright = new CImage(CRect(o.x, o.y, o.x + 1440, o.y + 720), "/missing/seed-picture.png", &pictures);
        pictures.Add(upright);
        auto* turned = new CImage(CRect(o.x + 2000, o.y, o.x + 3440, o.y + 720), "C:\\Pictures\\seed.bmp", &pictures);
        // The turn is about the picture's centre, 2000 + 1440 / 2 = 2720 across and 360 down, and
        // the skew then uses the same point. The path is a Windows one with backslashes, unlike
        // that of the upright picture.
        turned->Rotate(0.8, 0.6, o.x + 2720, o.y + 360);
        turned->Skew(o.x + 2720, o.y + 360, 0.25, TRUE);
        // The outline is set on the turned picture alone; the upright one keeps its default pen,
        // so both cases are stored.
        OutlineRecord outline;
        outline.style = OutlineRecord::kGeometric;
        outline.width = 60;
        turned->SetPen(outline);
        pictures.Add(turned);
        WriteSeed("document", "pictures.contents", Store(pictures, [&](CArchive& ar) { pictures.Serialize(ar); }));
    }

    // Each kind of object alone, as the archive writes an object.
    CTelvaDoc doc;
    Populate(doc, FALSE);
    const CPage* page = doc.GetCurrentPage();
    int n = 0;
    // Every object on the populated page is stored in an archive of its own, so a reader gets a
    // short input for one class. The number in front of the class name keeps repeated classes
    // apart.
    for (POSITION pos = page->m_objects.GetHeadPosition(); pos;) {
        CObject* object = page->m_objects.GetNext(pos);
        const std::string name = std::to_string(n++) + "-" + object->GetRuntimeClass()->m_lpszClassName;
        WriteSeed("archive", name, Store(doc, [&](CArchive& ar) { ar.WriteObject(object); }));
    }
    // Whole containers follow: a page, a master and the pasteboard, each with the objects inside
    // it.
    WriteSeed("archive", "page", Store(doc, [&](CArchive& ar) { ar.WriteObject(doc.GetCurrentPage()); }));
    WriteSeed("archive", "master", Store(doc, [&](CArchive& ar) { ar.WriteObject(doc.m_masters[0]); }));
    WriteSeed("archive", "pasteboard", Store(doc, [&](CArchive& ar) { ar.WriteObject(doc.m_pPasteboard); }));
    // Populate makes one story with text and one without, and each becomes a seed numbered by its
    // index.
    for (INT_PTR i = 0; i < doc.m_stories.GetSize(); ++i)
        WriteSeed("archive", "story-" + std::to_string(i), Store(doc, [&](CArchive& ar) { ar.WriteObject(doc.m_stories[i]); }));
    WriteSeed("archive", "guides",
              Store(doc, [&](CArchive& ar) { ar.WriteObject(&doc.GetCurrentPage()->m_guideLines); }));
    // This picture has a path and no pixels of its own given here. It lives on the stack and is
    // stored further down, after the curves.
    CSharedDib picture;
    picture.SetPath("picture.png");
    {
        // A segment-list outline: a straight segment, a smooth curve and a closing line.
        CBezierSegment segments[3];
        // Each row is the start, the two controls and the end. The straight segments have their
        // controls on their end points. Each row starts where the one before ended, and the last
        // returns to (0, 0), which closes the outline.
        const POINT pts[3][4] = {{{0, 0}, {0, 0}, {400, 0}, {400, 0}},
                                 {{400, 0}, {500, 200}, {300, 400}, {200, 400}},
                                 {{200, 400}, {200, 400}, {0, 0}, {0, 0}}};
        const WORD kinds[3] = {SEG_LINE_CUSP, SEG_CURVE_SMOOTH, SEG_LINE_CUSP};
        for (int k = 0; k < 3; ++k) {
            segments[k].kind = kinds[k];
            segments[k].start = pts[k][0];
            segments[k].control1 = pts[k][1];
            segments[k].control2 = pts[k][2];
            segments[k].end = pts[k][3];
        }
        CShapeCurve outline(segments, 3);
        WriteSeed("archive", "shape-curve", Store(doc, [&](CArchive& ar) { ar.WriteObject(&outline); }));
    }
    // The curves with effects are stored alone as well. They are not part of the document, so each
    // is freed when its pass ends.
    for (BOOL bShadow : {FALSE, TRUE}) {
        std::unique_ptr<CDrawBezier> curve(EffectCurve(CRect(0, 0, 800, 600), bShadow));
        WriteSeed("archive", bShadow ? "shape-shadow" : "shape-contour",
                  Store(doc, [&](CArchive& ar) { ar.WriteObject(curve.get()); }));
    }
    {
        std::unique_ptr<CDrawBezier> extruded(ExtrudedCurve(CRect(0, 0, 800, 600)));
        WriteSeed("archive", "shape-extrude", Store(doc, [&](CArchive& ar) { ar.WriteObject(extruded.get()); }));
    }
    WriteSeed("archive", "shared-picture", Store(doc, [&](CArchive& ar) { ar.WriteObject(&picture); }));
    // These three writers reuse the document filled above: the clipboard seeds copy the objects of
    // its page, and the others store their own objects in archives attached to it.
    WriteDistortedCurveSeeds(doc);
    WriteClipboardSeeds(doc);
    WriteBlendSeeds(doc);
}

// What Copy of frame text puts on the clipboard under "Text Object": one character, a piece of
// one paragraph, a paragraph with its end, a selection across paragraphs and the whole text,
// from a story with bold and large runs and a centred paragraph.
// Text blocks as documents hold them: a block of two paragraphs in two runs with its insets,
// alignment and colour, and a new empty block beside it, in every file version; and the block's
// record alone.
void WriteTextBlockSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    auto* pBlock = new COTTextBlock(CRect(o.x + 720, o.y + 720, o.x + 4320, o.y + 2880));
    // The first paragraph has 11 characters with its return and the second 17, 28 in all.
    pBlock->m_strText = "Text block\rSecond paragraph\r";
    CharFormat* pFirst = static_cast<CharFormat*>(pBlock->m_charRuns[0]);
    // The runs must together cover the text exactly. The first takes 11 characters and the second
    // 28 - 11 = 17, so the change of format falls on the start of the second paragraph.
    pFirst->length = 11;
    // The new run starts as a copy, so it keeps the font and size of the first; its effects and
    // length are then changed.
    CharFormat* pItalic = new CharFormat(*pFirst);
    pItalic->effects |= CharFormat::kItalic | CharFormat::kSuperscript;
    pItalic->length = pBlock->m_strText.GetLength() - 11;
    pBlock->m_charRuns.Add(pItalic);
    // One record stands for both paragraphs, which share a format.
    static_cast<ParaFormat*>(pBlock->m_paraFormats[0])->paragraphCount = 2;
    pBlock->m_rcInsets = {72, 144, 72, 144};
    pBlock->m_nVertAlign = 2;
    pBlock->m_crBack = RGB(255, 255, 192);
    // The layout width is brought up to date after the insets change, and before the block is
    // stored.
    pBlock->UpdateLayoutWidth();
    doc.Add(pBlock);
    doc.Add(new COTTextBlock(CRect(o.x + 5000, o.y + 720, o.x + 7000, o.y + 2000)));
    // The block is already in the document here, and storing it alone does not remove it, so the
    // document seeds below hold it too.
    WriteSeed("archive", "text-block", Store(doc, [&](CArchive& ar) { ar.WriteObject(pBlock); }));
    for (WORD version : {150, 151, 200}) {
        doc.m_nFormatVersion = version;
        WriteSeed("document", "text-block-v" + std::to_string(version) + ".contents",
                  Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
    }
    doc.m_nFormatVersion = 200;
}

// Turned text as documents hold it: a stand-alone rotatable block turned by a third of a
// radian, and a turned ellipse auto-shape carrying its text, in every file version; and the
// shape's record alone.
void WriteRotatedTextSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    auto* pBlock = new CRoTextBlock(CRect(o.x + 720, o.y + 720, o.x + 4320, o.y + 2160));
    pBlock->m_strText = "Turned\r";
    // The one run the block starts with is stretched over the new text, 7 characters with the
    // return.
    static_cast<CharFormat*>(pBlock->m_charRuns[0])->length = pBlock->m_strText.GetLength();
    const CPoint c = pBlock->m_rcBounds.CenterPoint();
    // Rotate takes the cosine and sine of the angle. The centre is read from the bounds
    // beforehand, since the turn changes the block.
    pBlock->Rotate(std::cos(0.33), std::sin(0.33), c.x, c.y);
    doc.Add(pBlock);
    auto* pShape = new CDrawAutoShape(CRect(o.x + 1440, o.y + 3600, o.x + 5760, o.y + 6480));
    pShape->m_kind = CDrawAutoShape::kEllipse;
    // The kind is chosen first and the corners are reset for it, before the text is fitted to the
    // shape.
    pShape->ResetCorners();
    doc.Add(pShape);
    // The text block is embedded in the shape and is not added to the document itself; it is
    // reached through the shape that points to it.
    auto* pText = new CRoTextBlock(pShape->m_rcBounds);
    pText->SetEmbeddedIn(&doc);
    pText->m_strText = "In the shape\r";
    static_cast<CharFormat*>(pText->m_charRuns[0])->length = pText->m_strText.GetLength();
    pShape->m_pTextBlock = pText;
    // The text is fitted while the shape is still upright. The centre is then taken from the
    // fitted frame and the shape is turned last, with its text attached, by 0.6 radians against
    // the direction of the block above.
    pShape->RefitTextToFrame();
    const CPoint sc = pShape->GetFrameCentre();
    pShape->Rotate(std::cos(-0.6), std::sin(-0.6), sc.x, sc.y);
    WriteSeed("archive", "autoshape-text", Store(doc, [&](CArchive& ar) { ar.WriteObject(pShape); }));
    for (WORD version : {150, 151, 200}) {
        doc.m_nFormatVersion = version;
        WriteSeed("document", "rotated-text-v" + std::to_string(version) + ".contents",
                  Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
    }
    doc.m_nFormatVersion = 200;
}

// Tables as documents hold them: a 2 x 3 table with words in two cells, a shaded cell, a wide
// grid in colour and gutters, beside a new 3 x 4 table, in every file version; and the table's
// record alone.
void WriteTableSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    auto* pTable = new CTable(CRect(o.x + 720, o.y + 720, o.x + 6720, o.y + 2720), 2, 3);
    // The table is given its document before its cells are made; texts and colours can be set
    // after that, when there are cells to hold them.
    pTable->m_pDocument = &doc;
    pTable->CreateCells(nullptr);
    pTable->GetCell(0)->m_strText = "Name\r";
    // The length of a run must follow its text by hand: "Name" and its return make 5 characters,
    // and the two lines of cell 4 make 5 + 10 = 15.
    static_cast<CharFormat*>(pTable->GetCell(0)->m_charRuns[0])->length = 5;
    pTable->GetCell(4)->m_strText = "Cell\rtwo lines\r";
    static_cast<CharFormat*>(pTable->GetCell(4)->m_charRuns[0])->length = 15;
    // The cell's one paragraph record is made to count both returns of its text.
    static_cast<ParaFormat*>(pTable->GetCell(4)->m_paraFormats[0])->paragraphCount = 2;
    pTable->GetCell(2)->m_crBack = RGB(200, 220, 255);
    pTable->m_settings.m_nGridWidth = 45;
    pTable->m_settings.m_crGrid = RGB(0, 0, 160);
    pTable->m_settings.m_sizeGutter = SIZE{90, 60};
    // The margins of every cell are set to the same 90 and 60 as the table's gutter, because
    // writing the settings directly does not go through the cells.
    for (int i = 0; i < pTable->GetCellCount(); ++i)
        pTable->GetCell(i)->SetCellMargins(90, 60);
    doc.Add(pTable);
    // The second table keeps its default settings and empty cells, so the seeds hold a plain table
    // beside the changed one.
    auto* pPlain = new CTable(CRect(o.x + 720, o.y + 3600, o.x + 4720, o.y + 5600), 3, 4);
    pPlain->m_pDocument = &doc;
    pPlain->CreateCells(nullptr);
    doc.Add(pPlain);
    WriteSeed("archive", "table", Store(doc, [&](CArchive& ar) { ar.WriteObject(pTable); }));
    for (WORD version : {150, 151, 200}) {
        doc.m_nFormatVersion = version;
        WriteSeed("document", "table-v" + std::to_string(version) + ".contents",
                  Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
    }
    doc.m_nFormatVersion = 200;
}

// The "Table Object" blocks of each kind copied from a 3 x 3 table with words in some cells.
void WriteTableClipboardSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    auto* pTable = new CTable(CRect(720, 720, 3720, 2220), 3, 3);
    pTable->m_pDocument = &doc;
    pTable->CreateCells(nullptr);
    pTable->GetCell(0)->m_strText = "Name\r";
    static_cast<CharFormat*>(pTable->GetCell(0)->m_charRuns[0])->length = 5;
    pTable->GetCell(4)->m_strText = "Cell\rtwo\r";
    // "Cell", "two" and their two returns make 9 characters, and the record below counts 2
    // paragraphs.
    static_cast<CharFormat*>(pTable->GetCell(4)->m_charRuns[0])->length = 9;
    static_cast<ParaFormat*>(pTable->GetCell(4)->m_paraFormats[0])->paragraphCount = 2;
    pTable->GetCell(5)->m_crBack = RGB(200, 220, 255);
    doc.Add(pTable);
    // One row for each block: the seed's name, the mode of selection, and where the selection
    // starts and ends. What the numbers count depends on the mode: cells 0 to 8 for the whole
    // table of nine, and rows or columns in the two modes named so.
    const struct {
        const char* name;
        LONG mode, anchor, end;
    } blocks[] = {
        {"table-cell", CTable::kSelectCells, 4, 4},
        {"table-range", CTable::kSelectCells, 0, 5},
        {"table-rows", CTable::kSelectRows, 1, 2},
        {"table-columns", CTable::kSelectColumns, 0, 1},
        {"table-all", CTable::kSelectAll, 0, 8},
    };
    for (const auto& block : blocks) {
        // All three fields are set on each pass, so nothing of the previous selection is left when
        // WriteTableObject reads them.
        pTable->m_nSelMode = block.mode;
        pTable->m_nSelAnchor = block.anchor;
        pTable->m_nSelEnd = block.end;
        WriteSeed("table_clipboard", block.name, Store(doc, [&](CArchive& ar) { pTable->WriteTableObject(ar); }));
    }
}

// A label as documents hold it: two paragraphs, the second centred, its frame turned by a sixth
// of a turn; and its record alone.
void WriteLabelSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    doc.m_nFormatVersion = 200;
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    // The label begins as an empty rectangle at one point; its real bounds are set below, once it
    // has its text.
    auto* pLabel = new CLabelTextBlock(CRect(o.x + 1440, o.y + 1440, o.x + 1440, o.y + 1440));
    pLabel->m_strText = "Label\rTurned with its corners\r";
    // One run covers both paragraphs, whereas the paragraphs have a record each because their
    // alignment differs.
    static_cast<CharFormat*>(pLabel->m_charRuns[0])->length = pLabel->m_strText.GetLength();
    ParaFormat* pFirst = static_cast<ParaFormat*>(pLabel->m_paraFormats[0]);
    ParaFormat* pCentred = new ParaFormat(*pFirst);
    pCentred->alignment = 2;
    pLabel->m_paraFormats.Add(pCentred);
    pLabel->m_rcBounds = CRect(o.x + 1440, o.y + 1440, o.x + 4320, o.y + 2000);
    // The corners are made from the new bounds before the turn. Without this they would still be
    // those of the empty rectangle.
    pLabel->ResetCornersFromBounds();
    const CPoint centre = pLabel->m_rcBounds.CenterPoint();
    // A cosine of 0.5 and a sine of 0.866 make 60 degrees, a sixth of a turn.
    pLabel->Rotate(0.5, 0.8660254, centre.x, centre.y);
    doc.Add(pLabel);
    WriteSeed("archive", "label-block", Store(doc, [&](CArchive& ar) { ar.WriteObject(pLabel); }));
    WriteSeed("document", "label-block.contents", Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
}

// An artistic text as documents hold it: two lines in two runs, each character's outline built
// from the installed fonts along its baseline, in every file version and style form; the same
// text distorted by two perspectives with a shadow behind it; and the record alone.
CArtisticTextBlock* SeedArtisticText(const CPoint& origin)
{
    // Builds the text, its runs and the glyph of each character by hand. The result belongs to no
    // document yet; the caller sets m_pDocument or hands the text to a path.
    auto* pText = new CArtisticTextBlock(CRect(origin, origin));
    pText->m_strText = "Quill\rmark\r";
    auto* pFirst = static_cast<CharFormat*>(pText->m_styleRuns[0]);
    pFirst->size = -240;
    std::snprintf(pFirst->faceName, sizeof(pFirst->faceName), "Arial");
    // "Quill" with its return takes 6 characters and "mark" with its return 5, which together
    // cover the 11 of the text.
    pFirst->length = 6;
    // The copy is made after the size and face are set, so the second run shares them and differs
    // in length, slant and colour.
    auto* pSecond = new CharFormat(*pFirst);
    pSecond->length = 5;
    pSecond->effects |= CharFormat::kItalic;
    pSecond->colour = RGB(160, 0, 0);
    pText->m_styleRuns.Add(pSecond);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The window and viewport extents have an effect in this mapping mode, while a mode such as
    // MM_TEXT ignores them. They make 1440 logical units equal to one inch of the device, whatever
    // its resolution.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1440, 1440);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    // The frame must be in place before the loop, which reads its angles for each glyph.
    pText->SetUprightFrameAt(origin);
    // The pen stands on the baseline, 240 below the origin, which matches the size of the
    // characters.
    CPoint pen = origin + CSize(0, 240);
    for (int i = 0; i < pText->m_strText.GetLength(); ++i) {
        auto* pGlyph = new CGlyphOutline;
        // The first six characters, the return among them, use the first run. This limit must
        // agree with the run's length above.
        const CharFormat& run = i < 6 ? *pFirst : *pSecond;
        pText->BuildGlyph(nullptr, &dc, static_cast<BYTE>(pText->m_strText[i]), pGlyph, pen.x, pen.y, run);
        double skew = 0.0, rotation = 0.0;
        pText->GetFrameAngles(skew, rotation);
        pText->PlaceGlyph(run.size, pGlyph, skew, rotation);
        // The returns get an outline as well, so the array has 11 entries and the index of a glyph
        // is that of its character.
        pText->m_glyphs.Add(pGlyph);
        // The next character starts at the right edge of the cell of the glyph just placed.
        pen.x = pGlyph->m_points[CGlyphOutline::kCellBottomRight].x;
        // After a return the pen goes back to the left and 300 down, so the second baseline lies
        // 540 below the origin.
        if (pText->m_strText[i] == '\r')
            pen = CPoint(origin.x, pen.y + 300);
    }
    pText->SetFrameFromFirstGlyph();
    // The bounds are a fixed rectangle of 1440 x 720 and are not measured from the glyphs. The
    // distorted text takes its perspective box from them.
    pText->m_rcBounds = CRect(origin.x, origin.y, origin.x + 1440, origin.y + 720);
    return pText;
}

// The native outlines a few characters of a TrueType and a PostScript font give, as the glyph
// builder reads them.
void WriteGlyphOutlineSeeds()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The ampersand and the O have inner contours, and the last row takes a face whose outlines
    // are of the other font kind.
    const struct {
        const char* face;
        char ch;
        const char* name;
    } glyphs[] = {{"Arial", 'a', "truetype-a"}, {"Arial", 'O', "truetype-O"}, {"Arial", '&', "truetype-ampersand"},
                  {"Nimbus Sans", 'S', "postscript-S"}};
    for (const auto& glyph : glyphs) {
        CharFormat format;
        format.size = -240;
        std::snprintf(format.faceName, sizeof(format.faceName), "%s", glyph.face);
        // The font is made for this device context and must stay alive through both calls below,
        // which need it to give the same outline.
        const CArtRunFont font(&dc, format, CArtisticTextBlock::kGlyphScale);
        GLYPHMETRICS metrics = {};
        // The first call has no buffer and returns the number of bytes needed. An error or a size
        // of 0 means that there is no outline, and the glyph is then left out without stopping the
        // run.
        const DWORD size =
            dc.GetGlyphOutline(static_cast<BYTE>(glyph.ch), GGO_NATIVE, &metrics, 0, nullptr, &CArtRunFont::GetIdentityMatrix());
        if (size == GDI_ERROR || size == 0)
            continue;
        Bytes bytes(size);
        // The second call fills a buffer of exactly that size, so the seed has no bytes behind the
        // outline.
        dc.GetGlyphOutline(static_cast<BYTE>(glyph.ch), GGO_NATIVE, &metrics, size, bytes.data(),
                           &CArtRunFont::GetIdentityMatrix());
        WriteSeed("glyph_outline", glyph.name, bytes);
    }
}

void WriteArtisticTextSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    CArtisticTextBlock* pText = SeedArtisticText(o + CPoint(720, 720));
    pText->m_pDocument = &doc;
    doc.Add(pText);
    WriteSeed("archive", "artistic-text", Store(doc, [&](CArchive& ar) { ar.WriteObject(pText); }));
    // Three versions by two style forms give six documents of the same text; those of form 1 have
    // "-wide" in their names.
    for (WORD version : {150, 151, 200}) {
        for (WORD styleForm : {0, 1}) {
            doc.m_nFormatVersion = version;
            doc.m_nStyleForm = styleForm;
            WriteSeed("document",
                      "artistic-text-v" + std::to_string(version) + (styleForm ? "-wide" : "") + ".contents",
                      Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
        }
    }
    // Both settings go back before the distorted text is stored in this same document, so that
    // seed is version 200 in form 0.
    doc.m_nFormatVersion = 200;
    doc.m_nStyleForm = 0;

    CArtisticTextBlock* pDistorted = SeedArtisticText(o + CPoint(720, 3600));
    pDistorted->m_pDocument = &doc;
    // The two arrays get copies of the glyphs, so the distorted text holds three sets of outlines
    // with separate storage. They are filled before the effects are attached.
    pDistorted->m_pUndistortedGlyphs = new CPtrArray;
    CArtisticTextBlock::CopyGlyphArray(*pDistorted->m_pUndistortedGlyphs, pDistorted->m_glyphs);
    pDistorted->m_pGlyphsBeforeLast = new CPtrArray;
    CArtisticTextBlock::CopyGlyphArray(*pDistorted->m_pGlyphsBeforeLast, pDistorted->m_glyphs);
    const CRect box = pDistorted->m_rcBounds;
    pDistorted->m_pDistortion = new CEffects;
    // Both perspectives are made over the same box and no handle is moved, so they are stored in
    // their initial state.
    pDistorted->m_pDistortion->AddEffect(new CEffectPerspective(box.left, box.top, box.right, box.bottom));
    pDistorted->m_pDistortion->AddEffect(new CEffectPerspective(box.left, box.top, box.right, box.bottom));
    pDistorted->m_pPassiveEffects = new CPassiveEffects;
    pDistorted->m_pPassiveEffects->AddEffect(new CPassiveEffectShadow);
    doc.Add(pDistorted);
    // This document holds the plain text from above as well as the distorted one.
    WriteSeed("document", "artistic-text-effects.contents", Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
}

// A text on a path as documents hold it: the two-line artistic text laid along a curve of a
// straight and a bent segment from a start a quarter along it, with the path hidden, in every
// file version.
void WriteTextOnPathSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    // The curve starts with an empty rectangle, and its bounds are computed once both segments are
    // in.
    auto* pCurve = new CDrawBezier(CRect(0, 0, 0, 0));
    CCurveSubpath* pSubpath = pCurve->AddSubpath(FALSE);
    CBezierSegment segment{};
    segment.kind = SEG_LINE_CUSP;
    // A straight segment keeps its controls on its end points. This one runs level for 2160 units.
    segment.start = segment.control1 = o + CPoint(720, 2880);
    segment.end = segment.control2 = o + CPoint(2880, 2880);
    pSubpath->AddSegmentCopy(segment);
    segment.kind = SEG_CURVE_CUSP;
    // The end of the line becomes the start of the bend. This has to come before the end is
    // overwritten, or the two segments would not meet.
    segment.start = segment.end;
    segment.control1 = o + CPoint(3600, 2880);
    segment.control2 = o + CPoint(4320, 2160);
    segment.end = o + CPoint(4320, 1440);
    pSubpath->AddSegmentCopy(segment);
    pCurve->RecalcBounds();
    auto* pCombined = new CTextOnCurve(pCurve->m_rcBounds, SeedArtisticText(o + CPoint(720, 720)), pCurve);
    // The placement is read, changed in two fields and set again, so the other fields keep what
    // the constructor chose. The text is laid along the path after that, as its start depends on
    // the placement.
    TextPathPlacement placement = pCombined->GetPlacement();
    placement.start.t = 0.25;
    placement.showPath = 0;
    pCombined->SetPlacement(placement);
    pCombined->PlaceTextOnPath(nullptr);
    pCombined->m_pDocument = &doc;
    doc.Add(pCombined);
    for (WORD version : {150, 151, 200}) {
        doc.m_nFormatVersion = version;
        WriteSeed("document", "text-on-path-v" + std::to_string(version) + ".contents",
                  Store(doc, [&](CArchive& ar) { doc.Serialize(ar); }));
    }
}

// The "Artistic Text Object" stream of that text's selections: within one run, across both runs
// and their line end, and the whole text with its final return.
void WriteArtisticClipboardSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CArtisticTextBlock* pText = SeedArtisticText(doc.GetCurrentPageFrame().TopLeft() + CPoint(720, 720));
    pText->m_pDocument = &doc;
    doc.Add(pText);
    pText->m_pEditState = new CArtTextEditState;
    // First and last are both included. In the text of 11 characters, 1 to 3 is "uil", 3 to 8
    // reaches from the first run over the return at 5 into the second, and 0 to 10 is everything.
    const struct {
        const char* name;
        int first, last;
    } selections[] = {
        {"artistic-in-run", 1, 3},
        {"artistic-across-runs", 3, 8},
        {"artistic-all", 0, pText->m_strText.GetLength() - 1},
    };
    for (const auto& selection : selections) {
        CArtTextEditState& edit = *pText->m_pEditState;
        // The selection is kept as the first and last character, while the end m_nEnd is the
        // position after the last, so 1 to 3 gives 4.
        edit.m_nAnchor = edit.m_nFirstSelected = selection.first;
        edit.m_nLastSelected = selection.last;
        edit.m_nEnd = selection.last + 1;
        WriteSeed("artistic_clipboard", selection.name, Store(doc, [&](CArchive& ar) { pText->WriteSelection(ar, 0); }));
    }
}

// Stores each selection for two targets, since frames and text blocks read the same stream. The
// story has three character runs and two paragraph records, set by hand so that the selections cut
// through them.
void WriteTextObjectSeeds()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CStory* pStory = AddSeedStory(doc, "Plain and bold\rCentred big\rlast\r");
    CharFormat* pPlain = static_cast<CharFormat*>(pStory->runs[0]);
    CharFormat* pBold = new CharFormat(*pPlain);
    pBold->effects |= CharFormat::kBold;
    CharFormat* pBig = new CharFormat(*pPlain);
    pBig->size = -960;
    // The text has 32 characters. The runs take 10, 12 and 32 - 22 = 10 of them, so the bold run
    // starts at "bold", crosses the return at 14 and ends with "Centred".
    pPlain->length = 10;
    pBold->length = 12;
    pBig->length = pStory->GetTextLength() - 22;
    pStory->runs.Add(pBold);
    pStory->runs.Add(pBig);
    ParaFormat* pFirst = static_cast<ParaFormat*>(pStory->paragraphs[0]);
    ParaFormat* pCentred = new ParaFormat(*pFirst);
    pCentred->alignment = 3;
    // The counts add up to the three paragraphs: the first alone, then two that share the other
    // alignment.
    pFirst->paragraphCount = 1;
    pCentred->paragraphCount = 2;
    pStory->paragraphs.Add(pCentred);
    const CPoint o = doc.GetCurrentPageFrame().TopLeft();
    CTextFrame* pFrame = AddLinkedFrame(doc, doc.GetCurrentPage(), pStory,
                                        CRect(o.x + 720, o.y + 720, o.x + 4320, o.y + 2880), 0,
                                        pStory->GetTextLength() - 1);
    pFrame->editState = new CTextEditState;
    // The paragraphs cover 0 to 14, 15 to 26 and 27 to 31. So 3 to 3 is one letter, 2 to 12 stays
    // inside the first, 15 to 26 is the second with its return, and 6 to 29 touches all three.
    const struct {
        const char* name;
        int first, last;
    } selections[] = {
        {"text-one-char", 3, 3},
        {"text-in-paragraph", 2, 12},
        {"text-paragraph", 15, 26},
        {"text-across-paragraphs", 6, 29},
        {"text-all", 0, pStory->GetTextLength() - 1},
    };
    for (const auto& selection : selections) {
        CTextEditState& edit = *pFrame->editState;
        // The start and end include both characters, and the caret is put after the last one, as
        // it would be after selecting forwards.
        edit.selectionStart = edit.anchorChar = selection.first;
        edit.selectionEnd = selection.last;
        edit.currentChar = selection.last + 1;
        WriteSeed("clipboard", selection.name, Store(doc, [&](CArchive& ar) { pFrame->WriteSelection(ar, FALSE); }));
        // Text blocks read the same stream.
        WriteSeed("text_block_clipboard", selection.name,
                  Store(doc, [&](CArchive& ar) { pFrame->WriteSelection(ar, FALSE); }));
    }
    // The TRUE form is written once, after the loop, when the selection still covers the whole
    // text.
    WriteSeed("clipboard", "text-whole-story", Store(doc, [&](CArchive& ar) { pFrame->WriteSelection(ar, TRUE); }));
    WriteSeed("text_block_clipboard", "text-whole-story",
              Store(doc, [&](CArchive& ar) { pFrame->WriteSelection(ar, TRUE); }));
}

// ---- Boolean outlines ------------------------------------------------------------------------

// The boolean target's bytes: the object count, then for each object its outline count and for
// each outline its segment count, its first node and each segment's flags (1: cubic), controls
// and end (the last segment closes on the first node). Points are small or full pairs.
class BooleanSeed {
public:
    typedef std::vector<CBezierSegment> Outline;

    // Keeps a copy of the object's outlines. Each object needs at least one outline and each
    // outline at least one segment, since Encode stores these counts less one.
    void AddObject(const std::vector<Outline>& outlines) { m_objects.push_back(outlines); }

    Bytes Encode() const
    {
        Bytes out;
        // The count is stored less its minimum of two, so two objects give 0 and four give 2. With
        // fewer than two the byte would wrap round.
        out.push_back(static_cast<BYTE>(m_objects.size() - 2));
        for (const std::vector<Outline>& object : m_objects) {
            out.push_back(static_cast<BYTE>(object.size() - 1));
            for (const Outline& outline : object)
                EncodeOutline(out, outline);
        }
        return out;
    }

    static CBezierSegment Line(POINT a, POINT b)
    {
        CBezierSegment s;
        s.kind = SEG_LINE_CUSP;
        s.start = s.control1 = a;
        s.end = s.control2 = b;
        return s;
    }
    static CBezierSegment Cubic(POINT a, POINT c1, POINT c2, POINT b)
    {
        CBezierSegment s;
        s.kind = SEG_CURVE_CUSP;
        s.start = a;
        s.control1 = c1;
        s.control2 = c2;
        s.end = b;
        return s;
    }
    static Outline Polygon(const std::vector<POINT>& points)
    {
        Outline outline;
        // The remainder takes the last point back to the first, so a list of four points gives
        // four lines and a closed outline without repeating a point.
        for (size_t i = 0; i < points.size(); ++i)
            outline.push_back(Line(points[i], points[(i + 1) % points.size()]));
        return outline;
    }
    static Outline Square(LONG x, LONG y, LONG size) { return Polygon({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}); }
    static Outline Circle(LONG cx, LONG cy, LONG r)
    {
        // A quarter circle is drawn as a cubic whose controls lie about 0.5523 of the radius from
        // its ends: for 1000 this gives 552. The product is made in 64 bits, because a radius of
        // 60000000 times 5523 is far beyond a LONG.
        const LONG k = static_cast<LONG>(static_cast<long long>(r) * 5523 / 10000);
        return {Cubic({cx + r, cy}, {cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r}),
                Cubic({cx, cy + r}, {cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy}),
                Cubic({cx - r, cy}, {cx - r, cy - k}, {cx - k, cy - r}, {cx, cy - r}),
                Cubic({cx, cy - r}, {cx + k, cy - r}, {cx + r, cy - k}, {cx + r, cy})};
    }

private:
    static void EncodePoint(Bytes& out, POINT p)
    {
        // The short form is used when both coordinates fit 16 bits. A point then takes 1 + 2 * 2 =
        // 5 bytes, otherwise 1 + 2 * 4 = 9, and the first byte tells which.
        const bool small = p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767;
        out.push_back(small ? 1 : 0);
        // The low byte goes first, x before y. The cast to DWORD makes the shift well defined for
        // negative values: -1000 in the short form becomes the bytes 18 and FC in hexadecimal.
        for (LONG v : {p.x, p.y})
            for (int i = 0; i < (small ? 2 : 4); ++i)
                out.push_back(static_cast<BYTE>(static_cast<DWORD>(v) >> (8 * i)));
    }
    static void EncodeOutline(Bytes& out, const Outline& outline)
    {
        out.push_back(static_cast<BYTE>(outline.size() - 1));
        // The first node is written once, before the segments, and each segment then starts where
        // the one before it ended.
        EncodePoint(out, outline.front().start);
        for (size_t i = 0; i < outline.size(); ++i) {
            const CBezierSegment& s = outline[i];
            out.push_back(s.IsCurve() ? 1 : 0);
            if (s.IsCurve()) {
                EncodePoint(out, s.control1);
                EncodePoint(out, s.control2);
            }
            // The last end is left out, as it is the first node again. A small square thus takes 1
            // byte for the count, 5 for the node, 4 flags and 3 ends of 5 bytes, 25 in all.
            if (i + 1 < outline.size())
                EncodePoint(out, s.end);
        }
    }

    std::vector<std::vector<Outline>> m_objects;
};

void WriteBooleanSeeds()
{
    typedef BooleanSeed S;
    // Four cubics that join end to start and close on the first node. The first and third both
    // pass through (0, 0), so the outline crosses itself there.
    const S::Outline figureEight = {S::Cubic({-1000, -500}, {-200, -100}, {200, 100}, {1000, 500}),
                                    S::Cubic({1000, 500}, {1600, 800}, {1600, -800}, {1000, -500}),
                                    S::Cubic({1000, -500}, {200, -100}, {-200, 100}, {-1000, 500}),
                                    S::Cubic({-1000, 500}, {-1600, 800}, {-1600, -800}, {-1000, -500})};
    // A five-pointed star drawn as one crossing line.
    const S::Outline star = S::Polygon({{0, -1000}, {588, 809}, {-951, -309}, {951, -309}, {-588, 809}});
    // Each seed is a list of objects, and each object a list of outlines, so the "frame" seed's
    // first object is a square with a smaller one inside it. The coordinates of "far" do not fit
    // 16 bits and so bring in the long form of points.
    const struct {
        const char* name;
        std::vector<std::vector<S::Outline>> objects;
    } seeds[] = {
        {"squares", {{S::Square(0, 0, 100)}, {S::Square(50, 50, 100)}}},
        {"frame", {{S::Square(0, 0, 300), S::Square(100, 100, 100)}, {S::Square(250, 0, 200)}}},
        {"circles", {{S::Circle(0, 0, 1000)}, {S::Circle(800, 300, 1000)}, {S::Circle(400, -600, 700)}}},
        {"figure-eight", {{figureEight}, {S::Square(-500, -300, 1000)}}},
        {"star", {{star}, {S::Circle(0, 0, 600)}}},
        // Edges a unit apart, a shared edge and a repeated outline.
        {"near-edges", {{S::Square(0, 0, 100)}, {S::Square(1, 0, 100)}, {S::Square(0, 100, 100)}, {S::Square(0, 0, 100)}}},
        {"far", {{S::Square(100000000, 100000000, 160000000)}, {S::Circle(200000000, 200000000, 60000000)}}},
    };
    for (const auto& seed : seeds) {
        BooleanSeed bytes;
        for (const auto& object : seed.objects)
            bytes.AddObject(object);
        WriteSeed("boolean", seed.name, bytes.Encode());
    }
}

// Font programs as the platform hands them for embedding: small subsets of two TrueType faces
// (one with composite accented glyphs) and a whole OpenType face with CFF outlines.
void WriteFontProgramSeeds()
{
    // A row with codes asks for a subset of the glyphs those characters need; a null pointer takes
    // the font file whole.
    const struct {
        const char* face;
        const char* codes;
        const char* name;
    } seeds[] = {
        {"Liberation Serif", "Ab", "liberation-subset.ttf"},
        {"DejaVu Sans", "e\xE9\xC5", "dejavu-composites.ttf"},
        {"Standard Symbols PS", nullptr, "symbols-cff.otf"},
    };
    for (const auto& seed : seeds) {
        std::string file = CPdfFontWriter::ReadFontFile(seed.face, false);
        if (seed.codes) {
            const std::string text = seed.codes;
            // The codes go into the set as unsigned char, so a byte above 127 counts as 128 to 255
            // and not as a negative number.
            const std::set<unsigned> glyphs =
                CTrueTypeSubsetter::GlyphsOfCodes(file, std::set<unsigned char>(text.begin(), text.end()));
            std::string subset;
            // A face that cannot be cut down gives no seed, and the loop goes on with the next
            // one.
            if (!CTrueTypeSubsetter::Subset(file, glyphs, subset))
                continue;
            // The subset takes the place of the whole file, so both kinds of row end in the same
            // write below.
            file.swap(subset);
        }
        WriteSeed("font_program", seed.name, Bytes(file.begin(), file.end()));
    }
}

}  // namespace

// Embedded files' records, and file lists as file managers offer them.
void WriteEmbeddedFileSeeds()
{
    // This record carries the content itself, while the one below has a link path and no content,
    // so both forms of the record are stored.
    CEmbeddedPackage embedded;
    embedded.m_strName = "notes.txt";
    embedded.m_content = {'h', 'e', 'l', 'l', 'o', '\n'};
    WriteSeed("package", "embedded.bin", embedded.ToBytes());
    CEmbeddedPackage linked;
    linked.m_strName = "plan.pdf";
    linked.m_strLinkPath = "/home/user/plan.pdf";
    // The mode is an octal number: 0600 lets the owner read and write and nobody else.
    linked.m_dwMode = 0600;
    WriteSeed("package", "linked.bin", linked.ToBytes());
    // A list with a comment line, lines ended by CR and LF, a space written as %20 and a URI that
    // names localhost as its host.
    const std::string list = "# dragged\r\nfile:///home/user/a%20b.pdf\r\nfile://localhost/tmp/c.txt\r\n";
    WriteSeed("uri_list", "list.txt", Bytes(list.begin(), list.end()));
    // The other form of file list starts with a line for the operation, separates lines by LF
    // alone and has no line end after the last file.
    const std::string copied = "copy\nfile:///home/user/x.odt\nfile:///home/user/y.png";
    WriteSeed("uri_list", "copied.txt", Bytes(copied.begin(), copied.end()));
}

int main(int argc, char** argv)
{
    // Exactly one argument is taken. A wrong call returns 2, which a script can tell from the 1 of
    // a seed that could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillomark-fuzz-seeds <folder>\n");
        return 2;
    }
    // Qt picks its platform when the QApplication is made, so the variable must be set before
    // that. The offscreen platform lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    g_folder = argv[1];
    // The writers build their own documents and pictures and share nothing but the folder, so a
    // new one can be added anywhere after g_folder is set.
    WritePictureSeeds();
    WriteDocumentSeeds();
    WriteEveryClassSeed();
    WriteTextFrameSeeds();
    WriteTextObjectSeeds();
    WriteTextBlockSeeds();
    WriteRotatedTextSeeds();
    WriteTableSeeds();
    WriteTableClipboardSeeds();
    WriteLabelSeeds();
    WriteArtisticTextSeeds();
    WriteGlyphOutlineSeeds();
    WriteTextOnPathSeeds();
    WriteArtisticClipboardSeeds();
    WriteBooleanSeeds();
    WriteFontProgramSeeds();
    WriteEmbeddedFileSeeds();
    return 0;
}
