// A long text in the system's font, plain or HTML, wrapped to the control's width and scrolled up and down.
#pragma once

#include "runtime/ui/Scroller.hpp"
#include "runtime/ui/SystemText.hpp"

namespace rt::ui {

class ScrollText : public Scroller {
public:
    struct Style {
        double size = 20;
        Color color = 0;
        Align align = Align::Left;
        bool isHtml = false;
    };

    ScrollText();

    void setText(std::string text, const Style& style);

protected:
    Point layoutContent() override;

private:
    std::vector<TextRun> mRuns;
    Style mStyle;
    std::shared_ptr<SystemText> mView;
};

} // namespace rt::ui
