/*
 * Builds the save-failure message from fixed phrase tables, each indexed by the language's
 * position in core::LANGUAGES. Error codes the player can act on pick a translated reason; any
 * other code falls back to the library's message for it. The result is the cannot-save line with
 * its reason, then the file on its own line, a blank line and the play-on note.
 */
#include "menu/screens/SaveFailureText.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "core/Languages.h"

namespace tavrin::menu {

namespace {

// One phrase in every language the game speaks, in the order of core::LANGUAGES.
using Phrase = std::array<std::string_view, core::LANGUAGES.size()>;

// Each table needs one entry per language, in order; any language left out gets an empty
// string_view here.
constexpr Phrase kCannotSave{
    "The game cannot be saved:",
    "Der Spielstand kann nicht gespeichert werden:",
    "La partie ne peut pas être sauvegardée\u00A0:",
    "No se puede guardar la partida:",
    "Не удаётся сохранить игру:",
    "Не атрымоўваецца захаваць гульню:",
};
constexpr Phrase kDiskFull{
    "the disk is full.",    "Der Datenträger ist voll.",
    "le disque est plein.", "el disco está lleno.",
    "диск заполнен.",       "дыск запоўнены.",
};
constexpr Phrase kReadOnly{
    "the data folder is read-only.",
    "Der Datenordner ist schreibgeschützt.",
    "le dossier des données est en lecture seule.",
    "la carpeta de datos es de solo lectura.",
    "папка с данными доступна только для чтения.",
    "папка з данымі даступная толькі для чытання.",
};
constexpr Phrase kNoPermission{
    "no permission to write to the data folder.",
    "Keine Schreibrechte für den Datenordner.",
    "pas de droit d'écriture sur le dossier des données.",
    "no hay permiso para escribir en la carpeta de datos.",
    "нет прав на запись в папку с данными.",
    "няма правоў на запіс у папку з данымі.",
};
constexpr Phrase kPlayOn{
    "You can play on: once this is fixed, the next save stores everything.",
    "Du kannst weiterspielen: Sobald das behoben ist, speichert das Spiel beim nächsten Mal "
    "alles.",
    "Vous pouvez continuer à jouer\u00A0: une fois le problème réglé, la prochaine sauvegarde "
    "enregistrera tout.",
    "Puede seguir jugando: una vez resuelto el problema, el próximo guardado lo almacenará todo.",
    "Можно играть дальше: после устранения проблемы игра при следующем сохранении запишет всё.",
    "Можна гуляць далей: пасля ўхілення праблемы гульня пры наступным захаванні запіша ўсё.",
};

// The phrase that names why, for the failures a player can put right.
const Phrase* reasonOf(std::error_code why) {
  // Only generic-category codes are recognised, so a system-category code with the same number
  // still falls back to its message.
  if (why.category() != std::generic_category()) return nullptr;
  switch (why.value()) {
    case ENOSPC:
    // A quota limit is reported as a full disk.
    case EDQUOT:
      return &kDiskFull;
    case EROFS:
      return &kReadOnly;
    case EACCES:
    case EPERM:
      return &kNoPermission;
    default:
      return nullptr;
  }
}

}  // namespace

std::string SaveFailureText::compose(std::string_view lang, std::error_code why,
                                     const std::string& file) {
  // Languages are compared exactly; one not in the list uses index 0.
  const auto found = std::ranges::find(core::LANGUAGES, lang);
  const std::size_t at = found == core::LANGUAGES.end()
                             ? 0
                             : static_cast<std::size_t>(found - core::LANGUAGES.begin());
  const Phrase* reason = reasonOf(why);
  // For example, ENOSPC at index 0 gives "The game cannot be saved: the disk is full.", then the
  // file, then the play-on note. ENOENT has no phrase, so its library message is used with a
  // period appended.
  const std::string reasonText =
      reason != nullptr ? std::string((*reason)[at]) : why.message() + ".";
  return std::string(kCannotSave[at]) + " " + reasonText + "\n" + file + "\n\n" +
         std::string(kPlayOn[at]);
}

}  // namespace tavrin::menu
