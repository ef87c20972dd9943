// A screen on a test stage, built from XML or from a fixture file, that notes the actions it is sent.
#pragma once

#include "engine/Menu2D/MenuBase2D.hpp"
#include "engine/Menu2D/MenuList2D.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Files.hpp"
#include "support/runtime/TestStage.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace support {

class FixtureScreen : public engine::MenuBase2D {
public:
    using MenuBase2D::MenuBase2D;
    using MenuBase2D::walkActions;

    /// One of tests/fixtures/menus, scaled to the stage and shown. The asset manager gets the game's art.
    static std::shared_ptr<FixtureScreen> open(TestStage& test, rt::AssetManager& assets, const std::string& name) {
        support::loadAssets(assets, {"art", "fonts"});
        auto screen = std::make_shared<FixtureScreen>(&test.stage(), &assets);
        screen->read(rt::readFile(PENVARRO_FIXTURES "/menus/" + name + ".xml").value());
        screen->setScale(test.stage().stageHeight() / 768.0);
        screen->add();
        test.advance();
        return screen;
    }

    void read(const std::string& xml) {
        const rt::XmlPtr document = rt::parseXml(xml);
        ASSERT_TRUE(document) << xml;
        LoadMenu(*document);
    }

    /// Throws when there is no such element.
    template <class T = engine::MenuAsset2D>
    T& get(std::string_view path) const {
        T* element = find<T>(path);
        return element ? *element : throw std::out_of_range(std::string(path));
    }

    /// A point of the element on the stage, as shares of its width and height.
    [[nodiscard]] rt::Point pointOf(std::string_view path, rt::Point share = {0.5, 0.5}) const {
        const rt::Rect box = get(path).globalBounds();
        return {box.x + box.width * share.x, box.y + box.height * share.y};
    }

    void fillList(std::string_view path, int rows) const {
        rt::ui::ListItems items;
        for (int row = 1; row <= rows; ++row)
            items.push_back(std::make_shared<rt::ui::ListItem>(fmt::format("Row {}", row)));
        get<engine::MenuList2D>(path).addData(std::move(items));
    }

    /// The actions since the last call.
    std::vector<std::string> takeActions() { return std::exchange(mActions, {}); }

    std::string doMenuAction(const std::string& action, rt::Event*) override {
        mActions.push_back(action);
        if (onAction)
            onAction();
        return {};
    }
    std::string doHoverMenuAction(const std::string& action, rt::Event*) override { return noteUnlessEmpty(action); }
    std::string doUpMenuAction(const std::string& action, rt::Event*) override { return noteUnlessEmpty(action); }

    std::function<void()> onAction;

private:
    std::string noteUnlessEmpty(const std::string& action) {
        if (!action.empty())
            mActions.push_back(action);
        return {};
    }

    std::vector<std::string> mActions;
};

} // namespace support
