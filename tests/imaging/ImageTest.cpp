// The linked picture object: its link through the document's picture cache, its stored form, a
// document moved with its pictures, a missing picture, and its geometry.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "core/StoredCoordinates.h"
#include "imaging/Image.h"
#include "model/CurrentTool.h"
#include "export/ExportContext.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/File.h"
#include "platform/win/GlobalMemory.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace image_tests {

namespace {

void WritePicture(const CString& path, int width, int height)
{
    HGLOBAL hDib = CSharedDib::CreateDIB(width, height, nullptr, 24);
    ASSERT_EQ(CSharedDib::SaveFile(path, hDib, FALSE, 0), CSharedDib::kSaved);
    GlobalFree(hDib);
}

class LinkedPicture : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    CString PathIn(const QString& folder, const char* name) const
    {
        QDir().mkpath(folder);
        return CString(QDir(folder).filePath(name).toUtf8().constData());
    }
    CImage* FirstImage(CTelvaDoc& document) const
    {
        CPage* page = static_cast<CPage*>(document.m_pages[0]);
        for (POSITION pos = page->m_objects.GetHeadPosition(); pos;) {
            CObject* pObj = page->m_objects.GetNext(pos);
            if (pObj->IsKindOf(RUNTIME_CLASS(CImage)))
                return static_cast<CImage*>(pObj);
        }
        return nullptr;
    }

    QTemporaryDir dir;
    CTelvaDoc doc;
};

}  // namespace

TEST_F(LinkedPicture, ObjectsOfOneFileShareOneCachedPictureUntilTheLastGoes)
{
    const CString path = PathIn(dir.path(), "shared.bmp");
    WritePicture(path, 4, 3);
    auto* first = new CImage(CRect(0, 0, 100, 100), path, &doc);
    ASSERT_TRUE(first->IsPictureLoaded());
    CSharedDib* cached = doc.FindPicture(path);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->GetRefCount(), 1);
    CTelvaObj* copy = first->Clone();
    EXPECT_EQ(cached->GetRefCount(), 2);
    delete first;
    EXPECT_EQ(doc.FindPicture(path), cached);
    delete copy;
    EXPECT_EQ(doc.FindPicture(path), nullptr);

    // A file that cannot be read is not cached, and its object says so by name.
    const CString missing = PathIn(dir.path(), "nowhere.png");
    CImage lost(CRect(0, 0, 100, 100), missing, &doc);
    EXPECT_FALSE(lost.IsPictureLoaded());
    EXPECT_EQ(doc.FindPicture(missing), nullptr);
    EXPECT_STREQ(CImage::MissingText(missing), "Picture " + missing + " is missing");
}

TEST_F(LinkedPicture, ADocumentSavesItsLinksReopensThemAndFindsThemAfterItsFolderMoved)
{
    const QString oldFolder = dir.filePath("old");
    const CString picture = PathIn(oldFolder, "photo.png");
    WritePicture(picture, 30, 20);
    auto* image = new CImage(CRect(1000, 2000, 4000, 4000), picture, &doc);
    image->Rotate(std::cos(0.3), std::sin(0.3), 2500, 3000);
    doc.Add(image);
    CPoint corners[4];
    image->GetCorners(corners);
    const CString saved = PathIn(oldFolder, "drawing.qmk");
    ASSERT_TRUE(doc.OnSaveDocument(saved));

    {
        CTelvaDoc back;
        ASSERT_TRUE(back.OnOpenDocument(saved));
        CImage* read = FirstImage(back);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->m_strPath, picture);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(read->m_ptCorners[i], corners[i]);
        EXPECT_TRUE(read->IsPictureLoaded());
    }

    // The folder moves with the document and its picture: the link follows the document.
    const QString newFolder = dir.filePath("new");
    ASSERT_TRUE(QDir().rename(oldFolder, newFolder));
    {
        CTelvaDoc moved;
        ASSERT_TRUE(moved.OnOpenDocument(PathIn(newFolder, "drawing.qmk")));
        CImage* read = FirstImage(moved);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->m_strPath, PathIn(newFolder, "photo.png"));
        EXPECT_TRUE(read->IsPictureLoaded());
    }

    // Without the picture the object stays, unloaded, and names the file it misses.
    ASSERT_TRUE(QFile::remove(QDir(newFolder).filePath("photo.png")));
    {
        CTelvaDoc bare;
        ASSERT_TRUE(bare.OnOpenDocument(PathIn(newFolder, "drawing.qmk")));
        CImage* read = FirstImage(bare);
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(read->IsPictureLoaded());
        EXPECT_EQ(read->m_strPath, picture);
        // Drawing it on a bitmap neither crashes nor draws the picture.
        CDC dc;
        CBitmap bitmap;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateBitmap(50, 50, 1, 32, nullptr));
        CBitmap* old = dc.SelectObject(&bitmap);
        read->Draw(&dc, nullptr);
        dc.SelectObject(old);
    }
}

