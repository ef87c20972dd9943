// Any bytes as a menu file that a server has sent: the screen is built, drawn, tapped, dragged, typed into and hidden.
#include "engine/Menu2D/MenuBase2D.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DrawList.hpp"
#include "runtime/display/Stage.hpp"

#include <cstdint>

namespace {

// Gives the menu a few pictures that it can name, and files the document under "self" so that it
// can be loaded from the assets without a server.
void stock(rt::AssetManager& assets, const rt::XmlPtr& document) {
    for (const char* name : {"box", "blink1", "blink2"})
        assets.addTexture(name, rt::Texture::fromBitmap(rt::Bitmap(64, 48, 0xFFFFFFFF), 2));
    assets.addXml("self", document);
}

// Hovers, drags 40 units away and releases there, then taps in place, so that whatever took the
// focus receives the text, the key and the wheel. The clock step lets timed effects run before the
// next element.
void use(rt::Stage& stage, rt::Point point) {
    using enum rt::TouchPhase;
    const rt::Point away = point - rt::Point{40, 40};
    for (const rt::Touch touch : {rt::Touch{0, Hover, point},
                                  {0, Began, point},
                                  {0, Moved, away},
                                  {0, Ended, away},
                                  {0, Began, point},
                                  {0, Ended, point}})
        stage.inputTouch(touch);
    stage.inputText("\u00E9\n");
    stage.inputKey(rt::Key::Backspace);
    stage.inputWheel(point, {1, 1});
    rt::Clock::get().advance(0.1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink([](rt::log::Level, std::string_view) {});
    const rt::XmlPtr document = rt::parseXml({reinterpret_cast<const char*>(data), size});
    if (!document)
        return 0;

    // Declared before the stage and the screen, which are destroyed first, because the screen is
    // given a bare pointer to it.
    rt::AssetManager assets;
    stock(assets, document);
    const auto stage = std::make_shared<rt::Stage>(1024, 768);
    const auto screen = std::make_shared<engine::MenuBase2D>(stage.get(), &assets);
    // The input's length picks the mode, so both are covered.
    screen->mCreateAll = size % 2 == 0;
    screen->loadMenuFile("self");
    screen->add();

    rt::DrawList frame;
    for (const auto& element : screen->mAssets) {
        // Hidden elements are shown first, so that the touches at their centre can reach them.
        element->setVisible(true);
        use(*stage, element->globalBounds().centre());
    }
    stage->draw(frame);
    screen->remove();
    return 0;
}
