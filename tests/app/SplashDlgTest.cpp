// The start-up window as it shows while the program loads: the start-up picture scaled to the
// window's width, the caption and the notice below it on white.
#include "app/SplashDlg.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "app/TelvaApp.h"
#include "core/ProgramFolder.h"

namespace splash_dlg_tests {

namespace {

namespace fs = std::filesystem;

// The dark pixels of a band of rows, and how many colours it has.
struct Band {
    int ink = 0;
    size_t colours = 0;
};

Band Look(const QImage& image, int top, int bottom)
{
    Band band;
    std::set<QRgb> colours;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            band.ink += qGray(pixel) < 96;
        }
    band.colours = colours.size();
    return band;
}

}  // namespace

TEST(SplashDlgTest, ShowsThePictureTheCaptionAndTheNoticeWhenUpdated)
{
    auto app = std::make_unique<CTelvaApp>();
    // The build makes the picture in the program's folder, one above the tests'.
    const fs::path picture = fs::path(GetProgramFolder().GetString()).parent_path() / "startup.bmp";
    ASSERT_TRUE(fs::exists(picture)) << picture;

    CSplashDlg splash;
    ASSERT_TRUE(splash.Create());
    splash.m_picture.SetFileName(picture.string().c_str());
    splash.ShowWindow(SW_SHOW);
    splash.UpdateWindow();   // what start-up does; no event loop runs before the splash goes
    // The picture window painted with the dialog, not later.
    EXPECT_FALSE(splash.m_picture.GetUpdateRect(nullptr));
    const QImage shown = splash.m_picture.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    CRect client;
    splash.m_picture.GetClientRect(client);
    ASSERT_GT(client.Height(), 20);

    // The picture fills the top from side to side; the texts lie on white under it.
    std::vector<DWORD> dib = CStartupPictureWnd::ReadPackedDib(picture.string().c_str());
    ASSERT_FALSE(dib.empty());
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
    const CRect inner(1, 1, client.right - 1, client.bottom - 1);
    const CRect placed = CStartupPictureWnd::PictureRect(inner, header->biWidth, std::abs(header->biHeight));
    ASSERT_LT(placed.bottom, client.bottom - 10);
    EXPECT_GT(Look(shown, placed.top, placed.bottom).colours, 3u);
    const Band texts = Look(shown, placed.bottom, inner.bottom);
    EXPECT_GT(texts.ink, 50);
    EXPECT_EQ(qRgb(255, 255, 255), shown.pixel(inner.left + 2, inner.bottom - 2));
    splash.DestroyWindow();
}

}  // namespace splash_dlg_tests
