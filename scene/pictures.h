// The pictures and cursors of both windows, by key. The generator draws each at the size
// and in the format listed, and again at twice that size from the same geometry for
// screens whose zoom times density exceeds 1; the front end finds them under
// ":/pictures/<key>.<ext>" and ":/pictures/<key>@2x.<ext>".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/types.h"

namespace scene {

enum class Format { Jpeg, Gif, Png };

struct Picture {
  std::string_view key;
  Format format;
  int width;  // pixels
  int height;
  bool transparent;
  std::string_view shows;
};

struct CursorPicture {
  forms::Cursor cursor;
  std::string_view key;
  int hotX;  // pixels from the top left of the 32 x 32 picture
  int hotY;
  std::string_view shows;
};

inline constexpr int kCursorSize = 32;
inline constexpr Format kCursorFormat = Format::Png;

// The size in pixels that a picture file's header gives, read from its first bytes; none
// if they do not begin a file of that format or end before the size. Enough to know at
// start-up that a picture is there and of its size without decoding it.
std::optional<forms::PictureSize> headerSize(std::string_view bytes, Format format);

std::span<const Picture> pictures();
std::span<const CursorPicture> cursors();
// Throws std::out_of_range for a key that is not in the list.
const Picture& picture(std::string_view key);
// The picture's size in pixels, for drawing it at natural size.
forms::PictureSize pictureSize(std::string_view key);
// The scales every picture and cursor is drawn at.
inline constexpr int kScales[] = {1, 2};
// "bench.jpg", "bench@2x.jpg"
std::string fileName(const Picture& picture, int scale = 1);
std::string fileName(const CursorPicture& cursor, int scale = 1);
// ":/pictures/bench.jpg"
std::string resourcePath(const Picture& picture, int scale = 1);
std::string resourcePath(const CursorPicture& cursor, int scale = 1);
// Where the title window shows the English invitation plate ("start_en", over the
// laboratory photo; twips): under the banner, centred like the Chinese plate the photo
// carries, with room round both plates for their shadows, so that it hides the Chinese
// one whole. The picture is this size at actual size.
constexpr forms::Rect startPlateArea() { return {2370, 5550, 4920, 1020}; }
// The telescope's picture at each position: "wang1" to "wang19".
inline constexpr std::string_view kTelescopeKeys[] = {
    "wang1",  "wang2",  "wang3",  "wang4",  "wang5",  "wang6",  "wang7",
    "wang8",  "wang9",  "wang10", "wang11", "wang12", "wang13", "wang14",
    "wang15", "wang16", "wang17", "wang18", "wang19"};
// The key at a position 1 to 19; throws std::out_of_range for any other.
std::string_view telescopeKey(int position);

}  // namespace scene
