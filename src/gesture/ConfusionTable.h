#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace com::kolta {

// Counts how often strokes of each label were given each name.
class ConfusionTable {
public:
    // labels[i] is the symbol stroke i shows, names[i] what the recognizer answered (same length).
    // Rows and columns list `order` first, then other names in the order they appear.
    ConfusionTable(const std::vector<std::string>& labels, const std::vector<std::string>& names,
                   const std::vector<std::string>& order);

    int count(const std::string& label, const std::string& name) const;
    int total() const { return total_; }
    int correct() const { return correct_; }
    double accuracy() const { return total_ == 0 ? 0.0 : static_cast<double>(correct_) / total_; }

    // The largest share of one label's strokes given one wrong name (rate 0 and empty names when
    // every stroke was named right).
    struct Confusion {
        std::string label;
        std::string name;
        double rate = 0.0;
    };
    Confusion worstConfusion() const;

    // Rows are labels, columns the names given; then the accuracy and the worst confusion.
    std::string format() const;

private:
    std::vector<std::string> rows_;
    std::vector<std::string> columns_;
    std::map<std::pair<std::string, std::string>, int> counts_;
    std::map<std::string, int> labelTotals_;
    int total_ = 0;
    int correct_ = 0;
};

}  // namespace com::kolta
