// The operating system's window, with the renderer that draws in it.
#pragma once

#include "runtime/window/Renderer.hpp"
#include "runtime/window/Runtime.hpp"

struct SDL_Window;

namespace rt {

class Window {
public:
    /// A window, or one line that says why there can be none.
    [[nodiscard]] static std::variant<std::unique_ptr<Window>, std::string> open(const WindowOptions& options);

    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    [[nodiscard]] Renderer& renderer() { return *mRenderer; }
    void setIcon(const Bitmap& icon);

private:
    bool mHasVideo;
    SDL_Window* mWindow = nullptr;
    std::unique_ptr<Renderer> mRenderer;
};

} // namespace rt
