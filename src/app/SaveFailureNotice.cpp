/*
 * The save-failure box is shown only for the first call of a run, because told_ is set before the
 * box is shown.
 */
#include "app/SaveFailureNotice.h"

#include "app/AppEntry.h"
#include "menu/screens/SaveFailureText.h"
#include "platform/window/Lib.h"

namespace tavrin::game {

bool SaveFailureNotice::tell(std::string_view lang, const std::string& file, std::error_code why) {
  if (told_) return false;
  told_ = true;
  fl::Lib::showMessageBox(AppEntry::window().title,
                          menu::SaveFailureText::compose(lang, why, file));
  return true;
}

}  // namespace tavrin::game
