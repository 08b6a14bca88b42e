/*
 * Follows an embedded OLE object and its item through sizing, saving, opening, cloning, deleting
 * and drawing. The drawing object and the item point at each other: the object holds the bounds,
 * the item the server's data, the extent and the picture. On saving, the archive goes into the
 * "Contents" stream and an item's data into a numbered storage beside it, so a file opens only if
 * both agree. The save tests therefore read the compound file directly as well as through a second
 * document.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/TelvaOleObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/storage/CompoundFile.h"
#include "platform/win/Arithmetic.h"
#include "platform/storage/Storage.h"
#include "tests/model/ModelTestSupport.h"

namespace telva_ole_obj_tests {

namespace {

// A packed 2 x 2 DIB of one colour, 24 bits per pixel.
std::vector<BYTE> SolidDib(BYTE r, BYTE g, BYTE b)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = 2;
    header.biHeight = 2;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Rows of a DIB are padded to a multiple of four bytes: two pixels take 6 bytes, so each row
    // uses 8 and the two rows 16. The bytes of the padding stay zero.
    std::vector<BYTE> dib(sizeof(header) + 2 * 8);
    std::memcpy(dib.data(), &header, sizeof(header));
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 2; ++x) {
            BYTE* pixel = dib.data() + sizeof(header) + row * 8 + x * 3;
            // A 24-bit DIB stores blue first, then green, then red.
            pixel[0] = b;
            pixel[1] = g;
            pixel[2] = r;
        }
    return dib;
}

// A document with one OLE object whose item holds data of a server and a picture.
class OleObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        // The rectangle has a position but no size, which lets the first known extent decide the
        // size.
        obj = new CTelvaOleObj(CRect(1000, 1000, 1000, 1000));
        obj->m_pDocument = &doc;
        // The link has to be made in both directions: the item is given its object here, and the
        // object its item on the next line.
        item = new CTelvaItem(&doc, obj);
        obj->m_pItem = item;
        item->SetUserTypeName("Spreadsheet");
        // Extents are in hundredths of a millimetre, so 2540 is one inch, or 1440 units of the
        // document.
        item->SetExtent(CSize(2540, 2540));
        CStorage& data = item->GetItemStorage();
        const BYTE server[] = {1, 2, 3, 4, 5};
        // One stream directly in the item's storage and one in a storage below it, so that saving
        // has to copy the whole tree and not just the top level.
        data.CreateStream("CONTENTS")->Write(server, sizeof server);
        data.CreateStorage("Sheets")->CreateStream("One")->Write(server, 2);
        // From here on the object is part of the document, and the fixture has no code of its own
        // to delete it.
        doc.Add(obj);
    }

    CString PathOf(const char* name) const { return CString(dir.filePath(name).toUtf8().constData()); }

    QTemporaryDir dir;
    CTelvaDoc doc;
    CTelvaOleObj* obj = nullptr;
    CTelvaItem* item = nullptr;
};

// Searches the first page in list order and returns null if it holds no OLE object. The class test
// comes before the cast, because the list may hold objects of other classes.
CTelvaOleObj* FirstOleObject(CTelvaDoc& doc)
{
    const CObList& objects = static_cast<CPage*>(doc.m_pages[0])->m_objects;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        CObject* pObj = objects.GetNext(pos);
        if (pObj->IsKindOf(RUNTIME_CLASS(CTelvaOleObj)))
            return static_cast<CTelvaOleObj*>(pObj);
    }
    return nullptr;
}

}  // namespace

TEST_F(OleObjects, TheFirstExtentSizesTheObjectAndLaterOnesScaleIt)
{
    ASSERT_TRUE(item->UpdateExtent());
    // 2540 * 1440 / 2540 = 1440, added to the corner at 1000, gives 2440.
    EXPECT_EQ(obj->m_rcBounds, CRect(1000, 1000, 2440, 2440));
    EXPECT_FALSE(item->UpdateExtent());   // unchanged

    // The user's own size is scaled by the change, not replaced.
    obj->m_rcBounds = CRect(0, 0, 3000, 500);
    item->SetExtent(CSize(2000, 1000));
    // Sets the extent that the object was last sized for. The change is measured from here: the
    // width doubles from 2000 to 4000, so 3000 becomes 6000, while the height has ratio 1 and
    // stays at 500.
    obj->m_sizeExtent = CSize(2000, 1000);
    item->SetExtent(CSize(4000, 1000));
    ASSERT_TRUE(item->UpdateExtent());
    EXPECT_EQ(obj->m_rcBounds, CRect(0, 0, 6000, 500));

    // Reset takes the natural size again.
    ASSERT_TRUE(item->ResetExtent());
    // 144 / 254 is 1440 / 2540 reduced. MulDiv rounds to the nearest whole number: 2267.7 gives
    // 2268 and 566.9 gives 567.
    EXPECT_EQ(obj->m_rcBounds, CRect(0, 0, MulDiv(4000, 144, 254), MulDiv(1000, 144, 254)));

    // A half-known extent never divides by zero.
    obj->m_sizeExtent = CSize(0, 1000);
    obj->m_rcBounds = CRect(0, 0, 100, 100);
    item->SetExtent(CSize(500, 500));
    // The call reports a change because the extent is a new one, yet with an old width of 0 there
    // is no ratio to scale by, so the bounds stay as they are.
    EXPECT_TRUE(item->UpdateExtent());
    EXPECT_EQ(obj->m_rcBounds, CRect(0, 0, 100, 100));
}

TEST_F(OleObjects, ItemsKeepTheirDataThroughSaveAndOpen)
{
    ASSERT_TRUE(item->SetPicture(SolidDib(255, 0, 0)));
    // Gives the object its size before the save; the bounds expected after opening, up to 2440,
    // come from this call.
    item->UpdateExtent();
    const CString path = PathOf("ole.qmk");
    ASSERT_TRUE(doc.OnSaveDocument(path));

    CStorage root;
    CCompoundFile::Load(path, root);
    const CStorage* embedding = root.FindStorage("Embedding 1");
    ASSERT_NE(embedding, nullptr);
    ASSERT_NE(embedding->FindStream("CONTENTS"), nullptr);
    EXPECT_EQ(embedding->FindStream("CONTENTS")->GetData(), MakeBytes("01 02 03 04 05"));
    ASSERT_NE(embedding->FindStorage("Sheets"), nullptr);
    // The item's own records share the storage with the server's data. Their names start with
    // character 3, which sets them apart from the server's streams.
    EXPECT_NE(embedding->FindStream("\3QmkItem"), nullptr);
    EXPECT_EQ(embedding->FindStream("\3QmkPicture")->GetData(), SolidDib(255, 0, 0));

    CTelvaDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    CTelvaOleObj* read = FirstOleObject(back);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->m_pItem, nullptr);
    // The pointers between object and item are not data in the file, so opening has to join the
    // two again, and to the new document.
    EXPECT_EQ(read->m_pItem->m_pDrawObject, read);
    EXPECT_EQ(read->m_pItem->GetDocument(), &back);
    EXPECT_EQ(read->m_rcBounds, CRect(1000, 1000, 2440, 2440));
    // The last extent is stored with the object, because later changes are scaled relative to it.
    EXPECT_EQ(read->m_sizeExtent, CSize(2540, 2540));
    EXPECT_EQ(read->m_pItem->GetUserTypeName(), "Spreadsheet");
    EXPECT_EQ(read->m_pItem->GetPicture(), SolidDib(255, 0, 0));
    EXPECT_TRUE(read->IsOleObject());

    // Saved again, the file holds the same archive and the same item storage.
    const CString again = PathOf("again.qmk");
    ASSERT_TRUE(back.OnSaveDocument(again));
    CStorage second;
    CCompoundFile::Load(again, second);
    // The archive and the item streams are compared, not the raw files.
    EXPECT_EQ(second.FindStream("Contents")->GetData(), root.FindStream("Contents")->GetData());
    const CStorage* kept = second.FindStorage("Embedding 1");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetStreamNames(), embedding->GetStreamNames());
    EXPECT_EQ(kept->FindStream("\3QmkItem")->GetData(), embedding->FindStream("\3QmkItem")->GetData());
    EXPECT_EQ(kept->FindStorage("Sheets")->FindStream("One")->GetData(), MakeBytes("01 02"));
}

TEST_F(OleObjects, DeletedObjectsLeaveNoStorageAndMissingStoragesFailToOpen)
{
    const CString path = PathOf("two.qmk");
    // The clone gets an item of its own with the next number, 2. Sharing the item would leave the
    // clone without data once the first object is deleted below.
    CTelvaOleObj* copy = static_cast<CTelvaOleObj*>(obj->CloneInto(&doc));
    ASSERT_NE(copy->m_pItem, nullptr);
    EXPECT_NE(copy->m_pItem, item);
    EXPECT_EQ(copy->m_pItem->GetItemNumber(), 2u);
    EXPECT_EQ(copy->m_pItem->GetUserTypeName(), "Spreadsheet");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Removing takes the object off the page without deleting it, so the delete that follows is
    // needed and does not free it twice.
    doc.Remove(obj);
    delete obj;
    // Saved over the same file on purpose: the storage that the first save wrote for item 1 must
    // not be left behind.
    ASSERT_TRUE(doc.OnSaveDocument(path));
    CStorage root;
    CCompoundFile::Load(path, root);
    EXPECT_EQ(root.FindStorage("Embedding 1"), nullptr);
    // Numbers are kept after a deletion. Item 2 stays "Embedding 2", the name the archive refers
    // to.
    EXPECT_NE(root.FindStorage("Embedding 2"), nullptr);

    // The archive names a storage the file does not have.
    root.Remove("Embedding 2");
    const CString damaged = PathOf("damaged.qmk");
    CCompoundFile::Save(damaged, root);
    CTelvaDoc back;
    MessageBoxRecorder boxes;
    EXPECT_FALSE(back.OnOpenDocument(damaged));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Unexpected file format.");
}

TEST_F(OleObjects, ObjectsDrawTheirPictureOrALabelledFrame)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(60, 40, 1, 32, nullptr);
    dc.SelectObject(&bitmap);
    // White everywhere, so a pixel that drawing does not touch reads as white and stray painting
    // can be seen.
    dc.PatBlt(0, 0, 60, 40, WHITENESS);
    obj->m_rcBounds = CRect(10, 10, 50, 30);

    obj->Draw(&dc, nullptr);   // no picture: a black frame round a white inside
    // The point lies on the left edge of the object; the one below is just under the top edge,
    // where the inside begins.
    EXPECT_EQ(dc.GetPixel(10, 20), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(30, 12), RGB(255, 255, 255));

    ASSERT_TRUE(item->SetPicture(SolidDib(0, 0, 255)));
    obj->Draw(&dc, nullptr);
    EXPECT_EQ(dc.GetPixel(30, 20), RGB(0, 0, 255));
    // This pixel is outside the bounds, which start at 10, so the 2 x 2 picture is stretched to
    // the object's rectangle and no further.
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));

    // A picture that is not a whole DIB is refused.
    std::vector<BYTE> cut = SolidDib(1, 2, 3);
    // One byte short is enough to be refused, and the picture set before must survive the refusal.
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(item->SetPicture(cut));
    EXPECT_EQ(item->GetPicture(), SolidDib(0, 0, 255));

    obj->m_pItem = nullptr;   // without an item nothing is drawn
    dc.PatBlt(0, 0, 60, 40, WHITENESS);
    obj->Draw(&dc, nullptr);
    EXPECT_EQ(dc.GetPixel(10, 20), RGB(255, 255, 255));
    // Joins the two again, so the object has its item back when the fixture is torn down.
    obj->m_pItem = item;
}

}  // namespace telva_ole_obj_tests
