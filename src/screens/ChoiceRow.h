#pragma once

#include "app/SoundHelper.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
class Menu;
class MenuItemImage;
}  // namespace engine

namespace com::kolta::deepfin {

// One setting: its name at the left and a button per option in a row to the right. The chosen option
// is green at full size, the others grey and smaller, so the choice reads by size as well as colour.
// A tap on an option chooses it and runs `onChoose` with its index (also when it was chosen already).
// The row's origin is the left end of its middle line. A tap sounds through `sound`.
class ChoiceRow : public engine::Node {
public:
    static engine::Ref<ChoiceRow> create(SoundHelper& sound, const std::string& caption,
                                         const std::vector<std::string>& options, size_t chosen,
                                         std::function<void(size_t)> onChoose);
    bool init(const std::string& caption, const std::vector<std::string>& options, size_t chosen,
              std::function<void(size_t)> onChoose);

    // Places the name at x 0 and the options from `optionsLeft`, each `optionWidth` wide.
    void layout(float optionsLeft, float width);
    // Shows `index` as chosen without running the callback.
    void showChosen(size_t index);
    size_t getChosen() const { return chosen; }
    size_t getOptionCount() const { return options.size(); }
    // The button of option `index`, for taps in tests and the tour.
    engine::Node* getOption(size_t index) const;

private:
    explicit ChoiceRow(SoundHelper& sound) : sound(sound) {}

    struct Option {
        engine::MenuItemImage* item = nullptr;
        engine::Node* chosenLook = nullptr;
    };
    void applyLook();

    engine::Label* caption = nullptr;
    engine::Menu* menu = nullptr;
    std::vector<Option> options;
    size_t chosen = 0;
    float optionWidth = 0;  // 0 until the first layout: the pictures' own width
    std::function<void(size_t)> onChoose;
    SoundHelper& sound;
};

}  // namespace com::kolta::deepfin
