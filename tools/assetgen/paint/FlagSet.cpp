/*
 * Draws a flag by reading <folder>/<code>.svg and fitting it into the box, failing with a hint at
 * --flags when no folder was given.
 */
#include "paint/FlagSet.h"

#include <stdexcept>

namespace assetgen {

void FlagSet::draw(cairo_t* cr, const std::string& code, const SvgBox& box) const {
  if (!folder_) {
    throw std::runtime_error("no flag folder given for the flag " + code +
                             " (assetgen --flags DIR; run scripts/install-deps.sh)");
  }
  const std::string what = "the flag " + code;
  drawSvg(cr, readSvgFile(*folder_ / (code + ".svg"), what), box, what);
}

}  // namespace assetgen
