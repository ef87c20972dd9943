// The base of the framework's screens and of the game's, with what they all repeat: the menu file for the visual
// mode, scaling to the screen, and walking an action's tokens with a click for each.
//
//     HelpMenu::HelpMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
//         loadScreen("HelpMenu");
//         onAction("exit", [] { controller().hideHelp(); });
//     }
#pragma once

#include "engine/Menu2D/MenuBase2D.hpp"
#include "runtime/ui/List.hpp"

#include <functional>
#include <vector>

namespace engine {
class MenuList2D;
}

namespace zarn {

class ZarnChallenge;

class ZarnMenu : public engine::MenuBase2D {
public:
    void add() override;
    [[nodiscard]] bool isOnDisplay() const { return parent() != nullptr; }

    /// Runs the handlers of the tokens from left to right, and returns the tokens that have none.
    std::string doMenuAction(const std::string& action, rt::Event* event) override;

protected:
    enum class Click { Sounds, Silent };

    ZarnMenu(rt::Sprite* parent, rt::AssetManager* assets) : MenuBase2D(parent, assets) {}

    [[nodiscard]] static ZarnChallenge& controller();
    static void playClick();

    /// The name itself in portrait mode, with "_landscape" in landscape mode.
    [[nodiscard]] static std::string screenFileName(const std::string& name);
    void loadScreen(const std::string& name) { loadFile(screenFileName(name)); }
    /// For a file that serves both modes.
    void loadFile(const std::string& name);

    void onAction(const std::string& token, std::function<void()> handler, Click click = Click::Sounds);
    /// For a token that takes the next as its value, as in "sounds:100".
    void onActionWithValue(const std::string& token, std::function<void(const std::string& value)> handler);

    /// What the header and the footer leave between them of the screen's height, in design units.
    static constexpr double ROOM_FOR_BARS = 260;
    /// As wide as the screen, with rows from the factory that may differ in size.
    static void prepareList(engine::MenuList2D& list, rt::ui::List::RendererFactory factory);

    /// Rows, which are scaled with the screen that holds them, clear this.
    bool mScalesToScreen = true;

private:
    std::vector<engine::MenuAction> mActions;
};

} // namespace zarn
