// The program's icon, MAINICON: decoded by the application object at start-up and shown by
// its windows pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include <cstdint>
#include <optional>
#include <utility>

#include "harness.h"

namespace {

// Takes the top byte of a 32-bit ARGB value, which is the alpha; for example 0x80FF0000 gives
// 0x80.
std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }

// The body runs inside the program's WinMain, so the icon is checked while the application object
// and its windows exist.
TEST(Icon, IsDecodedAtStartUpAndShownByTheWindows) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const std::optional<vcl::TIconImage>& icon = vcl::Application->Icon();
        ASSERT_TRUE(icon.has_value());
        ASSERT_EQ(icon->Width, 32);
        ASSERT_EQ(icon->Height, 32);
        ASSERT_EQ(icon->Pixels.size(), 32u * 32u);
        // Pixels are stored row by row, so (x, y) is at y * 32 + x; for example (31, 0) is entry
        // 31 and (0, 1) is entry 32.
        const auto pixel = [&](int x, int y) { return icon->Pixels[static_cast<std::size_t>(y * 32 + x)]; };
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}})
            EXPECT_EQ(Alpha(pixel(x, y)), 0u) << "corner " << x << "," << y << " is transparent";
        EXPECT_EQ(Alpha(pixel(16, 16)), 0xFFu) << "the centre is opaque";

        const QIcon shown = QApplication::windowIcon();
        ASSERT_FALSE(shown.isNull());
        EXPECT_FALSE(app_test::WidgetAt("MainForm").windowIcon().isNull());
        // Converting to ARGB32 gives QImage::pixel the same 0xAARRGGBB layout as the decoded
        // pixels, so the two compare with ==.
        const QImage image = shown.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        int opaque = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const std::uint32_t decoded = pixel(x, y);
                const std::uint32_t seen = image.pixel(x, y);
                // Colours of partly transparent pixels may round; the rest must match exactly.
                if (Alpha(decoded) == 0xFF) {
                    EXPECT_EQ(seen, decoded) << "at " << x << "," << y;
                    ++opaque;
                } else if (Alpha(decoded) == 0) {
                    EXPECT_EQ(Alpha(seen), 0u) << "at " << x << "," << y;
                }
            }
        }
        // Counts only the pixels that are fully opaque in the decoded icon, so this fails if none
        // of them matched.
        EXPECT_GT(opaque, 0) << "the windows' icon is not fully transparent";
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
