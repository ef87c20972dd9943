// <check>: a check box that sends one action string when it becomes selected and another when it becomes unselected.
#pragma once

#include "engine/Menu2D/MenuControl2D.hpp"
#include "runtime/ui/Check.hpp"

namespace engine {

class MenuCheck2D : public MenuControl2D {
public:
    using MenuControl2D::MenuControl2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    [[nodiscard]] bool selected() const { return mCheck && mCheck->isSelected(); }
    /// A new value sends its action, as a tap does. Nothing before create().
    void setSelected(bool selected);

    [[nodiscard]] const std::string& actionOn() const { return mActionOn; }
    [[nodiscard]] const std::string& actionOff() const { return mActionOff; }

    std::shared_ptr<rt::ui::Check> mCheck; ///< null before create()

protected:
    void readAttributes(const pugi::xml_node& xml, const char* imageOff, const char* imageOn);
    /// Creates the element around this control.
    void build(std::shared_ptr<rt::ui::Check> check);
    void listen() override;

private:
    std::string mText;
    std::string mActionOn;
    std::string mActionOff;
    std::string mFontName;
    int mSize = 20;
    std::string mImageOff;
    std::string mImageOn;
    std::string mIconPosition = "left";
    int mGap = 0;
};

} // namespace engine
