/*
 * Turns JPEG bytes into an RGB888 image through libjpeg's C interface. decodeJpeg() owns the image
 * and the error record and lends both to decodeInto(), which sets a jump point before it creates
 * the decompressor. A fatal libjpeg error reaches onError(), which stores the message and jumps
 * back there; decodeInto() then returns false and decodeJpeg() throws, so no exception has to
 * cross the C library.
 */
#include "app/JpegImage.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    // Must stay the first member: onError() casts a pointer to it back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

void onMessage(j_common_ptr) {
    // Warnings about slightly damaged data are not worth a word.
}

// C-style on purpose: longjmp must not skip a C++ destructor, so nothing here
// owns anything but the decompressor, which is destroyed on both ways out.
bool decodeInto(const QByteArray& data, QImage& image, ErrorManager& errors) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Set between reading the header, which fills in the defaults, and the start, which fixes the
    // output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        std::snprintf(errors.message, sizeof errors.message, "picture too large");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        // Asked for row by row because QImage pads rows to 4 bytes: 5 pixels take 15 bytes in a
        // row of 16.
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& data) {
    QImage image;
    ErrorManager errors{};
    if (!decodeInto(data, image, errors))
        throw std::runtime_error(std::string("Cannot decode JPEG picture: ") + errors.message);
    return image;
}
