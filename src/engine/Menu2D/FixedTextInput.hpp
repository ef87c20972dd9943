// The kit's text input, measured so that it is never smaller than its background and grows to hold its text or prompt.
#pragma once

#include "runtime/ui/TextInput.hpp"

namespace engine {

class FixedTextInput : public rt::ui::TextInput {
protected:
    [[nodiscard]] rt::Point measure() const override {
        rt::Point content = text().empty() ? rt::Point{} : textSize();
        if (!prompt().empty())
            content = rt::ui::larger(content, promptSize());
        return rt::ui::larger(backgroundSize(), content + padding().total());
    }
};

} // namespace engine
