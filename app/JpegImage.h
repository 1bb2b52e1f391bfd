#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG picture with libjpeg. Throws std::runtime_error when the data
// is not a picture libjpeg can read.
QImage decodeJpeg(const QByteArray& data);
