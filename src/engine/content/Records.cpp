#include "engine/content/Records.h"

#include <nlohmann/json.hpp>

namespace fortsack {

void ReadDocument(std::string_view text, std::string_view source,
                  const std::function<void(const Reader&)>& read) {
    const Json document = ParseJson(text, source);
    read(Reader(document, std::string(source), UnknownFields::Ignore));
}

std::string WriteDocument(const std::function<void(const Writer&)>& write) {
    Json document;
    write(Writer(document));
    // Text that is not valid UTF-8, such as a cut-off name, is saved with replacement marks rather than lost.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace fortsack
