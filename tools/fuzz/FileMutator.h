#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace deepfin_fuzz {

// Seeded mutations of a well-formed file, the kinds a broken disk, a bad editor or a hostile user make.
enum class Mutation {
    FlipBits,
    Truncate,
    DeepNesting,
    HugeNumber,
    WrongType,
    InsertOrDelete,
    HugeFile,
    COUNT
};

const char* mutationName(Mutation mutation);

class FileMutator {
public:
    explicit FileMutator(uint32_t seed) : rng_(seed) {}

    // One mutation of `original`, chosen at random; `chosen` receives which.
    std::string mutate(const std::string& original, Mutation& chosen);
    std::string apply(Mutation mutation, const std::string& original);

private:
    size_t below(size_t bound);
    std::string flipBits(std::string text);
    std::string truncate(const std::string& text);
    std::string deepNesting(const std::string& text);
    std::string hugeNumber(const std::string& text);
    std::string wrongType(const std::string& text);
    std::string insertOrDelete(std::string text);
    std::string hugeFile(const std::string& text);

    std::mt19937 rng_;
};

}  // namespace deepfin_fuzz
