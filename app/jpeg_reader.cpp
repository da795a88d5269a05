#include "app/jpeg_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace app {

namespace {

struct Failure {
  jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
  std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1);
}

void sayNothing(j_common_ptr) {}

// Decodes the rows and columns of `into` from the top left. Nothing here outlives a jump
// back from libjpeg but the image, made before it and untouched after.
bool decodeInto(const QByteArray& bytes, QImage& into) {
  jpeg_decompress_struct info{};
  Failure failure{};
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = jumpBack;
  failure.manager.output_message = sayNothing;
  if (setjmp(failure.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.num_components != 3 ||
      int(info.image_width) < into.width() || int(info.image_height) < into.height()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // In the toolkit's pixel order, with alpha set: no pass converts the rows afterwards.
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  // Only the columns the part needs and a block beyond (whose colour the part's last
  // columns are smoothed with), widened by libjpeg to whole blocks.
  JDIMENSION left = 0;
  JDIMENSION width = std::min(info.output_width,
                              JDIMENSION(into.width() + info.max_h_samp_factor * DCTSIZE));
  jpeg_crop_scanline(&info, &left, &width);
  JSAMPARRAY row = (info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                            info.output_width * 4, 1);
  for (int y = 0; y < into.height(); ++y) {
    jpeg_read_scanlines(&info, row, 1);
    std::memcpy(into.scanLine(y), row[0], std::size_t(into.width()) * 4);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

QImage readJpeg(const QByteArray& bytes, QSize part) {
  QImage image(part, QImage::Format_RGB32);
  if (image.isNull() || !decodeInto(bytes, image)) return QImage();
  return image;
}

}  // namespace app
