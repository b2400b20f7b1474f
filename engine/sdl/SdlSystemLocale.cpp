/*
 * Turns SDL's list of preferred languages into a vector in the same order; no list gives an empty
 * vector.
 */
#include "engine/sdl/SdlSystemLocale.h"

#include <SDL.h>

namespace Engine {

std::vector<PreferredLocale> SdlSystemLocale::PreferredLocales() const {
    std::vector<PreferredLocale> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) {
        return locales;
    }
    // An entry with a null language ends the list.
    for (const SDL_Locale* locale = list; locale->language != nullptr; ++locale) {
        locales.push_back({locale->language, locale->country != nullptr ? locale->country : ""});
    }
    SDL_free(list);
    return locales;
}

}  // namespace Engine
