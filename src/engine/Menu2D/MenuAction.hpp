// One line of a screen's table of action tokens; see MenuBase2D::walkActions.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct MenuAction {
    enum Sound { Click, Silent };

    /// A handler that takes a text is given the next token, or the empty text when there is none.
    template <class Handler>
    MenuAction(std::string_view name, Handler handler, Sound feedback = Click)
        : token(name), takesArgument(!std::is_invocable_v<Handler>), sound(feedback) {
        if constexpr (std::is_invocable_v<Handler>)
            run = [handler](const std::string&) { handler(); };
        else
            run = std::move(handler);
    }

    std::string token;
    bool takesArgument;
    Sound sound;
    std::function<void(const std::string& argument)> run;
};

} // namespace engine
