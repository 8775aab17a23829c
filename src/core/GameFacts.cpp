/*
 * Fills an engine setup with this game's product facts, replacing any product already in it.
 */
#include "core/GameFacts.h"

namespace td {

engine::Product GameFacts::Product() {
    return {.name = "tdgame", .version = TDGAME_VERSION, .designSize = {1334, 750}};
}

engine::Engine::Setup GameFacts::Told(engine::Engine::Setup setup) {
    setup.product = Product();
    return setup;
}

} // namespace td
