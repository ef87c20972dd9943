// What any screen offers.
#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace engine {

class MenuInterface2D {
public:
    [[nodiscard]] virtual bool isVisible() const = 0;
    /// Reads a menu file, given as its document or its root element.
    virtual void LoadMenu(const pugi::xml_node& xml) = 0;
    /// Fetches a menu file, and reads it when it arrives.
    virtual void LoadMenu(const std::string& url) = 0;

protected:
    ~MenuInterface2D() = default;
};

} // namespace engine
