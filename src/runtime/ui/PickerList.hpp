// A button that shows the picked item, or a prompt, and drops a list down to pick from. The open list lies in front of
// everything on the stage, and a touch anywhere else closes it. It dispatches Event::CHANGE when another item is
// picked.
#pragma once

#include "runtime/ui/Button.hpp"
#include "runtime/ui/List.hpp"

namespace rt::ui {

class PickerList : public Control {
public:
    PickerList();
    ~PickerList() override;

    /// These two are there to be dressed and sized.
    [[nodiscard]] Button& button() const { return *mButton; }
    [[nodiscard]] List& list() const { return *mList; }

    void setPrompt(std::string prompt) { change(mPrompt, std::move(prompt)); }
    /// Leaves nothing picked.
    void setDataProvider(ListItems items) { mList->setDataProvider(std::move(items)); }
    /// -1 for none.
    [[nodiscard]] int selectedIndex() const { return mList->selectedIndex(); }
    void setSelectedIndex(int index) { mList->setSelectedIndex(index); }

    [[nodiscard]] bool isOpen() const { return mPopUp->parent() != nullptr; }
    void open();
    void close();

protected:
    void draw() override;

private:
    void onPicked();

    std::string mPrompt;
    std::shared_ptr<Button> mButton;
    std::shared_ptr<Sprite> mPopUp;
    std::shared_ptr<Quad> mVeil;
    std::shared_ptr<List> mList;
};

} // namespace rt::ui
