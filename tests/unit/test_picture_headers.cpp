// A picture's size read from its header alone, as start-up checks every picture.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scene/pictures.h"

namespace {

using scene::Format;

// Each int is narrowed to one char, so values from 128 to 255, such as 0xFF, land as the byte with
// that bit pattern.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// A JPEG's segment: its marker, then a length that counts itself and `body`.
std::string segment(int marker, const std::string& body) {
  // The length counts its own two bytes: a frame body of nine bytes gives 11, written as 0x00
  // 0x0B.
  const int length = int(body.size()) + 2;
  return bytes({0xFF, marker, length >> 8, length & 0xFF}) + body;
}

// Start of frame: precision 8, then height and width, then one component.
std::string frame(int marker, int width, int height) {
  // Height goes before width, each big-endian, so width 1210 (0x04BA) is written 0x04, 0xBA; the
  // body is always nine bytes.
  return segment(marker, bytes({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1, 1,
                                0x11, 0}));
}

const std::string kStart = bytes({0xFF, 0xD8});
// The APP0 length is 16: four letters plus ten bytes plus its own two; a case below keeps only its
// first six bytes, so the segment claims more than is there.
const std::string kApp0 = segment(0xE0, "JFIF" + bytes({0, 1, 1, 0, 0, 1, 0, 1, 0, 0}));
// Marker 0xC4 lies next to the frame markers 0xC0, 0xC1 and 0xC2 used below; the baseline case
// passes only if this segment is skipped by its length rather than read as a size.
const std::string kTable = segment(0xC4, std::string(20, '\1'));  // a Huffman table, not a frame
// The signature, chunk length 13 and IHDR fill bytes 0 to 15. Width sits at 16 to 19 (0x04BA =
// 1210) and height at 20 to 23 (0x0376 = 886), both big-endian; the substr cases below cut and
// patch these offsets.
const std::string kPng = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}) +
                         "IHDR" + bytes({0, 0, 0x04, 0xBA, 0, 0, 0x03, 0x76, 8, 6, 0, 0, 0});

struct Case {
  const char* what;
  std::string bytes;
  Format format;
  std::optional<forms::PictureSize> size;
};

// GIF sizes are little-endian 16-bit, so 0x5D, 0x02 reads as 0x025D = 605 and 0xBB, 0x01 as 443.
TEST(PictureHeaders, GiveTheSizeOrNothing) {
  const Case cases[] = {
      {"GIF89a", "GIF89a" + bytes({0x5D, 0x02, 0xBB, 0x01, 0xF7, 0, 0}), Format::Gif,
       forms::PictureSize{605, 443}},
      {"GIF87a", "GIF87a" + bytes({32, 0, 16, 0}), Format::Gif, forms::PictureSize{32, 16}},
      {"PNG", kPng, Format::Png, forms::PictureSize{1210, 886}},
      {"baseline JPEG after APP0 and a table", kStart + kApp0 + kTable + frame(0xC0, 1210, 886),
       Format::Jpeg, forms::PictureSize{1210, 886}},
      {"progressive JPEG", kStart + frame(0xC2, 605, 443), Format::Jpeg,
       forms::PictureSize{605, 443}},
      {"fill bytes before a marker", kStart + bytes({0xFF, 0xFF}) + frame(0xC1, 7, 9),
       Format::Jpeg, forms::PictureSize{7, 9}},
      {"nothing", "", Format::Gif, std::nullopt},
      {"a GIF's signature cut short", "GIF89", Format::Gif, std::nullopt},
      {"a GIF ending before its height", "GIF89a" + bytes({1, 0, 1}), Format::Gif, std::nullopt},
      {"another GIF version", "GIF90a" + bytes({1, 0, 1, 0}), Format::Gif, std::nullopt},
      {"a PNG read as a GIF", kPng, Format::Gif, std::nullopt},
      {"a GIF read as a PNG", "GIF89a" + std::string(30, '\0'), Format::Png, std::nullopt},
      {"a PNG cut in its header", kPng.substr(0, 20), Format::Png, std::nullopt},
      {"a PNG whose first chunk is not IHDR", kPng.substr(0, 12) + "IDAT" + kPng.substr(16),
       Format::Png, std::nullopt},
      {"a PNG of width zero", kPng.substr(0, 16) + bytes({0, 0, 0, 0}) + kPng.substr(20),
       Format::Png, std::nullopt},
      {"a JPEG without its start", kApp0 + frame(0xC0, 5, 5), Format::Jpeg, std::nullopt},
      {"a JPEG whose data comes before any frame", kStart + segment(0xDA, "x"), Format::Jpeg,
       std::nullopt},
      {"a JPEG cut in its frame", (kStart + frame(0xC0, 5, 5)).substr(0, 8), Format::Jpeg,
       std::nullopt},
      {"a JPEG whose segments run past its end", kStart + kApp0.substr(0, 6), Format::Jpeg,
       std::nullopt},
      {"garbage between segments", kStart + "x" + frame(0xC0, 5, 5), Format::Jpeg, std::nullopt},
  };
  // ASSERT_EQ returns from the whole test, so a mismatch in presence stops the remaining cases,
  // and c.size is never read when it is empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto size = scene::headerSize(c.bytes, c.format);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_EQ(size->width, c.size->width);
      EXPECT_EQ(size->height, c.size->height);
    }
  }
}

}  // namespace
