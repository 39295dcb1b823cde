#include "core/i18n/error_texts.h"

namespace orvanta {

std::string SpokenErrorText(const std::string& text, const Catalogue& catalogue) {
    for (const CatalogueText* known :
         {&error_texts::kInvalidFilename, &error_texts::kInvalidStreamFormat,
          &error_texts::kStreamReadError}) {
        if (text == known->fallback) {
            return catalogue.Read(*known);
        }
    }
    return text;
}

}  // namespace orvanta
