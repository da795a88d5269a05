/*
 * Lists every picture the program draws with its format, pixel size and a description, adds one
 * telescope view for each entry of telescopeViews(), and lists the cursor pictures. Lookups by key
 * search these tables and throw std::out_of_range on an unknown key. File names join the key, a
 * scale suffix and the format's extension, and resource paths put them under ":/pictures/".
 * headerSize reads a width and height from the first bytes of a GIF, PNG or JPEG file without
 * decoding the image.
 */
#include "scene/pictures.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "scene/scene.h"

namespace scene {

namespace {

// start_en takes its pixel size from startPlateArea(), which is in twips, divided by
// forms::kTwipsPerPixel.
constexpr Picture kFixed[] = {
    {"bench", Format::Jpeg, 1024, 768, false, "pale light-blue paper texture"},
    {"laboratory", Format::Jpeg, 1152, 864, false,
     "students at spectrometers on long benches in a bright laboratory"},
    {"banner", Format::Gif, 372, 54, false,
     "the experiment's title in gradient-coloured lettering on white"},
    {"banner_en", Format::Gif, 372, 54, false,
     "the experiment's English title in gradient-coloured lettering on white"},
    {"start_en", Format::Jpeg, startPlateArea().width / forms::kTwipsPerPixel,
     startPlateArea().height / forms::kTwipsPerPixel, false,
     "the laboratory photo under the banner with an English invitation to start on a pale "
     "plate"},
    {"tray", Format::Gif, 400, 200, false,
     "a prism (left) and a grating in its circular holder (right) on red cloth"},
    {"cloth", Format::Gif, 300, 300, false, "plain red cloth"},
    {"lamp_table", Format::Gif, 461, 238, true,
     "the mercury lamp, the collimator and the spectrometer table from above"},
    {"stage", Format::Gif, 167, 160, true, "the stage plate with its three levelling screws"},
    {"prism", Format::Gif, 53, 60, true, "the prism from above, one apex pointing right"},
    {"grating", Format::Gif, 100, 100, true, "the grating in its circular holder from above"},
    {"glow", Format::Gif, 36, 10, false, "a short pale strip of light"},
    {"telescope_arm", Format::Png, 266, 71, true,
     "the telescope from above, pointing right from the stage, to be turned to any angle"},
    {"fine_screw", Format::Png, 30, 30, true, "the telescope's knurled fine-adjust screw from above"},
};

std::vector<Picture> makeAll() {
  std::vector<Picture> all(std::begin(kFixed), std::end(kFixed));
  // A view's key is found by its 1-based position, so position 1 takes the first entry of
  // kTelescopeKeys.
  for (const TelescopeView& view : telescopeViews())
    all.push_back({kTelescopeKeys[view.position - 1], Format::Gif, view.pixelWidth,
                   view.pixelHeight, true, "the telescope from above"});
  return all;
}

constexpr CursorPicture kCursors[] = {
    {forms::Cursor::PointingHand, "pointing_hand", 12, 1,
     "a white gloved hand, index finger raised, blue cuff"},
    {forms::Cursor::PinchingHand, "pinching_hand", 4, 16,
     "a white hand gripping a knob, fingers to the left, blue cuff"},
    {forms::Cursor::Eye, "eye", 16, 16, "an eye with a dark blue iris under an arched brow"},
};

std::string_view extension(Format f) {
  switch (f) {
    case Format::Jpeg: return "jpg";
    case Format::Gif: return "gif";
    case Format::Png: return "png";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

std::string scaleSuffix(int scale) {
  std::string suffix;
  if (scale != 1) suffix.append("@").append(std::to_string(scale)).append("x");
  return suffix;
}

}  // namespace

// Returns nullopt when the bytes are too short or the signature does not match; GIF stores its
// sizes little-endian, PNG and JPEG big-endian.
std::optional<forms::PictureSize> headerSize(std::string_view bytes, Format format) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const auto little16 = [&](std::size_t i) { return byte(i) | byte(i + 1) << 8; };
  const auto big16 = [&](std::size_t i) { return byte(i) << 8 | byte(i + 1); };
  const auto big32 = [&](std::size_t i) { return big16(i) << 16 | big16(i + 2); };
  switch (format) {
    case Format::Gif:
      // The signature, then the logical screen's width and height.
      if (bytes.size() < 10 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a"))
        return std::nullopt;
      // Width at offset 6 and height at 8, low byte first: the bytes 0x74 0x01 give 372.
      return forms::PictureSize{little16(6), little16(8)};
    case Format::Png:
      // The signature, then the first chunk, IHDR: width and height first.
      if (bytes.size() < 24 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n" ||
          bytes.substr(12, 4) != "IHDR" || big32(16) <= 0 || big32(20) <= 0)
        return std::nullopt;
      return forms::PictureSize{big32(16), big32(20)};
    case Format::Jpeg: {
      // Start of image, then segments, each a marker and its length, up to the start of
      // frame: precision, height, width.
      if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
      // Each step needs four bytes: the 0xFF, the marker and the two-byte length.
      for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (byte(at) != 0xFF) return std::nullopt;
        const int marker = byte(at + 1);
        // Padding 0xFF bytes before a marker are skipped one at a time.
        if (marker == 0xFF) {  // fill byte
          ++at;
          continue;
        }
        // 0xC4, 0xC8 and 0xCC lie in the frame range but are not frame headers.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                  marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
          if (at + 9 > bytes.size()) return std::nullopt;
          // After the marker, the length and one precision byte, height is at at+5 and width at
          // at+7.
          return forms::PictureSize{big16(at + 7), big16(at + 5)};
        }
        // 0xD9 ends the image and 0xDA starts compressed data, so no frame header can follow.
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or data with no frame
        // The length counts itself but not the marker: a length of 16 at offset 2 moves to offset
        // 20.
        at += 2 + std::size_t(big16(at + 2));
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::span<const Picture> pictures() {
  // Built on the first call and kept for the program's life, so every span returned refers to the
  // same vector.
  static const std::vector<Picture> all = makeAll();
  return all;
}

std::span<const CursorPicture> cursors() { return kCursors; }

const Picture& picture(std::string_view key) {
  for (const Picture& p : pictures())
    if (p.key == key) return p;
  throw std::out_of_range("no picture '" + std::string(key) + "'");
}

forms::PictureSize pictureSize(std::string_view key) {
  const Picture& p = picture(key);
  return {p.width, p.height};
}

std::string fileName(const Picture& picture, int scale) {
  return std::string(picture.key).append(scaleSuffix(scale)).append(".").append(
      extension(picture.format));
}

std::string fileName(const CursorPicture& cursor, int scale) {
  return std::string(cursor.key).append(scaleSuffix(scale)).append(".").append(
      extension(kCursorFormat));
}

std::string resourcePath(const Picture& picture, int scale) {
  return ":/pictures/" + fileName(picture, scale);
}

std::string resourcePath(const CursorPicture& cursor, int scale) {
  return ":/pictures/" + fileName(cursor, scale);
}

std::string_view telescopeKey(int position) {
  // Valid positions run from 1 to the number of keys.
  if (position < 1 || position > static_cast<int>(std::size(kTelescopeKeys)))
    throw std::out_of_range("no telescope position " + std::to_string(position));
  return kTelescopeKeys[position - 1];
}

}  // namespace scene
