/*
 * Passes save requests to the page's JavaScript function, which must be set on Module beforehand.
 */
#include "engine/platform/web/WebStorage.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

EM_JS(void, requestStorageSync, (), { Module["deepfinSyncStorage"](); });

}  // namespace

void syncWebStorage() {
    requestStorageSync();
}

}  // namespace engine
