// The linked picture object: its link through the document's picture cache, its stored form, a
// document moved with its pictures, a missing picture, and its geometry.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "imaging/Image.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/GlobalMemory.h"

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