TEST_F(LinkedPicture, ANewPictureIsUprightAndItsTransformsMoveTheCorners)
{
    CImage image(CRect(100, 200, 1100, 700), "", &doc);
    EXPECT_EQ(image.m_ptCorners[0], CPoint(100, 200));
    EXPECT_EQ(image.m_ptCorners[2], CPoint(1100, 700));
    EXPECT_DOUBLE_EQ(image.GetAngle(), 0.0);

    image.Offset(10, -20);
    EXPECT_EQ(image.m_ptCorners[0], CPoint(110, 180));
    EXPECT_EQ(image.m_rcBounds, CRect(110, 180, 1110, 680));

    // A quarter turn anticlockwise: the top edge points up.
    image.Rotate(0.0, 1.0, 610, 430);
    EXPECT_NEAR(image.GetAngle(), std::acos(-1.0) / 2, 1e-9);
    EXPECT_EQ(image.m_rcBounds.Width(), 500);
    EXPECT_EQ(image.m_rcBounds.Height(), 1000);

    // Scaling into a rectangle twice as wide keeps the picture inside it.
    CImage wide(CRect(0, 0, 100, 100), "", &doc);
    wide.ScaleToRect(0, 0, 100, 0, 0, 0, 100, 100);
    EXPECT_EQ(wide.m_ptCorners[2], CPoint(200, 100));
    EXPECT_EQ(wide.m_rcBounds, CRect(0, 0, 200, 100));

    // Hit tests follow the turned corners, not the bounds.
    CImage turned(CRect(0, 0, 1000, 1000), "", &doc);
    turned.Rotate(std::cos(0.785398), std::sin(0.785398), 500, 500);
    EXPECT_TRUE(turned.HitTest(500, 500, nullptr, FALSE, nullptr));
    EXPECT_FALSE(turned.HitTest(turned.m_rcBounds.left + 5, turned.m_rcBounds.top + 5, nullptr, FALSE, nullptr));
}

TEST_F(LinkedPicture, ItsOwnHandlesSitOnItsCornersAndSizeItInItsOwnAxes)
{
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    CImage image(CRect(0, 0, 2000, 1000), "", &doc);
    image.Rotate(0.0, 1.0, 1000, 500);   // a quarter turn anticlockwise: the top edge points up
    const CPoint c0 = image.m_ptCorners[0], c1 = image.m_ptCorners[1], c2 = image.m_ptCorners[2];
    EXPECT_EQ(image.GetPictureHandleCount(), 8);
    EXPECT_EQ(image.GetPictureHandle(1, nullptr), c0);
    EXPECT_EQ(image.GetPictureHandle(3, nullptr), c1);
    EXPECT_EQ(image.GetPictureHandle(4, nullptr), CPoint((c1.x + c2.x) / 2, (c1.y + c2.y) / 2));
    EXPECT_EQ(image.HitTest(c1.x + 2, c1.y - 2, nullptr, TRUE, nullptr), 3);
    EXPECT_EQ(image.HitTest(1000, 500, nullptr, TRUE, nullptr), 0) << "the middle is no handle";

    struct Case {
        int handle;
        CPoint to;
        bool accepted;
        double width, height;   // along the top edge and across it, twips
    };
    // After the turn the top edge runs up the line x = 500 (corner 0 at y 1500, corner 1 at
    // -500) and the bottom edge up x = 1500; handle 4, the middle of the right edge, is at
    // (1000, -500).
    const Case cases[] = {
        {4, CPoint(1000, -1500), true, 3000, 1000},   // the right edge alone, further up
        {4, CPoint(1000, 1500), false, 0, 0},         // onto the fixed left edge: inside out
        {2, CPoint(-500, 500), true, 2000, 2000},     // the top edge alone, further left
        {3, CPoint(-500, -2500), true, 4000, 2000},   // a corner keeps the proportions
        {3, CPoint(1496, 1496), false, 0, 0},         // next to the fixed corner: too small
    };
    for (const Case& c : cases) {
        CPoint corners[4];
        const BOOL ok = image.ResizeCornersInFrame(c.handle, c.to.x, c.to.y, 4, corners);
        EXPECT_EQ(ok != FALSE, c.accepted) << c.handle << " to " << c.to.x << "," << c.to.y;
        if (!ok || !c.accepted)
            continue;
        const double w = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
        const double h = std::hypot(corners[2].x - corners[1].x, corners[2].y - corners[1].y);
        EXPECT_NEAR(w, c.width, 2) << c.handle;
        EXPECT_NEAR(h, c.height, 2) << c.handle;
    }

    // Resizing moves the corners; the rotate tool's fourth handle turns them about the centre.
    image.ResizeBoundsByHandle(4, 1000, -1500, nullptr);
    EXPECT_NEAR(std::hypot(image.m_ptCorners[1].x - image.m_ptCorners[0].x,
                           image.m_ptCorners[1].y - image.m_ptCorners[0].y), 3000, 2);
    CCurrentTool::Set(CCurrentTool::kRotateTool);
    EXPECT_EQ(image.GetPictureHandleCount(), 5);
    const CPoint centre = image.GetPictureHandle(5, nullptr);
    const double before = image.GetAngle();
    image.SaveFrameCoords(centre.x, centre.y);
    // Corner 1 dragged to straight right of the centre: the top edge turns by the angle between.
    const CPoint from = image.m_ptCorners[1];
    const double a0 = std::atan2(double(centre.y) - from.y, double(from.x) - centre.x);
    image.ResizeBoundsByHandle(2, centre.x + 3000, centre.y, nullptr);
    image.FreeFrameCoords(nullptr);
    EXPECT_NEAR(image.GetAngle(), before - a0, 1e-3);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
}

