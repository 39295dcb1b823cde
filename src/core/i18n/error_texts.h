#pragma once

// Failures whose report has words of the catalogue's. Most error reports name
// numbers or the platform's own wording and stay as they are; these few are
// fixed English texts a user meets in everyday use (a game name with a "/", a
// junk or empty sheet file), so they speak the window's language.

#include <string>

#include "core/i18n/catalogue.h"

namespace orvanta {

namespace error_texts {
inline constexpr CatalogueText kInvalidFilename{"Message", "InvalidFilename", "Invalid filename"};
inline constexpr CatalogueText kInvalidStreamFormat{"Message", "InvalidStreamFormat",
                                                    "Invalid stream format"};
inline constexpr CatalogueText kStreamReadError{"Message", "StreamReadError", "Stream read error"};
}  // namespace error_texts

// The report's text in the catalogue's words when it is one of those above;
// any other text as it is.
std::string SpokenErrorText(const std::string& text, const Catalogue& catalogue);

}  // namespace orvanta
