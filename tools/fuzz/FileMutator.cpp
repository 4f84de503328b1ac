/*
 * Turns a well-formed text into a damaged one for the fuzz runner. mutate picks a kind of damage
 * and hands it to apply, which dispatches to one private method per kind; each returns a new
 * string and leaves the caller's text alone. Their random choices go through below, which advances
 * the single generator rng_, so a case depends on the seed and on the draws made before it.
 * Repeating a case means repeating the same calls, with the same inputs, in the same order.
 */
#include "FileMutator.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace deepfin_fuzz {
namespace {

// Where each run of digits (a JSON number, perhaps signed or with a fraction) starts and ends.
std::vector<std::pair<size_t, size_t>> numberSpans(const std::string& text) {
    // Signs and exponents stay outside a span: "-12.5" gives one span from index 1 to 5, and "1e5"
    // gives two, for the 1 and the 5. Digits inside quoted strings are found too.
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
            ++end;
        spans.emplace_back(i, end);
        i = end;
    }
    return spans;
}

}  // namespace

const char* mutationName(Mutation mutation) {
    switch (mutation) {
        case Mutation::FlipBits:
            return "flipped bits";
        case Mutation::Truncate:
            return "truncated";
        case Mutation::DeepNesting:
            return "deep nesting";
        case Mutation::HugeNumber:
            return "huge number";
        case Mutation::WrongType:
            return "wrong type";
        case Mutation::InsertOrDelete:
            return "bytes inserted or deleted";
        case Mutation::HugeFile:
            return "huge file";
        case Mutation::COUNT:
            break;
    }
    return "?";
}

size_t FileMutator::below(size_t bound) {
    // A bound of 0 must be caught first, because bound - 1 would wrap round to the largest size_t.
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(rng_);
}

std::string FileMutator::mutate(const std::string& original, Mutation& chosen) {
    // A huge file is costly to make and read, so it is one case in forty.
    const size_t pick = below(40);
    // The modulo relies on HugeFile standing last before COUNT, so that its value equals the
    // number of cheaper kinds, 6. A pick of 39 gives 39 % 6 = 3, HugeNumber.
    chosen = pick == 0 ? Mutation::HugeFile
                       : static_cast<Mutation>(pick % static_cast<size_t>(Mutation::HugeFile));
    return apply(chosen, original);
}

std::string FileMutator::apply(Mutation mutation, const std::string& original) {
    switch (mutation) {
        case Mutation::FlipBits:
            return flipBits(original);
        case Mutation::Truncate:
            return truncate(original);
        case Mutation::DeepNesting:
            return deepNesting(original);
        case Mutation::HugeNumber:
            return hugeNumber(original);
        case Mutation::WrongType:
            return wrongType(original);
        case Mutation::InsertOrDelete:
            return insertOrDelete(original);
        case Mutation::HugeFile:
            return hugeFile(original);
        case Mutation::COUNT:
            break;
    }
    return original;
}

std::string FileMutator::flipBits(std::string text) {
    if (text.empty())
        return text;
    // Flips one to eight bits; two flips may hit the same bit and cancel out.
    for (size_t n = 1 + below(8); n > 0; --n)
        text[below(text.size())] ^= static_cast<char>(1u << below(8));
    return text;
}

std::string FileMutator::truncate(const std::string& text) {
    // The kept length runs from 0 to the full size, so the result may be empty or unchanged.
    return text.substr(0, below(text.size() + 1));
}

