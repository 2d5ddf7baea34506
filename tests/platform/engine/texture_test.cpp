/*
 * Checks textures made in memory, which can be written, and textures loaded from PNG files, which
 * can't. For loaded ones the size comes from the picture's header, so the tests build just that
 * header by hand and follow it with nothing or with junk. The load tests add lookup by path and
 * the difference between a missing file and a broken one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/error.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// The signature and IHDR chunk of a PNG picture (its CRC and image data left out).
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  // The length 4 must be given, since the text would otherwise end at its first zero byte. The
  // value is 13, the size of the IHDR data.
  bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (std::uint32_t side : {width, height}) {
    // PNG stores numbers with the highest byte first: 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
  }
  bytes += std::string("\x08\x06\0\0\0", 5);  // 8 bits, RGBA, deflate, filter 0, no interlace
  return bytes;
}

// Borrows the text's memory, so the text must outlive the span. A temporary passed in lives until
// the end of the full expression, which is enough for a direct call.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(TextureTest, WritableTextureStartsClearAndKeepsWrittenPixels) {
  Texture mask(128, 128);
  EXPECT_TRUE(mask.Writable());
  EXPECT_EQ(mask.GetPixel(0, 0), color::Clear);
  EXPECT_EQ(mask.GetPixel(127, 127), color::Clear);

  mask.SetPixel(3, 120, color::White.WithAlpha(0.5f));
  EXPECT_EQ(mask.GetPixel(3, 120), color::White.WithAlpha(0.5f));
  // The mirrored position stays clear, so x and y are not swapped.
  EXPECT_EQ(mask.GetPixel(120, 3), color::Clear);

  EXPECT_EQ(mask.AppliedVersion(), 0u);
  mask.Apply();
  EXPECT_EQ(mask.AppliedVersion(), 1u);

  // One step past each of the four edges.
  for (auto [x, y] : {std::pair{128, 0}, {0, 128}, {-1, 0}, {0, -1}}) {
    EXPECT_THROW(mask.SetPixel(x, y, color::Black), IndexError) << x << ", " << y;
    EXPECT_THROW((void)mask.GetPixel(x, y), IndexError) << x << ", " << y;
  }
  EXPECT_THROW(Texture(0, 4), ArgumentError);
  EXPECT_THROW(Texture(4, Texture::kMaxSide + 1), ArgumentError);
}

TEST(TextureTest, PngSizeComesFromTheHeader) {
  auto size = ReadPngSize(AsBytes(PngHeader(300, 2)));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 300);
  EXPECT_EQ(size->height, 2);

  std::string wrong_chunk = PngHeader(4, 4);
  // The chunk's type starts at byte 12, after 8 bytes of signature and 4 of length.
  wrong_chunk.replace(12, 4, "IDAT");
  std::string wrong_signature = PngHeader(4, 4);
  wrong_signature[1] = 'Q';
  // Also a zero width, a height above PNG's limit of 2^31 - 1, and a header cut at 23 bytes, one
  // short of the end of the height.
  for (const std::string& bytes :
       {PngHeader(0, 4), PngHeader(4, 0x80000000u), wrong_chunk, wrong_signature, PngHeader(4, 4).substr(0, 23)}) {
    EXPECT_FALSE(ReadPngSize(AsBytes(bytes)));
  }
}

class TextureLoadTest : public EngineFixture {
 protected:
  TextureLoadTest() { engine.Service<Resources>().SetRoot(folder.Path()); }
  TempFolder folder;
};

TEST_F(TextureLoadTest, TexturesLoadByPathWithoutExtension) {
  // The tail is no picture data, so loading succeeds only if it stops at the header.
  folder.Write("UnitHead/a:b|c.png", PngHeader(64, 32) + "rest of the picture");
  auto head = engine.Service<Resources>().Load<Texture>("UnitHead/a:b|c");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->Name(), "a:b|c");
  EXPECT_EQ(head->Width(), 64);
  EXPECT_EQ(head->Height(), 32);
  EXPECT_FALSE(head->Writable());
  EXPECT_THROW((void)head->GetPixel(0, 0), ArgumentError);
  EXPECT_EQ(head->SourceFile().filename(), "a:b|c.png");

  EXPECT_FALSE(engine.Service<Resources>().Load<Texture>("UnitHead/missing"));
  // A folder is no texture, and asking for one is as quiet as asking for a missing file.
  EXPECT_FALSE(engine.Service<Resources>().Load<Texture>("UnitHead"));
  EXPECT_TRUE(log.Entries().empty());

  folder.Write("UnitHead/broken.png", "GIF89a");
  EXPECT_FALSE(engine.Service<Resources>().Load<Texture>("UnitHead/broken"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "broken.png"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
