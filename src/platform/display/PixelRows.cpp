/*
 * Walks a row's stored words one stretch at a time: an uncoded row is handed over whole, and a
 * coded one is read header by header.
 */
#include "platform/display/PixelRows.h"

#include "platform/display/RowCoding.h"

namespace fl {

bool PixelRows::Row::next(Stretch& stretch) {
  if (words_ >= end_) return false;
  if (!coded_) {
    stretch = {x_, int(end_ - words_), words_, false};
    words_ = end_;
    return true;
  }
  const RowCoding::Header header = RowCoding::read(*words_++);
  x_ += header.gap;
  stretch = {x_, header.count, words_, header.repeated};
  x_ += header.count;
  // A repeated stretch stores one word for all its pixels, so the cursor moves by one. Otherwise
  // it moves past every stored pixel.
  words_ += header.repeated ? 1 : header.count;
  return true;
}

}  // namespace fl