TEST_F(LinkedPicture, AMissingPictureShowsItsNameOnTheScreenAndNothingOnPaper)
{
    const CString missing = PathIn(dir.path(), "gone.png");
    CImage lost(CRect(0, 0, 400, 60), missing, &doc);
    ASSERT_FALSE(lost.IsPictureLoaded());
    fill_test::Surface screen(400, 60, RGB(255, 255, 255));
    lost.Draw(screen.dc(), nullptr);
    EXPECT_FALSE(screen.Differing(CRect(0, 0, 400, 60), RGB(255, 255, 255)).empty());
    fill_test::PrinterPage paper(400, 60, 300, RGB(255, 255, 255));
    lost.Draw(paper.dc(), nullptr);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(paper.Pixel(x, y), RGB(255, 255, 255)) << x << "," << y;
    // Once the file is there, the picture draws in place of the text.
    WritePicture(missing, 4, 2);
    fill_test::Surface found(400, 60, RGB(255, 255, 255));
    lost.Draw(found.dc(), nullptr);
    EXPECT_TRUE(lost.IsPictureLoaded());
    EXPECT_EQ(found.Pixel(200, 30), RGB(0, 0, 0));
}

TEST_F(LinkedPicture, ADocumentMovedWithAFolderOfItsPicturesFindsThemThere)
{
    const QString oldFolder = dir.filePath("job");
    const CString picture = PathIn(oldFolder + "/pics", "photo.bmp");
    WritePicture(picture, 6, 4);
    doc.Add(new CImage(CRect(1000, 2000, 4000, 4000), picture, &doc));
    ASSERT_TRUE(doc.OnSaveDocument(PathIn(oldFolder, "drawing.qmk")));
    const QString newFolder = dir.filePath("archive/job");
    QDir().mkpath(dir.filePath("archive"));
    ASSERT_TRUE(QDir().rename(oldFolder, newFolder));
    CTelvaDoc moved;
    ASSERT_TRUE(moved.OnOpenDocument(PathIn(newFolder, "drawing.qmk")));
    CImage* read = FirstImage(moved);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_strPath, PathIn(newFolder + "/pics", "photo.bmp"));
    EXPECT_TRUE(read->IsPictureLoaded());
}

TEST_F(LinkedPicture, ATurnedPicturesIllustratorOutlineFollowsItsCornersNotItsBounds)
{
    CImage image(CRect(1440, 1440, 4320, 2880), "", &doc);
    image.m_outline.style = 0;   // a solid pen
    image.m_outline.width = 20;
    image.Rotate(std::cos(0.5), std::sin(0.5), 2880, 2160);
    const CString path = PathIn(dir.path(), "outline.ai");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
    CExportContext context;
    context.m_pFile = &file;
    context.m_nOutputKind = CExportContext::kIllustrator;
    context.m_nPageHeight = 15840;
    {
        CExportContext::AttachScope attached(context, nullptr);
        image.WriteAI(nullptr, nullptr);
    }
    file.Close();
    QFile written(QString::fromUtf8(path.GetString()));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string text = written.readAll().toStdString();
    std::string expected;
    char line[64];
    for (int i = 0; i <= 4; ++i) {
        const DoublePoint p = context.ToPage(image.m_ptCorners[i % 4]);
        std::snprintf(line, sizeof line, "%-.4f %-.4f %s\n", p.x, p.y, i == 0 ? "m" : "L");
        expected += line;
    }
    expected += "s\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST_F(LinkedPicture, StoredCornersBeyondTheCoordinateRangeAreRefusedAsAnyShapesPointsAre)
{
    // Far corners used to load and then overflow while the outline was worked out from them.
    const int bad = CArchiveException::generic;
    const struct Case {
        const char* name;
        int corner;
        CPoint point;
        int error;
    } cases[] = {
        {"at the limits", 2, CPoint(kMaxStoredCoordinate, -kMaxStoredCoordinate), -1},
        {"one beyond", 1, CPoint(kMaxStoredCoordinate + 1, 0), bad},
        {"one below", 3, CPoint(0, -kMaxStoredCoordinate - 1), bad},
        {"at the ends of 32 bits", 0, CPoint(INT_MAX, INT_MIN), bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImage image(CRect(0, 0, 100, 100), "", &doc);
        image.m_ptCorners[c.corner] = c.point;
        const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&image); });
        CObject* pRead = nullptr;
        EXPECT_EQ(LoadError(bytes, [&](CArchive& ar) { pRead = ar.ReadObject(nullptr); }), c.error);
        std::unique_ptr<CObject> read(pRead);
        if (c.error == -1) {
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(static_cast<CImage*>(read.get())->m_ptCorners[c.corner], c.point);
        }
    }
}

}  // namespace image_tests
