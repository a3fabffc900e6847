/*
 * Loads a font file through FreeType and wraps it as a cairo font face; a TitleFont built without
 * a file makes use fall back to cairo's bold serif. The FreeType library and face are attached to
 * the cairo face as user data, so releaseFace frees them only when cairo drops its last reference,
 * while the TitleFont's destructor drops just its own.
 */
#include "paint/TitleFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace assetgen {

struct TitleFont::FreeTypeFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cairoFace = nullptr;

  ~FreeTypeFace() {
    // cairo may hold the face past this point; it releases it through its user data callback.
    if (cairoFace != nullptr) cairo_font_face_destroy(cairoFace);
    // Once a face exists, the library belongs to the FaceOwner, so it is freed here only when
    // FT_New_Face failed.
    if (library != nullptr && face == nullptr) FT_Done_FreeType(library);
  }
};

namespace {

struct FaceOwner {
  FT_Library library;
  FT_Face face;
};

const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* data) {
  auto* owner = static_cast<FaceOwner*>(data);
  FT_Done_Face(owner->face);
  FT_Done_FreeType(owner->library);
  delete owner;
}

}  // namespace

TitleFont::TitleFont() = default;

TitleFont::TitleFont(const std::filesystem::path& file) : face_(std::make_unique<FreeTypeFace>()) {
  if (FT_Init_FreeType(&face_->library) != 0) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) {
    throw std::runtime_error("cannot read the font " + file.string());
  }
  face_->cairoFace = cairo_ft_font_face_create_for_ft_face(face_->face, 0);
  auto* owner = new FaceOwner{face_->library, face_->face};
  if (cairo_font_face_set_user_data(face_->cairoFace, &kFaceKey, owner, releaseFace) !=
      CAIRO_STATUS_SUCCESS) {
    // releaseFace frees the face and library at once; the destructor then skips the library
    // because face is already set.
    releaseFace(owner);
    throw std::runtime_error("cannot hand the font to cairo");
  }
}

TitleFont::~TitleFont() = default;

void TitleFont::use(cairo_t* cr, double size) const {
  if (face_ != nullptr) {
    cairo_set_font_face(cr, face_->cairoFace);
  } else {
    cairo_select_font_face(cr, "serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  }
  cairo_set_font_size(cr, size);
}

}  // namespace assetgen