std::string FileMutator::deepNesting(const std::string& text) {
    static const size_t DEPTHS[] = {63, 64, 65, 1000, 20000, 1000000};
    const size_t depth = DEPTHS[below(std::size(DEPTHS))];
    const char open = below(2) ? '[' : '{';
    std::string nest(depth, open);
    // Objects are always closed, depth 2 giving {"k":{"k":0}}, while arrays are closed only half
    // the time.
    if (open == '{') {
        // Each object level needs a key to stay close to valid JSON.
        nest.clear();
        for (size_t i = 0; i < depth; ++i)
            nest += "{\"k\":";
        nest += "0" + std::string(depth, '}');
    } else if (below(2)) {
        nest += std::string(depth, ']');
    }
    // After a ':' the nesting stands where a value belongs.
    size_t at = text.find(':', below(text.size() + 1));
    // The search starts at a random offset, so it may miss every colon; the nesting then lands at
    // a random position.
    at = at == std::string::npos ? below(text.size() + 1) : at + 1;
    return text.substr(0, at) + nest + (below(2) ? "," : "") + text.substr(at);
}

std::string FileMutator::hugeNumber(const std::string& text) {
    static const char* NUMBERS[] = {"2147483647",
                                    "-2147483648",
                                    "4294967296",
                                    "9223372036854775807",
                                    "-9223372036854775809",
                                    "1e308",
                                    "-1e308",
                                    "1e999",
                                    "-0",
                                    "0.0000001e-400",
                                    "99999999999999999999999999999999999999"};
    const auto spans = numberSpans(text);
    if (spans.empty())
        return text + NUMBERS[below(std::size(NUMBERS))];
    const auto [begin, end] = spans[below(spans.size())];
    // Takes in a leading minus, so that "-5" becomes "-2147483648" and not "--2147483648".
    size_t start = begin > 0 && text[begin - 1] == '-' ? begin - 1 : begin;
    return text.substr(0, start) + NUMBERS[below(std::size(NUMBERS))] + text.substr(end);
}

std::string FileMutator::wrongType(const std::string& text) {
    static const char* VALUES[] = {"{}",       "[]",           "\"text\"", "true", "null",
                                   "[[1, 2]]", "{\"a\": [1]}", "-1",       "\"\""};
    const auto spans = numberSpans(text);
    const char* value = VALUES[below(std::size(VALUES))];
    if (!spans.empty() && below(2)) {
        const auto [begin, end] = spans[below(spans.size())];
        return text.substr(0, begin) + value + text.substr(end);
    }
    // Replace a quoted string instead.
    const size_t open = text.find('"', below(text.size() + 1));
    // The random start may make open the closing quote of a string. In "a":"b" searched from
    // offset 1, the part replaced is then the ":" between the two strings, quotes included.
    const size_t close = open == std::string::npos ? std::string::npos : text.find('"', open + 1);
    if (close == std::string::npos)
        return text + value;
    return text.substr(0, open) + value + text.substr(close + 1);
}

std::string FileMutator::insertOrDelete(std::string text) {
    // The zero byte is appended on its own because building a string from a literal stops at the
    // first one.
    static const std::string JSON_BYTES = std::string("{}[]\":,.-+eE0123456789 \n\\u") + '\0' + '\xff';
    for (size_t n = 1 + below(6); n > 0; --n) {
        const size_t at = below(text.size() + 1);
        // At the very end there is nothing to erase, so the edit becomes an insertion. An erasure
        // takes 1 to 16 bytes, fewer near the end.
        if (below(2) && at < text.size())
            text.erase(at, 1 + below(std::min<size_t>(text.size() - at, 16)));
        else
            text.insert(at, 1, JSON_BYTES[below(JSON_BYTES.size())]);
    }
    return text;
}

std::string FileMutator::hugeFile(const std::string& text) {
    // Past the 1 MB limit of the player's files, or past the 64 MB limit of the assets.
    const size_t target = below(2) ? (3u << 19) : (65u << 20);
    std::string big = text;
    big.reserve(target + text.size());
    const std::string filler = below(2) ? std::string(4096, ' ') : text;
    // An empty text used as filler would never let big grow, hence the fallback to spaces. Padding
    // with spaces keeps valid JSON valid, while repeated copies put more content after the first
    // root value.
    while (big.size() < target)
        big += filler.empty() ? std::string(4096, ' ') : filler;
    return big;
}

}  // namespace deepfin_fuzz
