/*
 * Masks listed words with asterisks whenever a text field changes. Wake copies the word list from
 * content and finds the field, Start subscribes to the field's changes, and each change is masked
 * word by word and written back only if it differs. Without a list or a field, changes pass
 * through untouched.
 */
#include "services/text/FilterHelp.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextField.h"

namespace fortsack {

/// The words that a name may not show.
class SensitiveWords final : public Asset {
public:
    void Describe(Fields& fields) override { fields.Required("words", words); }
    // An empty word would match at every position of a text, so the list refuses it on loading.
    void Loaded() override {
        for (const std::string& word : words)
            if (word.empty())
                throw std::invalid_argument("words: an entry is empty");
    }

    std::vector<std::string> words;
};

template class Registered<SensitiveWords>;

namespace {

constexpr std::string_view ListPath = "Settings/SensitiveWords";

// One asterisk per character as the player sees it.
std::size_t CharacterCount(std::string_view word) {
    std::size_t count = 0;
    // In UTF-8 each byte after a character's first has the form 10xxxxxx. Skipping those counts
    // code points: 敏感 takes six bytes and counts as 2.
    for (const unsigned char byte : word)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

void FilterHelp::Wake() {
    if (const std::shared_ptr<SensitiveWords> list = Content::Find<SensitiveWords>(ListPath))
        _sentiWords = list->words;
    _field = GetNode().Find<TextField>();
}

void FilterHelp::Start() {
    if (_field)
        _field->changed.Add(this, [this](const std::string& text) { OnValueChanged(text); });
}

std::string FilterHelp::Mask(std::string text, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (word.empty())
            continue;
        const std::string stars(CharacterCount(word), '*');
        // The search resumes behind the stars just written. Resuming at the same place would never
        // end for a listed word such as "*", which matches its own replacement.
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + stars.size()))
            text.replace(at, word.size(), stars);
    }
    return text;
}

void FilterHelp::OnValueChanged(const std::string& t) {
    if (_sentiWords.empty() || !_field)
        return;
    std::string text = t;
    for (const std::string& word : _sentiWords) {
        if (word.empty() || text.find(word) == std::string::npos)
            continue;
        Log::Info("包含敏感词汇:{},需要进行替换", word);
        text = Mask(std::move(text), {word});
        Log::Info("{}", text);
    }
    // Setting the text raises the change again, which then finds nothing more to mask.
    if (text != t)
        _field->SetText(text);
}

template class Registered<FilterHelp>;

} // namespace fortsack
