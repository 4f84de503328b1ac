/*
 * Finds the asset names written in C++ sources without compiling them. The tree scan gathers and
 * sorts source files, then passes each file's text to a small lexer that walks it once, stepping
 * over comments, raw strings and character literals. Each ordinary string it reads is kept if it
 * stands alone and ends like an asset file. Position and line number move together, which is what
 * lets a finding report where its literal begins.
 */
#include "SourceAssetScan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace com::kolta::deepfin::assettest {
namespace {

constexpr std::array<const char*, 5> ASSET_EXTENSIONS{".png", ".wav", ".ttf", ".plist", ".csb"};

bool namesAsset(const std::string& text) {
    if (text.find("://") != std::string::npos)
        return false;
    for (const char* extension : ASSET_EXTENSIONS) {
        const std::string ext(extension);
        // The size test comes first: it rejects a bare ".png", so the stem below has at least one
        // character for back(). For "img_coin.png" the comparison starts at 12 - 4 = 8 and leaves
        // the stem "img_coin".
        if (text.size() <= ext.size() || text.compare(text.size() - ext.size(), ext.size(), ext) != 0)
            continue;
        const std::string stem = text.substr(0, text.size() - ext.size());
        const char last = stem.back();
        return last != '/' && last != ' ';
    }
    return false;
}

// Walks the text once, tracking comments, string and character literals, so quotes inside comments or
// character literals never start a string.
class Lexer {
public:
    // Only references are kept, so both strings must outlive the lexer. assetLiteralsInText meets
    // this by running it within a single expression.
    Lexer(const std::string& text, const std::string& file) : text_(text), file_(file) {}

    std::vector<AssetLiteral> run() {
        while (pos_ < text_.size()) {
            // The order of these branches matters. Comments are recognised before quotes, and a
            // raw string has to be caught at its R, because at the quote it would be read as an
            // ordinary string.
            if (startsWith("//")) {
                skipPast("\n");
            } else if (startsWith("/*")) {
                skipPast("*/");
            } else if (startsWith("R\"") && !identifierBefore(pos_)) {
                skipRawString();
            } else if (text_[pos_] == '"') {
                readString();
            } else if (text_[pos_] == '\'' && !digitSeparator()) {
                skipCharLiteral();
            } else {
                advance(1);
            }
        }
        return found_;
    }

private:
    bool startsWith(const char* s) const {
        return text_.compare(pos_, std::char_traits<char>::length(s), s) == 0;
    }

    bool identifierBefore(size_t at) const {
        return at > 0 && (std::isalnum(static_cast<unsigned char>(text_[at - 1])) || text_[at - 1] == '_');
    }

    // 1'000: a quote after a digit inside a number separates digits.
    bool digitSeparator() const {
        return pos_ > 0 && std::isxdigit(static_cast<unsigned char>(text_[pos_ - 1]));
    }

    // Every move of pos_ goes through here, so line_ counts each line break passed, even inside
    // comments and raw strings. It stops at the end of the text, so callers may ask for more than
    // is left.
    void advance(size_t count) {
        for (size_t i = 0; i < count && pos_ < text_.size(); ++i) {
            if (text_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
    }

    void skipPast(const std::string& end) {
        const size_t at = text_.find(end, pos_);
        // When the end marker is missing, the rest of the text is skipped, which also ends the
        // main loop.
        advance(at == std::string::npos ? text_.size() - pos_ : at + end.size() - pos_);
    }

    void skipRawString() {
        const size_t open = text_.find('(', pos_);
        if (open == std::string::npos)
            return advance(text_.size() - pos_);
        // Appended in order: prepending with ")" + std::string trips GCC 12's false -Wrestrict at -O3.
        std::string close = ")";
        // Builds the terminator from the delimiter between the quote and the parenthesis: R"SRC(
        // gives )SRC". Quotes inside the raw text therefore cannot end it, and names in it are not
        // reported.
        close.append(text_, pos_ + 2, open - pos_ - 2).push_back('"');
        skipPast(close);
    }

    void skipCharLiteral() {
        advance(1);
        // A backslash takes the next character with it, so '\'' does not end at its middle quote.
        // Stopping at a line break keeps a stray apostrophe from swallowing the lines below.
        while (pos_ < text_.size() && text_[pos_] != '\'' && text_[pos_] != '\n')
            advance(text_[pos_] == '\\' ? 2 : 1);
        advance(1);
    }

    char neighbour(size_t from, int direction) const {
        // The index is signed so that a leftward walk can reach -1 and end; an unsigned one would
        // wrap around.
        for (long i = static_cast<long>(from); i >= 0 && i < static_cast<long>(text_.size());
             i += direction) {
            if (!std::isspace(static_cast<unsigned char>(text_[i])))
                return text_[i];
        }
        return '\0';
    }

    void readString() {
        const size_t start = pos_;
        // Taken before advancing, so the literal is reported on the line where it opens.
        const int line = line_;
        advance(1);
        std::string value;
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') {
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                // Escapes are not decoded: the character after the backslash is kept as it is.
                // This is enough to stop \" from ending the string.
                value += text_[pos_ + 1];
                advance(2);
            } else {
                value += text_[pos_];
                advance(1);
            }
        }
        advance(1);
        // pos_ is now just past the closing quote. Whitespace and line breaks are skipped on both
        // sides, so in prefix + "1.png" the plus is found on the left even if it sits on the
        // previous line. The start > 0 test keeps start - 1 from wrapping.
        const bool fragment = (start > 0 && neighbour(start - 1, -1) == '+') || neighbour(pos_, 1) == '+';
        if (!fragment && namesAsset(value))
            found_.push_back({value, file_, line});
    }

    const std::string& text_;
    const std::string& file_;
    size_t pos_ = 0;
    int line_ = 1;
    std::vector<AssetLiteral> found_;
};

bool isSourceFile(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

}  // namespace

std::vector<AssetLiteral> assetLiteralsInText(const std::string& text, const std::string& file) {
    return Lexer(text, file).run();
}

std::vector<AssetLiteral> assetLiteralsInTrees(const std::vector<std::filesystem::path>& directories) {
    std::vector<std::filesystem::path> files;
    for (const auto& directory : directories) {
        if (!std::filesystem::is_directory(directory))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
            if (entry.is_regular_file() && isSourceFile(entry.path()))
                files.push_back(entry.path());
        }
    }
    // Sorting the complete list makes the result independent of both directory iteration order and
    // the order of the directories passed in.
    std::sort(files.begin(), files.end());
    std::vector<AssetLiteral> literals;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        // A file that cannot be opened yields empty text and so adds no literals and raises no
        // error.
        text << in.rdbuf();
        auto found = assetLiteralsInText(text.str(), path.string());
        literals.insert(literals.end(), found.begin(), found.end());
    }
    return literals;
}

}  // namespace com::kolta::deepfin::assettest
