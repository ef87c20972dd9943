#include "runtime/ui/PickerList.hpp"

#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace rt::ui {

PickerList::PickerList()
    : mButton(makeChild<Button>()), mPopUp(std::make_shared<Sprite>()), mVeil(mPopUp->makeChild<Quad>(0, 0)),
      mList(mPopUp->makeChild<List>()) {
    mVeil->setAlpha(0);
    mVeil->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
        if (event.phase() == TouchPhase::Began)
            close();
    });
    mButton->addEventListener(Event::TRIGGERED, this, &PickerList::open);
    mList->addEventListener(Event::TRIGGERED, this, &PickerList::close);
    mList->addEventListener(Event::CHANGE, this, &PickerList::onPicked);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &PickerList::close);
}

PickerList::~PickerList() {
    close();
}

void PickerList::open() {
    Stage* root = stage();
    if (!root || !isEnabled())
        return;
    const Point screen{static_cast<double>(root->stageWidth()), static_cast<double>(root->stageHeight())};
    const Rect from = mButton->globalBounds();
    mVeil->resize(screen.x, screen.y);
    root->addChild(mPopUp);
    if (mList->scaleX() > 0)
        mList->setMinSize({from.width / mList->scaleX(), 0});
    mList->validate();

    const Rect list = mList->bounds();
    const bool dropsDown = from.bottom() + list.height <= screen.y || from.centre().y <= screen.y / 2;
    const Point wanted{from.centre().x - list.width / 2, dropsDown ? from.bottom() : from.y - list.height};
    mList->setPosition(
        larger({}, {std::min(wanted.x, screen.x - list.width), std::min(wanted.y, screen.y - list.height)}));
}

void PickerList::close() {
    mPopUp->removeFromParent();
}

void PickerList::onPicked() {
    invalidate();
    dispatchEventWith(Event::CHANGE);
}

void PickerList::draw() {
    const ListItemPtr picked =
        selectedIndex() >= 0 ? mList->dataProvider()[static_cast<std::size_t>(selectedIndex())] : nullptr;
    mButton->setLabel(picked ? picked->label : mPrompt);
    mButton->validate();
    setSizeInternal(mButton->size());
}

} // namespace rt::ui
